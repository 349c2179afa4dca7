#include "engine/ui/CanvasSystem.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Painter.h"
#include "engine/ui/WorldCanvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Reelmoor {
namespace {

void Paint(const DrawList& list, Painter& painter)
{
    for (const auto& [rectangle, state] : list)
        for (const Widget* widget : rectangle->Widgets())
            if (widget->IsEnabled())
                widget->Paint(painter, state);
}

void PaintInWorld(const WorldCanvas& canvas, float distance, const View& view, Painter& painter)
{
    constexpr float fadeFrom = 0.8f;
    const SceneObject& object = canvas.Object();
    const Vec3 scale = object.WorldScale() * canvas.metresPerUnit;
    const float metresPerPixel = 2 * distance * std::tan(glm::radians(view.fieldOfView) / 2) / Screen::Size().y;
    painter.SetSurface({Compose(object.Position(), canvas.facesCamera ? view.rotation : object.Rotation(), scale),
                        std::abs(scale.y) / metresPerPixel, canvas.depthTest});
    const float alpha = InverseLerp(canvas.drawDistance, canvas.drawDistance * fadeFrom, distance);
    Paint(ListCanvas(object, {.alpha = alpha}), painter);
}

} // namespace

CanvasSystem::CanvasSystem()
{
    Input::Current(); // made first, so that it runs first
    Graphics::Current().onDrawWorld.Add(this, &CanvasSystem::DrawWorld);
    Graphics::Current().onDrawOverlay.Add(this, &CanvasSystem::DrawScreen);
}

CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::LayOut()
{
    for (Canvas* canvas : screenCanvases)
        canvas->FitToScreen();

    // A layout that fits its content unsettles the one around it, so nested ones take a pass for each level.
    constexpr int maxPasses = 8;
    bool changed = true;
    for (int pass = 0; changed && pass < maxPasses; ++pass) {
        changed = false;
        for (LayoutGroup* layout : layouts)
            changed |= layout->RebuildIfStale();
    }
}

void CanvasSystem::Run(Phase phase)
{
    if (phase == Phase::Input)
        for (const InputEvent& event : Input::Current().Events())
            router.Route(event);
    else if (phase == Phase::Layout)
        LayOut();
}

Painter& CanvasSystem::ReadyPainter()
{
    if (!painter)
        painter = std::make_unique<Painter>();
    return *painter;
}

void CanvasSystem::DrawScreen()
{
    LayOut(); // a capture may come between frames
    ReadyPainter().Begin(glm::ortho(0.f, Screen::Size().x, 0.f, Screen::Size().y));
    Paint(ListScreen(Posing::Posed), *painter);
    painter->Flush();
}

void CanvasSystem::DrawWorld(const View& view)
{
    std::vector<std::pair<float, const WorldCanvas*>> seen;
    for (const WorldCanvas* canvas : worldCanvases) {
        const Vec3 toward = canvas->Object().Position() - view.position;
        const bool ahead = glm::dot(toward, view.Forward()) > view.nearClip;
        if (ahead && glm::length(toward) < canvas->drawDistance && (view.layers >> canvas->Object().Layer() & 1))
            seen.emplace_back(glm::length(toward), canvas);
    }
    if (seen.empty())
        return;

    std::ranges::stable_sort(seen, std::greater(), [](const auto& entry) { return entry.first; });
    ReadyPainter().Begin(view.ViewProjection());
    for (const auto& [distance, canvas] : seen)
        PaintInWorld(*canvas, distance, view, *painter);
    painter->Flush();
}

} // namespace Reelmoor
