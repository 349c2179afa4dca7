/*
 * Remembers the buyer it was given and opens the trade panel with that buyer's camera.
 */
#include "shop/selling/UIShowSellFish.h"

#include "gameplay/UIManager.h"
#include "gameplay/sound/SoundManager.h"
#include "shop/selling/Seller.h"
#include "shop/selling/UITradePanel.h"

namespace Reelmoor {

void UIShowSellFish::SetInfo(Seller& seller)
{
    _currentSeller = seller;
    Show();
}

void UIShowSellFish::ShowTradePanel()
{
    PlayClick();
    // Without a buyer the trade panel still opens, just with no camera or target passed along.
    if (_currentSeller)
        OpenShop(*UI().tradePanel, _currentSeller->FishBuyerCamera, _currentSeller->lookAt);
    else
        OpenShop(*UI().tradePanel);
}

const TraderZone* UIShowSellFish::Zone() const
{
    return _currentSeller;
}

} // namespace Reelmoor
