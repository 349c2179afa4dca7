#include "engine/ui/CanvasSystem.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/WorldCanvas.h"
#include "engine/ui/paint/CanvasList.h"
#include "engine/ui/paint/Painter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Reelmoor {
namespace {

void Paint(const CanvasList& list, Painter& painter)
{
    for (const auto& [rectangle, state] : list)
        for (const Widget* widget : rectangle->Widgets())
            if (widget->IsEnabled())
                widget->Paint(painter, state);
}

// A world canvas as one view sees it.
struct Sighting {
    const WorldCanvas* canvas;
    float distance;
    Vec3 scale;       // metres to a unit
    Vec2 place, span; // of a tag on the screen, as tangents
    float alpha;
};

Sighting SightingOf(const WorldCanvas& canvas, Vec3 fromEye)
{
    constexpr float fadeFrom = 0.8f, tagLargestAt = 8.5f, nearGoneAt = 3.8f, nearWholeAt = 5.2f;
    constexpr Vec2 tagSpan{90, 22}; // half of a usual name, in units
    const float distance = glm::length(fromEye);
    Vec3 scale = canvas.Object().WorldScale() * canvas.metresPerUnit;
    float alpha = InverseLerp(canvas.drawDistance, canvas.drawDistance * fadeFrom, distance);
    if (canvas.facesCamera && canvas.depthTest)
        alpha *= InverseLerp(nearGoneAt, nearWholeAt, fromEye.z);
    if (canvas.isTag)
        scale *= std::min(fromEye.z / tagLargestAt, 1.f);
    return {&canvas, distance, scale, Vec2(fromEye) / fromEye.z, tagSpan * Vec2(scale) / fromEye.z, alpha};
}

// `seen` runs from far to near.
void FadeCrowdedTags(std::vector<Sighting>& seen)
{
    constexpr float goneAt = 0.7f; // of the gap at which two just touch
    for (auto far = seen.begin(); far != seen.end(); ++far) {
        for (auto near = far + 1; far->canvas->isTag && near != seen.end(); ++near) {
            if (!near->canvas->isTag)
                continue;
            const Vec2 gap = glm::abs(far->place - near->place) / (far->span + near->span);
            far->alpha *= Lerp(1.f, InverseLerp(goneAt, 1, std::max(gap.x, gap.y)), near->alpha);
        }
    }
}

void PaintInWorld(const Sighting& seen, const View& view, Painter& painter)
{
    const WorldCanvas& canvas = *seen.canvas;
    const SceneObject& object = canvas.Object();
    const float metresPerPixel = 2 * seen.distance * std::tan(glm::radians(view.fieldOfView) / 2) / Screen::Size().y;
    painter.SetSurface({Compose(object.Position(), object.Rotation(), seen.scale),
                        std::abs(seen.scale.y) / metresPerPixel, canvas.depthTest});
    Paint(ListCanvas(object, {.alpha = seen.alpha}), painter);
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
    // Most frames change nothing that a layout depends on, and asking each of them would fetch two cache
    // lines apiece. What the passes below mark stale in their turn is seen again at the next call.
    const auto changes = std::pair(LayoutGroup::StaleMarks(), SceneObject::StructureChanges());
    if (std::exchange(seenChanges, changes) == changes)
        return;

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

void CanvasSystem::RehearsePainting()
{
    constexpr float side = 16;
    Framebuffer buffer{int(side), int(side)};
    const Framebuffer::Binding binding(buffer);
    // A camera's picture is seldom a power of two wide, which the driver treats as another kind of texture.
    const Texture picture(Bitmap(3, 3, colors::White));
    Painter& painting = ReadyPainter();
    painting.Begin(glm::ortho(0.f, side, 0.f, side));
    const DrawState state{.matrix = Mat4(1)};
    const Rect square{{0, 0}, {side, side}};
    for (const bool inWorld : {false, true}) {
        painting.SetSurface({.toWorld = Mat4(1), .depthTest = inWorld});
        painting.Draw(Polygon::Quad(square, {{0, 0}, {1, 1}}, colors::White), state, {.texture = &picture});
        // Last, so that the painter is left with the atlas and not with the picture, which goes.
        painting.Draw(Polygon::Quad(square, painting.Solid(), colors::White), state);
        painting.Flush();
    }
    gl::Finish();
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
    std::vector<Sighting> seen;
    for (const WorldCanvas* canvas : worldCanvases) {
        const SceneObject& object = canvas->Object();
        const Vec3 toward = object.Position() - view.position, fromEye = glm::inverse(view.rotation) * toward;
        const bool isFront = canvas->facesCamera || glm::dot(toward, object.Forward()) > 0;
        if (isFront && fromEye.z > view.nearClip && glm::length(toward) < canvas->drawDistance &&
            (view.layers >> object.Layer() & 1))
            seen.push_back(SightingOf(*canvas, fromEye));
    }
    if (seen.empty())
        return;

    // What shows through the world also shows through the other canvases.
    std::ranges::stable_sort(seen, std::greater(),
                             [](const Sighting& one) { return std::pair(one.canvas->depthTest, one.distance); });
    FadeCrowdedTags(seen);
    ReadyPainter().Begin(view.ViewProjection());
    for (const Sighting& one : seen)
        if (one.alpha > 0)
            PaintInWorld(one, view, *painter);
    painter->Flush();
}

} // namespace Reelmoor
