#pragma once

#include "engine/ui/Widget.h"

namespace Reelmoor {

// A canvas that stands in the world, readable when looking along the object's forward. It takes no touches.
// With a Label on the same object it is 3D text.
class WorldCanvas final : public Widget {
public:
    float metresPerUnit = 0.01f; // on top of the object's scale
    float drawDistance = 80;     // it fades out over the last fifth
    bool facesCamera = true;     // is kept turned to it, and fades just in front of it; otherwise it has no back
    bool depthTest = true;       // false shows it through whatever is in front
    // A tag stops growing when the camera comes close, and gives way to a nearer tag that it would run into.
    bool isTag = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Reelmoor
