/*
 * Asks for a rating and keeps the answer in Prefs. Five stars set IS_RATE_5_STAR, which stops
 * later requests; fewer set GIFT_ROD_RATED, which lets CountCatch count towards the next one. Each
 * showing starts with no stars and no answer; FireStar or Close then claims the answered flag, and
 * the panel hides after a short wait.
 */
#include "gameplay/hud/RateUsPanel.h"

#include "core/events/EventManager.h"
#include "data/events/GameplayEvents.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "gameplay/UIManager.h"
#include "rewards/adbreak/AdBreakPanel.h"
#include "services/review/AppReviewManager.h"

namespace Reelmoor {
namespace {

constexpr int TopRating = 5;
constexpr float LingerSeconds = 0.5f;

} // namespace

void RateUsPanel::OnEnable()
{
    EventManager::Instance().AddListener<CatchFishEvent>(this, [this] {
        if (device::CurrentPlatform() == device::Platform::Android)
            CountCatch();
    });
    if (Prefs::GetBool(IS_RATE_5_STAR))
        Hide();
}

void RateUsPanel::OnDisable()
{
    EventManager::Instance().RemoveListeners(this);
}

void RateUsPanel::SetDelayRatePanel()
{
    StartRoutine(ShowAfterGift());
}

Routine RateUsPanel::ShowAfterGift()
{
    constexpr float enjoySeconds = 8;
    co_await Seconds(enjoySeconds);
    SetInfoAfterGift();
}

void RateUsPanel::SetInfoAfterGift()
{
    if (Prefs::GetBool(IS_RATE_5_STAR))
        return;
    // Stops the catch count until another low rating is given.
    Prefs::SetBool(GIFT_ROD_RATED, false);
    Show();
}

void RateUsPanel::SetInfo()
{
    if (Prefs::GetBool(IS_RATE_5_STAR))
        return Log::Info("RateUsPanel: Not showing - already rated 5 stars");
    Log::Info("RateUsPanel: Showing panel");
    Show();
}

void RateUsPanel::CountCatch()
{
    if (Prefs::GetBool(IS_RATE_5_STAR) || !Prefs::GetBool(GIFT_ROD_RATED))
        return;
    const int earlier = Prefs::GetInt(LOW_RATE_FISH_COUNT);
    // The stored number does not include the catch being counted: 49 stored makes this the 50th,
    // so the panel shows and the count returns to 0.
    const bool isDue = earlier >= FISH_PER_LOW_RATE - 1;
    Prefs::SetInt(LOW_RATE_FISH_COUNT, isDue ? 0 : earlier + 1);
    if (isDue)
        Show();
}

void RateUsPanel::OnInAnimationStart()
{
    // Cleared first, since SelectStars ignores calls once an answer is in.
    answered = false;
    SelectStars(0);
}

void RateUsPanel::SelectStars(int count)
{
    if (!answered)
        LightStars(selectedStars = count);
}

void RateUsPanel::LightStars(int count)
{
    for (int i = 0; i < int(star.size()); ++i)
        star[i]->SetActive(i < count);
}

void RateUsPanel::FireStar()
{
    if (std::exchange(answered, true))
        return;
    // Lights all five but leaves selectedStars alone, so Rate still judges the player's own
    // choice.
    LightStars(TopRating);
    StartRoutine(Rate());
}

Routine RateUsPanel::Rate()
{
    co_await Seconds(LingerSeconds);
    const bool isDelighted = selectedStars >= TopRating;
    Prefs::SetBool(isDelighted ? IS_RATE_5_STAR : GIFT_ROD_RATED, true);
    Prefs::Flush();
    if (isDelighted)
        AppReviewManager::Instance()->RateAndReview();
    Hide();
}

void RateUsPanel::Close()
{
    // Later leaves the stars as the player left them: lighting some would read as a rating given.
    if (std::exchange(answered, true))
        return;
    UI()._adBreakPanel->ResetCooldownAfterRating();
    tween::Delay(this, LingerSeconds, [this] { Hide(); });
}

void RateUsPanel::Close1()
{
    // Unlike Close, this hides at once and leaves the ad break cooldown alone.
    Hide();
}

} // namespace Reelmoor
