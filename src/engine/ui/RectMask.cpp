/*
 * Narrows the clip to this rectangle's bounds, so nested masks can only shrink it.
 */
#include "engine/ui/RectMask.h"

namespace Reelmoor {

void RectMask::Affect(DrawState& state) const
{
    state.clip = state.clip.Intersection(state.Enclose(Rectangle().LocalRect()));
}

} // namespace Reelmoor
