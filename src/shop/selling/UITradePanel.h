#pragma once

#include "shop/bag/FishGridPanel.h"

namespace Reelmoor {

class Label;
struct FishInventoryUpdatedEvent;

// Sells the whole bag: as it is, or for three times as much after an ad.
class UITradePanel final : public FishGridPanel {
public:
    void SellAll();
    void RewardBtn();
    void Close();

    int totalSell = 0;        // sales of both kinds since the game started
    Ref<Label> value, value3; // as the screen opened, and without the sale bonus
    Ref<SceneObject> btnSell, btnSell3, noFishText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInAnimationStart() override;

    void UpdateFishInventoryDisplay();
    void OnFishInventoryUpdated(const FishInventoryUpdatedEvent&) { UpdateFishInventoryDisplay(); }
    void OnFishSold(const FishInventoryUpdatedEvent& event);
    void SellTripled();
    void FinishSale(const std::string& analyticsEvent, const std::string& counter);
};

void BuildTradeLayout(UITradePanel& panel);

} // namespace Reelmoor
