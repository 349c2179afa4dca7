/*
 * Builds a tinted, touch-blocking sheet that covers the screen and fades through a UIPanel of its
 * own. Show sets the tint before the panel starts to appear.
 */
#include "core/ui/UIBackground.h"

#include "core/ui/UIPanel.h"
#include "engine/ui/Image.h"

namespace Reelmoor {

UIPanel& UIBackground::UiElement() const
{
    return *panel;
}

void UIBackground::Show(std::optional<Color> ownColor, bool instantAction)
{
    sheet->SetTint(ownColor.value_or(color));
    panel->Show(instantAction);
}

void UIBackground::Hide(bool instantAction)
{
    panel->Hide(instantAction);
}

// Copies the name and color alone; the new object's OnAttached builds its sheet and panel.
UIBackground& UIBackground::Clone(SceneObject& parent) const
{
    auto& clone = parent.AddChild(Object().Name()).Add<UIBackground>();
    clone.color = color;
    return clone;
}

void UIBackground::OnAttached()
{
    Widget::OnAttached();
    sheet = Object().Add<Image>();
    panel = Object().Add<UIPanel>();
    panel->layer = 0; // its order comes from the panel it is behind
    panel->inAnimation = panel->outAnimation = PanelAnimation::Fade();
    Rectangle().CoverScreen().SetBlocksTouches();
}

} // namespace Reelmoor
