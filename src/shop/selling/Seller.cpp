/*
 * Tells the shared selling prompt which buyer is asking, then offers it.
 */
#include "shop/selling/Seller.h"

#include "gameplay/UIManager.h"
#include "shop/selling/UIShowSellFish.h"

namespace Reelmoor {

TraderPrompt& Seller::Offer()
{
    UI().showSellFishPanel->SetInfo(*this);
    return *UI().showSellFishPanel;
}

} // namespace Reelmoor
