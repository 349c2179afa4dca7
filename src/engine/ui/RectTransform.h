#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Insets.h"

#include <array>

namespace Reelmoor {

class Widget;

// An object's rectangle on a canvas, in canvas units with y up. Its pivot sits at the object's position, so moving,
// turning and scaling the object does the same to it. On a screen canvas, world space is the screen in pixels.
// It starts 100 x 100, anchored and pivoted at the centre. Every change takes effect at once.
class RectTransform final : public Component {
public:
    static inline const Vec2 DefaultSize{100};

    // A new child object with a rectangle.
    RectTransform& AddChild(std::string name) { return Object().AddChild(std::move(name)).Add<RectTransform>(); }

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return Object().Add<T>(std::forward<Args>(args)...);
    }

    // Anchor and pivot at the same point: Place(anchors::TopRight, {-20, -20}, {120, 120}).
    RectTransform& Place(Vec2 anchor, Vec2 offset, Vec2 size);
    // The same, keeping its pivot.
    RectTransform& Pin(Vec2 anchor, Vec2 offset, Vec2 size);
    // Follows the parent's edges, or those of the part of it between two anchors.
    RectTransform& Fill(Insets margins = {}) { return Stretch({0, 0}, {1, 1}, margins); }
    RectTransform& Stretch(Vec2 fromAnchor, Vec2 toAnchor, Insets margins = {});
    // Like Fill, but out past the safe area to the screen's edges. The parent must fill the canvas.
    RectTransform& CoverScreen();

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    // These keep the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 value);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - anchorPoint; }
    RectTransform& SetAnchoredPosition(Vec2 value);
    // The size beyond what the anchors span.
    Vec2 SizeDelta() const { return sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 value);
    Vec2 Size() const { return size; }
    RectTransform& SetSize(Vec2 value);
    RectTransform& SetWidth(float value) { return SetSize({value, size.y}); }
    RectTransform& SetHeight(float value) { return SetSize({size.x, value}); }

    // Around the pivot.
    Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const { return Vec2(Object().InverseTransformPoint(Vec3(pixel, 0))); }
    Vec2 LocalToScreen(Vec2 local) const { return Vec2(Object().TransformPoint(Vec3(local, 0))); }
    bool ContainsScreenPoint(Vec2 pixel) const;

    // Stops touches from reaching what is behind, as controls do by themselves. Images and labels do not.
    bool BlocksTouches() const { return blocksTouches; }
    RectTransform& SetBlocksTouches(bool value = true);

    // In a row or column: its share of the room that the other children leave. 0 keeps its own size.
    float Flexible() const { return flexible; }
    RectTransform& SetFlexible(float weight = 1);
    bool IgnoresLayout() const { return ignoresLayout; }
    RectTransform& SetIgnoreLayout(bool value = true);

    RectTransform* Parent() const;
    const std::vector<Widget*>& Widgets() const { return widgets; }

private:
    friend class Widget;

    void OnAttached() override;
    void OnParentChanged(bool keptWorldPlacement) override;
    Rect AnchoredArea() const;
    void Refresh(Vec2 anchoredPosition);
    void TellParent() const;

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta = DefaultSize;
    Vec2 size, anchorPoint; // follow from the above and the parent's rectangle
    Rect announced;         // the local rectangle that the children and widgets last heard of
    float flexible = 0;
    bool coversScreen = false, blocksTouches = false, ignoresLayout = false;
    std::vector<Widget*> widgets;
};

} // namespace Reelmoor
