#pragma once

#include "engine/math/Math.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class BoxCollider;

// Opens away from the player who enters its trigger, and closes again by itself. The trigger stays on the frame
// while the door moves, so a player who stands by it is not met again by it, and only a new entry opens it again.
class Door : public Component, public ContactListener {
public:
    enum class DoorState { left, right, top, down, leftMid, Middle };

    DoorState doorState = DoorState::left;
    Ref<SceneObject> hinge;       // what swings or sinks; the door's own object when unset
    Ref<BoxCollider> boxCollider; // enabled while the door is open
    float downDistance = 6;

private:
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(const Contact& contact) override;
    void Open();
    Routine ResetDoor();
    SceneObject& Hinge() const { return hinge ? *hinge : Object(); }

    bool isOpen = false, isGoingOutward = false;
    Vec3 initialPosition;
    Quat initialLocalRotation;
};

} // namespace Reelmoor
