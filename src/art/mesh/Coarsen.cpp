/*
 * Thins a mesh by snapping vertices onto earlier ones nearby, then keeping only the triangles that
 * still have three different corners.
 */
#include "art/mesh/Coarsen.h"

#include <algorithm>
#include <map>

namespace Reelmoor {

MeshData Coarsened(const MeshData& mesh, float reach)
{
    // Each corner moves to the first one kept near it. Averaging them instead would shrink the limbs.
    std::map<int, std::vector<Vec3>> keptByJoint;
    // Vertices keep their number and order, so the old indices still fit.
    MeshData coarse{mesh.vertices, {}};
    for (Vertex& vertex : coarse.vertices) {
        // With a reach of 0.1, corners at 0, 0.08 and 0.16 on a line end at 0, 0 and 0.16.
        auto& kept = keptByJoint[vertex.joint];
        const auto near =
            std::ranges::find_if(kept, [&](Vec3 corner) { return glm::distance(corner, vertex.position) < reach; });
        if (near == kept.end())
            kept.push_back(vertex.position);
        else
            vertex.position = *near;
    }

    for (auto corners = mesh.indices.begin(); corners != mesh.indices.end(); corners += 3) {
        const auto at = [&](int corner) { return coarse.vertices[corners[corner]].position; };
        // Exact comparison is enough, since merged corners hold copies of one position.
        if (at(0) != at(1) && at(1) != at(2) && at(2) != at(0))
            coarse.indices.insert(coarse.indices.end(), corners, corners + 3);
    }
    return coarse;
}

} // namespace Reelmoor
