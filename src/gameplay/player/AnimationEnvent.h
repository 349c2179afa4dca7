#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

// Passes the events of the animator on its object to the game.
class AnimationEnvent : public Component {
public:
    void Casting() { _onCasting(); }
    void OnThrowing();
    void OnThrowingDone();

    Signal<> _onCasting; // the moment the bait leaves the rod

private:
    void Awake() override;
    void OnAnimationEvent(std::string_view name);
};

} // namespace Reelmoor
