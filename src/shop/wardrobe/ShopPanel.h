#pragma once

#include "core/ui/BaseUI.h"
#include "data/types/ItemTypes.h"
#include "engine/scene/Template.h"

#include <map>
#include <vector>

namespace Reelmoor {

class Button;
class Camera;
class ExperienceBar;
class Label;
class PersonPreview;
class PlayerOutFit;
class ScrollView;
class ShopSkinItem;
struct AccessoryUnit;

// One tab of the wardrobe, with its tiles in the order shown.
struct ShopUnit {
    Ref<ScrollView> scrollRect;
    std::vector<Ref<ShopSkinItem>> shopItems;
};

// The wardrobe: accessories to try on, buy and wear, beside the character and their profile card.
class ShopPanel final : public BaseUI {
public:
    const std::map<AccessoryType, ShopUnit>& ShopItems() const { return shopItems; }

    // Opens it, with nothing selected.
    void SetInfo();
    void Close();
    // Hides the buy and equip buttons. The selection stays.
    void SwapToggle();
    void SetSelect(ShopSkinItem& skinItem);

    // ShopPanelPurchases.cpp. Each acts on the selection, if that is on offer in this way.
    void BuyGoldButton();
    void BuyGemButton();
    void BuyRewardButton();
    void EquipButton();

    // ShopPanelProfile.cpp
    void OnChangeNameClicked();

    std::map<AccessoryType, ShopUnit> shopItems;          // a tab for every type
    Template shopSkinItemTemplate, shopSkinItemTemplateA; // the second is for premium sets
    Ref<ShopSkinItem> skinItemSelect;
    int totalCupPoint = 0, unlockedCupPoint = 0; // of the listed accessories; of the owned ones

    Ref<Button> btnBuyGold, btnBuyGem, btnBuyReward, btnEquip;
    Ref<Label> txGold, txGem, adCountText, totalCup;
    Ref<Label> hintText;      // stands in for the buttons
    Ref<SceneObject> cupFake; // shines while cups fly to the total
    Ref<RectTransform> cupTarget;
    Ref<Camera> blankCamera; // spares drawing the world while the panel covers it

    Ref<SceneObject> panel; // all but the character
    Ref<RectTransform> playerRawImage;
    Ref<RectTransform> window, tabRow; // sized for a tablet's smaller panel
    Ref<PersonPreview> preview;
    Ref<PlayerOutFit> previewOutFit;

    Ref<Label> inputName, _txtGold, gemText, luckText, strengthText, sellText;
    Ref<ExperienceBar> experienceBar;
    Ref<SceneObject> _redNotification;

private:
    void Awake() override;
    void OnInAnimationFinish() override;
    void OnOutAnimationStart() override;
    void LoadData();
    void BuildTiles(AccessoryType type);
    void RefreshShopItems(AccessoryType type);
    void CalculateTotalCupPoint();
    void UpdateCupPointUI();
    void ClearHighlights();
    void ShowWornSets();
    void TurnPreview(float degrees);
    void SetTablet();

    void ShowOffer();
    void ShowAffordable();
    void PurchaseComplete();
    void CountAd(AccessoryType type, int id);
    void CompletePurchaseAfterAd(AccessoryType type, int id);
    void Grant(AccessoryUnit& record);
    void AddRelatedItemsForPremium(int premiumId);
    Routine DelayShowCup();

    void OnEnable() override;
    void OnDisable() override;
    void ShowProfile();

    Ref<RectTransform> hudCupTarget; // where cups fly while the wardrobe is closed
};

void BuildWardrobeLayout(ShopPanel& panel);

} // namespace Reelmoor
