/*
 * Submits the meshes of its object's subtree once more, with an outline width and colour. Bounds
 * and drawing gather them through the same filter, afresh each time, so that both go by the same
 * rule.
 */
#include "engine/render/Outline.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {
namespace {

std::vector<MeshRenderer*> SolidMeshes(SceneObject& object)
{
    auto meshes = object.FindAllInChildren<MeshRenderer>(SceneObject::Search::ActiveOnly);
    // A renderer without a mesh must go, since the callers read its bounds and pass its mesh on.
    std::erase_if(meshes, [](const MeshRenderer* renderer) {
        return !renderer->mesh || !renderer->IsEnabled() || renderer->material.IsBlended();
    });
    return meshes;
}

} // namespace

Bounds Outline::WorldBounds() const
{
    Bounds bounds;
    for (const MeshRenderer* renderer : SolidMeshes(Object()))
        bounds.Include(renderer->WorldBounds());
    return bounds;
}

void Outline::Submit(DrawList& list)
{
    for (const MeshRenderer* renderer : SolidMeshes(Object()))
        list.meshes.push_back({renderer->mesh.get(), renderer->Object().WorldMatrix(), &renderer->material,
                               &renderer->pose, width, color});
}

} // namespace Reelmoor
