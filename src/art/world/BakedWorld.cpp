#include "art/world/BakedWorld.h"

#include "art/items/ItemModels.h"
#include "art/mesh/ModelLibrary.h"
#include "art/world/World.h"
#include "engine/device/Cores.h"
#include "engine/device/Device.h"
#include "engine/storage/Assets.h"

#include <future>
#include <mutex>

namespace Reelmoor {
namespace {

BakedWorld BakeWorld()
{
    BakedWorld world;
    world.catalog = std::make_unique<SceneryCatalog>();
    const auto bake = [&catalog = *world.catalog](MapType island) {
        return BakeIsland(ReadIslandLayout(Assets::ReadJson(fmt::format("world/{}.json", island)), island, catalog));
    };
    // One at a time: each needs a lot of scratch memory, and the shaders compile beside the bake. Two at once finish
    // little sooner, since the loading screen and the item models take cores too.
    for (const MapType island : {MapType::HomePort, MapType::SnowPeak, MapType::VolcanoIsland, MapType::CoconutIsle})
        world.islands.push_back(bake(island));
    world.house = ReadHousePlan(world.Island(MapType::HomePort).layout);
    std::vector<SeaChart> charts;
    for (const BakedIsland& island : world.islands)
        charts.push_back(island.chart);
    world.shores = std::make_unique<const ShoreMap>(charts);
    world.catalog->KeepOnlyLandmarks();
    device::ReturnFreedMemory();
    return world;
}

std::shared_future<BakedWorld> CurrentBake()
{
    // Used first so that the library outlives `bakes`, which waits for its workers when the game quits early.
    ModelLibrary::Get(props::Pedestal);
    // Worker threads wait for the bake too.
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_future<BakedWorld>> bakes;
    const std::scoped_lock lock(mutex);
    std::shared_future<BakedWorld>& bake = bakes[Assets::Root()];
    if (!bake.valid())
        bake = device::RunAside(BakeWorld);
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

const BakedWorld* BakedWorld::Await(const std::stop_token& stop)
{
    constexpr std::chrono::milliseconds checkEvery(10);
    const std::shared_future<BakedWorld> bake = CurrentBake();
    while (bake.wait_for(checkEvery) != std::future_status::ready)
        if (stop.stop_requested())
            return nullptr;
    return &bake.get();
}

} // namespace Reelmoor
