#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Widget.h"

namespace Reelmoor {

// A rectangle that dips under a finger and reports a click. It needs no image of its own.
class Button : public Widget, public IPointerListener {
public:
    Signal<> onClick;
    float pressedScale = 0.92f;
    bool greyWhenNotInteractable = true;

    bool IsInteractable() const override { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsPressed() const { return fingers > 0; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void Affect(DrawState& state) const override;

private:
    float Dip() const;

    bool interactable = true;
    int fingers = 0;
    double changedAt = -1;
};

} // namespace Reelmoor
