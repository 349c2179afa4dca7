#pragma once

#include "data/types/QuestTypes.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "progression/dialogue/NpcName.h"

#include <algorithm>

namespace Reelmoor {

class Animator;
class BoxCollider;
class Label;
class WorldCanvas;
class TalkPrompt;
struct QuestRow;

// The ground around a quest giver, who greets the player and offers a talk whenever there is something to say.
class NpcZone : public Component, public ContactListener {
public:
    // Brings the camera close and has the giver speak to it.
    void StartTalking();
    void StopTalking();

    Reelmoor::QuestNpc QuestNpc{};
    Ref<BoxCollider> boxCollider;
    Ref<Label> BotName;
    Ref<SceneObject> overhead;
    Ref<Animator> animator; // on the model, which turns
    Ref<SceneObject> cameraPoint, lookAt;

protected:
    void OnTriggerEnter(const Contact& contact) override;

private:
    virtual QuestTable Table() const = 0;
    virtual TalkPrompt& Prompt() const = 0;
    // The quest to talk about just now, if any.
    virtual const QuestRow* Topic() const = 0;

    void OnValidate() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { Leave(); }
    void OnTriggerExit(const Contact& contact) override;
    void Offer(const QuestRow* topic);
    void Leave();
    void Turn();

    const QuestRow* offered = nullptr;
    Ref<TalkPrompt> prompt;      // while something is offered
    Ref<WorldCanvas> playerName; // hidden while the player is here, as the two names would overlap
    bool playerInside = false, talking = false;
};

// The first of a manager's zones that is that person's, or null.
template <class Zone>
Zone* FindNpc(const std::vector<Ref<Zone>>& zones, QuestNpc npc)
{
    const auto found = std::ranges::find_if(zones, [npc](const Zone* zone) { return zone && zone->QuestNpc == npc; });
    return found == zones.end() ? nullptr : found->Get();
}

} // namespace Reelmoor
