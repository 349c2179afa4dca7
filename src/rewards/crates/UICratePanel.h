/*
 * Declares the crate shop, which holds its widgets in lists indexed by crate type or by table row,
 * together with the selected type and the prices. BuildCrateLayout fills the lists before SetInfo
 * walks them.
 */
#pragma once

#include "core/ui/BaseUI.h"
#include "data/events/RewardEvents.h"

#include <map>

namespace Reelmoor {

class Button;
class CrateItem;
class CrateTabItem;
class Label;

// The crate shop. It stays enabled while hidden.
class UICratePanel final : public BaseUI {
public:
    // Runs at each opening, so the tabs and the selected page are set up anew.
    void OnInAnimationStart() override { SetInfo(); }
    void SetInfo();
    void TryBuyCrate(CrateType type);
    bool HasItemsLeft(CrateType type) const;
    // A type that has no entry in cratePrices makes at() throw.
    int Price(CrateType type) const { return cratePrices.at(type); }

    void RefreshAllSlots();
    void UpdateBuyButtons();
    void SelectLastActiveTab();
    void SetDisableAllBarItems();
    void ShowNotEnoughMoney();

    // Card i shows row i of its crate's table.
    std::vector<Ref<CrateItem>> cosmicCrateItems, luxuryCrateItems;
    std::vector<Ref<SceneObject>> BarObjects; // these two go by CrateType
    std::vector<Ref<CrateTabItem>> barItems;
    Ref<Button> buyCosmicButton, buyLuxuryButton; // optional
    Ref<Label> txtOffer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SelectCrateEventCallback(const SelectCrateEvent& event);
    void OnItemOwned(const CrateItemOwnedEvent&);
    Ref<Button> BuyButton(CrateType type) const;

    CrateType _tapSelectType = CrateType::CosmicCrate;
    std::map<CrateType, int> cratePrices{{CrateType::CosmicCrate, 1000}, {CrateType::LuxuryCrate, 1000}}; // gems
};

void BuildCrateLayout(UICratePanel& panel);

} // namespace Reelmoor
