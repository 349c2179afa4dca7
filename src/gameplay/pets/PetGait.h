#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor {

class PetAction;

// On a pet's model: it hops along or, if it has wings, hovers and flaps.
class PetGait : public Component {
private:
    void OnValidate() override;
    void LateUpdate() override;
    void Hop();
    void Fly();

    Ref<PetAction> action;
    Ref<SceneObject> wingL, wingR;
    float phase = 0;  // of a hop or a wing beat, 0 to 1
    float effort = 0; // 0 at rest to 1 on the move
};

} // namespace Reelmoor
