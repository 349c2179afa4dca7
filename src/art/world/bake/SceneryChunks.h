#pragma once

#include "art/world/plan/IslandLayout.h"

namespace Reelmoor {

// A square of an island at one level of detail, merged so that it is culled and drawn as one.
struct SceneryChunk {
    std::shared_ptr<const Mesh> mesh;
    float nearest = 0, farthest = 0; // the distances between which it is drawn
    std::vector<Bounds> sheerParts;
};

// The island's ground and props. Wherever the camera is, exactly one chunk of each square is drawn.
std::vector<SceneryChunk> MergeScenery(const IslandLayout& layout);

// The whole island as the other islands see it.
MeshData DistantForm(const IslandLayout& layout);

} // namespace Reelmoor
