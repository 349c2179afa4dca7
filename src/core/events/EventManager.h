#pragma once

#include "core/events/GameEvent.h"
#include "engine/base/Callback.h"
#include "engine/scene/Runtime.h"

#include <any>
#include <typeindex>
#include <unordered_map>

namespace Reelmoor {

template <class E>
concept Event = std::derived_from<E, GameEvent>;

// The synchronous event bus. A raise calls the listeners of exactly that class, oldest first, as they stood
// when it began, though never one whose owner is gone. What a listener throws reaches the raiser.
//
//     OnEnable:   EventManager::Instance().AddListener(this, &MoneyPanel::OnGold);
//     OnDisable:  EventManager::Instance().RemoveListeners(this);
class EventManager : public System {
public:
    static EventManager& Instance() { return Runtime::Get<EventManager>(); }

    // The same owner and handler are registered at most once.
    template <class T, Event E, class Base>
    void AddListener(T* owner, void (Base::*handler)(const E&))
    {
        RemoveDead(typeid(E));
        if (!Find(owner, handler))
            delegates[typeid(E)].push_back({handler, {owner, [owner, handler](const GameEvent& e) {
                                                          (owner->*handler)(static_cast<const E&>(e));
                                                      }}});
    }

    // AddListener<GoldEvent>(this, [this](const GoldEvent& e) { ... }), or a lambda without the parameter.
    // The same lambda expression counts as the same handler.
    template <Event E, class Lambda>
        requires std::is_class_v<Lambda>
    void AddListener(Owner owner, Lambda handler)
    {
        RemoveDead(typeid(E));
        auto& listeners = delegates[typeid(E)];
        for (const Listener& listener : listeners)
            if (listener.call.IsOwnedBy(owner) && listener.handler.type() == typeid(Lambda*))
                return;
        listeners.push_back({static_cast<Lambda*>(nullptr), {owner, [handler]([[maybe_unused]] const GameEvent& e) {
                                                                 if constexpr (std::invocable<Lambda>)
                                                                     handler();
                                                                 else
                                                                     handler(static_cast<const E&>(e));
                                                             }}});
    }

    template <class T, Event E, class Base>
    void RemoveListener(T* owner, void (Base::*handler)(const E&))
    {
        if (Listener* listener = Find(owner, handler))
            listener->call = nullptr;
        RemoveDead(typeid(E));
    }

    // Every listener of that owner.
    void RemoveListeners(Owner owner);
    void RemoveAllListener() { delegates.clear(); }
    int DelegateLookupCount() const;

    template <Event E>
    void Raise(const E& event)
    {
        Deliver(typeid(E), event);
    }

private:
    struct Listener {
        std::any handler; // tells listeners of one owner apart
        Callback<const GameEvent&> call;
    };

    template <Event E, class Base>
    Listener* Find(Owner owner, void (Base::*handler)(const E&))
    {
        for (Listener& listener : delegates[typeid(E)]) {
            const auto* candidate = std::any_cast<decltype(handler)>(&listener.handler);
            if (candidate && *candidate == handler && listener.call.IsOwnedBy(owner))
                return &listener;
        }
        return nullptr;
    }

    void RemoveDead(std::type_index type);
    void Deliver(std::type_index type, const GameEvent& event);

    std::unordered_map<std::type_index, std::vector<Listener>> delegates;
};

template <Event E>
void Raise(const E& event)
{
    EventManager::Instance().Raise(event);
}

} // namespace Reelmoor
