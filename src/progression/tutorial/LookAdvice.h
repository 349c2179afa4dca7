#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

// Shows how to turn the camera when it is first needed: the fish buyer is behind a player who has been fishing.
class LookAdvice : public Component {
public:
    Ref<SceneObject> hint;

private:
    void Update() override;

    float draggedPixels = 0;
};

void BuildLookAdviceLayout(LookAdvice& advice, SceneObject& stage);

} // namespace Reelmoor
