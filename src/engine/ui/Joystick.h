#pragma once

#include "engine/ui/PointerListener.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace Reelmoor {

// The on-screen stick. Its own rectangle is the area that takes the finger; the base jumps to where that lands and
// goes home when it lifts. The keys push it too, unless something covers it.
class Joystick final : public Widget, public IPointerListener {
public:
    Ref<RectTransform> base; // a child
    Ref<RectTransform> knob; // centred in the base
    float radius = 100;      // how far the knob travels
    float deadZone = 0.1f;

    // At most 1 long.
    Vec2 Direction() const { return direction; }
    // Lets go of the finger.
    void Reset();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WantsDrag(Vec2) const override { return true; }
    int ExecutionOrder() const override { return -5001; } // before whoever reads it

private:
    void Update() override;
    void OnDisable() override { Reset(); }
    void Tilt(Vec2 to);

    std::optional<int> finger;
    Vec2 direction, origin, home;
    std::optional<Vec2> tilt; // the latest, once the knob has been put anywhere
};

} // namespace Reelmoor
