/*
 * One prompt for the rod traders, which refers to whichever of them offered it last.
 */
#pragma once

#include "shop/traders/TraderPrompt.h"

namespace Reelmoor {

class Trader;

// The rod traders' prompt.
class UIShowShopPanel final : public TraderPrompt {
public:
    void SetInfo(Trader& trader);
    void ShowShopPanel();

    Ref<Trader> _currentTrader;

private:
    const TraderZone* Zone() const override;
};

} // namespace Reelmoor
