/*
 * Lays timed marks behind its object in LateUpdate and joins them into a ribbon in Submit. The
 * marks are kept oldest first, which lets expiry work from the front alone.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/passes/DrawList.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Reelmoor {
namespace {

constexpr float MarkSpacing = 0.1f;

} // namespace

Bounds TrailRenderer::WorldBounds() const
{
    Bounds bounds;
    for (const Mark& mark : marks)
        bounds.Include(Bounds::Around(mark.position, Vec3(width)));
    return bounds;
}

void TrailRenderer::Submit(DrawList& list)
{
    // A cut across the middle of a soft disc gives the ribbon soft edges.
    const SpriteBatch::Patch patch = SpriteBatch::AtlasPatch(ParticlePicture::Shadow);
    const Vec2 left(patch.topLeft.x, patch.Center().y), right(patch.bottomRight.x, patch.Center().y);
    std::vector<SpriteBatch::RibbonPoint> ribbon;
    for (const Mark& mark : marks) {
        // Runs from 0 for a fresh mark to 1 at the end of its time, where the width reaches zero.
        const float age = InverseLerp(0, seconds, float(list.time - mark.time));
        ribbon.push_back({mark.position, width * (1 - age), Lerp(color, endColor, age), left, right});
    }
    list.effects.AddRibbon(ribbon, list.view.position);
}

void TrailRenderer::OnDisable()
{
    // The marks must go, or the next enabling would join the old place to the new one.
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate()
{
    while (!marks.empty() && Time::Now() - marks.front().time > seconds)
        marks.pop_front();
    const Vec3 position = Object().Position();
    // Spacing ties the number of marks to distance, not frame rate: moving 0.05 a frame leaves one
    // about every second frame. An object at rest adds none until its last has expired.
    if (marks.empty() || glm::distance(marks.back().position, position) >= MarkSpacing)
        marks.push_back({position, Time::Now()});
}

} // namespace Reelmoor
