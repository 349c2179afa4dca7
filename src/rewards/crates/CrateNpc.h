#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class Animator;

// The crate seller, who offers the shop for as long as the player stands before the booth.
class CrateNpc final : public Component, public ContactListener {
public:
    Ref<Animator> animator;

private:
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
};

} // namespace Reelmoor
