/*
 * Draws each frame: cameras with targets into their own buffers first, then the screen camera's
 * world, then the listeners for world and overlay. Run picks where the frame goes, the window or
 * an off-screen buffer, and Capture sends the same DrawFrame into a buffer it can read back. For
 * each camera the renderers are culled, sorted and asked to fill a DrawList, which is drawn once
 * all have submitted.
 */
#include "engine/render/Graphics.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/passes/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Reelmoor {
namespace {

struct Sighting {
    Renderer* renderer;
    float distance;
};

// The renderers that the view sees, farthest first.
std::vector<Sighting> Cull(const View& view)
{
    const Frustum frustum(view);
    std::vector<Sighting> seen;
    for (Renderer* renderer : Roster<Renderer>::All()) {
        if (!(view.layers & MaskOf(renderer->Object().Layer())))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds))
            continue;
        // Measured to the nearest point of the box: one from x = 10 to 20 seen from 0 is 10 away,
        // and a view inside it has distance 0.
        const float distance = glm::distance(view.position, glm::clamp(view.position, bounds.min, bounds.max));
        // One end is included and the other not, so of two renderers that hand over at 50 exactly
        // one shows at 50.
        if (distance >= renderer->minDrawDistance && distance < renderer->drawDistance)
            seen.push_back({renderer, distance});
    }
    // Stable, so renderers at equal distances keep their roster order from frame to frame.
    std::ranges::stable_sort(seen, std::greater(), &Sighting::distance);
    return seen;
}

void DrawWorld(const Camera& camera, const Lighting& lighting)
{
    DrawList list{camera.CurrentView(), lighting, camera.background, Time::Now(),
                  float(camera.target ? camera.target->Height() : Screen::Height())};
    if (camera.target)
        list.UseStudioLighting();
    for (const Sighting& sighting : Cull(list.view))
        sighting.renderer->Submit(list);
    list.Draw();
}

} // namespace

// Defined here, where Framebuffer is complete, as the unique_ptr to it needs.
Graphics::Graphics() = default;
Graphics::~Graphics() = default;

Bitmap Graphics::Capture()
{
    Framebuffer buffer(Screen::Width(), Screen::Height(), true);
    {
        // The scope ends the binding before the buffer is read.
        const Framebuffer::Binding binding(buffer);
        isCapturing = true;
        DrawFrame();
        isCapturing = false;
    }
    return buffer.Read();
}

void Graphics::Run(Phase phase)
{
    if (phase != Phase::Draw)
        return;
    if (gl::Window()) {
        gl::SetViewport(Screen::Width(), Screen::Height());
        DrawFrame();
        return;
    }
    // Made on first use, and again whenever the screen's size changes.
    if (!offscreen || Vec2(offscreen->Picture().Width(), offscreen->Picture().Height()) != Screen::Size())
        offscreen = std::make_unique<Framebuffer>(Screen::Width(), Screen::Height());
    const Framebuffer::Binding binding(*offscreen);
    DrawFrame();
}

void Graphics::DrawFrame()
{
    gl::FrameCounters() = {};
    // A scissor left over from the last frame would cut off this one.
    gl::SetScissor(std::nullopt);
    for (const Camera* camera : Roster<Camera>::All())
        if (camera->target) {
            // Bound for this camera alone; the next pass, or the screen, gets the earlier target
            // back.
            const Framebuffer::Binding binding(camera->target->Buffer());
            DrawWorld(*camera, lighting);
        }
    // The canvases take this thread a while to lay out: the world is filled meanwhile.
    if (const Camera* camera = Camera::Current()) {
        DrawWorld(*camera, lighting);
        gl::HandOver();
        onDrawWorld(camera->CurrentView());
    } else {
        // Without a camera nothing else would cover the previous picture, and the overlay is still
        // drawn.
        gl::Clear(colors::Black);
    }
    gl::HandOver();
    onDrawOverlay();
}

} // namespace Reelmoor
