/*
 * Walks the active objects of a subtree to add colliders, remove them or set the layer.
 */
#include "core/extensions/AddMeshCollider.h"

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {

void AddMeshCollider::AddMesh()
{
    // Any kind of Collider on the object rules it out, and empty meshes are never cooked.
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>(SceneObject::Search::ActiveOnly))
        if (renderer->mesh && renderer->mesh->Data().TriangleCount() > 0 && !renderer->Object().Find<Collider>())
            renderer->Object().Add<MeshCollider>().SetMesh(CollisionMesh::Cook(renderer->mesh->Data()));
}

void AddMeshCollider::DestroyMeshCollider()
{
    // Takes away every MeshCollider it finds, not just those that AddMesh made.
    for (MeshCollider* collider : Object().FindAllInChildren<MeshCollider>(SceneObject::Search::ActiveOnly))
        collider->Object().Remove(*collider);
}

void AddMeshCollider::AddGroundLayer()
{
    for (SceneObject* object : Object().Subtree(SceneObject::Search::ActiveOnly))
        object->SetLayer(0);
}

} // namespace Reelmoor
