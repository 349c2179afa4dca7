#include "gameplay/hud/GameplayPanel.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/hud/SettingPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerMove.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/collection/FishIndexPanel.h"
#include "progression/collection/ShowFishPanel.h"
#include "progression/leaderboard/LeaderBoardPanel.h"
#include "shop/bag/UIInventoryPanel.h"
#include "shop/outfits/ShopOutfitPanel.h"
#include "shop/traders/UIShopPanel.h"

namespace Reelmoor {

void GameplayPanel::OnJumpClick()
{
    ThePlayer().playerMove->Jump();
}

void GameplayPanel::OnAutoFishingClick()
{
    const Player& player = ThePlayer();
    if (!_isAutoFishing && (player.isSwimingIdle || player.isSwiming || player.isDie)) {
        SetAutoFishing(false);
        return;
    }
    SetAutoFishing(!_isAutoFishing);
    ExitFishMode();
    Raise(AutoFishingEvent{.IsAutoFishing = _isAutoFishing});
    PlayClick();
}

void GameplayPanel::OnThrow()
{
    constexpr float summonSeconds = 1.1f;
    if (_IsThrowing)
        return;
    _IsThrowing = true;
    ThePlayer().OnThrow();
    PlayClick();
    tween::Delay(this, summonSeconds, [this] { _IsThrowing = false; });
    _redNotifySummonBoat->SetActive(false);
}

void GameplayPanel::OnShopClick()
{
    UI().shopPanel->Show();
    HideAndFacePlayer();
    UI().shopPanel->SetInfo();
    UI().shopPanel->Show();
    Hide();
    PlayClick();
}

void GameplayPanel::OnInventoryClick()
{
    UI().inventoryPanel->SetInfo();
    UI().inventoryPanel->SetInfo();
    HideAndFacePlayer();
    PlayClick();
}

void GameplayPanel::OnShopShow()
{
    UI().shopSkinPanel->Show();
    UI().shopSkinPanel->Show();
    HideAndFacePlayer();
    _redNotifyPlayerInfo->SetActive(false);
}

void GameplayPanel::HideAndFacePlayer()
{
    Hide();
    Raise(FocusCameraEvent{.target = ThePlayer().cameraTarget, .lookAt = ThePlayer().cameraLookAt});
}

void GameplayPanel::OnWardrobeClick() {}

void GameplayPanel::OnShowFishPanel()
{
    UI().showFishPanel->Show();
    PlayClick();
}

void GameplayPanel::OnShowIndex()
{
    UI().fishIndexPanel->Show();
    PlayClick();
}

void GameplayPanel::OnSideQuestClick()
{
    PlayClick();
}

void GameplayPanel::EventClick()
{
    PlayClick();
}

void GameplayPanel::ShowLeaderBoard()
{
    UI().LeaderBoardPanel->ShowLeaderBoard();
    PlayClick();
}

void GameplayPanel::GoToHouse()
{
    ThePlayer().SetBoatIsJump();
}

void GameplayPanel::OnSettingClick()
{
    UI().settingPanel->SetInfor();
    PlayClick();
}

void GameplayPanel::SetExp()
{
    Profile().SetExp(3);
}

} // namespace Reelmoor
