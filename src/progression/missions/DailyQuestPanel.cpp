/*
 * Runs the daily missions: events and frame time raise the counters of the rows, finished rows are
 * sorted towards the top, rewards are paid once, and the set is cleared when the local date
 * changes. Start loads the saved counters and then starts the countdown, which watches the date.
 * Changes to a counter pass through ShowProgress, which redraws the row and re-sorts the list if
 * it is finished. A row's index in listItems also names its saved keys, so that list must keep the
 * order of the table.
 */
#include "progression/missions/DailyQuestPanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "data/events/ProfileEvents.h"
#include "data/events/RewardEvents.h"
#include "data/profile/Saturate.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/hud/ParticleImageController.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/missions/DailyQuestItem.h"
#include "rewards/calendar/DailyPanel.h"
#include "rewards/calendar/DateStamp.h"
#include "services/ads/AdManager.h"

namespace Reelmoor {
namespace {

using State = DailyQuestItem::State;

constexpr std::string_view dateKey = "lastResetDate";

// Row 2 is saved under "target2", "time2" and "claimed2". The keys follow the position, so
// reordering the table during a day would hand saved progress to another mission.
struct RowKeys {
    explicit RowKeys(std::size_t row)
        : target(fmt::format("target{}", row)), time(fmt::format("time{}", row)), claimed(fmt::format("claimed{}", row))
    {
    }

