/*
 * Works out a rectangle's size and position from its anchors, pivot and size delta within the
 * parent's rectangle. The setters that affect geometry store their values and end in Refresh,
 * which recomputes the rest and moves the object. If the local rectangle changed, Refresh goes on
 * to the children, then to the widgets here and last to those of the parent. The anchored position
 * is not stored: it is the object's local position less anchorPoint, so it must be read before
 * anchorPoint is renewed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace Reelmoor {

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset, Vec2 newSize)
{
    pivot = anchor;
    return Pin(anchor, offset, newSize);
}

RectTransform& RectTransform::Pin(Vec2 anchor, Vec2 offset, Vec2 newSize)
{
    // Equal anchors span no area, so the size delta is the whole size.
    anchorMin = anchorMax = anchor;
    sizeDelta = newSize;
    coversScreen = false;
    Refresh(offset);
    return *this;
}

RectTransform& RectTransform::Stretch(Vec2 fromAnchor, Vec2 toAnchor, Insets margins)
{
    anchorMin = fromAnchor;
    anchorMax = toAnchor;
    pivot = anchors::Center;
    // Margins of 10 left and 30 right in a parent 200 wide give a delta of -40, a width of 160 and
    // a centre 10 left of the parent's.
    sizeDelta = -margins.Total();
    coversScreen = false;
    Refresh(margins.Shrink({}).Center());
    return *this;
}

RectTransform& RectTransform::CoverScreen()
{
    // Fill clears the flag, so it is set afterwards, and a second refresh then applies it.
    Fill().coversScreen = true;
    return SetAnchoredPosition({});
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    // AnchoredPosition still uses the old anchorPoint here, which is how the offset survives the
    // change.
    return SetAnchoredPosition(AnchoredPosition());
}

RectTransform& RectTransform::SetPivot(Vec2 value)
{
    pivot = value;
    return SetAnchoredPosition(AnchoredPosition());
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value)
{
    Refresh(value);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value)
{
    sizeDelta = value;
    return SetAnchoredPosition(AnchoredPosition());
}

RectTransform& RectTransform::SetSize(Vec2 value)
{
    // Where the anchors span 300, a width of 250 becomes a delta of -50.
    return value == size ? *this : SetSizeDelta(value - AnchoredArea().Size());
}

std::array<Vec3, 4> RectTransform::WorldCorners() const
{
    const auto [min, max] = LocalRect();
    const auto world = [this](float x, float y) { return Object().TransformPoint({x, y, 0}); };
    return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

Rect RectTransform::ScreenRect() const
{
    return DrawState{Object().WorldMatrix()}.Enclose(LocalRect());
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel) const
{
    const Rect box = ScreenRect();
    // The box of a turned rectangle also covers points outside it, hence the exact test in local
    // space. An empty box ends the test before the inverse transform is needed.
    return !box.IsEmpty() && box.Contains(pixel) && LocalRect().Contains(ScreenToLocal(pixel));
}

RectTransform& RectTransform::SetBlocksTouches(bool value)
{
    blocksTouches = value;
    return *this;
}

RectTransform& RectTransform::SetFlexible(float weight)
{
    flexible = weight;
    // Neither the size nor the pivot changes, so Refresh would not report this.
    TellParent();
    return *this;
}

RectTransform& RectTransform::SetIgnoreLayout(bool value)
{
    ignoresLayout = value;
    TellParent();
    return *this;
}

RectTransform* RectTransform::Parent() const
{
    const SceneObject* parent = Object().Parent();
    return parent ? parent->Find<RectTransform>() : nullptr;
}

void RectTransform::OnAttached()
{
    // No anchorPoint has been worked out yet, so the object's position is taken as the offset from
    // its anchors.
    Refresh(Vec2(Object().LocalPosition()));
}

void RectTransform::OnParentChanged(bool keptWorldPlacement)
{
    // Anchor point and size delta are refitted to the new parent, so that Refresh leaves position
    // and size as they are. Otherwise the offset and the size delta are kept, and the rectangle
    // follows the new parent.
    if (keptWorldPlacement) {
        const Rect area = AnchoredArea();
        anchorPoint = area.min + area.Size() * pivot;
        sizeDelta = size - area.Size();
    }
    Refresh(AnchoredPosition());
}

Rect RectTransform::AnchoredArea() const
{
    const RectTransform* parent = Parent();
    // Without a parent rectangle the anchors all meet at the origin.
    Rect whole = parent ? parent->LocalRect() : Rect{};
    if (coversScreen)
        whole = (Canvas::UnsafeMargins() * -1).Shrink(whole);
    return {whole.min + whole.Size() * anchorMin, whole.min + whole.Size() * anchorMax};
}

void RectTransform::Refresh(Vec2 anchoredPosition)
{
    const Rect area = AnchoredArea();
    anchorPoint = area.min + area.Size() * pivot;
    size = area.Size() + sizeDelta;
    Object().SetLocalPosition(Vec3(anchorPoint + anchoredPosition, Object().LocalPosition().z));
    // The local rectangle is relative to the pivot, so a mere move ends here. The new value is
    // stored before anyone is told, so a nested refresh compares with the latest.
    if (std::exchange(announced, LocalRect()) == LocalRect())
        return;

    for (const SceneObject* object : Object().Children())
        if (auto* child = object->Find<RectTransform>())
            child->Refresh(child->AnchoredPosition());
    for (Widget* widget : widgets)
        widget->OnResized();
    TellParent();
}

void RectTransform::TellParent() const
{
    if (const RectTransform* parent = Parent())
        for (Widget* widget : parent->widgets)
            widget->OnChildResized();
}

} // namespace Reelmoor
