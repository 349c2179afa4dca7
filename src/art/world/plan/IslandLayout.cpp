/*
 * Turns an island's JSON into a layout with everything at its final height. The landform is made
 * first from the raw file, because heights can only be read once the pads are in the ground.
 * Placed props follow, then sites and their booths, then the spots and points found by scattering,
 * and scattered props last. Props go in through IslandLayout::Add, which keeps the solids in step
 * with them, and the scattering steps test against whatever the layout holds by then.
 */
#include "art/world/plan/IslandLayout.h"

#include "art/terrain/SeaLevel.h"
#include "art/world/plan/Scatter.h"

#include <algorithm>

namespace Reelmoor {
namespace {

constexpr float facetSide = 3.7f;
constexpr float stationPad = 3;

// {"at": [x, z]}, on the ground unless it has a "y"; turned by "yaw" or towards "facing": [x, z].
Pose ReadPose(const JsonNode& node, const Terrain& terrain)
{
    const Vec2 at = node["at"].AsVec2();
    // "facing" is a point to look at, not a direction, and wins over "yaw". From [0, 0], facing
    // [10, 0] gives atan2(10, 0), which is 90 degrees.
    const float yaw = node.Has("facing") ? YawOf(node["facing"].AsVec2() - at) : node["yaw"].AsFloat(0);
    // A "y" replaces the ground's height and is not added to it.
    return {Raised(at, node["y"].AsFloat(terrain.HeightAt(at))), yaw};
}

Site ReadSite(std::string name, const JsonNode& node, const Terrain& terrain)
{
    node.AllowOnly({"at", "y", "yaw", "facing", "booth"});
    return {std::move(name), ReadPose(node, terrain), node};
}

std::vector<Site> ReadSites(const JsonNode& byName, const Terrain& terrain)
{
    std::vector<Site> sites;
    for (const auto& [name, node] : byName.Members())
        sites.push_back(ReadSite(name, node, terrain));
    return sites;
}

StationSite ReadStation(const JsonNode& node, const Terrain& terrain)
{
    node.AllowOnly({"rod", "boat", "outfit", "gift", "at", "y", "yaw", "facing"});
    StationSite station{{"", ReadPose(node, terrain), node}, {}, node["gift"].AsBool(false)};
    // The first key found decides: an entry with both a boat and an outfit is a boat.
    if (node.Has("boat"))
        station.item = node["boat"].AsEnum<BoatType>();
    else if (node.Has("outfit"))
        station.item = node["outfit"].AsEnum<CharacterType>();
    else
        station.item = node["rod"].AsEnum<FishingRodType>();
    const std::string_view itemName = std::visit([](auto item) { return EnumName(item); }, station.item);
    // A gift is named GiftRod whatever item it holds.
    station.name = station.isGift ? "GiftRod" : fmt::format("Station_{}", itemName);
    return station;
}

// Buildings and stations level the ground under them.
Landform ReadLandform(const JsonNode& file, const SceneryCatalog& catalog)
{
    file["terrain"].AllowOnly({"coasts", "land", "hills", "levels", "paint"});
    Landform landform(file["terrain"]);
    // A prop with its own "y" does not rest on the ground and gets no pad. The pad grows with the
    // prop: 4 at scale 1.5 levels a radius of 6.
    for (const JsonNode& prop : file["props"].Items())
        if (const float pad = catalog.Find(prop["kind"]).pad; pad > 0 && !prop.Has("y"))
            landform.AddPad(prop["at"].AsVec2(), pad * prop["scale"].AsFloat(1));
    for (const JsonNode& station : file["stations"].Items())
        landform.AddPad(station["at"].AsVec2(), stationPad);
    return landform;
}

// A fence or a pier: one piece about every "every" metres of each leg, turned along it.
void AddRow(IslandLayout& layout, const JsonNode& node, const SceneryKind& kind)
{
    const std::vector<JsonNode> corners = node["row"].Items();
    const float every = node["every"].AsFloat();
    // The leg's length is divided by this below, and zero would make the count infinite.
    if (every <= 0)
        node["every"].Fail("should be above zero");
    // Written as leg + 1 because size() - 1 would wrap round for an empty row. A row with fewer
    // than two corners adds nothing.
    for (std::size_t leg = 0; leg + 1 < corners.size(); ++leg) {
        const Vec2 from = corners[leg].AsVec2(), to = corners[leg + 1].AsVec2();
        // Pieces are spread evenly over the leg, so the real spacing only comes near "every". A
        // leg of 10 with "every" 4 gives 2.5, rounded to 3 pieces, centred at about 1.67, 5 and
        // 8.33. The lower limit of 1 gives even a very short leg a piece.
        const float count = std::max(1.f, std::round(glm::distance(from, to) / every));
        for (int piece = 0; piece < int(count); ++piece) {
            const Vec2 at = Lerp(from, to, (float(piece) + 0.5f) / count);
            const Vec3 position = Raised(at, node["y"].AsFloat(layout.terrain.HeightAt(at)));
            // Here "yaw" is added to the leg's direction, for models that do not lie along it by
            // themselves.
            layout.Add({&kind, {position, YawOf(to - from) + node["yaw"].AsFloat(0)}, node["scale"].AsFloat(1)});
        }
    }
}

void AddProps(IslandLayout& layout, const SceneryCatalog& catalog)
{
    for (const JsonNode& node : layout.file["props"].Items()) {
        node.AllowOnly({"kind", "at", "y", "yaw", "facing", "scale", "row", "every"});
        const SceneryKind& kind = catalog.Find(node["kind"]);
        if (node.Has("row"))
            AddRow(layout, node, kind);
        else
            layout.Add({&kind, ReadPose(node, layout.terrain), node["scale"].AsFloat(1)});
    }
}

void AddSites(IslandLayout& layout, const SceneryCatalog& catalog)
{
    const JsonNode& file = layout.file;
    layout.pier = ReadSite(fmt::format("{}Pier", layout.island), file["pier"], layout.terrain);
    layout.places = ReadSites(file["places"], layout.terrain);
    // Booths become ordinary props, so their solids count in the later tests for room. A customer
    // at z 10 with yaw 0 has the booth at z 6.8, turned the same way.
    for (const Site& place : layout.places)
        if (const JsonNode booth = place.entry["booth"])
            layout.Add({&catalog.Find(booth), place.pose * behindCounter});
    layout.destinations = ReadSites(file["destinations"], layout.terrain);
    layout.questGivers = ReadSites(file["questGivers"], layout.terrain);
    // Quest givers are told apart by their key in the file, so a key that names no QuestNpc is
    // refused at load.
    for (const Site& giver : layout.questGivers)
        if (!ParseEnum<QuestNpc>(giver.name))
            giver.entry.Fail("is not a QuestNpc");
    for (const JsonNode& node : file["stations"].Items())
        layout.stations.push_back(ReadStation(node, layout.terrain));
    for (const JsonNode& node : file["fishingSpots"].Items())
        layout.fishingSpots.push_back(ReadSite("FishingPoint", node, layout.terrain));
    for (const JsonNode& node : file["links"].Items()) {
        node.AllowOnly({"from", "to", "bothWays"});
        layout.links.push_back({ReadPose(node["from"], layout.terrain).position,
                                ReadPose(node["to"], layout.terrain).position, node["bothWays"].AsBool(false)});
    }
}

} // namespace

const Site& IslandLayout::PlaceNamed(std::string_view name) const
{
    const auto place = std::ranges::find(places, name, &Site::name);
    // Fail throws, so the end iterator is never dereferenced below.
    if (place == places.end())
        file["places"][name].Fail("is missing");
    return *place;
}

std::vector<const Site*> IslandLayout::Attractions() const
{
    // These point into the layout's own members: adding to its sites, or moving the layout, can
    // leave them dangling. Fishing spots, start points and pet points are not among them.
    std::vector<const Site*> all{&pier};
    for (const std::vector<Site>* sites : {&places, &questGivers, &destinations})
        for (const Site& site : *sites)
            all.push_back(&site);
    for (const Site& site : stations)
        all.push_back(&site);
    return all;
}

bool IslandLayout::IsBuiltOn(Vec2 point, float margin) const
{
    return std::ranges::any_of(solids, [&](const Solid& solid) { return solid.Covers(point, margin); });
}

void IslandLayout::Add(const Prop& prop)
{
    props.push_back(prop);
    // A kind's solids are in its own space; here they are moved into the island's, which IsBuiltOn
    // tests in.
    for (const Solid& solid : prop.kind->solids)
        solids.push_back(solid.PlacedAt(prop.pose, prop.scale));
}

Bounds ReadVolume(const JsonNode& corners)
{
    constexpr float sky = 200;
    return {Raised(corners[0].AsVec2(), SeaFloor), Raised(corners[1].AsVec2(), sky)};
}

IslandLayout ReadIslandLayout(const JsonNode& file, MapType island, const SceneryCatalog& catalog)
{
    file.AllowOnly({"origin", "yaw", "area", "terrain", "props", "scatter", "pier", "places", "questGivers",
                    "destinations", "stations", "fishingSpots", "shoreSpots", "startPoints", "petPoints", "links",
                    "weather"});
    const Landform landform = ReadLandform(file, catalog);
    IslandLayout layout{.file = file,
                        .island = island,
                        .origin = {Raised(file["origin"].AsVec2(), 0), file["yaw"].AsFloat(0)},
                        .area = ReadVolume(file["area"]),
                        .weather = file.Has("weather") ? ReadEffectName(file["weather"]) : "",
                        .landform = landform,
                        .terrain = Terrain(landform, facetSide),
                        .paint = TerrainPaint(file["terrain"]["paint"])};
    AddProps(layout, catalog);
    AddSites(layout, catalog);
    // Scattered props must come after this, because HasRoom keeps solid scenery out of the casts
    // of the fishing spots already found. Scattered earlier, they could also block the shore and
    // leave too few spots.
    scatter::ShoreSpots(layout, file["shoreSpots"]);
    layout.startPoints = scatter::PathPoints(layout, file["startPoints"], "StartPoint");
    layout.petPoints = scatter::PathPoints(layout, file["petPoints"], "SpawnPoint");
    // Rules run in the file's order and each sees the props of those before it, so swapping two
    // rules can change what both of them place.
    for (const JsonNode& rule : file["scatter"].Items())
        scatter::Props(layout, rule, catalog);
    return layout;
}

} // namespace Reelmoor
