/*
 * Lays out the points ring by ring, joins each ring to the one before with two triangles per
 * segment, and uploads the result.
 */
#include "engine/render/passes/RadialGrid.h"

#include <vector>

namespace Reelmoor {

Geometry MakeRadialGrid(std::span<const Vec2> rings, int segments)
{
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
    for (int ring = 0; ring < int(rings.size()); ++ring)
        for (int segment = 0; segment < segments; ++segment) {
            const float angle = 2 * Pi * float(segment) / float(segments);
            // A ring of radius 0 still gets a point per segment, all in one place, which keeps the
            // index arithmetic uniform.
            points.emplace_back(rings[ring].x * std::sin(angle), rings[ring].y, rings[ring].x * std::cos(angle));
            // The last segment wraps to the first: with 16 segments, ring 1 and segment 15 give 31
            // and 16.
            const int here = ring * segments + segment, next = ring * segments + (segment + 1) % segments;
            if (ring > 0)
                for (const int corner : {here - segments, here, next, here - segments, next, next - segments})
                    indices.push_back(std::uint32_t(corner));
        }
    Geometry geometry(sizeof(Vec3), {{Geometry::Attribute::Float, 3, 0}});
    geometry.Upload(std::as_bytes(std::span(points)), indices);
    return geometry;
}

} // namespace Reelmoor
