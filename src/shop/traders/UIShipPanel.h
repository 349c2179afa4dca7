#pragma once

#include "data/events/ShopEvents.h"
#include "shop/traders/GearShopPanel.h"

#include <vector>

namespace Reelmoor {

class BoatItem;

// The boat shop.
class UIShipPanel final : public GearShopPanel {
public:
    void SetInfo() override { SetBoatInfo(); }
    void SetBoatInfo();
    void SetSkin() override;
    void OnClose();
    // The boats not yet owned first, from the highest type down.
    void ReorderBoatItems();

    std::vector<Ref<BoatItem>> boatItems;
    BoatType _boatType{};

private:
    void OnEnable() override;
    void OnSelectBoat(const SelectBoatEvent& event);
    void PreviewPicked();
};

void BuildBoatShopLayout(UIShipPanel& panel);

} // namespace Reelmoor
