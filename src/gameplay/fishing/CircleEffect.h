#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Reelmoor {

class Image;

// The pooled ring that glows at a reel tap.
class CircleEffect : public Component {
public:
    // A ring from the pool, over the HUD at that pixel.
    static void ShowTapAt(Vec2 pixel);
    // Grows to `size` while it fades; `isDestroy` then returns it to the pool.
    void Glow(float size, float duration, bool isDestroy = false);

    Ref<Image> _circle;

private:
    void OnEnable() override;
};

} // namespace Reelmoor
