/*
 * Sizes root canvases to the safe area and keeps them listed with the CanvasSystem while enabled.
 * FindRole decides whether a canvas is a root, and the enable and disable handlers act on that.
 */
#include "engine/ui/Canvas.h"

#include "engine/device/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/WorldCanvas.h"

namespace Reelmoor {

float Canvas::Scale()
{
    const Vec2 fit = Screen::SafeArea().Size() / ReferenceSize;
    // The smaller ratio lets the whole reference size fit: a 2400 x 1080 area gives 1.25 and 1, so
    // 1. The floor prevents division by zero.
    return std::max(std::min(fit.x, fit.y), 1e-3f);
}

Insets Canvas::UnsafeMargins()
{
    const Rect safe = Screen::SafeArea();
    const Vec2 beyond = Screen::Size() - safe.max;
    return Insets(safe.min.x, beyond.y, beyond.x, safe.min.y) * (1 / Scale());
}

void Canvas::FitToScreen()
{
    const Rect safe = Screen::SafeArea();
    Object().SetLocalScale(Scale());
    Rectangle().Place(anchors::Center, safe.Center(), safe.Size() / Scale());
}

void Canvas::OnAttached()
{
    Widget::OnAttached();
    FindRole();
}

void Canvas::OnParentChanged(bool)
{
    // Must run before FindRole changes root, or a former root would stay listed.
    OnDisable();
    FindRole();
    if (IsActiveAndEnabled())
        OnEnable();
}

void Canvas::OnEnable()
{
    if (root)
        CanvasSystem::Current().screenCanvases.push_back(this);
}

void Canvas::OnDisable()
{
    if (root)
        std::erase(CanvasSystem::Current().screenCanvases, this);
}

void Canvas::FindRole()
{
    // Starts at the parent so that this canvas does not find itself.
    const SceneObject* parent = Object().Parent();
    root = !(parent && parent->FindInParents<Canvas>()) && !Object().FindInParents<WorldCanvas>();
    if (root)
        FitToScreen();
}

} // namespace Reelmoor
