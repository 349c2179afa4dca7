#include "art/world/BakedWorld.h"

#include "art/mesh/ModelLibrary.h"
#include "art/world/World.h"
#include "engine/storage/Assets.h"

#include <future>

namespace Reelmoor {
namespace {

BakedWorld BakeWorld(const Model& pedestal)
{
    BakedWorld world;
    world.catalog = std::make_unique<SceneryCatalog>();
    std::map<MapType, std::future<BakedIsland>> bakes;
    for (const MapType island : allIslands) {
        bakes[island] = std::async(std::launch::async, [island, &catalog = *world.catalog] {
            const JsonNode file = Assets::ReadJson(fmt::format("world/{}.json", island));
            return BakeIsland(ReadIslandLayout(file, island, catalog));
        });
    }
    for (auto& [island, bake] : bakes)
        world.islands.push_back(bake.get());
    world.house = ReadHousePlan(world.Island(MapType::HomePort).layout);
    world.pedestal = Mesh::Make(pedestal.mesh);
    return world;
}

const std::shared_future<BakedWorld>& CurrentBake()
{
    // Fetched first so that the library outlives `bakes`, which waits for its workers when the game quits early.
    const Model& pedestal = ModelLibrary::Get("scenery/Pedestal");
    static std::map<std::filesystem::path, std::shared_future<BakedWorld>> bakes;
    std::shared_future<BakedWorld>& bake = bakes[Assets::Root()];
    if (!bake.valid())
        bake = std::async(std::launch::async, BakeWorld, std::cref(pedestal));
    return bake;
}

} // namespace

void StartWorldBake()
{
    CurrentBake();
}

const BakedWorld& BakedWorld::Get()
{
    return CurrentBake().get();
}

} // namespace Reelmoor
