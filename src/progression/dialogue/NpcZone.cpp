/*
 * Makes a person react to the player: wave, turn, offer a talk and take part in it. The trigger
 * callbacks note whether the player is inside, and while that holds, Update asks the subclass for
 * a topic and passes it to Offer, which opens or closes the prompt only on a change. DialoguePanel
 * calls StartTalking and StopTalking, and during a talk the offer is withdrawn.
 */
#include "progression/dialogue/NpcZone.h"

#include "art/characters/Person.h"
#include "core/events/EventManager.h"
#include "data/SceneContract.h"
#include "data/events/GameplayEvents.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldCanvas.h"
#include "gameplay/GameController.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/player/Player.h"
#include "progression/dialogue/TalkPrompt.h"

namespace Reelmoor {

void NpcZone::StartTalking()
{
    talking = true;
    overhead->SetActive(false);
    animator->SetBool(npc_animation::IsTalking, true);
    Raise(FocusCameraEvent{.target = cameraPoint, .lookAt = lookAt});
}

void NpcZone::StopTalking()
{
    talking = false;
    overhead->SetActive(true);
    animator->SetBool(npc_animation::IsTalking, false);
    Raise(OutFocusCameraEvent{});
}

void NpcZone::OnValidate()
{
    boxCollider = Object().Get<BoxCollider>();
}

void NpcZone::Start()
{
    BotName->SetText(GetNPCNameFromRawData(Table(), QuestNpc));
}

// The prompt follows the quests for as long as the player stays, but keeps out of the way of a cast.
void NpcZone::Update()
{
    if (playerInside) {
        const PlayerFishing& fishing = *ThePlayer().playerFishing;
        const bool isBusy = fishing.IsFishing() || fishing.IsAutoFishing();
        Offer(isBusy || talking ? nullptr : Topic());
    }
    Turn();
}

void NpcZone::OnTriggerEnter(const Contact& contact)
{
    if (contact.tag != tags::Player)
        return;
    playerInside = true;
    // Kept so that Leave can turn the same canvas on again.
    playerName = ThePlayer().name->Object().FindInParents<WorldCanvas>();
    playerName->SetEnabled(false);
    animator->SetTrigger(npc_animation::Wave);
}

void NpcZone::OnTriggerExit(const Contact& contact)
{
    if (contact.tag == tags::Player)
        Leave();
}

void NpcZone::Offer(const QuestRow* topic)
{
    // Topics are compared by address. This runs every frame while the player is inside, so an
    // unchanged topic must not reopen the prompt.
    if (topic == offered)
        return;
    // Where two zones meet, the prompt may have gone to the neighbour since.
    if (prompt && prompt->currentQuest == offered)
        prompt->Close();
    offered = topic;
    prompt = topic ? &Prompt() : nullptr;
    if (prompt)
        prompt->Open(QuestNpc, topic);
}

void NpcZone::Leave()
{
    playerInside = false;
    if (WorldCanvas* name = std::exchange(playerName, nullptr))
        name->SetEnabled(true);
    Offer(nullptr);
}

void NpcZone::Turn()
{
    constexpr float turnRate = 7, settled = 0.9999f;
    SceneObject& model = animator->Object();
    // The object's own rotation is the resting pose, to which the model returns when the player
    // leaves and also during a talk.
    Quat wanted = Object().Rotation();
    if (playerInside && !talking) {
        const Vec3 toPlayer = Flattened(ThePlayer().Object().Position() - model.Position());
        wanted = LookRotation(toPlayer);
    }
    // Opposite quaternions are the same rotation, hence the absolute value. The threshold stops
    // the turn within about 1.6 degrees. At a rate of 7, a frame of 0.02 s covers 0.14 of the
    // angle left, and the clamp prevents overshoot in frames longer than 1/7 s.
    if (std::abs(glm::dot(model.Rotation(), wanted)) < settled)
        model.SetRotation(Slerp(model.Rotation(), wanted, Clamp01(turnRate * Time::Delta())));
}

} // namespace Reelmoor
