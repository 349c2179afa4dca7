#pragma once

#include "engine/render/MeshData.h"

#include <memory>

namespace Reelmoor {

class Geometry;

// Triangles that renderers share. Any thread may make one; it goes to the graphics device when first drawn.
class Mesh {
public:
    static constexpr int MaxJoints = 32;

    static std::shared_ptr<const Mesh> Make(MeshData data) { return std::make_shared<const Mesh>(std::move(data)); }

    // For bulky scenery, which is only ever drawn: half the size, and gone from main memory once uploaded.
    // It has no Data and no Hull. `bounds` may be larger than the triangles need.
    static std::shared_ptr<const Mesh> MakeForDrawing(const MeshData& data, const Bounds& bounds);

    explicit Mesh(MeshData data);
    ~Mesh();

    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }
    // One more than the highest joint that a vertex names.
    int JointCount() const { return jointCount; }

    const Geometry& Surface() const;
    // The same with its normals smoothed, so that it can be inflated without cracking.
    const Geometry& Hull() const;

private:
    struct Packed;

    MeshData data;
    mutable std::unique_ptr<Packed> packed;
    Bounds bounds;
    int jointCount = 1;
    mutable std::unique_ptr<Geometry> surface, hull;
};

} // namespace Reelmoor
