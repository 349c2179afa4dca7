/*
 * Turns a mesh into a single draw entry and decides, for the list's view, whether it dissolves.
 * The entry points at this renderer's mesh, material and pose, so they must stay in place until
 * the list is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/passes/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Reelmoor {

Bounds MeshRenderer::WorldBounds() const
{
    if (!mesh)
        return {};
    const Bounds& resting = mesh->LocalBounds();
    // Limbs swing outside the resting shape.
    const Vec3 slack(pose ? glm::length(resting.Size()) / 3 : 0);
    // A pose adds a third of the diagonal on each side: a size of (2, 3, 6) has length 7, so about
    // 2.33.
    return Bounds{resting.min - slack, resting.max + slack}.Transformed(Object().WorldMatrix());
}

void MeshRenderer::Submit(DrawList& list)
{
    if (Alpha() > 0)
        list.meshes.push_back({.mesh = mesh.get(),
                               .transform = Object().WorldMatrix(),
                               .material = &material,
                               .pose = &pose,
                               .dissolves = IsInTheWay(list.view),
                               .whollySheer = isSheer});
}

bool MeshRenderer::IsInTheWay(const View& view) const
{
    if ((sheerParts.empty() && !isSheer) || view.clearDistance <= 0)
        return false;
    const Vec4 clearing = view.Clearing();
    if (isSheer) {
        const Bounds whole = WorldBounds();
        const Vec3 center(clearing);
        // Clamping gives the point of the box nearest the centre, so this tests a sphere of radius
        // w against the box.
        return glm::distance(center, glm::clamp(center, whole.min, whole.max)) < clearing.w;
    }
    // The parts are in the object's space, so the centre is taken there once.
    const Vec3 center = Object().InverseTransformPoint(Vec3(clearing));
    return std::ranges::any_of(sheerParts, [&](const Bounds& part) {
        return glm::distance(center, glm::clamp(center, part.min, part.max)) < clearing.w;
    });
}

} // namespace Reelmoor
