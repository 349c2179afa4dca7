/*
 * Turns the target by the sideways part of each drag step: at the default speed, 10 pixels right
 * give -5 degrees.
 */
#include "shop/outfits/SkinPreviewZone.h"

namespace Reelmoor {

void SkinPreviewZone::OnDrag(const PointerEvent& event)
{
    const float across = event.position.x - std::exchange(lastPointerPos, event.position).x;
    target->SetRotation(AngleAxis(-across * rotationSpeed, axis::Up) * target->Rotation());
}

} // namespace Reelmoor
