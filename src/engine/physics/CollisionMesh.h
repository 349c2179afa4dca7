#pragma once

#include "engine/render/MeshData.h"

#include <memory>

namespace Reelmoor {

// Triangles made ready for collision. Cook once, on any thread, and share between colliders.
class CollisionMesh {
public:
    // Throws std::invalid_argument for a mesh without triangles.
    static std::shared_ptr<const CollisionMesh> Cook(const MeshData& mesh);

    explicit CollisionMesh(const MeshData& mesh);
    ~CollisionMesh();

private:
    friend class MeshCollider;
    struct Cooked;
    std::unique_ptr<Cooked> cooked;
};

} // namespace Reelmoor
