#pragma once

#include "art/world/bake/SceneryChunks.h"
#include "engine/render/Sea.h"

namespace Reelmoor {

class CollisionMesh;

// All that takes time to make of an island. It touches no scene, so it is made off the main thread.
struct BakedIsland {
    IslandLayout layout;

    // In the island's own space.
    std::vector<SceneryChunk> chunks;
    std::shared_ptr<const Mesh> distantForm;
    std::shared_ptr<const CollisionMesh> ground;
    std::shared_ptr<const CollisionMesh> obstacles;
    std::shared_ptr<const CollisionMesh> walls; // those of the obstacles that stop the camera

    // In the world's.
    std::shared_ptr<const NavMesh> navigation;
    SeaChart chart;
};

BakedIsland BakeIsland(IslandLayout layout);

} // namespace Reelmoor
