/*
 * Handles clicks on the HUD: the handlers open other screens or pass the action on to the player.
 * The shops and the bag go through HideAndFacePlayer, which hides the HUD behind them and turns
 * the camera to the player, while the other panels open without it. Automatic fishing and
 * summoning a boat keep flags in the panel, which decide what the next click does.
 */
#include "gameplay/hud/GameplayPanel.h"

#include "core/events/EventManager.h"
#include "data/PlayerProfile.h"
#include "data/events/GameplayEvents.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/house/RoomController.h"
#include "gameplay/hud/SettingPanel.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerMove.h"
#include "gameplay/sound/SoundManager.h"
#include "progression/collection/FishIndexPanel.h"
#include "progression/collection/ShowFishPanel.h"
#include "progression/leaderboard/LeaderBoardPanel.h"
#include "progression/quests/SideQuestManager.h"
#include "progression/quests/SideQuestPanel.h"
#include "rewards/calendar/DailyPanel.h"
#include "shop/bag/UIInventoryPanel.h"
#include "shop/outfits/PlayerPreviewManager.h"
#include "shop/outfits/ShopOutfitPanel.h"
#include "shop/traders/UIShopPanel.h"
#include "shop/wardrobe/ShopPanel.h"

namespace Reelmoor {

void GameplayPanel::OnJumpClick()
{
    ThePlayer().playerMove->Jump();
}

void GameplayPanel::OnAutoFishingClick()
{
    const Player& player = ThePlayer();
    PlayerFishing* fishing = player.playerFishing;
    if (!fishing)
        return;
    // Starting is refused in the water or when dead, and the call with false puts the flag and the
    // button's faces back to off. Stopping passes both checks, wherever the player is.
    if (!_isAutoFishing && (player.isSwimingIdle || player.isSwiming || player.isDie))
        return SetAutoFishing(false);
    // Without the rod in hand there is nothing to cast, so the click does nothing, not even a
    // sound.
    if (!_isAutoFishing && !fishing->IsBring())
        return;

    SetAutoFishing(!_isAutoFishing);
    ExitFishMode();
    // The flag is already the new one. Stopping here ends the loop but does not call
    // CancelFishing, as StopAutoFishing does.
    if (_isAutoFishing)
        fishing->AutoCastFishingRod();
    else
        fishing->StopAutoFishingLoop();
    Raise(AutoFishingEvent{.IsAutoFishing = _isAutoFishing});
    PlayClick();
}

void GameplayPanel::OnThrow()
{
    constexpr float summonSeconds = 1.1f;
    // Clicks are ignored for 1.1 seconds after a summons, until the delay below lowers the flag.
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
    UI().shopPanel->SetInfo();
    UI().shopPanel->Show();
    HideAndFacePlayer(*UI().shopPanel);
    PlayClick();
}

void GameplayPanel::OnInventoryClick()
{
    UI().inventoryPanel->SetInfo();
    HideAndFacePlayer(*UI().inventoryPanel);
    PlayClick();
}

void GameplayPanel::OnShopShow()
{
    UI().shopSkinPanel->Show();
    HideAndFacePlayer(*UI().shopSkinPanel);
    Controller().playerShopManager->SetInfo();
    // Looking at the outfits once clears the dot, which Start lights each time.
    _redNotifyPlayerInfo->SetActive(false);
}

void GameplayPanel::HideAndFacePlayer(BaseUI& screen)
{
    HideBehind(screen);
    Raise(FocusCameraEvent{.target = ThePlayer().cameraTarget, .lookAt = ThePlayer().cameraLookAt});
}

void GameplayPanel::OnWardrobeClick()
{
    UI().wardrobePanel->SetInfo();
}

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
    // The dot stays while a finished quest still waits, even though the panel is opened.
    if (!Controller().sideQuestManager->HasPendingCompletionQuests())
        SetRedNotificationSideQuest(false);
    UI().sideQuestPanel->Show();
    PlayClick();
}

void GameplayPanel::EventClick()
{
    UI().dailyPanel->Show();
    PlayClick();
}

void GameplayPanel::ShowLeaderBoard()
{
    UI().LeaderBoardPanel->ShowLeaderBoard();
    PlayClick();
}

void GameplayPanel::GoToHouse()
{
    // Or the line would stretch from the house to wherever it was cast.
    ThePlayer().playerFishing->LeaveSpot();
    Controller().roomController->SetPlayerTransform();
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
