/*
 * Keeps the list of side quests that are unlocked, accepted and not yet handed in. Dialogue events
 * accept a quest or hand it in, while catches and arrivals raise its progress. Progress and the
 * tracked id are stored in Prefs, the accepted and completed ids in the profile. LoadActiveQuests
 * rebuilds the list from both, so they must be written before Initialize is called. Refresh then
 * brings the panel, the givers' marks and the guide line into step with the list.
 */
#include "progression/quests/SideQuestManager.h"

#include "core/events/EventManager.h"
#include "core/utils/IListExtensions.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "data/events/ProgressionEvents.h"
#include "data/profile/Saturate.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/FlyingRewards.h"
#include "progression/dialogue/SideQuestNpcTrigger.h"
#include "progression/quests/ChainQuestManager.h"
#include "progression/quests/SideQuestPanel.h"

namespace Reelmoor {
namespace {

using IListExtensions::AddRangeNoDuplicate2;

constexpr std::string_view trackedKey = "TrackedSideQuestId";
// Stands for "nothing tracked" in Prefs, which holds a plain int, so no quest may have this id.
constexpr int noQuest = -1;

std::string ProgressKey(int questId)
{
    return fmt::format("SideQuestProgress_{}", questId);
}

const std::vector<RawSideChainQuest>& Rows()
{
    return Tables().rawSideChainQuestData.rawSideChainQuests;
}

// Returns a pointer into the vector, or null. It holds only until the list is next changed or
// reloaded.
auto* FindActive(auto& activeQuests, int questId)
{
    const auto found = std::ranges::find(activeQuests, questId, [](const auto& entry) { return entry.quest->QuestId; });
    return found == activeQuests.end() ? nullptr : &*found;
}

bool Counts(const RawSideChainQuest& quest, const CatchFishEvent& fish)
{
    const SideQuestType kind = quest.SideQuestType;
    return kind == SideQuestType::CatchAnyFish ||
           (kind == SideQuestType::CatchFishRarity && fish.fishRarity == quest.FishRarity) ||
           (kind == SideQuestType::CatchFishType && fish.fishType == quest.FishType);
}

} // namespace

SideQuestStanding SideQuestStanding::Of(const RawSideChainQuest& quest)
{
    const PlayerProfile& profile = Profile();
    return {.unlocked = std::ranges::count(profile.CompletedChainQuests, quest.ChainQuestUnlock) > 0,
            .accepted = std::ranges::count(profile.AcceptedSideQuests, quest.QuestId) > 0,
            .handedIn = std::ranges::count(profile.CompletedSideQuests, quest.QuestId) > 0};
}

void SideQuestManager::Initialize()
{
    // The list has to be loaded first, since Refresh draws from it.
    LoadActiveQuests();
    CheckNotifications();
    Refresh();
}

void SideQuestManager::TrackSideQuest(int questId)
{
    // Only a quest in the active list can be tracked, so a stale id from an old row changes
    // nothing.
    if (!FindActive(activeSideQuests, questId))
        return;
    SetTracked(questId);
    Refresh();
}

void SideQuestManager::UntrackSideQuest(int questId)
{
    if (trackedSideQuestId != questId)
        return;
    SetTracked({});
    Refresh();
}

void SideQuestManager::ReportProgress(int questId, ActiveSideQuest& activeQuest, const CatchFishEvent* evt)
{
    const RawSideChainQuest& quest = *activeQuest.quest;
    const bool wasComplete = activeQuest.IsComplete();
    // Counts gives a bool, so a fish adds one or nothing. Progress may run past the target, which
    // is why IsComplete tests with >=.
    if (evt)
        activeQuest.progress = SaturatingAdd(activeQuest.progress, Counts(quest, *evt));
    else if (IsErrand(quest.SideQuestType))
        activeQuest.progress = quest.TargetQty;

    Prefs::SetInt(ProgressKey(questId), activeQuest.progress);
    // Only the step into completion raises the notification. With a target of 5, going from 4 to 5
    // adds the id, and going from 5 to 6 does not.
    if (!wasComplete && activeQuest.IsComplete()) {
        pendingCompletionNotifications.insert(questId);
        UpdateNotificationUI();
    }
    Refresh();
}

void SideQuestManager::ReportProgressForMoveToPos(int questId)
{
    if (ActiveSideQuest* active = FindActive(activeSideQuests, questId))
        ReportProgress(questId, *active);
}

void SideQuestManager::CompleteSideQuest(int questId)
{
    const ActiveSideQuest* active = FindActive(activeSideQuests, questId);
    // A quest that was already handed in is no longer in the list, so a repeated call ends here
    // and pays nothing.
    if (!active)
        return;
    // The row is kept by its own pointer because the erase below invalidates `active`. The row
    // belongs to the table and outlives the entry.
    const RawSideChainQuest* quest = active->quest;
    Profile().CompletedSideQuests.push_back(questId);
    Profile().Save();
    if (trackedSideQuestId == questId)
        SetTracked({});
    std::erase_if(activeSideQuests, [quest](const ActiveSideQuest& entry) { return entry.quest == quest; });
    Prefs::DeleteKey(ProgressKey(questId));
    Prefs::Flush();

    FlyGold(quest->RewardGold);
    FlyGems(quest->RewardDiamond);
    Refresh();
    HideNotification(questId);
}

bool SideQuestManager::IsSideQuestCompleted(int questId) const
{
    const ActiveSideQuest* active = FindActive(activeSideQuests, questId);
    return active && active->IsComplete();
}

bool SideQuestManager::IsUnderWay(int questId) const
{
    const ActiveSideQuest* active = FindActive(activeSideQuests, questId);
    return active && !active->IsComplete();
}

bool SideQuestManager::HasPendingCompletionQuests() const
{
    return std::ranges::any_of(activeSideQuests, &ActiveSideQuest::IsComplete);
}

void SideQuestManager::UpdateArrowTarget()
{
    // With nothing tracked this looks for noQuest, which matches no entry, and the line goes to
    // the story.
    const ActiveSideQuest* tracked = FindActive(activeSideQuests, trackedSideQuestId.value_or(noQuest));
    if (tracked && IsErrand(tracked->quest->SideQuestType))
        return SetArrowForQuest(*tracked);
    // The line is switched off first, so it does not keep pointing at a side quest's target if the
    // story has nowhere to lead.
    Controller().arrow->SetActive(false);
    Controller().chainQuestManager->ShowArrow();
}

void SideQuestManager::HackUnlockAllSideQuests()
{
    // Writing the profile's lists is enough, because Initialize derives the active quests from
    // them. Quests already handed in stay inactive.
    for (const RawSideChainQuest& quest : Rows()) {
        AddRangeNoDuplicate2(Profile().CompletedChainQuests, {quest.ChainQuestUnlock});
        AddRangeNoDuplicate2(Profile().AcceptedSideQuests, {quest.QuestId});
    }
    Profile().Save();
    Initialize();
}

void SideQuestManager::OnValidate()
{
    const auto triggers = Scene::Current().FindAll<SideQuestNpcTrigger>();
    listNpc.assign(triggers.begin(), triggers.end());
}

void SideQuestManager::OnEnable()
{
    // The base builds the map of destinations that DestinationOf reads.
    QuestGuide::OnEnable();
    EventManager::Instance().AddListener(this, &SideQuestManager::OnCatchFish);
    EventManager::Instance().AddListener(this, &SideQuestManager::OnDialogueCompleted);
}

void SideQuestManager::OnCatchFish(const CatchFishEvent& event)
{
    // ReportProgress works on a reference into this list, so nothing it calls may add or erase
    // entries while the loop runs.
    for (ActiveSideQuest& active : activeSideQuests)
        if (Counts(*active.quest, event))
            ReportProgress(active.quest->QuestId, active, &event);
}

void SideQuestManager::OnDialogueCompleted(const SideQuestDialogueCompletedEvent& event)
{
    if (event.OrderType == OrderDialouge::Start)
        Accept(event.QuestId);
    else
        CompleteSideQuest(event.QuestId);
}

void SideQuestManager::Accept(int questId)
{
    if (!FindQuest(Rows(), questId))
        return;
    // The id must be in the profile before Initialize, which would otherwise not find the quest
    // active.
    AddRangeNoDuplicate2(Profile().AcceptedSideQuests, {questId});
    Profile().Save();
    ShowUnlockNotification(questId);
    Initialize();
}

void SideQuestManager::LoadActiveQuests()
{
    // Read ahead of the loop and matched against active quests only, so a stored id whose quest
    // has since been handed in leaves nothing tracked.
    const int storedId = Prefs::GetInt(trackedKey, noQuest);
    activeSideQuests.clear();
    trackedSideQuestId.reset();
    for (const RawSideChainQuest& quest : Rows()) {
        if (!SideQuestStanding::Of(quest).IsActive())
            continue;
        const bool isTracked = quest.QuestId == storedId;
        // Progress that was never stored starts at 0, and a negative stored value is raised to 0.
        activeSideQuests.push_back({&quest, std::max(Prefs::GetInt(ProgressKey(quest.QuestId)), 0), isTracked});
        if (isTracked)
            trackedSideQuestId = storedId;
    }
}

void SideQuestManager::SetTracked(std::optional<int> questId)
{
    trackedSideQuestId = questId;
    for (ActiveSideQuest& active : activeSideQuests)
        active.isTracked = active.quest->QuestId == questId;
    Prefs::SetInt(trackedKey, questId.value_or(noQuest));
    Prefs::Flush();
    // The line may now go to the story, and that path does not touch this manager's ground marker,
    // which would otherwise stay behind.
    RemoveMarker();
}

void SideQuestManager::Refresh()
{
    UI().sideQuestPanel->SetInfo(activeSideQuests, trackedSideQuestId);
    UpdateNpcIcons();
    UpdateArrowTarget();
}

void SideQuestManager::UpdateNpcIcons()
{
    for (SideQuestNpcTrigger* npc : listNpc) {
        if (const RawSideChainQuest* quest = npc ? npc->Quest() : nullptr) {
            // The exclamation mark means an offer and the question mark a quest ready to hand in.
            // While a quest is under way its giver shows neither.
            npc->SetExclamationMark(SideQuestStanding::Of(*quest).IsOffered());
            npc->SetQuestionMark(IsSideQuestCompleted(quest->QuestId));
        }
    }
}

// To the place or the person that it names and, once that is done, back to its giver.
void SideQuestManager::SetArrowForQuest(const ActiveSideQuest& active)
{
    const RawSideChainQuest& quest = *active.quest;
    if (active.IsComplete()) {
        const SideQuestNpcTrigger* giver = FindNpc(listNpc, quest.QuestNpc);
        // If the giver is not in listNpc, null is passed on, which still removes the ground marker
        // but leaves the line alone.
        LeadToPerson(giver ? &giver->Object() : nullptr);
    } else if (quest.SideQuestType == SideQuestType::TalkToNpc) {
        LeadToPerson(DestinationOf(quest.QuestId));
    } else {
        LeadToPlace(DestinationOf(quest.QuestId));
    }
}

} // namespace Reelmoor
