/*
 * Makes terrain for tests from a height function and turns a mesh into a scene object that can be
 * collided with.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/scene/SceneObject.h"

#include <functional>

namespace Reelmoor {

// One-metre squares from corner `min` to corner `max`, given as (x, z).
inline MeshData GroundMesh(Vec2 min, Vec2 max, const std::function<float(float x, float z)>& height)
{
    MeshData mesh;
    const auto at = [&](float x, float z) { return Vec3(x, height(x, z), z); };
    // Squares start at whole steps from min while below max, so 0 to 1.5 gives two squares and
    // overshoots to 2.
    for (float x = min.x; x < max.x; ++x)
        for (float z = min.y; z < max.y; ++z) {
            // Both triangles wind so that their normals point up.
            mesh.AddTriangle(at(x, z), at(x, z + 1), at(x + 1, z + 1), {});
            mesh.AddTriangle(at(x, z), at(x + 1, z + 1), at(x + 1, z), {});
        }
    return mesh;
}

inline MeshData FlatMesh(Vec2 min, Vec2 max, float y = 0)
{
    return GroundMesh(min, max, [y](float, float) { return y; });
}

inline SceneObject& AddGround(const MeshData& mesh)
{
    SceneObject& ground = SceneObject::Create("Ground");
    ground.Add<MeshCollider>().SetMesh(CollisionMesh::Cook(mesh));
    return ground;
}

} // namespace Reelmoor
