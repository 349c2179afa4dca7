#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

// The warning that a fish has bitten.
class TextWarning : public Component {
public:
    // Blinks three times and then shows the strength bar once more, which doubles the pace of the fight.
    void Play();

    Ref<SceneObject> _warning;

private:
    Routine Blink();

    RoutineHandle blinking;
};

} // namespace Reelmoor
