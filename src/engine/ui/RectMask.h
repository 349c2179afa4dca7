#pragma once

#include "engine/ui/Widget.h"

namespace Reelmoor {

// Nothing within it is drawn or touched outside its rectangle.
class RectMask final : public Widget {
public:
    void Affect(DrawState& state) const override;
};

} // namespace Reelmoor
