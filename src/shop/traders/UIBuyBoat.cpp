/*
 * Remembers the dealer who last offered boats and opens the boat shop from that dealer's camera.
 */
#include "shop/traders/UIBuyBoat.h"

#include "gameplay/UIManager.h"
#include "gameplay/sound/SoundManager.h"
#include "shop/traders/ShipDealer.h"
#include "shop/traders/UIShipPanel.h"

namespace Reelmoor {

void UIBuyBoat::SetInfo(ShipDealer& dealer)
{
    _currentDealer = dealer;
    Show();
}

void UIBuyBoat::ShowShipPanel()
{
    // With no dealer the shop still opens, but gets no viewpoint, so the camera is not moved.
    if (_currentDealer)
        OpenShop(*UI().shipPanel, _currentDealer->shipSellerCamera, _currentDealer->LookAt);
    else
        OpenShop(*UI().shipPanel);
    PlayClick();
}

const TraderZone* UIBuyBoat::Zone() const
{
    return _currentDealer;
}

} // namespace Reelmoor
