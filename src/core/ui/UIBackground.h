#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Widget.h"

namespace Reelmoor {

class Image;
class UIPanel;

// The dim sheet behind a panel. It builds itself: add it to an empty child of the UI root.
class UIBackground final : public Widget {
public:
    Color color = Color::Rgb(0x0B1633, 0.74f);

    UIPanel& UiElement() const;
    void Show(std::optional<Color> ownColor, bool instantAction);
    void Hide(bool instantAction);
    // Another like it, under `parent`.
    UIBackground& Clone(SceneObject& parent) const;

private:
    void OnAttached() override;

    Ref<UIPanel> panel;
    Ref<Image> sheet;
};

} // namespace Reelmoor
