#include "art/world/BakedWorld.h"

#include "art/items/ItemModels.h"
#include "art/mesh/ModelLibrary.h"
#include "art/world/World.h"
#include "engine/device/Device.h"
#include "engine/storage/Assets.h"

#include <future>

namespace Reelmoor {
namespace {

BakedWorld BakeWorld()
{
    BakedWorld world;
    world.catalog = std::make_unique<SceneryCatalog>();
    const auto bake = [&catalog = *world.catalog](MapType island) {
        return BakeIsland(ReadIslandLayout(Assets::ReadJson(fmt::format("world/{}.json", island)), island, catalog));
    };
    // Two at a time: more would finish little sooner, and each needs a lot of scratch memory.
    for (const auto& [first, second] :
         {std::pair{MapType::HomePort, MapType::SnowPeak}, std::pair{MapType::VolcanoIsland, MapType::CoconutIsle}}) {
        std::future<BakedIsland> other = std::async(std::launch::async, bake, second);
        world.islands.push_back(bake(first));
        world.islands.push_back(other.get());
    }
    world.house = ReadHousePlan(world.Island(MapType::HomePort).layout);
    std::vector<SeaChart> charts;
    for (const BakedIsland& island : world.islands)
        charts.push_back(island.chart);
    world.shores = std::make_unique<const ShoreMap>(charts);
    world.catalog->KeepOnlyLandmarks();
    device::ReturnFreedMemory();
    return world;
}

const std::shared_future<BakedWorld>& CurrentBake()
{
    // Used first so that the library outlives `bakes`, which waits for its workers when the game quits early.
    ModelLibrary::Get(props::Pedestal);
    static std::map<std::filesystem::path, std::shared_future<BakedWorld>> bakes;
    std::shared_future<BakedWorld>& bake = bakes[Assets::Root()];
    if (!bake.valid())
        bake = std::async(std::launch::async, BakeWorld);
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
