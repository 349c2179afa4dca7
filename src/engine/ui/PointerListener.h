#pragma once

#include "engine/math/Math.h"

namespace Reelmoor {

// In pixels from the screen's bottom left corner.
struct PointerEvent {
    int id = 0; // the finger; see Input::FingerPosition
    Vec2 position, delta;
};

// An enabled component that implements this makes its object's rectangle take touches. A touch goes to the topmost
// such rectangle, and every down is followed by an up, also when the object is hidden meanwhile.
class IPointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, if the finger was lifted over the object.
    virtual void OnPointerClick(const PointerEvent&) {}
    // Offered from the topmost object outwards until one answers true.
    virtual bool OnWheel(float /*notches*/) { return false; }

    // A finger that has travelled this way goes to the innermost listener that wants it. That is how a list
    // takes a drag from a button, and how a slider in a list keeps its own.
    virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
    // False while a tap would do nothing.
    virtual bool IsInteractable() const { return true; }

protected:
    ~IPointerListener() = default;
};

} // namespace Reelmoor
