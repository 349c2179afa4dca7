/*
 * Keeps the fishing rod in step with the player: which rod is held, where it sits and whether it
 * is in hand. The SetFishingRod that takes a pointer replaces the rod, while the one without
 * arguments applies _isBring to the rod, its name label and the animator. Seating needs a mount,
 * which UpdateRodPosition takes from the animator.
 */
#include "gameplay/fishing/PlayerFishing.h"

#include "core/utils/TransformExtensions.h"
#include "data/PlayerProfile.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "gameplay/GameController.h"
#include "gameplay/Pool.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/FishingRod.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerAnimator.h"
#include "shop/outfits/PlayerPreviewManager.h"

namespace Reelmoor {

FishingRod* PlayerFishing::FishingRod() const
{
    return _fishingRod;
}

void PlayerFishing::SetFishingRod(Reelmoor::FishingRod* rod)
{
    // Passing the current rod again must stop here, or the code below would destroy the very rod
    // it is about to keep.
    if (!rod || rod == FishingRod())
        return;
    // Auto fishing and the cast are ended while the old rod still exists. Only then is it
    // destroyed and its pointer replaced.
    if (_fishingRod) {
        UI().gameplayPanel->StopAutoFishing();
        CancelFishing();
        ThePool().DestroyFishingRod(_fishingRod);
    }
    _fishingRod = rod;
    Profile().rodType = rod->RodType;
    Profile().Save();
    // Without a mount the choice of rod is already stored and saved. SetInfo can seat it later,
    // once the animator supplies a position.
    if (!_posFishingRod)
        return Log::Error("Error: _posFishingRod is null.");
    SeatRod();
    _player->playerConfig.strength = rod->Information().strength;
    _player->playerConfig.luck = rod->Information().luck;
}

void PlayerFishing::SetInfo()
{
    // Refreshed first, since SeatRod dereferences _posFishingRod and would otherwise use the
    // previous mount.
    UpdateRodPosition();
    if (_fishingRod && _posFishingRod)
        SeatRod();
}

void PlayerFishing::UpdateRodPosition()
{
    _posFishingRod = _player->playerAnimator->CurrentFishingRodPos();
    Controller().playerShopManager->posRod = _posFishingRod;
    _player->_throwPoint = _player->playerAnimator->CurrentFishingRodThrowPos();
}

void PlayerFishing::SeatRod()
{
    SceneObject& rod = _fishingRod->Object();
    TransformExtensions::SeatOn(rod, *_posFishingRod);
    rod.SetActive(_isBring);
}

void PlayerFishing::BringFishingRod()
{
    if (!_fishingRod || _player->isDie)
        return;
    // With a cast under way the press does not reach the toggle below. It cancels a manual cast
    // and leaves an automatic one running.
    if (_isFishing) {
        if (!_isAutoFishing)
            CancelFishing();
        return;
    }
    _isBring = !_isBring;
    SetFishingRod();
    if (!_isBring)
        UI().gameplayPanel->StopAutoFishing();
}

void PlayerFishing::SetFishingRod()
{
    if (_fishingRod)
        _fishingRod->Object().SetActive(_isBring);
    // The rod's name stands over the hotbar while the rod is in hand.
    UI().gameplayPanel->_txtNameFishingRod->Object().SetActive(_isBring);
    _player->playerAnimator->BringFishingRod(_isBring);
    if (!_isBring)
        CancelFishing();
}

void PlayerFishing::SetDisiableRod()
{
    // Cleared before the call, which reads the flag to hide the rod and to cancel fishing.
    _isBring = false;
    SetFishingRod();
    UI().gameplayPanel->StopAutoFishing();
    UI().gameplayPanel->ThrowBait->SetActive(false);
}

void PlayerFishing::ForceCancelFishingWhenChangeRod()
{
    // First, because taking the rod out would swallow the animation's cue to end the cast.
    _isBring = true;
    // With _isBring true this shows the rod and skips its own CancelFishing branch. The turn is
    // ended by AbandonTurn further down, after the automatic loop has stopped.
    SetFishingRod();
    if (_isAutoFishing) {
        UI().gameplayPanel->StopAutoFishing();
        Log::Info("[AUTO] Auto Fishing bị tắt do đổi cần câu");
    }
    StopAutoFishingLoop();
    AbandonTurn();
    if (_fishingRod)
        _fishingRod->Bait().InstantKillAndReset();
}

} // namespace Reelmoor
