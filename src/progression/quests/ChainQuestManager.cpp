/*
 * Leads the player through the story quests one at a time. Reports of actions raise the current
 * quest's progress; when it reaches the target the reward is given, and after a short delay the
 * level in the profile moves on and the next row of the table is loaded. currentQuest points into
 * that table and is null once the story is over, so the methods that use it test it first or are
 * called with a quest in hand. Progress is held both here and in the profile, and SetProgress
 * changes the two together.
 */
#include "progression/quests/ChainQuestManager.h"

#include "core/events/EventManager.h"
#include "core/utils/IListExtensions.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/ProgressionEvents.h"
#include "data/profile/Saturate.h"
#include "data/tables/Story.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/FlyingRewards.h"
#include "gameplay/hud/GameplayPanel.h"
#include "progression/dialogue/ChainQuestTrigger.h"
#include "progression/dialogue/NpcDialougePanel.h"
#include "progression/quests/LeftBar.h"
#include "progression/quests/SideQuestManager.h"

namespace Reelmoor {
namespace {

// The finished quest stays current for this long, both after a normal completion and when a start
// finds one already done.
constexpr float advanceSeconds = 1;

LeftBar& Strip()
{
    return *UI().gameplayPanel->leftBar;
}

int FishSold(const ChainQuestManager::Param& param)
{
    // A number counts as that many fish, with negatives as none. An empty parameter stands for one
    // fish, and other kinds of value for none.
    if (const int* count = std::get_if<int>(&param))
        return std::max(*count, 0);
    return std::holds_alternative<std::monostate>(param) ? 1 : 0;
}

int ProgressAfterReport(const RawChainQuest& quest, int progress, const ChainQuestManager::Param& param)
{
    using Param = ChainQuestManager::Param;
    switch (quest.ChainQuestType) {
    case ChainQuestType::CatchAnyFish: return SaturatingAdd(progress, 1);
    // The comparison yields 1 or 0. It covers the kind of value as well as the value, so a report
    // that carries a fish type does not count towards a rarity.
    case ChainQuestType::CatchFishRarity: return SaturatingAdd(progress, param == Param(quest.FishRarity));
    case ChainQuestType::CatchFishType: return SaturatingAdd(progress, param == Param(quest.FishType));
    case ChainQuestType::SellAnyFish: return SaturatingAdd(progress, FishSold(param));
    // One report finishes these whatever the target is, so the progress jumps straight to it.
    case ChainQuestType::MoveToPos:
    case ChainQuestType::TalkToNpc:
    case ChainQuestType::BuyRod: return quest.TargetQty;
    }
    return progress;
}

// Rods that cost ads are left out: the story never insists on one.
bool HasRodLeftToBuy()
{
    return std::ranges::any_of(Tables().rawFishingRodInfo.rawFishingRodInfos, [](const RawFishingRodInfo& rod) {
        const bool hasPrice = rod.BuyType == BuyType::Gold || rod.BuyType == BuyType::Diamond;
        return rod.ShowInShop && hasPrice && !Profile().GetRodUnlock(rod.FishingRodType);
    });
}

} // namespace

void ChainQuestManager::ReportAction(ChainQuestType type, Param param)
{
    if (!currentQuest || currentQuest->ChainQuestType != type)
        return;
    // Completion is the step from open to closed. With a target of 5 and progress 3, selling 4
    // gives 7 and completes the quest; a further sale before the advance gives 8 but no second
    // reward.
    const bool wasOpen = IsWaitingFor(type);
    SetProgress(ProgressAfterReport(*currentQuest, currentProgress, param));
    if (wasOpen && !IsWaitingFor(type))
        OnQuestCompleted();
}

bool ChainQuestManager::IsWaitingFor(ChainQuestType type) const
{
    // False without a quest, for another type, and once the target is reached, even while the
    // quest is still current.
    return currentQuest && currentQuest->ChainQuestType == type && currentProgress < currentQuest->TargetQty;
}

void ChainQuestManager::InitializeInitialQuestState()
{
    const auto& rows = Tables().rawChainQuestData.rawChainQuests;
    // A reference into the profile, so a negative level is corrected there too.
    int& level = Profile().LevelChainQuest;
    level = std::max(level, 0);
    // With 10 rows the last level is 9. Level 10 means the story is finished, and the strip and
    // arrow are put away.
    if (level >= std::ssize(rows)) {
        currentQuest = nullptr;
        currentProgress = 0;
        Strip().HideChainQuestPanel();
        HideArrow();
        return;
    }
    currentQuest = &rows[std::size_t(level)];
    // The progress is taken from the profile, so whoever moves the level on must clear it first,
    // as CompleteAndNextQuest does.
    currentProgress = std::max(Profile().currentProgressChainQuest, 0);
    Strip().ShowChainQuestPanel();
    Strip().SetInforChainQuest(currentQuest, currentProgress);
    ShowArrow();
    // The game ended between the reward and the advance, and no report would ever move the story on.
    if (currentProgress >= currentQuest->TargetQty)
        ScheduleAdvance(currentQuest->QuestId, advanceSeconds);
}

void ChainQuestManager::ShowArrow()
{
    // A tracked side quest has the arrow to itself, and the story leaves it as it is.
    if (Controller().sideQuestManager->trackedSideQuestId)
        return;
    if (IsWaitingFor(ChainQuestType::MoveToPos)) {
        LeadToPlace(DestinationOf(currentQuest->QuestId));
    } else if (IsWaitingFor(ChainQuestType::TalkToNpc)) {
        const ChainQuestTrigger* npc = FindNpc(listNpc, currentQuest->QuestNpc);
        LeadToPerson(npc ? &npc->Object() : nullptr);
    }
}

void ChainQuestManager::HideArrow()
{
    Controller().arrow->SetActive(false);
    RemoveMarker();
}

void ChainQuestManager::ClaimRewardAfterComplete()
{
    if (!currentQuest)
        return;
    // Other reward types give nothing here.
    if (currentQuest->RewardType == RewardType::Gold)
        FlyGold(currentQuest->RewardQuantity);
    else if (currentQuest->RewardType == RewardType::Diamond)
        FlyGems(currentQuest->RewardQuantity);
}

void ChainQuestManager::ScheduleAdvance(int questId, float seconds)
{
    // The id is checked when the delay ends. If the story has moved on by then, as after a second
    // advance for the same quest, nothing is skipped.
    const Action advance(this, [this, questId] {
        if (IsCurrent(questId))
            CompleteAndNextQuest();
    });
    tween::Delay(this, seconds, advance);
}

void ChainQuestManager::CompleteAndNextQuest()
{
    if (!currentQuest)
        return;
    // Kept apart, because currentQuest is replaced before this method ends.
    const int questId = currentQuest->QuestId;
    PlayerProfile& profile = Profile();
    IListExtensions::AddRangeNoDuplicate2(profile.CompletedChainQuests, {questId});
    // Progress and level change before the same save. A full progress stored with the new level
    // could make the next quest look finished at once.
    profile.currentProgressChainQuest = currentProgress = 0;
    ++profile.LevelChainQuest;
    profile.Save();
    RemoveMarker();
    // Raised while currentQuest still points to the finished quest, but after the profile has been
    // saved with the new level.
    if (questId == tutorialQuestId) {
        Raise(ChainQuestCompletedEvent{.QuestId = questId});
        Log::Info("<color=green>[TUTORIAL] Chain Quest 1 hoàn thành → Bắt đầu hướng dẫn câu cá!</color>");
    }
    InitializeInitialQuestState();
    // Side quests are set up again after the story, when the level, the completed list and the
    // current quest are all up to date.
    Controller().sideQuestManager->Initialize();
}

void ChainQuestManager::OpenCompletionDialogue()
{
    if (currentQuest)
        UI().NpcDialougePanel->Open(currentQuest->QuestId);
}

void ChainQuestManager::HackCompleteCurrentQuest()
{
    if (!currentQuest)
        return Log::Warning("[ChainQuest] No current quest to complete!");
    const RawChainQuest& quest = *currentQuest;
    Log::Info("<color=green>[HACK] Completing Quest: {} ({})</color>",
              quest.QuestTitle.empty() ? quest.QuestDescription : quest.QuestTitle, quest.QuestId);
    // A quest that is finished and waiting for its advance is left alone, so its reward is not
    // given twice.
    if (IsWaitingFor(quest.ChainQuestType)) {
        SetProgress(quest.TargetQty);
        OnQuestCompleted();
    }
}

void ChainQuestManager::OnValidate()
{
    // Replaces the list with the triggers in the current scene, which ShowArrow searches for the
    // person to point at.
    const auto triggers = Scene::Current().FindAll<ChainQuestTrigger>();
    listNpc.assign(triggers.begin(), triggers.end());
}

void ChainQuestManager::OnEnable()
{
    QuestGuide::OnEnable();
    EventManager::Instance().AddListener(this, &ChainQuestManager::OnDialogueCompleted);
}

// The last rod can also come from a crate, the wheel or a station, none of which reports it.
void ChainQuestManager::Update()
{
    // The report fills the progress, so this condition is false on the next frame and the quest
    // completes once. The table of rods is searched just while such a quest is open.
    if (IsWaitingFor(ChainQuestType::BuyRod) && !HasRodLeftToBuy())
        ReportAction(ChainQuestType::BuyRod);
}

void ChainQuestManager::OnDialogueCompleted(const QuestDialogueCompletedEvent& event)
{
    // A dialogue that belongs to another quest does not count.
    if (IsCurrent(event.QuestId))
        ReportAction(ChainQuestType::TalkToNpc);
}

// Saved with the change that counts, so that a game killed between two catches keeps the first.
void ChainQuestManager::SetProgress(int progress)
{
    // Needs a current quest, whose target the strip shows beside the progress.
    Profile().currentProgressChainQuest = currentProgress = progress;
    Profile().Save();
    Strip().UpdateProgress(progress, currentQuest->TargetQty);
}

void ChainQuestManager::OnQuestCompleted()
{
    if (IsErrand(currentQuest->ChainQuestType))
        HideArrow();
    // The reward is owed with the progress that earns it: a start that finds the quest done advances it unpaid.
    Profile().Save();
    ClaimRewardAfterComplete();
    // Comes after the reward, which is read from currentQuest and would belong to the next quest
    // once the advance has run.
    ScheduleAdvance(currentQuest->QuestId, advanceSeconds);
}

} // namespace Reelmoor
