#include "engine/render/MeshRenderer.h"

#include "engine/render/passes/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

Bounds MeshRenderer::WorldBounds() const
{
    if (!mesh)
        return {};
    const Bounds& resting = mesh->LocalBounds();
    // Limbs swing outside the resting shape.
    const Vec3 slack(pose ? glm::length(resting.Size()) / 3 : 0);
    return Bounds{resting.min - slack, resting.max + slack}.Transformed(Object().WorldMatrix());
}

void MeshRenderer::Submit(DrawList& list)
{
    if (Alpha() > 0)
        list.meshes.push_back({mesh.get(), Object().WorldMatrix(), &material, &pose});
}

} // namespace Reelmoor
