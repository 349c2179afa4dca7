#pragma once

#include "engine/ui/PointerListener.h"
#include "engine/ui/Widget.h"

namespace Reelmoor {

// Knows whether the finger that came down on its rectangle is still over it.
class MouseOverPlayer : public Widget, public IPointerListener {
public:
    void OnPointerDown(const PointerEvent&) override { IsOver = true; }
    void OnDrag(const PointerEvent& event) override { IsOver = Rectangle().ContainsScreenPoint(event.position); }
    void OnPointerUp(const PointerEvent&) override { IsOver = false; }

    bool IsOver = false;
};

} // namespace Reelmoor
