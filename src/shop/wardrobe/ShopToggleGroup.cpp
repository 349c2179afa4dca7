/*
 * Links each tab's toggle to its list and hides the offer buttons whenever a tab changes.
 */
#include "shop/wardrobe/ShopToggleGroup.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "gameplay/sound/SoundManager.h"
#include "shop/wardrobe/ShopPanel.h"

namespace Reelmoor {

void ShopToggleGroup::Start()
{
    for (const ToggleUnit& unit : _toggles) {
        const Ref<ScrollView> scrollRect = _shopPanel->ShopItems().at(unit.AccessoryType).scrollRect;
        unit.toggle->onValueChanged.Add(this, [this, scrollRect](bool isOn) { OnChangeToggle(*scrollRect, isOn); });
    }
}

void ShopToggleGroup::OnChangeToggle(ScrollView& scrollRect, bool isOn)
{
    // Switching tabs changes two toggles, one off and one on, so the click is played only for the
    // one turned on.
    if (isOn)
        PlayClick();
    scrollRect.Object().SetActive(isOn);
    _shopPanel->SwapToggle();
}

} // namespace Reelmoor
