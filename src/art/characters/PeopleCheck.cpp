/*
 * Builds the mesh of each costume and shop accessory that the data tables name, and reports those
 * that fail or have too many triangles. CheckPeople loads the state machines and the wardrobe
 * first, then goes through the cast, then through the items on sale. Each mesh is built under a
 * guard of its own, so that one broken model does not keep the rest from being checked.
 */
#include "art/characters/PeopleCheck.h"

#include "art/characters/PersonMesh.h"
#include "art/characters/Wardrobe.h"
#include "data/GameData.h"
#include "data/check/ContentReport.h"
#include "engine/animation/AnimationGraph.h"

#include <algorithm>
#include <set>

namespace Reelmoor {
namespace {

// Fifteen bots share the frame with an island.
constexpr std::size_t MostTriangles = 1800;

// Measures the near form with all its slots, not the distant one. Exactly 1800 triangles still
// pass.
void CheckLook(const Look& look, std::string_view name, ContentReport& report)
{
    report.Guard([&] {
        if (const std::size_t triangles = BuildPersonMesh(look).TriangleCount(); triangles > MostTriangles)
            report.Add(fmt::format("models/people/wardrobe: {}", name),
                       fmt::format("has {} triangles, more than {}", triangles, MostTriangles));
    });
}

// A set, so that a costume shared by several quests is built and reported once.
std::set<Look> CastOf(const GameData& data)
{
    std::set<Look> cast;
    for (const CharacterType outfit : EnumValues<CharacterType>)
        cast.insert(Look::Of(outfit));
    for (const TraderRole trader : EnumValues<TraderRole>)
        cast.insert(Look::Of(trader));
    for (const auto& quest : data.rawChainQuestData.rawChainQuests)
        cast.insert(Look::Of(quest.QuestNpc));
    for (const auto& quest : data.rawSideChainQuestData.rawSideChainQuests)
        cast.insert(Look::Of(quest.QuestNpc));
    return cast;
}

void CheckAccessories(const GameData& data, ContentReport& report)
{
    for (const auto& [type, items] : data.ShopData.shopdata)
        for (const ShopUnitData& item : items) {
            const std::string name = fmt::format("{} {}", type, item.ID);
            // The binary search relies on AccessoryIds being in ascending order. That list starts
            // with 0, so an item with ID 0 passes and is measured as the plain default costume.
            if (std::ranges::binary_search(Wardrobe::Current().AccessoryIds(type), item.ID))
                CheckLook(Look().With(type, item.ID), name, report);
            else
                report.Add("models/people/wardrobe/accessories.json", name + " is on sale but has no model");
        }
}

} // namespace

void CheckPeople(const GameData& data, ContentReport& report)
{
    for (const std::string_view graph : {"person/player", "person/bot"})
        report.Guard([graph] { AnimationGraph::Load(graph); });
    report.Guard([&] {
        // A fault in either would otherwise be reported once for every person.
        AnimationGraph::Load("person/npc");
        Wardrobe::Current();

        for (const Look& look : CastOf(data))
            CheckLook(look, look.costume, report);
        CheckAccessories(data, report);
    });
}

} // namespace Reelmoor
