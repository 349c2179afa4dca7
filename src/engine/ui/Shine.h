#pragma once

#include "engine/ui/Widget.h"

namespace Reelmoor {

// A slanted band of light across the Image on the same object, kept within the sprite's shape.
class Shine : public Widget {
public:
    float width = 0.3f; // of the image
    float brightness = 0.6f;

    // From 0, off the left edge, to 1, off the right.
    float Location() const { return location; }
    void SetLocation(float value) { location = Clamp01(value); }

    void Paint(Painter& painter, const DrawState& state) const override;

private:
    float location = 0;
};

} // namespace Reelmoor
