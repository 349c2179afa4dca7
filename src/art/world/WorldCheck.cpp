/*
 * Looks for mistakes in the baked world and adds each to a report, carrying on to find the rest.
 * CheckWorld checks the islands one by one and gathers the names of their attractions as it goes.
 * It then checks the house against its table and the quests against those names, which must be
 * complete by then. Walking checks use the same navigation mesh that the bake made.
 */
#include "art/world/WorldCheck.h"

#include "art/world/BakedWorld.h"
#include "art/world/plan/Scatter.h"
#include "data/GameData.h"
#include "data/Rivals.h"
#include "data/check/ContentReport.h"
#include "engine/navigation/NavQuery.h"

#include <algorithm>
#include <set>

namespace Reelmoor {
namespace {

constexpr float longestCast = 60;

// Can one walk there from the fish buyer, and back?
class Walks {
public:
    Walks(const BakedIsland& island, ContentReport& report)
        : layout(island.layout), query(island.navigation), report(report)
    {
    }

    // Takes a position in island space, and names it so in the message, but asks the query in
    // world space. Both directions are tried because a link may be one-way: a ledge one can only
    // drop from would pass the first test and fail the second.
    void Require(Vec3 position, const JsonNode& entry) const
    {
        constexpr float reach = 1.2f;
        const Vec3 hub = layout.origin * layout.PlaceNamed("FishBuyer").pose.position, there = layout.origin * position;
        if (!query.IsReachable(hub, there, reach) || !query.IsReachable(there, hub, reach))
            report.Add(entry.Where(),
                       fmt::format("[{:.0f}, {:.0f}] cannot be reached on foot", position.x, position.z));
    }

private:
    const IslandLayout& layout;
    NavQuery query;
    ContentReport& report;
};

void CheckLadders(const IslandLayout& layout, ContentReport& report)
{
    // Only a push along the world's z climbs.
    constexpr float nearlyParallel = 0.95f;
    for (const Solid& solid : layout.solids)
        if (solid.role == SolidRole::ladder && std::abs((layout.origin * solid.pose).Forward().z) < nearlyParallel)
            report.Add(layout.file["props"].Where(),
                       fmt::format("the ladder at [{:.0f}, {:.0f}] should face along the world's z",
                                   solid.pose.position.x, solid.pose.position.z));
}

void CheckHouse(const BakedWorld& world, const GameData& data, ContentReport& report)
{
    const HousePlan& house = world.house;
    const BakedIsland& homePort = world.Island(MapType::HomePort);
    const Walks walks(homePort, report);
    for (const HousePiecePlan& piece : house.pieces)
        walks.Require(house.shell.pose * piece.pad, piece.entry);

    const std::vector<RawRoomInfo>& rows = data.rawRoomInfo.rawRoomInfos;
    for (const RawRoomInfo& row : rows) {
        // Room, number and name must all agree, so two pieces in swapped order are both reported.
        // Ids count from 1 and the JSON list from 0: id 3 is named as [2].
        const bool isPlaced = std::ranges::any_of(house.pieces, [&](const HousePiecePlan& piece) {
            return piece.room == row.HouseRoom && piece.id == row.id && piece.name == row.Name;
        });
        if (!isPlaced)
            report.Add(fmt::format("world/house.json: rooms.{}[{}]", row.HouseRoom, row.id - 1),
                       fmt::format("should be \"{}\", as in the table", row.Name));
    }

    // Only walking back into the island's volume brings the island back.
    if (house.area.Overlaps(homePort.layout.area) || !house.area.Contains(house.shell.pose.position))
        report.Add("world/house.json: area", "should hold the house and keep clear of HomePort's area");
}

// A template because a vector of one kind of quest row does not convert to a vector of QuestRow,
// though each row can be read as one.
template <class Row>
void CheckQuestPlaces(const std::vector<Row>& rows, const std::set<std::string>& placed, ContentReport& report)
{
    for (const QuestRow& row : rows)
        for (const std::string& name : {std::string(EnumName(row.QuestNpc)), row.Destination})
            if (!name.empty() && !placed.contains(name))
                report.Add("world", fmt::format("no island has {}, which quest {} names", name, row.QuestId));
}

} // namespace

void CheckIsland(const BakedIsland& island, ContentReport& report)
{
    const IslandLayout& layout = island.layout;
    const Walks walks(island, report);
    // Attractions must also lie within the island's area, which is not asked of the points below.
    for (const Site* site : layout.Attractions()) {
        walks.Require(site->pose.position, site->entry);
        if (!layout.area.Contains(site->pose.position))
            report.Add(site->entry.Where(), "lies outside the island's area");
    }
    for (const std::vector<Site>* sites : {&layout.fishingSpots, &layout.startPoints, &layout.petPoints})
        for (const Site& site : *sites)
            walks.Require(site.pose.position, site.entry);
    // The smaller count decides, so both lists must be long enough for all the bots.
    if (std::min(layout.fishingSpots.size(), layout.startPoints.size()) < botsPerIsland)
        report.Add(layout.file.Where(), fmt::format("needs {} fishing spots and start points", botsPerIsland));

    if (!FacesOpenWater(layout, layout.pier.pose, longestCast))
        report.Add(layout.pier.entry.Where(), "a cast from here does not land on water");
    // The pier is tested with the full cast of 60, a fishing spot with only 20.
    for (const Site& spot : layout.fishingSpots)
        if (!FacesOpenWater(layout, spot.pose, longestCast / 3))
            report.Add(spot.entry.Where(), "a cast from here does not land on water");
    CheckLadders(layout, report);
}

void CheckWorld(const GameData& data, ContentReport& report)
{
    // The bake is fetched inside the guard because Get throws whatever the bake threw.
    report.Guard([&] {
        const BakedWorld& world = BakedWorld::Get();
        std::set<std::string> placed;
        for (const BakedIsland& island : world.islands) {
            CheckIsland(island, report);
            // Names from all the islands go into one set, so a quest may send the player to any of
            // them.
            for (const Site* site : island.layout.Attractions())
                placed.insert(site->name);
        }
        CheckHouse(world, data, report);
        CheckQuestPlaces(data.rawChainQuestData.rawChainQuests, placed, report);
        CheckQuestPlaces(data.rawSideChainQuestData.rawSideChainQuests, placed, report);
    });
}

} // namespace Reelmoor
