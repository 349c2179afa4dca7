#pragma once

#include "core/ui/UIManagerSingleton.h"

namespace Reelmoor {

class AdBreakPanel;
class ChainQuestPanel;
class DailyPanel;
class FishIndexPanel;
class FishNotification;
class FocusCamera;
class GameplayPanel;
class IslandLabelPanel;
class ItemInfoPanel;
class Joystick;
class LeaderBoardPanel;
class MoneyPanel;
class NetworkErrorPanel;
class NewFishPanel;
class NpcDialougePanel;
class NpcDialougeSideQuestPanel;
class ParticleImage;
class RateUsPanel;
class SaveNotice;
class SelectAvatarPanel;
class SettingPanel;
class ShopOutfitPanel;
class ShopPanel;
class ShowFishPanel;
class SideQuestInfoPanel;
class SideQuestPanel;
class SideQuestPopUp;
class TouchField;
class TriggerBoatPanel;
class UIBuyBoat;
class UICratePanel;
class UIDriveBoat;
class UIFishOnMap;
class UIGachaAnimPanel;
class UIInventoryPanel;
class UILevelUp;
class UILuckyPanel;
class UIShipPanel;
class UIShopPanel;
class UIShowCratePanel;
class UIShowSellFish;
class UIShowShopPanel;
class UITradePanel;
class UITreasureChest;
class UpgradeBasePanel;

// The root of the game scene's canvas, through which everything reaches a panel.
class UIManager : public UIManagerSingleton<UIManager> {
public:
    static constexpr SingletonAttribute Attribute{"UIManager", true};

    // Whether a panel is open that an ad break must not interrupt.
    bool IsAnyOtherUIPanelActive() const;
    // Whether a popup, an ad or a screen in the HUD's place stands between the player and the world.
    bool IsScreenCovered() const;

    // The HUD and what floats over it
    Ref<Joystick> joystick;
    Ref<TouchField> touchField;
    Ref<GameplayPanel> gameplayPanel;
    Ref<MoneyPanel> moneyPanel;
    Ref<IslandLabelPanel> islandLabelPanel;
    Ref<FishNotification> fishNotification;
    Ref<NewFishPanel> newFishPanel;
    Ref<UILevelUp> levelUpPanel;

    // System popups
    Ref<SettingPanel> settingPanel;
    Ref<RateUsPanel> rateUsPanel;
    Ref<NetworkErrorPanel> networkErrorPanel;
    Ref<SaveNotice> saveNotice;

    // Shops and their prompts
    Ref<UIInventoryPanel> inventoryPanel;
    Ref<UIShowSellFish> showSellFishPanel;
    Ref<UITradePanel> tradePanel;
    Ref<UIShowShopPanel> showShopPanel;
    Ref<UIShopPanel> shopPanel;
    Ref<UIBuyBoat> buyBoat;
    Ref<UIShipPanel> shipPanel;
    Ref<UIDriveBoat> driveBoat;
    Ref<TriggerBoatPanel> triggerBoatPanel;
    Ref<ShopOutfitPanel> shopSkinPanel;
    Ref<ShopPanel> wardrobePanel;
    Ref<SelectAvatarPanel> selectAvatarPanel;

    // Rewards
    Ref<UIShowCratePanel> showCratePanel;
    Ref<UICratePanel> cratePanel;
    Ref<UIGachaAnimPanel> gachaAnimPanel;
    Ref<UILuckyPanel> uILuckyPanel;
    Ref<ItemInfoPanel> itemInfoPanel;
    Ref<DailyPanel> dailyPanel;
    Ref<UITreasureChest> treasureChestPanel;
    Ref<UpgradeBasePanel> upgradeBasePanel;
    Ref<AdBreakPanel> _adBreakPanel;

    // Progression
    Ref<Reelmoor::NpcDialougePanel> NpcDialougePanel;
    Ref<ChainQuestPanel> chainQuestPanel;
    Ref<NpcDialougeSideQuestPanel> npcDialougeSideQuestPanel;
    Ref<SideQuestPanel> sideQuestPanel;
    Ref<SideQuestInfoPanel> sideQuestInfoPanel;
    Ref<SideQuestPopUp> sideQuestPopup;
    Ref<Reelmoor::LeaderBoardPanel> LeaderBoardPanel;
    Ref<FishIndexPanel> fishIndexPanel;
    Ref<ShowFishPanel> showFishPanel;
    Ref<UIFishOnMap> fishOnMap;

    // The reward fly-ins: cups, gold, gems and the four kinds of item
    Ref<ParticleImage> particleImageCupAttactionn, particleImageDollaAttactionn, particleImageDiamonAttactionn;
    Ref<ParticleImage> particleImageBoatAttactionn, particleImageRodAttactionn, particleImageOutfitAttactionn,
        particleImagePetAttaction;

    Ref<FocusCamera> focusCamera;

private:
    void Start() override;
    void Update() override;
};

// Throws outside the game scene.
inline UIManager& UI()
{
    return *UIManager::Instance();
}

} // namespace Reelmoor
