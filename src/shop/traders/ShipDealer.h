#pragma once

#include "shop/traders/TraderZone.h"

namespace Reelmoor {

// The boat dealer's zone.
class ShipDealer final : public TraderZone {
public:
    Ref<SceneObject> shipSellerCamera, LookAt;

private:
    void Start() override;
    TraderPrompt& Offer() override;
};

} // namespace Reelmoor