    std::string target, time, claimed;
};

} // namespace

void DailyQuestPanel::OnShow()
{
    // Showing and closing change the alpha alone. The component stays enabled, so frames and
    // events still reach the counters.
    canvasGroup->SetAlpha(1);
}

void DailyQuestPanel::OnClose()
{
    canvasGroup->SetAlpha(0);
}

void DailyQuestPanel::OnEnable()
{
    EventManager::Instance().AddListener(this, &DailyQuestPanel::OnCatchFish);
    EventManager::Instance().AddListener(this, &DailyQuestPanel::OnSellFish);
    EventManager::Instance().AddListener(this, &DailyQuestPanel::OnOpenTreasure);
}

void DailyQuestPanel::Start()
{
    // A day that cannot be read is not today, so the countdown's first step starts the missions anew.
    lastResetDate = Prefs::HasKey(dateKey) ? Prefs::GetString(dateKey) : TodayStamp();
    if (!IsDateStamp(lastResetDate))
        Log::Warning("the missions' day \"{}\" cannot be read; they start anew", lastResetDate);
    SetInfor();
    // IsTimed reads the mission, so the layout must have been built by now.
    std::ranges::copy_if(listItems, std::back_inserter(timedItems), &DailyQuestItem::IsTimed);
    StartRoutine(UpdateCountdown());
}

void DailyQuestPanel::SetInfor()
{
    for (std::size_t i = 0; i < listItems.size(); ++i) {
        const RowKeys keys(i);
        DailyQuestItem& item = *listItems[i];
        // A negative saved value is read as zero, here and for the time below.
        item.playingTarget = std::max(0, Prefs::GetInt(keys.target));
        item.playingTime = std::max(0.f, Prefs::GetFloat(keys.time));
        item.isClaimed = Prefs::GetBool(keys.claimed);
        item.Redraw();
    }
    UpdateScrollQuest();
}

void DailyQuestPanel::OnCatchFish(const CatchFishEvent&)
{
    HandleQuestUpdate(QuestType::CatchAnyFish, 1);
}

void DailyQuestPanel::OnSellFish(const SellFishEvent& event)
{
    HandleQuestUpdate(QuestType::SellAnyFish, event.fishCount);
}

void DailyQuestPanel::OnOpenTreasure(const OpenTreasureEvent& event)
{
    HandleQuestUpdate(QuestType::OpenAnyTreasure, event.count);
}

void DailyQuestPanel::HandleQuestUpdate(QuestType questType, int amount)
{
    for (DailyQuestItem* item : listItems) {
        if (item->isCompleted || item->Mission().QuestType != questType)
            continue;
        // The sum may pass the target: 9 of 10 with 5 fish sold is kept as 14 and shown as 10/10.
        // After that the row is complete and takes no more.
        item->playingTarget = SaturatingAdd(item->playingTarget, amount);
        ShowProgress(*item);
        SaveProgress();
    }
}

void DailyQuestPanel::UpdateProgress()
{
    for (DailyQuestItem* item : timedItems) {
        if (item->isCompleted)
            continue;
        // Going from 61.2 to 61.3 seconds redraws nothing, while 61.9 to 62.1 does. The state is
        // tested as well, so that a mission finished in mid-second shows at once.
        const float before = std::exchange(item->playingTime, item->playingTime + Time::Delta());
        // Nothing that shows changes within a second.
        if (std::floor(before) != std::floor(item->playingTime) || item->CurrentState() != State::Counting)
            ShowProgress(*item);
    }
}

void DailyQuestPanel::ShowProgress(DailyQuestItem& item)
{
    // Redraw refreshes isCompleted, so the test has to follow it. A row that is still counting
    // keeps its group, and the list needs no new sort.
    item.Redraw();
    if (item.isCompleted)
        UpdateScrollQuest();
}

void DailyQuestPanel::UpdateScrollQuest()
{
    // A copy is sorted, since listItems must stay in table order for the keys and the button
    // indices. Rows in the same state keep that order among themselves.
    std::vector<Ref<DailyQuestItem>> ordered = listItems;
    std::ranges::stable_sort(ordered, {}, [](const DailyQuestItem* item) { return item->CurrentState(); });
    for (int place = 0; DailyQuestItem * item : ordered)
        item->Object().SetSiblingIndex(place++);
    // Claimable sorts first, so the front row answers for the whole list. A reward that needs an
    // ad does not light the mark.
    UI().dailyPanel->redQuest->SetActive(!ordered.empty() && ordered.front()->CurrentState() == State::Claimable);
    UI().gameplayPanel->UpdateRedDaily();
}

std::vector<Ref<DailyQuestItem>> DailyQuestPanel::GetAdsCompletedItems() const
{
    std::vector<Ref<DailyQuestItem>> items = listItems;
    std::erase_if(items, [](const DailyQuestItem* item) { return item->CurrentState() != State::ClaimableByAd; });
    return items;
}

void DailyQuestPanel::OnClaim(DailyQuestItem& item, int index)
{
    // Marks the row and leaves if it was marked already, so a second click or a late ad callback
    // pays nothing. Whether the mission is finished is not tested here; the buttons that lead here
    // are shown just for finished rows.
    if (std::exchange(item.isClaimed, true))
        return;
    const RawDailyQuest& mission = item.Mission();
    if (mission.Gold == 1) {
        Profile().ChangeGold(mission.RewardGold);
        FlyIns().PlayDollaAttraction();
    }
    if (mission.Diamond == 1) {
        Profile().ChangeGem(mission.RewardDiamond);
        FlyIns().PlayDiamonAttraction();
    }
    PlaySound(MusicSoundType::sell);
    // SaveProgress writes the counters but not this flag, so it is set here first and goes out
    // with the flush there.
    Prefs::SetBool(RowKeys(index).claimed, true);
    SaveProgress();
    Profile().Save();
    ShowProgress(item);
}

void DailyQuestPanel::OnAds(DailyQuestItem& item, int index)
{
    // The claim waits for the ad's callback, which then takes the same path as the plain button.
    AdManager::Instance()->ShowRewardedVideo(
        {this, [this, row = Ref<DailyQuestItem>(item), index] { OnClaim(*row, index); }}, {},
        fmt::format("dailyquest_mission{}", index));
}

Routine DailyQuestPanel::UpdateCountdown()
{
    using namespace std::chrono;
    while (true) {
        // On the stroke of midnight a whole day is left, which still reads 23h59m.
        const hh_mm_ss left(std::min(floor<minutes>(Time::Today() + days(1) - Time::LocalNow()), days(1) - minutes(1)));
        // At 21:29:30 there are 2 hours, 30 minutes and 30 seconds left, shown as "02h30m".
        txtReset->SetText(fmt::format("Reset in : {:02}h{:02}m", left.hours().count(), left.minutes().count()));
        if (TodayStamp() != lastResetDate) {
            // The new day is stored before the reset, so the flush in ResetDailyQuests writes it
            // together with the removed keys.
            lastResetDate = TodayStamp();
            Prefs::SetString(dateKey, lastResetDate);
            ResetDailyQuests();
        }
        co_await Seconds(1);
    }
}

void DailyQuestPanel::ResetDailyQuests()
{
    for (std::size_t i = 0; i < listItems.size(); ++i) {
        const RowKeys keys(i);
        for (const std::string& key : {keys.target, keys.time, keys.claimed})
            Prefs::DeleteKey(key);
    }
    Prefs::Flush();
    // With the keys gone, loading again puts the rows back to their defaults and redraws them.
    SetInfor();
}

void DailyQuestPanel::SaveProgress()
{
    // Until it has started the rows hold zeroes, not what was saved.
    if (lastResetDate.empty())
        return;
    for (std::size_t i = 0; i < listItems.size(); ++i) {
        const RowKeys keys(i);
        Prefs::SetInt(keys.target, listItems[i]->playingTarget);
        Prefs::SetFloat(keys.time, listItems[i]->playingTime);
    }
    // The day goes with the counters, so the next start can tell whether they still apply.
    Prefs::SetString(dateKey, lastResetDate);
    Prefs::Flush();
}

} // namespace Reelmoor
