/*
 * Looks for ground below the object with a ray and lays a shadow quad on it, smaller and fainter
 * the higher the object is. The bounds reach down as far as the fade does, so the shadow is not
 * culled when only the ground is in view.
 */
#include "engine/render/BlobShadow.h"

#include "engine/physics/Physics.h"
#include "engine/render/passes/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {
namespace {

constexpr float ProbeLift = 0.6f; // feet may have sunk into a slope
constexpr float FadeHeight = 5;
constexpr float Hover = 0.05f;
constexpr Color ShadowColor = Color::Rgb(0x14204A);

} // namespace

BlobShadow::BlobShadow(float radius) : radius(radius)
{
    drawDistance = 70;
}

Bounds BlobShadow::WorldBounds() const
{
    const Vec3 position = Object().Position();
    return {position - Vec3(radius, FadeHeight, radius), position + Vec3(radius)};
}

void BlobShadow::Submit(DrawList& list)
{
    const Vec3 position = Object().Position();
    const std::optional<RayHit> ground =
        groundMask ? physics::Raycast(position + axis::Up * ProbeLift, -axis::Up, ProbeLift + FadeHeight, groundMask)
                   : RayHit{.point = position, .normal = axis::Up};
    if (!ground)
        return;
    // At 2.5 above the ground this is 0.5, which gives 0.8 of the full size and half the opacity.
    // Clamped, because the lifted ray can find ground above the object.
    const float nearness = 1 - Clamp01((position.y - ground->point.y) / FadeHeight);
    const float reach = radius * Object().WorldScale().x * Lerp(0.6f, 1.f, nearness);
    // Looking along the normal puts right and up in the plane of the ground.
    const Quat slope = LookRotation(ground->normal, axis::Forward);
    list.shadows.AddQuad(ground->point + ground->normal * Hover, slope * axis::Right * reach, slope * axis::Up * reach,
                         SpriteBatch::AtlasPatch(ParticlePicture::Shadow), ShadowColor.WithAlpha(opacity * nearness));
}

} // namespace Reelmoor
