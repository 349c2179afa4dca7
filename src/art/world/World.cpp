/*
 * Builds the scene's world out of the baked one: sea, boundary, islands, then the house.
 * BuildWorld collects the objects it makes in WorldPlaces for its caller. The home area has to
 * exist before the islands, because HomePort's is handed to AddIsland, and the house needs
 * HomePort to hang from.
 */
#include "art/world/World.h"

#include "art/terrain/SeaLevel.h"
#include "art/world/objects/HouseBuilder.h"
#include "art/world/objects/IslandBuilder.h"
#include "art/world/objects/PlaceBuilder.h"
#include "art/world/objects/WorldObjects.h"
#include "data/SceneContract.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Reelmoor {
namespace {

// Called for two heights, each with its own layer, so that the surface for swimming and the one
// for bait can be told apart.
void AddSolidSea(SceneObject& sea, std::string_view tag, int layer, float height)
{
    SceneObject& surface = world::AddAt(sea, std::string(tag), {axis::Up * height});
    surface.SetTag(tag);
    surface.SetLayer(layer);
    surface.Add<PlaneCollider>();
}

void AddSea(SceneObject& root, const BakedWorld& baked)
{
    SceneObject& sea = root.AddChild("Sea");
    auto& surface = world::AddAt(sea, "Surface", {axis::Up * SeaLevel}).Add<Sea>();
    if (baked.shores)
        surface.UseShoreMap(std::move(baked.shores));
    else
        for (const BakedIsland& island : baked.islands)
            surface.AddChart(island.chart);
    AddSolidSea(sea, tags::WaterSwiming, layers::SwimWater, SwimLevel);
    AddSolidSea(sea, tags::Water, layers::BaitWater, SeaLevel);
}

// Four walls, a good way beyond the outermost waters.
void AddBoundary(SceneObject& root, const BakedWorld& baked)
{
    constexpr float offing = 120, thickness = 40;
    Bounds waters;
    for (const BakedIsland& island : baked.islands)
        waters.Include(island.layout.area.Transformed(island.layout.origin.Matrix()));
    // Say the waters run from -300 to 300 along x: the inner faces stand at -420 and 420, the
    // outer ones at -460 and 460.
    const Bounds inside{waters.min - offing, waters.max + offing};
    const Bounds outside{inside.min - thickness, inside.max + thickness};

    SceneObject& boundary = root.AddChild("Boundary");
    // Axis 1 is left out, so there is neither floor nor lid. Each wall runs the full length of
    // `outside`, so they overlap at the corners and leave no gap.
    for (const int across : {0, 2}) {
        Bounds low = outside, high = outside;
        low.max[across] = inside.min[across];
        high.min[across] = inside.max[across];
        world::AddBox(boundary.AddChild("Wall"), low, layers::Boundary);
        world::AddBox(boundary.AddChild("Wall"), high, layers::Boundary);
    }
}

} // namespace

WorldPlaces BuildWorld(SceneObject& root)
{
    const BakedWorld& baked = BakedWorld::Get();
    const BakedIsland& homePort = baked.Island(MapType::HomePort);
    AddSea(root, baked);
    AddBoundary(root, baked);

    // The home area takes the place of every island's root, so it shows HomePort over again.
    WorldPlaces places;
    places.homeArea = world::AddAt(root, "RewardedObject", homePort.layout.origin);
    world::AddScenery(*places.homeArea, homePort);
    places.homeArea->SetActive(false);

    // Both lists must follow the order of the MapType values, since Island() finds its entry by
    // the value less one.
    for (std::size_t i = 0; i < places.islands.size(); ++i) {
        const MapType island = baked.islands[i].layout.island;
        places.islands[i] =
            world::AddIsland(root, baked, island, island == MapType::HomePort ? places.homeArea : nullptr);
    }
    world::AddHomePortPlaces(places, baked);

    const IslandPlaces& home = places.Island(MapType::HomePort);
    // The house hangs from the scenery root's parent and not from the root itself, so switching
    // the scenery off does not hide it.
    SceneObject& homeIsland = *home.root->Parent();
    places.house = world::AddHouse(homeIsland, baked.house);
    SceneObject& homeVolume = homeIsland.AddChild("HomeVolume");
    homeVolume.SetTag(tags::Home);
    world::AddZone(homeVolume, baked.house.area);

    home.root->SetActive(true);
    home.inhabitants->SetActive(true);
    return places;
}

} // namespace Reelmoor
