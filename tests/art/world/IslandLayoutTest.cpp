/*
 * Checks that an island's layout is read, baked and checked with errors that name the faulty
 * entry, and that scenery marks the right parts as sheer. The layout tests start from one sound
 * islet and change a single piece of its text for each case. The scenery test reads the
 * catalogue's meshes directly.
 */
#include "art/world/WorldCheck.h"
#include "art/world/bake/BakedIsland.h"
#include "data/check/ContentReport.h"

#include "support/Matchers.h"

#include <gmock/gmock.h>

namespace Reelmoor {
namespace {

// The places are in the islet's own coordinates, before origin and yaw apply, and the messages
// quote them that way. The cases below search for exact fragments of this text, so a change in
// spelling or spacing here has to be made there too.
constexpr std::string_view islet = R"({
    "origin": [300, 100], "yaw": 180, "area": [[-80, -80], [80, 80]],
    "terrain": {"land": 3, "coasts": [{"at": [0, 0], "radius": 32}],
                "paint": [{"color": "#7CCB4E"}, {"color": "#EBCB8F", "bare": true, "at": [0, 0], "radius": 16}]},
    "pier": {"at": [0, 31]},
    "places": {"FishBuyer": {"at": [0, 0]}},
    "questGivers": {"NPC_1": {"at": [6, 6]}},
    "stations": [{"boat": "Jetski", "at": [-8, 8]}],
    "shoreSpots": {"count": 15, "at": [0, 0], "radius": 40},
    "startPoints": {"count": 15, "at": [0, 0], "radius": 16},
    "petPoints": {"count": 3, "at": [0, 0], "radius": 10},
    "props": [{"kind": "Watchtower", "at": [0, -12], "yaw": 0}]})";

// The problems of the islet once `from` has been replaced by `to`.
std::vector<std::string> ProblemsWith(const SceneryCatalog& catalog, std::string_view from, std::string_view to)
{
    std::string text(islet);
    // Only the first match is replaced, so a fragment must be unique or come first. One that is
    // not found makes replace throw std::out_of_range.
    text.replace(text.find(from), from.size(), to);
    ContentReport report;
    report.Guard([&] {
        CheckIsland(BakeIsland(ReadIslandLayout(JsonNode::Parse(text, "islet.json"), MapType::HomePort, catalog)),
                    report);
    });
    return report.Problems();
}

TEST(IslandLayout, ABrokenPlacementIsNamedByFileAndEntry)
{
    const SceneryCatalog catalog;
    // The islet must have no problems as it stands, or those found below could not be put down to
    // the replacement.
    EXPECT_THAT(ProblemsWith(catalog, "", ""), testing::IsEmpty());

    // [50, 6] lies outside the coast of radius 32. The fence's row returns to its start and so
    // closes a square around [6, 6], which cuts the quest giver off although the place itself is
    // on land. The pier stands at the shore, and turning it by 180 makes it face inland.
    const struct {
        std::string_view from, to, problem;
    } cases[] = {
        {"Watchtower", "Wachtower", "islet.json: props[0].kind: \"Wachtower\" is not in"},
        {"Jetski", "Jetskii", "islet.json: stations[0].boat: unknown name"},
        {"NPC_1", "NPC_99", "islet.json: questGivers.NPC_99: is not a QuestNpc"},
        {"FishBuyer", "FishByer", "islet.json: places.FishBuyer: is missing"},
        {"\"count\": 3,", "\"count\": 300,", "islet.json: petPoints: has too little path"},
        {"[6, 6]", "[50, 6]", "islet.json: questGivers.NPC_1: [50, 6] cannot be reached"},
        {"\"props\": [", R"("props": [{"kind": "Fence", "every": 3, "row": [[3, 3], [3, 9], [9, 9], [9, 3], [3, 3]]},)",
         "islet.json: questGivers.NPC_1: [6, 6] cannot be reached"},
        {"[0, 31]", "[0, 31], \"yaw\": 180", "islet.json: pier: a cast from here does not land on water"},
        {"\"yaw\": 0", "\"yaw\": 90", "should face along the world's z"},
    };
    for (const auto& [from, to, problem] : cases)
        EXPECT_THAT(ProblemsWith(catalog, from, to), testing::Contains(testing::HasSubstr(std::string(problem)))) << to;
}

// The camera passes through what it may come between the player and, and that alone dissolves as it comes near.
TEST(IslandLayout, APierDissolvesByItsPilesAndATreeWhole)
{
    const SceneryCatalog catalog;
    // These refer into the catalogue, which therefore has to outlive them.
    const SceneryKind &pier = catalog.Kinds().at("PierHead"), &oak = catalog.Kinds().at("Oak");
    // The four corner piles and the ring, and nothing on the deck between them.
    int sheer = 0, solid = 0;
    for (const Vertex& vertex : pier.details[0].vertices) {
        (vertex.color.a < 1 ? sheer : solid)++;
        // An alpha below 1 marks a vertex as sheer, and on the pier these must be more than 5 from
        // the middle line.
        if (vertex.color.a < 1)
            EXPECT_GT(std::abs(vertex.position.x), 5) << vertex.position.x << ", " << vertex.position.z;
    }
    EXPECT_GT(sheer, 0);
    EXPECT_GT(solid, sheer);
    EXPECT_GT(std::abs(pier.sheerBounds.min.x), 5);
    // The sheer bounds equal those of the oak's whole mesh, so the entire tree dissolves. A fence
    // has no sheer part, which leaves its bounds empty.
    EXPECT_THAT(oak.sheerBounds.min, IsNear(oak.details[0].ComputeBounds().min));
    EXPECT_THAT(oak.sheerBounds.max, IsNear(oak.details[0].ComputeBounds().max));
    EXPECT_TRUE(catalog.Kinds().at("Fence").sheerBounds.IsEmpty());
}

} // namespace
} // namespace Reelmoor
