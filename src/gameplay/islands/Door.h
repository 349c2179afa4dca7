#pragma once

#include "engine/math/Math.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class BoxCollider;

// Opens away from the player who enters its trigger, and closes again by itself.
class Door : public Component, public ContactListener {
public:
    enum class DoorState { left, right, top, down, leftMid, Middle };

    DoorState doorState = DoorState::left;
    Ref<BoxCollider> boxCollider; // enabled while the door is open
    float downDistance = 6;

private:
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(const Contact& contact) override;
    void Open();
    Routine ResetDoor();

    bool isOpen = false, isGoingOutward = false;
    Vec3 initialPosition;
    Quat initialLocalRotation;
};

} // namespace Reelmoor
