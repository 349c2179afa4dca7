#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class RemarkToast;

// The volume at a quest's destination. Standing in it counts, so a quest that begins there needs no stepping out.
class DestinationTrigger : public Component, public ContactListener {
public:
    int questId = 0;

private:
    virtual void OnPlayerHere() = 0;
    void OnTriggerStay(const Contact& contact) override;
};

class QuestPositionTrigger : public DestinationTrigger {
    void OnPlayerHere() override;
};

class SideQuestPositionTrigger : public DestinationTrigger {
public:
    Ref<RemarkToast> toast; // shows the reply when the destination is a person

private:
    void OnPlayerHere() override;
};

} // namespace Reelmoor
