/*
 * Turns a baked island into scene objects and collects handles to them in IslandPlaces. AddIsland
 * puts one parent at the island's origin and hangs everything beneath it in the island's own
 * space. Scenery, navigation graph and inhabitants each go under a child that is switched off at
 * the end, while colliders, horizon effects and the distant form stay outside those children.
 * AddScenery can also be called alone, for an object that only shows the island.
 */
#include "art/world/objects/IslandBuilder.h"

#include "art/effects/Effects.h"
#include "art/terrain/SeaLevel.h"
#include "art/world/objects/PlaceBuilder.h"
#include "art/world/objects/SceneryMotion.h"
#include "art/world/objects/WorldObjects.h"
#include "data/IslandNames.h"
#include "data/SceneContract.h"
#include "engine/navigation/NavGraph.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Reelmoor::world {
namespace {

// Adds only the effects of exactly this sight, so a caller makes one call for each sight it wants
// and can put them under different parents.
void AddEffects(SceneObject& parent, const IslandLayout& layout, Sight sight)
{
    for (const Prop& prop : layout.props) {
        for (const EffectPlan& effect : prop.kind->effects) {
            if (effect.sight != sight)
                continue;
            SceneObject& object = AddAt(parent, effect.recipe, {prop.pose * (effect.position * prop.scale)});
            // Only close effects get a draw distance here; the others keep the one they were made
            // with.
            if (ParticleSystem& particles = effects::AddTo(object, effect.recipe); sight == Sight::close)
                particles.drawDistance = closeSight;
        }
    }
}

// A chain of boxes from just short of where a keel would touch to well up the beach.
void AddStopBoatVolumes(SceneObject& parent, const Terrain& terrain)
{
    constexpr float keel = SeaLevel - 0.4f, spacing = 10;
    constexpr Vec3 size{22, 14, 8};
    std::vector<Vec2> placed;
    for (const Vec2 point : terrain.Contour(keel)) {
        // Contour points closer than 10 to one already used are skipped. The boxes are 22 wide,
        // far more than that spacing, so that neighbours overlap and leave no gap for a boat.
        if (std::ranges::any_of(placed, [&](Vec2 other) { return glm::distance(point, other) < spacing; }))
            continue;
        placed.push_back(point);
        SceneObject& volume = AddAt(parent, "StopBoat", {Raised(point, SwimLevel), YawOf(terrain.Downhill(point))});
        volume.SetTag(tags::StopBoat);
        // Shifted by half its depth, the box starts at the contour point and reaches 8 to one side
        // of it instead of straddling it. Its height of 14 is centred on SwimLevel, 7 above and 7
        // below.
        AddZone(volume, Bounds::Around({0, 0, -size.z / 2}, size));
    }
}

void AddColliders(SceneObject& parent, const BakedIsland& island)
{
    AddAt(parent, "Ground", {}).Add<MeshCollider>().SetMesh(island.ground);
    SceneObject& obstacles = parent.AddChild("Obstacles");
    obstacles.SetLayer(layers::Obstacle);
    obstacles.Add<MeshCollider>().SetMesh(island.obstacles);
    // The bake leaves walls null when the island has none.
    if (island.walls) {
        SceneObject& walls = parent.AddChild("Walls");
        walls.SetLayer(layers::Wall);
        walls.Add<MeshCollider>().SetMesh(island.walls);
    }
    // Stairs and ladders are in none of the baked meshes, which hold only ground and obstacles.
    // Each gets a box on a layer of its own, so that it can be told from them.
    for (const Prop& prop : island.layout.props) {
        for (const Solid& plan : prop.kind->solids) {
            const Solid solid = plan.PlacedAt(prop.pose, prop.scale);
            if (solid.role == SolidRole::stair)
                AddBox(AddAt(parent, "Stair", solid.pose), Standing(solid.size), layers::Stair);
            else if (solid.role == SolidRole::ladder)
                AddBox(AddAt(parent, prop.kind->name + "Ladder", solid.pose), Standing(solid.size), layers::Ladder);
        }
    }
}

SceneObject& AddPoints(SceneObject& parent, std::string name, const std::vector<Site>& sites)
{
    SceneObject& points = parent.AddChild(std::move(name));
    for (const Site& site : sites)
        AddAt(points, site.name, site.pose);
    return points;
}

// Where bots stand to trade: a step back from the counter, which is left to the player.
BoxCollider& AddQueue(SceneObject& lookup, std::string name, const Site& trader)
{
    BoxCollider& box =
        AddZone(AddAt(lookup, std::move(name), trader.pose * Pose{{0, 0, 1.5f}}), Standing({3.5f, 2, 2}));
    // Queues start disabled and do nothing until they are enabled.
    box.SetEnabled(false);
    return box;
}

void AddBotAndPetPlaces(IslandPlaces& places, SceneObject& parent, const BakedIsland& island)
{
    const IslandLayout& layout = island.layout;
    const IslandNames& names = NamesOf(layout.island);
    places.lookup = parent.AddChild(names.lookup);
    places.fishingPoints = AddPoints(*places.lookup, "FishingPoints", layout.fishingSpots);
    // A point 5 ahead in the spot's own space, so it turns with the spot and shows which way to
    // face.
    for (SceneObject* spot : places.fishingPoints->Children())
        AddAt(*spot, "Forward", {axis::Forward * 5.f});
    places.startPoints = AddPoints(*places.lookup, "StartPoints", layout.startPoints);
    places.sellBox = AddQueue(*places.lookup, "SellBox", layout.PlaceNamed("FishBuyer"));
    places.buyFishingRodBox = AddQueue(*places.lookup, "BuyFishingRodBox", layout.PlaceNamed("RodTrader"));
    places.petPoints = AddPoints(parent, names.petPoints, layout.petPoints);

    places.links = parent.AddChild(names.links);
    // The start's name tells whether the link can be taken backwards. Its end is a child, so it is
    // stored as an offset: a link from (2, 3, 0) to (2, 1, 4) has its End at (0, -2, 4).
    for (const NavLink& link : layout.links) {
        SceneObject& start = AddAt(*places.links, link.bothWays ? "JumpLink" : "DropLink", {link.from});
        AddAt(start, "End", {link.to - link.from});
    }

    places.graph = parent.AddChild(names.graph);
    auto& graph = places.graph->Add<NavGraph>();
    // Stairs have to be named here because they are boxes on their own layer and not part of the
    // ground.
    graph.groundMask = MaskOf(layers::Default, layers::Stair);
    graph.SetMesh(island.navigation);
    places.graph->SetActive(false);
}

} // namespace

