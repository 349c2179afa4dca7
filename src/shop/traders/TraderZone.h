#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class Animator;
class TraderPrompt;

// The ground in front of a trader, who waves and offers a prompt for as long as the player stands on it.
class TraderZone : public Component, public ContactListener {
public:
    bool IsPlayerInside() const { return playerInside; }

    Ref<Animator> animator;

private:
    // Shows this trader's prompt and returns it.
    virtual TraderPrompt& Offer() = 0;

    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;
    void OnDisable() override { Leave(); }
    void Leave();

    bool playerInside = false;
    Ref<TraderPrompt> prompt;
};

} // namespace Reelmoor
