#pragma once

namespace Reelmoor {

// The base of everything raised on the EventManager. It is empty, so an event stays a plain aggregate:
//     struct GoldEvent : GameEvent { int Gold = 0; };      Raise(GoldEvent{.Gold = 5});
struct GameEvent {};

// For an object that registers and removes its listeners in one place.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
};

} // namespace Reelmoor
