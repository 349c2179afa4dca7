/*
 * Runs the path from stepping on a station to owning its item. Entering starts the ring, the
 * emptied ring calls Action, Action shows an ad, and OnAdPaid counts it and calls OnRewardComplete
 * once the count is full. Subclasses supply the item and the final reward, and may change the
 * steps between. Counts are read from the profile through unlocks, and the fields here are copies
 * for display and comparison.
 */
#include "rewards/stations/UnlockStation.h"

#include "data/GameData.h"
#include "data/SceneContract.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "rewards/stations/ProgressReward.h"
#include "services/ads/AdManager.h"

namespace Reelmoor {

void UnlockStation::Start()
{
    SetInfo();
    Refresh();
}

// Start calls this once. Refresh is kept apart so that it can be repeated without adding another
// listener to the ring.
void UnlockStation::SetInfo()
{
    progressReward->action.Add(this, [this] { Action(); });
    UpdateRarityEffects();
}

// The counts come first because both later steps may read them: the label prints them, and an
// outfit's station retires on a full count.
void UnlockStation::Refresh()
{
    LoadRequiredAdCount();
    UpdateUIElements();
    CheckAndDeactivateIfOwned();
}

void UnlockStation::LoadRequiredAdCount()
{
    adCountRequired = unlocks::AdsNeeded(Item());
    adWatchCount = unlocks::AdsWatched(Item());
}

void UnlockStation::UpdateUIElements()
{
    adCountText->SetText(fmt::format("{}/{}", adWatchCount, adCountRequired));
}

void UnlockStation::CheckAndDeactivateIfOwned()
{
    if (unlocks::IsOwned(Item()))
        Retire();
}

void UnlockStation::Action()
{
    // A prize may have brought the item since the last refresh, and an ad for it would be watched for nothing.
    CheckAndDeactivateIfOwned();
    // isUnlocked is set by Retire, so a station retired by the check above shows no ad.
    if (!isUnlocked)
        AdManager::Instance()->ShowRewardedVideo({this, &UnlockStation::OnAdPaid}, {}, Placement());
}

void UnlockStation::OnAdPaid()
{
    // The new count comes from the profile instead of adding one to the field, since ads counted
    // elsewhere may have moved it on. With 5 required, a count of 4 that becomes 5 completes the
    // reward.
    adWatchCount = unlocks::CountAd(Item());
    UpdateUIElements();
    AnnounceProgress();
    if (adWatchCount < adCountRequired)
        Log::Info("Watched {}/{} ads. Keep watching to unlock boat!", adWatchCount, adCountRequired);
    else
        OnRewardComplete();
}

void UnlockStation::GrantItem()
{
    unlocks::Win(Item());
}

// Switching the object off also brings OnDisable, which stops and refills the ring through
// OnPlayerLeft.
void UnlockStation::Retire()
{
    isUnlocked = true;
    Object().SetActive(false);
}

void UnlockStation::OnTriggerEnter(const Contact& contact)
{
    if (contact.tag == tags::Player)
        OnPlayerEntered();
}

void UnlockStation::OnTriggerExit(const Contact& contact)
{
    if (contact.tag == tags::Player)
        OnPlayerLeft();
}

void UnlockStation::OnPlayerEntered()
{
    progressReward->isFill = true;
}

// Refilling means that the player has to stay for a whole drain; part of one does not carry over.
void UnlockStation::OnPlayerLeft()
{
    // It is gone first when the scene is torn down.
    if (!progressReward || !progressReward->sprite)
        return;
    progressReward->isFill = false;
    progressReward->ResetProcess();
}

void GearStation::Start()
{
    UnlockStation::Start();
    // The station is hidden here, not retired, so isUnlocked keeps its value.
    if (Tables().gameConfig.is_ios)
        Object().SetActive(false);
}

// Both effects must be assigned. If one is missing, neither is switched and a warning is logged.
void GearStation::ShowEffects(bool epic, bool mythic)
{
    if (!EpicEffect || !mythicEffect)
        return Log::Warning("MythicEffect or EpicEffect is not assigned in {}!", ClassName());
    EpicEffect->SetActive(epic);
    mythicEffect->SetActive(mythic);
}

} // namespace Reelmoor
