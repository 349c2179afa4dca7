/*
 * Keeps the canvas up to date and answers two questions about what stands before the player. Every
 * update shows or hides the network panel by the present reachability, passes the state of saving
 * to its notice and refreshes the hold text. The two queries work differently: one asks a fixed
 * list of panels whether they are visible, the other probes a point on the screen.
 */
#include "gameplay/UIManager.h"

#include "data/GameData.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasQueries.h"
#include "gameplay/camera/TouchField.h"
#include "gameplay/fishing/NewFishPanel.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/hud/NetworkErrorPanel.h"
#include "gameplay/hud/RateUsPanel.h"
#include "gameplay/hud/SaveNotice.h"
#include "platform/Reachability.h"
#include "progression/collection/FishIndexPanel.h"
#include "progression/collection/ShowFishPanel.h"
#include "progression/dialogue/NpcDialougePanel.h"
#include "progression/dialogue/NpcDialougeSideQuestPanel.h"
#include "progression/leaderboard/LeaderBoardPanel.h"
#include "progression/quests/SideQuestPanel.h"
#include "rewards/calendar/DailyPanel.h"
#include "rewards/chests/UITreasureChest.h"
#include "rewards/crates/UICratePanel.h"
#include "rewards/crates/UIGachaAnimPanel.h"
#include "rewards/levelup/UILevelUp.h"
#include "rewards/stations/UpgradeBasePanel.h"
#include "rewards/wheel/UILuckyPanel.h"
#include "services/tracking/TrackingManager.h"
#include "shop/bag/UIInventoryPanel.h"
#include "shop/outfits/SelectAvatarPanel.h"
#include "shop/outfits/ShopOutfitPanel.h"
#include "shop/selling/UIShowSellFish.h"
#include "shop/selling/UITradePanel.h"
#include "shop/traders/UIShipPanel.h"
#include "shop/traders/UIShopPanel.h"
#include "shop/traders/UIShowShopPanel.h"
#include "shop/wardrobe/ShopPanel.h"

namespace Reelmoor {

void UIManager::Start()
{
    TrackingManager::TrackEvent("loading", "result", "success");
    Tables().gameConfig.SetShowBanner();
}

void UIManager::Update()
{
    if (Reachability::IsReachable())
        networkErrorPanel->SetHide();
    else
        networkErrorPanel->SetShow();
    saveNotice->Follow(Prefs::IsFailing());
    gameplayPanel->ActiveTextHold();
}

bool UIManager::IsAnyOtherUIPanelActive() const
{
    // A null reference is skipped, so a scene may lack some of these. Panels outside the list,
    // such as settingPanel or chainQuestPanel, do not count, and a new panel counts only once it
    // is added here.
    const std::initializer_list<const BaseUI*> blocking = {
        rateUsPanel,        levelUpPanel,     shopPanel,         shipPanel,         inventoryPanel,
        shopSkinPanel,      wardrobePanel,    selectAvatarPanel, showSellFishPanel, tradePanel,
        showShopPanel,      LeaderBoardPanel, fishIndexPanel,    NpcDialougePanel,  npcDialougeSideQuestPanel,
        newFishPanel,       cratePanel,       gachaAnimPanel,    uILuckyPanel,      upgradeBasePanel,
        treasureChestPanel, dailyPanel,       sideQuestPanel,    showFishPanel,
    };
    return std::ranges::any_of(blocking, [](const BaseUI* panel) { return panel && panel->IsVisible(); });
}

bool UIManager::IsScreenCovered() const
{
    // Fractions of the screen's size, measured from its min corner: a 1000 by 2000 screen that
    // starts at zero is probed at (400, 1300).
    const Vec2 openWater{0.4f, 0.65f}; // clear of the HUD, the prompts and the side sheets
    const Rect screen = touchField->Rectangle().ScreenRect();
    // A hidden HUD settles the answer without a probe. Otherwise the touch field itself must be
    // the target at that point; another target, or none, counts as covered.
    return !gameplayPanel->IsVisible() ||
           canvas::TouchTargetAt(screen.min + screen.Size() * openWater) != &touchField->Object();
}

} // namespace Reelmoor
