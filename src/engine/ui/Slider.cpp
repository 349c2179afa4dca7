#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace Reelmoor {

void Slider::SetParts(Image* fillImage, RectTransform* handleRect)
{
    fill = fillImage;
    handle = handleRect;
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float to)
{
    const float before = value;
    SetValueWithoutNotify(to);
    if (value != before)
        onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float to)
{
    value = Clamp01(to);
    if (fill)
        fill->SetFillAmount(value);
    if (handle)
        handle->SetAnchors({value, 0.5f}, {value, 0.5f});
}

void Slider::OnDrag(const PointerEvent& event)
{
    const Rect track = Rectangle().LocalRect();
    if (interactable)
        SetValue(InverseLerp(track.min.x, track.max.x, Rectangle().ScreenToLocal(event.position).x));
}

} // namespace Reelmoor
