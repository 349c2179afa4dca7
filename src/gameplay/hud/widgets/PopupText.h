#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Reelmoor {

class Label;

// A text that pops up whenever it is activated, drifts upwards as it fades, and then deactivates itself.
class PopupText : public Component {
public:
    void PlayPopupEffect();

    Ref<Label> text;
    float duration = 2;
    float moveUpDistance = 0.5f; // in its parent's units

private:
    void OnEnable() override { PlayPopupEffect(); }

    Tween playing;
    Vec3 home;
};

} // namespace Reelmoor
