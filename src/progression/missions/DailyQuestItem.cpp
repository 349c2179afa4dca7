/*
 * Shows one daily mission and works out its state from the row of the table and the counters that
 * its owner writes. The owner changes playingTarget, playingTime or isClaimed and then calls
 * Redraw; SetMission must come first, since the state is read from the row.
 */
#include "progression/missions/DailyQuestItem.h"

#include "data/DisplayName.h"
#include "data/tables/QuestTables.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Reelmoor {

void DailyQuestItem::SetMission(const RawDailyQuest& row)
{
    mission = &row;
    txtMission->SetText(DisplayName(row.QuestType));
    gold->SetActive(row.Gold == 1);
    txtGoldValue->SetText(std::to_string(row.RewardGold));
    diamond->SetActive(row.Diamond == 1);
    txtDiamondValue->SetText(std::to_string(row.RewardDiamond));
}

bool DailyQuestItem::IsTimed() const
{
    return mission->QuestType == QuestType::PlayAnyTime;
}

DailyQuestItem::State DailyQuestItem::CurrentState() const
{
    // A claim outranks the counters, so a claimed row stays claimed whatever they hold.
    if (isClaimed)
        return State::Claimed;
    if (IsTimed() ? playingTime < mission->Time : playingTarget < mission->Target)
        return State::Counting;
    return mission->FreeAdsQuest == FreeAdsQuest::Free ? State::Claimable : State::ClaimableByAd;
}

void DailyQuestItem::Redraw()
{
    const State state = CurrentState();
    // Set before the next two lines, because Progress and ProgressText both read it.
    isCompleted = state != State::Counting;
    imgProgress->SetFillAmount(Progress());
    txtTarget->SetText(ProgressText());
    btnInprogress->Object().SetActive(state == State::Counting);
    btnClaim->Object().SetActive(state == State::Claimable);
    btnAds->Object().SetActive(state == State::ClaimableByAd);
    for (const Ref<SceneObject>& mark : {txtDone, receivedGold, receivedDiamond})
        mark->SetActive(isClaimed);
}

float DailyQuestItem::Progress() const
{
    // A target of zero is complete from the start, so this also keeps it out of the division
    // below.
    if (isCompleted)
        return 1;
    return IsTimed() ? playingTime / mission->Time : float(playingTarget) / float(mission->Target);
}

std::string DailyQuestItem::ProgressText() const
{
    if (!IsTimed())
        return fmt::format("{}/{}", isCompleted ? mission->Target : playingTarget, mission->Target);
    if (isClaimed)
        return fmt::format("{0}/{0}", mission->Time);
    // 150 seconds of 600 read "2/10 min".
    return fmt::format("{}/{} min", int(std::min(playingTime, mission->Time) / 60), int(mission->Time / 60));
}

} // namespace Reelmoor
