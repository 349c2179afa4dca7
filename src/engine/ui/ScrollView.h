#pragma once

#include "engine/ui/PointerListener.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace Reelmoor {

// A masked window on a larger content, which it makes for itself: put a layout that fits its children on Content().
// The content hangs from the top left corner and is as wide (or, scrolling sideways, as tall) as the view.
// It glides and springs back in real time. While disabled it leaves the content alone.
class ScrollView final : public Widget, public IPointerListener {
public:
    enum class Direction { Vertical, Horizontal };

    explicit ScrollView(Direction direction = Direction::Vertical) : along(direction == Direction::Vertical ? 1 : 0) {}

    RectTransform& Content() const { return *content; }

    // Vertically 1 is the top and 0 the bottom; sideways 0 is the left end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float value);
    // To the top, or the left end.
    void ScrollToStart() { JumpTo(0); }
    // Centres something within the content, as far as the ends allow.
    void ScrollTo(const RectTransform& target);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnWheel(float notches) override;
    bool WantsDrag(Vec2 travel) const override;

private:
    void OnAttached() override;
    void LateUpdate() override;
    void Glide(float seconds);

    // Distances count from the start, towards the end.
    float Sign() const { return along == 1 ? 1.f : -1.f; }
    float Offset() const;
    void SetOffset(float value);
    float Range() const;
    void LayOutContent() const;
    void JumpTo(float offset);

    int along; // the index of the scrolling axis
    Ref<RectTransform> content;
    std::optional<int> finger;
    float velocity = 0, grabbedAt = 0, lastOffset = 0;
};

} // namespace Reelmoor
