/*
 * Ties a rod trader's ground to the rod prompt and holds the camera references for the shop.
 */
#pragma once

#include "shop/traders/TraderZone.h"

namespace Reelmoor {

class MeshRenderer;

// A rod trader's zone.
class Trader final : public TraderZone {
public:
    Ref<MeshRenderer> meshRenderer;
    Ref<SceneObject> rodSellerCamera, lookAtTarget;

private:
    void Start() override;
    TraderPrompt& Offer() override;
};

} // namespace Reelmoor
