#pragma once

#include "engine/render/MeshData.h"

#include <memory>
#include <span>

namespace Reelmoor {

class Frustum;
class Geometry;

// Triangles that renderers share. Any thread may make one; it goes to the graphics device when first drawn.
class Mesh {
public:
    static constexpr int MaxJoints = 32;

    static std::shared_ptr<const Mesh> Make(MeshData data) { return std::make_shared<const Mesh>(std::move(data)); }

    // For what is only ever drawn: one mesh for each form of a thing. They have the same bounds and
    // share the vertices that they have in common, which leave main memory once uploaded. They have no Data or hull.
    static std::vector<std::shared_ptr<const Mesh>> MakeForDrawing(std::span<const MeshData> forms);

    explicit Mesh(MeshData data);
    ~Mesh();

    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }
    // One more than the highest joint that a vertex names.
    int JointCount() const { return jointCount; }

    // With the shader and state in use.
    void DrawSurface() const;
    // The same less the runs of triangles whose bounds, placed by `toWorld`, lie wholly outside the frustum. What is
    // drawn is drawn in the same order, so the picture is the same.
    void DrawSurface(const Frustum& frustum, const Mat4& toWorld) const;
    // The same with its normals smoothed, so that it can be inflated without cracking.
    void DrawHull() const;

    // A run of its triangles that lie close together.
    struct Piece {
        std::uint32_t firstIndex, count;
        Bounds bounds;
    };

private:
    struct Shared;

    MeshData data;
    std::shared_ptr<Shared> shared;               // in place of `data`
    std::size_t firstShared = 0, sharedCount = 0; // of its indices
    std::vector<Piece> pieces;                    // of the shared indices, when there is more than one
    Bounds bounds;
    int jointCount = 1;
    mutable std::unique_ptr<Geometry> surface, hull;

    const Geometry& SharedGeometry() const;
};

} // namespace Reelmoor
