/*
 * Switches the dealer off when the config says iOS, and lends the shared boat prompt to this
 * dealer.
 */
#include "shop/traders/ShipDealer.h"

#include "data/GameData.h"
#include "gameplay/UIManager.h"
#include "shop/traders/UIBuyBoat.h"

namespace Reelmoor {

void ShipDealer::Start()
{
    if (Tables().gameConfig.is_ios)
        Object().SetActive(false);
}

TraderPrompt& ShipDealer::Offer()
{
    UI().buyBoat->SetInfo(*this);
    return *UI().buyBoat;
}

} // namespace Reelmoor
