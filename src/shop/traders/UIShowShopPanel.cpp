/*
 * Serves the rod traders with one prompt: the last to offer it supplies the camera and the zone to
 * follow.
 */
#include "shop/traders/UIShowShopPanel.h"

#include "gameplay/UIManager.h"
#include "shop/traders/Trader.h"
#include "shop/traders/UIShopPanel.h"

namespace Reelmoor {

void UIShowShopPanel::SetInfo(Trader& trader)
{
    _currentTrader = trader;
    Show();
}

void UIShowShopPanel::ShowShopPanel()
{
    if (_currentTrader)
        OpenShop(*UI().shopPanel, _currentTrader->rodSellerCamera, _currentTrader->lookAtTarget);
    else
        OpenShop(*UI().shopPanel);
}

const TraderZone* UIShowShopPanel::Zone() const
{
    // Empty until a trader has made an offer, in which case FollowZone hides the prompt.
    return _currentTrader;
}

} // namespace Reelmoor
