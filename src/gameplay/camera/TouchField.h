#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Widget.h"

namespace Reelmoor {

// The free part of the screen. It measures drags for the camera; during a fight a touch is also a reel tap.
class TouchField : public Widget, public IPointerListener {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WantsDrag(Vec2) const override { return true; }
    int ExecutionOrder() const override { return -1; } // before the rig that reads it

    bool Pressed = false;
    Vec2 TouchDist; // pixels in the last frame, y downward
    Vec2 PointerOld;
    int PointerId = 0;
    Signal<Vec2> onTouch;

private:
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void Release();
};

} // namespace Reelmoor
