/*
 * Declares the prompt that leads from a buyer's zone to the trade panel.
 */
#pragma once

#include "shop/traders/TraderPrompt.h"

namespace Reelmoor {

class Seller;

// The fish buyers' prompt.
class UIShowSellFish final : public TraderPrompt {
public:
    void SetInfo(Seller& seller);
    void ShowTradePanel();

    // Empty until the first SetInfo.
    Ref<Seller> _currentSeller;

private:
    const TraderZone* Zone() const override;
};

} // namespace Reelmoor
