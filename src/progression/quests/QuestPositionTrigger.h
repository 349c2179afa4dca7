#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class NpcZone;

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
    // For a talk quest: whom the player is to meet, and what they say.
    Ref<NpcZone> person;
    std::string reply;

private:
    void OnPlayerHere() override;
};

} // namespace Reelmoor
