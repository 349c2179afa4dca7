/*
 * Copies a mesh's triangles once and builds a Bullet tree over them, to be shared by colliders of
 * different scales. MeshCollider::MakeShape wraps either that tree or the convex hull in a small
 * shape with its own scale. These shapes point into the cooked data, so the CollisionMesh must
 * outlive them.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <stdexcept>

namespace Reelmoor {

struct CollisionMesh::Cooked {
    // Few meshes are ever used as a hull, so it is worked out when first asked for.
    btAlignedObjectArray<btVector3>& Hull()
    {
        // An empty list means the hull has not been worked out yet. The first call writes to a
        // mesh that is otherwise const, and takes no lock.
        if (hull.vertices.size() == 0)
            hull.compute(&positions.front().x, sizeof(Vec3), int(positions.size()), 0, 0);
        return hull.vertices;
    }

    // The order matters: `triangles` points into both vectors and `tree` at `triangles`, and
    // members are destroyed from the last to the first.
    std::vector<Vec3> positions;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    btConvexHullComputer hull;
};

std::shared_ptr<const CollisionMesh> CollisionMesh::Cook(const MeshData& mesh)
{
    return std::make_shared<const CollisionMesh>(mesh);
}

CollisionMesh::CollisionMesh(const MeshData& mesh) : cooked(std::make_unique<Cooked>())
{
    if (mesh.TriangleCount() == 0)
        throw std::invalid_argument("A collision mesh needs at least one triangle");
    cooked->positions.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        cooked->positions.push_back(vertex.position);
    cooked->indices.assign(mesh.indices.begin(), mesh.indices.end());
    // Bullet keeps raw pointers to both vectors, so they must be filled by now and not grow later.
    cooked->triangles = std::make_unique<btTriangleIndexVertexArray>(
        int(mesh.TriangleCount()), cooked->indices.data(), int(3 * sizeof(int)), int(cooked->positions.size()),
        &cooked->positions.front().x, int(sizeof(Vec3)));
    constexpr bool quantised = true;
    cooked->tree = std::make_unique<btBvhTriangleMeshShape>(cooked->triangles.get(), quantised);
}

CollisionMesh::~CollisionMesh() = default;

// Here because the shape is only a view of the cooked data.
std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const
{
    // Without a mesh the collider touches nothing until SetMesh rebuilds it.
    if (!mesh)
        return std::make_unique<btEmptyShape>();
    if (!isConvex)
        return std::make_unique<btScaledBvhTriangleMeshShape>(mesh->cooked->tree.get(), ToBullet(scale));
    auto& hull = mesh->cooked->Hull();
    // The hull's points stay unscaled and the shape applies the scale, so one hull serves every
    // size.
    return std::make_unique<btConvexPointCloudShape>(&hull[0], hull.size(), ToBullet(scale));
}

} // namespace Reelmoor
