/*
 * Opens a break with a countdown, an ad and a claimable reward whenever a wait has run out and the
 * game is quiet. Update polls for that moment, so a finished wait is kept until the player is
 * free. The countdown swaps its text for the claim button and asks for the ad; claiming pays out,
 * moves to the next tile and closes the panel. Closing gives the camera back and starts the next
 * wait, which completes the cycle.
 */
#include "rewards/adbreak/AdBreakPanel.h"

#include "core/events/EventManager.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/camera/CameraFishLegend.h"
#include "gameplay/fishing/FishNotification.h"
#include "gameplay/fishing/LuckBar.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/hud/FlyingRewards.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/hud/SettingPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/sound/SoundManager.h"
#include "rewards/adbreak/RewardInterItem.h"
#include "rewards/levelup/UILevelUp.h"
#include "services/ads/AdManager.h"

namespace Reelmoor {
namespace {

const std::vector<RawRewardInterData>& Rows()
{
    return Tables().RawRewardInterData.rawRewardInterDatas;
}

// A break must not cost the player a cast or a fish, nor take the camera from a screen that has it. The settings
// leave the HUD up but stop time, so a break would sit frozen under them. A catch's level-up and new species come
// seconds after it, and would open over a break that took that moment.
bool IsQuietMoment()
{
    const PlayerFishing& fishing = *ThePlayer().playerFishing;
    return !UI().IsAnyOtherUIPanelActive() && !UI().settingPanel->IsVisible() && UI().gameplayPanel->IsVisible() &&
           !fishing.IsFishing() && !fishing.LuckBar().Object().IsActive() &&
           !Controller().cameraFishLegend->IsPlaying() && !AdManager::Instance()->isShowingAds &&
           !UI().fishNotification->IsAnnouncing() && !UI().levelUpPanel->HasChoicesLeft();
}

} // namespace

void AdBreakPanel::Start()
{
    InitializeRewardItems();
    UpdateRewardUI();
    CoolDown();
}

void AdBreakPanel::Update()
{
    if (isCooldownComplete && !IsVisible() && IsQuietMoment())
        ShowPanel();
}

void AdBreakPanel::InitializeRewardItems()
{
    constexpr std::size_t leastRows = 4;
    // With fewer rows than this the tiles keep the look they were built with. Beyond it, there
    // must still be a row for each tile, because at() throws when the index is too high.
    if (Rows().size() < leastRows)
        return;
    const auto& icons = Tables().SpriteCollection.rewardSprites;
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        const RawRewardInterData& row = Rows().at(i);
        // A reward type without an icon gets an empty sprite, where at() alone would throw.
        rewardItems[i]->Icon->SetSprite(icons.contains(row.RewardType) ? icons.at(row.RewardType) : Sprite());
        rewardItems[i]->priceText->SetText(std::to_string(row.RewardType == RewardType::Diamond ? row.Gem : row.Dolla));
    }
}

void AdBreakPanel::UpdateRewardUI()
{
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        // With index 2, tiles 0 and 1 are ticked as claimed, tile 2 is the current one and later
        // tiles show neither.
        rewardItems[i]->CurrentSelectItem->SetActive(i == currentRewardIndex);
        rewardItems[i]->AlredyClaimImage->SetActive(i < currentRewardIndex);
        rewardItems[i]->CheckImage->SetActive(i < currentRewardIndex);
    }
}

void AdBreakPanel::CoolDown()
{
    tweener.Kill();
    isCooldownComplete = false;
    // The exchange reads the old flag and sets it in one step: the first call waits 120 seconds
    // and later ones 90, until ResetCooldownAfterRating clears the flag again.
    const float seconds = std::exchange(isInitialDelayPassed, true) ? CURRENT_INTERVAL : INITIAL_DELAY;
    tweener = tween::Delay(this, seconds, [this] { isCooldownComplete = true; });
}

void AdBreakPanel::StartCoolDown()
{
    if (!tweener.IsActive())
        CoolDown();
}

void AdBreakPanel::ResetCooldownAfterRating()
{
    isInitialDelayPassed = false;
    CoolDown();
}

void AdBreakPanel::ShowPanel()
{
    // The finished wait is used up here, or Update would open the panel again as soon as it was
    // hidden.
    isCooldownComplete = false;
    Show();
    Raise(FocusCameraEvent{.target = ThePlayer().cameraTarget, .lookAt = ThePlayer().cameraLookAt});
    UpdateRewardUI();
    UI().gameplayPanel->HideBehind(*this);
    StartCountdownAndShowAd();
}

void AdBreakPanel::StartCountdownAndShowAd()
{
    const auto write = [this](int seconds) { txCoolDown->SetText(std::to_string(seconds)); };
    countdownTween.Kill();
    OfferClaim(false);
    // Written by hand so that the label doesn't show the previous break's last number until the
    // tween first runs.
    write(distanceToBreak);
    // The duration equals the start value, so with linear easing the number falls by one a second:
    // 3 takes 3 seconds.
    countdownTween = tween::Value(this, distanceToBreak, 0, float(distanceToBreak), write).SetEase(Ease::Linear);
    countdownTween.OnComplete([this] {
        // The claim is put in place before the ad is requested and doesn't wait for any answer
        // from it.
        OfferClaim(true);
        if (currentRewardIndex < rewardItems.size())
            rewardItems[currentRewardIndex]->StartBounce();
        AdManager::Instance()->ShowInterNow("idle_inter");
    });
}

void AdBreakPanel::OfferClaim(bool isOffered)
{
    btnClaim->SetActive(isOffered);
    AlredyClaim->SetActive(isOffered);
    CountDownText->SetActive(!isOffered);
}

void AdBreakPanel::OnClaim()
{
    PlayClick();
    // Also returns when there are no tiles at all, which keeps the modulo below from dividing by
    // zero.
    if (currentRewardIndex >= rewardItems.size())
        return;
    const RawRewardInterData& row = Rows().at(currentRewardIndex);
    if (row.RewardType == RewardType::Diamond)
        FlyGems(row.Gem);
    else
        FlyGold(row.Dolla);
    // Wraps after the last tile: with 4 tiles, index 3 goes back to 0 and the ticks are cleared.
    // Closing without a claim leaves the index alone, so the same reward comes up next time.
    currentRewardIndex = (currentRewardIndex + 1) % rewardItems.size();
    UpdateRewardUI();
    Close();
}

void AdBreakPanel::Close()
{
    // Left running, the countdown would finish behind the hidden panel and still ask for an ad.
    countdownTween.Kill();
    for (const Ref<RewardInterItem>& tile : rewardItems)
        tile->StopBounce();
    Hide();
    Raise(OutFocusCameraEvent{});
    // The wait counts from closing, so time spent in the break isn't taken off it.
    CoolDown();
}

} // namespace Reelmoor