void AddScenery(SceneObject& parent, const BakedIsland& island)
{
    // A square's chunks are all added at once, and their draw distances decide which one shows.
    for (const SceneryChunk& chunk : island.chunks) {
        auto& renderer = parent.AddChild("Chunk").Add<MeshRenderer>(chunk.mesh);
        renderer.minDrawDistance = chunk.nearest;
        renderer.drawDistance = chunk.farthest;
        renderer.sheerParts = chunk.sheerParts;
    }
    for (const Prop& prop : island.layout.props) {
        for (const RotorPlan& rotor : prop.kind->rotors) {
            // A pose carries no scale, so the prop's scale is applied twice: to the pivot, to find
            // the place, and to the object, to size the mesh.
            SceneObject& object = AddAt(parent, "Rotor", prop.pose * Pose{rotor.pivot * prop.scale});
            object.SetLocalScale(prop.scale);
            ShowMesh(object, rotor.mesh, Sight::island).Add<Rotor>(rotor.speed);
        }
    }
    AddEffects(parent, island.layout, Sight::close);
    AddEffects(parent, island.layout, Sight::island);
    // The shore's volumes hang under the scenery's parent and are switched on and off with it.
    AddStopBoatVolumes(parent.AddChild("Shore"), island.layout.terrain);
    if (!island.layout.weather.empty()) {
        SceneObject& weather = parent.AddChild("Weather");
        weather.Add<Weather>();
        effects::AddTo(weather, island.layout.weather);
    }
}

IslandPlaces AddIsland(SceneObject& root, const BakedWorld& world, MapType id, SceneObject* standIn)
{
    constexpr float labelClearance = 14;
    const BakedIsland& island = world.Island(id);
    const IslandLayout& layout = island.layout;
    SceneObject& parent = AddAt(root, std::string(EnumName(id)), layout.origin);

    IslandPlaces places;
    // AddInhabitants finds the layout by this id and builds under places.inhabitants, so both must
    // be set before it is called.
    places.island = id;
    places.root = parent.AddChild(NamesOf(id).root);
    AddScenery(*places.root, island);
    places.root->SetActive(false);

    // The switches of the game never reach these, so there is always something to stand on and to see.
    AddColliders(parent.AddChild("Colliders"), island);
    AddEffects(parent, layout, Sight::horizon);
    auto& backdrop = parent.Add<Backdrop>();
    backdrop.distantForm = ShowMesh(parent.AddChild("DistantForm"), island.distantForm, Sight::horizon);
    backdrop.nearForms = {places.root};
    if (standIn)
        backdrop.nearForms.emplace_back(standIn);

    places.volume = parent.AddChild("MapVolume");
    places.volume->SetTag(tags::Map);
    AddZone(*places.volume, layout.area);
    // The label floats 14 above the highest point of the distant form: over a summit of 26 it
    // hangs at 40.
    const float summit = island.distantForm->LocalBounds().max.y;
    places.labelAnchor = AddAt(parent, "LabelAnchor", {axis::Up * (summit + labelClearance)});
    places.pier = AddAt(parent, layout.pier.name, layout.pier.pose);
    AddBotAndPetPlaces(places, parent, island);

    places.inhabitants = parent.AddChild("Inhabitants");
    // The inhabitants are built first and switched off afterwards as a whole, by their common
    // parent.
    AddInhabitants(places, world);
    places.inhabitants->SetActive(false);
    return places;
}

} // namespace Reelmoor::world
