/*
 * Declares the rod shop, whose cards come from the layout function and whose preview follows the
 * picked rod.
 */
#pragma once

#include "data/events/ShopEvents.h"
#include "shop/traders/GearShopPanel.h"

#include <vector>

namespace Reelmoor {

namespace cards {
class FishingRod;
}

// The rod shop.
class UIShopPanel final : public GearShopPanel {
public:
    void SetInfo() override { SetRodInfo(); }
    void SetRodInfo();
    void SetSkin() override;
    void OnClose();

    std::vector<Ref<cards::FishingRod>> rodItems;
    // The rod in the preview, which need not be the one equipped.
    FishingRodType _fishingRodType{};

private:
    void OnEnable() override;
    void OnSelectRod(const SelectRodEvent& event);
    void PreviewPicked();
};

void BuildRodShopLayout(UIShopPanel& panel);

} // namespace Reelmoor
