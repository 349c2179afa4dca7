#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Widget.h"

namespace Reelmoor {

class Image;

// A value from 0 at its rectangle's left edge to 1 at the right.
class Slider final : public Widget, public IPointerListener {
public:
    Signal<float> onValueChanged;
    bool interactable = true;

    // The handle is a direct child. Either may be null.
    void SetParts(Image* fillImage, RectTransform* handleRect = nullptr);

    float Value() const { return value; }
    void SetValue(float to);
    void SetValueWithoutNotify(float to);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool WantsDrag(Vec2) const override { return interactable; }
    bool IsInteractable() const override { return interactable; }

private:
    Ref<Image> fill;
    Ref<RectTransform> handle;
    float value = 0;
};

} // namespace Reelmoor
