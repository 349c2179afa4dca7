/*
 * Keeps the gift calendar's progress in Prefs as a week, a count of claimed days and the stamp of
 * the last claim, and draws the week they point to. Start loads them, SetInfor refreshes
 * hasClaimedToday and the cells, and UpdateClaimButton sets the buttons, the notice and the red
 * dot from TodaysGift. SetInfor has to run first, because TodaysGift reads the flag it sets. A
 * claim saves the progress, grants the prize and then repeats both steps.
 */
#include "rewards/calendar/DailyGiftPanel.h"

#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleImage.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/calendar/DailyGiftItem.h"
#include "rewards/calendar/DailyPanel.h"
#include "rewards/calendar/DateStamp.h"
#include "rewards/prizes/Prizes.h"
#include "services/ads/AdManager.h"

namespace Reelmoor {
namespace {

constexpr std::string_view dayKey = "currentDay", weekKey = "currWeek", lastClaimKey = "LastDay";

int WeeksInTable()
{
    // Whole weeks only: 17 rows make 2 weeks, and the last 3 rows are not reached.
    return int(Tables().dailyData.rawGiftDailys.size()) / DailyGiftPanel::daysInWeek;
}

const RawGiftDaily& Gift(int week, int day)
{
    return Tables().dailyData.rawGiftDailys.at(week * DailyGiftPanel::daysInWeek + day);
}

} // namespace

void DailyGiftPanel::OnShow()
{
    canvasGroup->SetAlpha(1);
}

void DailyGiftPanel::OnClose()
{
    canvasGroup->SetAlpha(0);
}

void DailyGiftPanel::Start()
{
    currentDay = std::max(Prefs::GetInt(dayKey), 0);
    // The upper bound is one past the last week, which is the sold-out state.
    currWeek = std::clamp(Prefs::GetInt(weekKey), 0, WeeksInTable());
    // A finished week rolls over here and not at the claim: a saved day 7 of week 0 becomes day 0
    // of week 1. The new values stay in memory until the next claim writes both.
    if (currentDay >= daysInWeek) {
        currentDay = 0;
        ++currWeek;
    }
    SetInfor();
    UpdateClaimButton();
}

bool DailyGiftPanel::IsSoldOut() const
{
    return currWeek >= WeeksInTable();
}

const RawGiftDaily* DailyGiftPanel::TodaysGift() const
{
    // The tests come before the lookup and keep its index inside the table. A currentDay of 7 is
    // normal after the week's last claim.
    return hasClaimedToday || IsSoldOut() || currentDay >= daysInWeek ? nullptr : &Gift(currWeek, currentDay);
}

void DailyGiftPanel::SetInfor()
{
    hasClaimedToday = Prefs::GetString(lastClaimKey) == TodayStamp();
    if (!IsSoldOut())
        return DrawWeek(currWeek, currentDay);
    Log::Info("soldout data");
    // Sold out, the last week stays on view with all its cells marked as received.
    if (WeeksInTable() > 0)
        DrawWeek(WeeksInTable() - 1, daysInWeek);
}

void DailyGiftPanel::DrawWeek(int week, int claimedDays)
{
    for (int day = 0; day < std::ssize(dailyGiftItems); ++day) {
        const RawGiftDaily& gift = Gift(week, day);
        // Slot runs on through the weeks: 9 in week 1 shows as "Day 2".
        dailyGiftItems[day]->SetGift(gift, gift.Slot - week * daysInWeek);
        // Both sides point into the same table, so equal addresses mean the same row.
        dailyGiftItems[day]->SetState(day < claimedDays, &gift == TodaysGift());
    }
}

void DailyGiftPanel::UpdateClaimButton()
{
    const RawGiftDaily* gift = TodaysGift();
    btnClaim->Object().SetActive(gift != nullptr);
    adButton->Object().SetActive(gift && prizes::IsCurrency(*gift));
    txtNotice->Object().SetActive(!gift);
    txtNotice->SetText(IsSoldOut() ? "You have collected every gift!" : "Come back tomorrow for your next gift!");
    UI().dailyPanel->redGift->SetActive(gift != nullptr);
    UI().gameplayPanel->UpdateRedDaily();
}

void DailyGiftPanel::ClaimToday(int multiplier)
{
    if (const RawGiftDaily* gift = TodaysGift())
        OnClaim(*gift, multiplier);
}

void DailyGiftPanel::OnShowReward(Action onCompleted)
{
    AdManager::Instance()->ShowRewardedVideo(std::move(onCompleted), {}, "dailyGift");
}

void DailyGiftPanel::OnClaim(const RawGiftDaily& gift, int multiplier)
{
    // currentDay still names the claimed cell here; the increment below moves past it.
    confetti->Object().SetPosition(dailyGiftItems.at(currentDay)->Object().Position());
    confetti->Play();
    PlaySound(MusicSoundType::sell);

    // The grant's save takes these with it.
    Prefs::SetInt(weekKey, currWeek);
    Prefs::SetInt(dayKey, ++currentDay);
    Prefs::SetString(lastClaimKey, TodayStamp());
    prizes::Grant(gift, prizes::Source::Calendar, multiplier);
    SetInfor();
    UpdateClaimButton();
}

} // namespace Reelmoor
