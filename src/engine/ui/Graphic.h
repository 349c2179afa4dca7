#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Widget.h"

namespace Reelmoor {

// A widget that is drawn, in a colour. Disabling it hides it and leaves its children.
class Graphic : public Widget {
public:
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    float Alpha() const { return tint.a; }
    void SetAlpha(float value) { tint.a = value; }

private:
    Color tint;
};

} // namespace Reelmoor
