/*
 * Keeps the dealer that SetInfo was given, so that the base class can follow that dealer's zone.
 */
#pragma once

#include "shop/traders/TraderPrompt.h"

namespace Reelmoor {

class ShipDealer;

// The boat dealer's prompt.
class UIBuyBoat final : public TraderPrompt {
public:
    void SetInfo(ShipDealer& dealer);
    void ShowShipPanel();

    Ref<ShipDealer> _currentDealer;

private:
    const TraderZone* Zone() const override;
};

} // namespace Reelmoor
