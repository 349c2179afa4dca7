#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class PetController;

// Floats a pet along where it cannot walk: over the sea, and back to a player who has left it far behind.
class PetBubble : public Component {
public:
    // True while it is moving the pet in its agent's stead. `place` is the pet's place in the formation.
    bool Carry(PetController& pet, Vec3 place, float dt);
    bool IsAfloat() const { return isAfloat; }

    Ref<SceneObject> shell; // what is seen of it

private:
    void OnEnable() override { SetAfloat(false); }
    void SetAfloat(bool value);
    void Drift(Vec3 to, Quat facing, float dt);

    bool isAfloat = false;
};

} // namespace Reelmoor
