#pragma once

#include "shop/traders/TraderZone.h"

namespace Reelmoor {

// A fish buyer's zone.
class Seller final : public TraderZone {
public:
    Ref<SceneObject> FishBuyerCamera, lookAt;

private:
    TraderPrompt& Offer() override;
};

} // namespace Reelmoor
