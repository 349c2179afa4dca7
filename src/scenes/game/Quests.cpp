/*
 * Ties the quests to the world and to the screen. The two managers come first, because filling the
 * islands adds quest positions to them. Each island then gets its givers, destinations and pins.
 * The panels follow, and some of them go into the gameplay panel, which must exist already.
 */
#include "scenes/game/GameSceneParts.h"

#include "art/characters/Person.h"
#include "art/effects/Effects.h"
#include "data/GameData.h"
#include "gameplay/Pool.h"
#include "gameplay/hud/GameplayPanel.h"
#include "progression/dialogue/ChainQuestPanel.h"
#include "progression/dialogue/ChainQuestTrigger.h"
#include "progression/dialogue/NpcDialougePanel.h"
#include "progression/dialogue/NpcDialougeSideQuestPanel.h"
#include "progression/dialogue/RemarkToast.h"
#include "progression/dialogue/SideQuestNpcTrigger.h"
#include "progression/dialogue/SideQuestPopUp.h"
#include "progression/quests/ChainQuestManager.h"
#include "progression/quests/LeftBar.h"
#include "progression/quests/QuestPin.h"
#include "progression/quests/QuestPositionTrigger.h"
#include "progression/quests/SideQuestInfoPanel.h"
#include "progression/quests/SideQuestPanel.h"

namespace Reelmoor {
namespace {

// Works for chain and side quests alike, since both zone types have the fields used here. The
// caller picks the type.
template <class Zone>
void AddGiver(const QuestGiverPlace& place)
{
    // Nearer than a trader's camera, with the speaker above the box of the dialogue.
    constexpr Vec3 viewpoint{-0.9f, 1.75f, 3.5f}, focus{0, 1, 0};
    auto& zone = place.object->Add<Zone>();
    zone.QuestNpc = place.npc;
    zone.animator = place.model->Get<Person>().animator;
    zone.overhead = place.overhead;
    zone.cameraPoint = place.cameraPoint;
    // A local position, so the framing turns with the point's parent and stays the same whichever
    // way a giver faces.
    zone.cameraPoint->SetLocalPosition(viewpoint);
    zone.lookAt = place.lookAt;
    zone.lookAt->SetLocalPosition(focus);
    BuildOverheadLayout(zone);
}

// Puts a trigger on the place or the person that the quest names; null when it names none.
template <class Trigger>
Trigger* AddDestination(const QuestRow& quest, const IslandPlaces& island, QuestGuide& manager)
{
    // Looks on this island only. A quest that leads to another island also gives null, which is
    // normal, as the caller tries the full tables on each island.
    SceneObject* place = quest.Destination.empty() ? nullptr : island.inhabitants->FindChild(quest.Destination);
    if (!place)
        return nullptr;
    // Listed by quest id, so a place that two quests share gets an entry for each.
    manager.questPositions.push_back({quest.QuestId, place});
    auto& trigger = place->Add<Trigger>();
    trigger.questId = quest.QuestId;
    return &trigger;
}

// Each pin gets a test on the chain's state and not a fixed answer, so the result can change as
// quests move on.
void AddPins(const IslandPlaces& island)
{
    QuestPin::AddTo(*island.fishBuyer.object, "icons/coins", "Sell here",
                    [](const ChainQuestManager& chain) { return chain.IsWaitingFor(ChainQuestType::SellAnyFish); });
    QuestPin::AddTo(*island.rodTrader.object, "icons/rod", "Rods here",
                    [](const ChainQuestManager& chain) { return chain.IsWaitingFor(ChainQuestType::BuyRod); });
    QuestPin::AddTo(*island.pier, "icons/fish", "To the pier", [](const ChainQuestManager& chain) {
        // Stricter than the other two: once the first fish is caught, progress is 1 and the test
        // fails, even if the quest wants more.
        return chain.IsWaitingFor(ChainQuestType::CatchAnyFish) && chain.currentProgress == 0;
    });
}

void Populate(const IslandPlaces& island, GameController& controller, RemarkToast& toast)
{
    for (const QuestGiverPlace& place : island.questGivers) {
        // The order of the enum decides: givers before NPC_51 hand out chain quests, and NPC_51
        // and those after it side quests. A new giver has to be placed on the right side of that
        // value.
        if (place.npc < QuestNpc::NPC_51)
            AddGiver<ChainQuestTrigger>(place);
        else
            AddGiver<SideQuestNpcTrigger>(place);
    }
    for (const RawChainQuest& quest : Tables().rawChainQuestData.rawChainQuests)
        AddDestination<QuestPositionTrigger>(quest, island, *controller.chainQuestManager);
    // Side triggers also need the toast, so the result is kept and checked for null. The chain
    // loop above can ignore it.
    for (const RawSideChainQuest& quest : Tables().rawSideChainQuestData.rawSideChainQuests)
        if (auto* trigger = AddDestination<SideQuestPositionTrigger>(quest, island, *controller.sideQuestManager))
            trigger->toast = toast;
    AddPins(island);
}

void AddPanels(GameSceneParts& scene)
{
    UIManager& ui = scene.ui;
    ui.gameplayPanel->leftBar = BuildLeftBarLayout(*ui.gameplayPanel->questColumn);
    ui.sideQuestPanel = scene.AddPanel(BuildSideQuestLayout);
    // One panel, reached from both the gameplay panel and the UI manager.
    ui.gameplayPanel->sideQuestInfoPanel = ui.sideQuestInfoPanel = scene.AddPanel(BuildSideQuestInfoLayout);
    // AddPanel takes a plain function pointer. A lambda without captures converts to one when the
    // panel's class is named, which lets two classes share a single layout.
    ui.chainQuestPanel = scene.AddPanel<ChainQuestPanel>([](auto& prompt) { BuildTalkPromptLayout(prompt); });
    ui.sideQuestPopup = scene.AddPanel<SideQuestPopUp>([](auto& prompt) { BuildTalkPromptLayout(prompt); });
    // Both dialogues share a layout, but each passes its own method for the next step, bound to
    // the panel just made.
    ui.NpcDialougePanel = scene.AddPanel<NpcDialougePanel>(
        [](auto& panel) { BuildDialogueLayout(panel, "OnNextDialogue", {panel, &NpcDialougePanel::OnNextDialogue}); });
    ui.npcDialougeSideQuestPanel = scene.AddPanel<NpcDialougeSideQuestPanel>(
        [](auto& panel) { BuildDialogueLayout(panel, "OnNext", {panel, &NpcDialougeSideQuestPanel::OnNext}); });
}

} // namespace

void AddQuests(GameSceneParts& scene)
{
    scene.controller.chainQuestManager = scene.AddManager<ChainQuestManager>();
    scene.controller.sideQuestManager = scene.AddManager<SideQuestManager>();
    scene.pool.EffectDestination =
        Template("EffectDestination", [](SceneObject& object) { effects::AddTo(object, effects::QuestMarker, false); });
    // Made before the islands are filled, because the side quest triggers take a reference to it.
    RemarkToast& toast = scene.AddPanel(BuildRemarkLayout);
    for (const IslandPlaces& island : scene.world.islands)
        Populate(island, scene.controller, toast);
    AddPanels(scene);
    // The dialogue panel exists only after AddPanels, so the toast is linked here.
    scene.ui.NpcDialougePanel->toast = toast;
}

} // namespace Reelmoor
