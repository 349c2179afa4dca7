/*
 * Checks that the tables have the rows, the order and the numbers that lookups rely on. The public
 * methods of RowCheck divide the tables by subject and put them through a few private templates:
 * ByPosition and Numbered test order, Each tests the values in a row, and AtLeast, Some and
 * Complete test that enough is there. The methods share only the data, which they leave unchanged,
 * and the report, so their order affects just the order of the reported lines.
 */
#include "data/GameData.h"
#include "data/check/TableChecks.h"

#include <algorithm>

namespace Reelmoor {

namespace {

constexpr std::size_t daysInWeek = 7;
constexpr std::size_t leastAdBreakTiles = 4;

class RowCheck {
public:
    RowCheck(const GameData& data, ContentReport& report) : data(data), report(report) {}

    void Items()
    {
        // The count stops short of FishType::Default, which has no row. The tables below use the
        // full size of their enum, so there each value needs a row.
        ByPosition("fish", data.rawFishInfo.rawFishInfos, &RawFishInfo::FishType, std::size_t(FishType::Default));
        ByPosition("rods", data.rawFishingRodInfo.rawFishingRodInfos, &RawFishingRodInfo::FishingRodType);
        ByPosition("boats", data.rawBoatInfo.rawBoatInfos, &RawBoatInfo::BoatType);
        ByPosition("outfits", data.rawCharacterTypeData.rawCharacterTypes, &RawCharacterType::CharacterType);
        ByPosition("pets", data.RawPetData.rawPetDatas, &RawPetData::PetType);

        // A fish of fixed weight, with minWeight equal to maxWeight, passes.
        Each("fish", data.rawFishInfo.rawFishInfos, "needs a FishStrength, a price in Gold and a weight range",
             [](const auto& fish) {
                 return fish.FishStrength > 0 && fish.Gold > 0 && fish.minWeight > 0 &&
                        fish.minWeight <= fish.maxWeight;
             });
        Each("rods", data.rawFishingRodInfo.rawFishingRodInfos, "needs a FishingRodStrength",
             [](const auto& rod) { return rod.FishingRodStrength > 0; });
        // BoatType::Default is let off the speed test, though ByPosition still wants its row.
        Each("boats", data.rawBoatInfo.rawBoatInfos, "needs a BoatSpeed",
             [](const auto& boat) { return boat.BoatSpeed > 0 || boat.BoatType == BoatType::Default; });
    }

    void Accessories()
    {
        // The loop below cannot see a type that is absent from the map, so that is tested here.
        Complete("tables/accessories.json", data.ShopData.shopdata);
        // The character models find an accessory by its ID's position.
        for (const auto& [type, items] : data.ShopData.shopdata) {
            if (items.empty())
                report.Add(fmt::format("tables/accessories.json: {}", type), "has no rows");
            // This goes on after a fault: IDs 0, 1, 3, 4 give two lines, for rows 2 and 3.
            for (std::size_t row = 0; row < items.size(); ++row)
                if (items[row].ID != int(row))
                    report.Add(fmt::format("tables/accessories.json: {}[{}]", type, row),
                               fmt::format("should have ID {}", row));
        }
    }

    void Rewards()
    {
        const auto& gifts = data.dailyData.rawGiftDailys;
        Numbered("daily_gifts", gifts, &RawGiftDaily::Slot);
        // An empty table needs its own test, because 0 % 7 is 0. With 30 gifts the report names
        // rows[30], the first one lacking, while 28 or 35 pass.
        if (gifts.empty() || gifts.size() % daysInWeek != 0)
            report.Add(RowName("daily_gifts", gifts.size()), "is missing: the calendar takes whole weeks");

        const auto& wheel = data.RawLuckySpinData.rawLuckySpinDatas;
        // No row may lie off the wheel, and the loop below then wants a prize for each slot. Two
        // rows may share a slot.
        Each("wheel", wheel, "has a Slot that is not on the wheel",
             [](const auto& prize) { return prize.Slot >= 1 && prize.Slot <= wheelSlotCount; });
        for (int slot = 1; slot <= wheelSlotCount; ++slot)
            Some("wheel", wheel, &RawLuckySpinData::Slot, slot, "Slot");
        for (const ChestRarity rarity : EnumValues<ChestRarity>)
            Some("chests", data.rawChestInfo.rawChestInfos, &RawChestInfo::ChestRarity, rarity, "ChestRarity");

        AtLeast("cosmic_crate", data.crateDataManager.cosmicData.rawCosmicCrates, 1);
        AtLeast("luxury_crate", data.crateDataManager.luxuryData.rawLuxuryCrates, 1);
        AtLeast("ad_break", data.RawRewardInterData.rawRewardInterDatas, leastAdBreakTiles);
    }

    void Progress()
    {
        const auto& levels = data.RawPlayerData.rawLevelMonneys;
        // More rows than maxLevel are accepted, as long as the numbering runs on.
        AtLeast("levels", levels, maxLevel);
        Numbered("levels", levels, &RawLevelMonney::level);
        // Level 1 alone may have 0 exp.
        Each("levels", levels, "needs some exp", [](const auto& row) { return row.exp > 0 || row.level == 1; });

        // One row per room is enough here; the steps within a room are tested by RoadCheck::House.
        for (const HouseRoom room : EnumValues<HouseRoom>)
            Some("rooms", data.rawRoomInfo.rawRoomInfos, &RawRoomInfo::HouseRoom, room, "HouseRoom");
        AtLeast("chain_quests", data.rawChainQuestData.rawChainQuests, 1);
        AtLeast("side_quests", data.rawSideChainQuestData.rawSideChainQuests, 1);
        AtLeast("daily_missions", data.dailyQuestData.rawDailyQuests, 1);
        AtLeast("rival_names", data.rawNameAI.nameAiCollections, 1);
        AtLeast("flags", data.FlagDataCollection.rawFlagData.rawFlags, flagCount);
    }

    void Looks()
    {
        const GameConfig& config = data.gameConfig;
        Complete("tables/game.json: fishRarityColors", config.fishRarityColors);
        Complete("tables/game.json: FishingRodRarityColors", config.FishingRodRarityColors);
        Complete("tables/game.json: BoatRarityyColors", config.BoatRarityyColors);
        Complete("tables/game.json: SkinRarityyColors", config.SkinRarityyColors);
        Complete("tables/game.json: fishRarityOutline", config.fishRarityOutline);
        Complete("tables/game.json: fishAura", config.fishAura);

        const SpriteCollection& sprites = data.SpriteCollection;
        Complete("tables/sprites.json: outfitRarities", sprites.outfitRarities);
        Complete("tables/sprites.json: fishRarities", sprites.fishRarities);
        Complete("tables/sprites.json: boatRarities", sprites.boatRarities);
        Complete("tables/sprites.json: rodRarities", sprites.rodRarities);
        // The shorter key list limits the test to money. CheckChain refuses any other RewardType
        // for a chain quest.
        Complete("tables/sprites.json: rewardSprites", sprites.rewardSprites,
                 std::array{RewardType::Gold, RewardType::Diamond});
        Complete("tables/sprites.json: giftSprites", sprites.giftSprites,
                 std::array{GiftType::Gold, GiftType::Diamond});
    }

private:
    // A row out of place shifts all that follow it, so only the first is worth a line.
    template <class Row, class Item>
    void ByPosition(std::string_view table, const std::vector<Row>& rows, Item Row::* item,
                    std::size_t count = EnumValues<Item>.size())
    {
        // Relies on enum values that run 0, 1, 2 and so on. If the rows hold 0, 1, 3, it names row
        // 2 and returns. A table that ends early is caught by the size test, which must come
        // before rows[row] is read.
        for (std::size_t row = 0; row < count; ++row)
            if (row >= rows.size() || rows[row].*item != Item(row))
                return report.Add(RowName(table, row), fmt::format("the row of {} is missing here", Item(row)));
        // Reached only when the first count rows are right, so the surplus lies at the end.
        if (rows.size() > count)
            report.Add(RowName(table, count), "is one row too many");
    }

    // Numbers start at 1 and rows at 0, so rows[0] must be numbered 1. It stops at the first
    // fault, as ByPosition does.
    template <class Row>
    void Numbered(std::string_view table, const std::vector<Row>& rows, int Row::* number)
    {
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row].*number != int(row) + 1)
                return report.Add(RowName(table, row), fmt::format("the row numbered {} is missing here", row + 1));
    }

    template <class Row>
    void AtLeast(std::string_view table, const std::vector<Row>& rows, std::size_t count)
    {
        // The report points one past the last row, where the next one belongs.
        if (rows.size() < count)
            report.Add(RowName(table, rows.size()), fmt::format("is missing: the table needs {} or more", count));
    }

    // Rows are judged one by one, so a fault in one says nothing about the next and the loop goes
    // on.
    template <class Row, class Predicate>
    void Each(std::string_view table, const std::vector<Row>& rows, std::string_view problem, Predicate isSound)
    {
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (!isSound(rows[row]))
                report.Add(RowName(table, row), problem);
    }

    template <class Row, class Field, class Value>
    void Some(std::string_view table, const std::vector<Row>& rows, Field field, Value value,
              std::string_view fieldName)
    {
        // The field is a pointer to member that find applies to each row before comparing.
        if (std::ranges::find(rows, value, field) == rows.end())
            report.Add(RowName(table, rows.size()), fmt::format("is missing: no row has {} {}", fieldName, value));
    }

    // Without a third argument, count is the size of the enum and all its values are wanted. An
    // array passed as keys sets count itself, 2 for the money sprites in Looks. Keys in the map
    // beyond those wanted are not reported.
    template <class Key, class Value, std::size_t count = EnumValues<Key>.size()>
    void Complete(std::string_view where, const std::map<Key, Value>& map,
                  const std::array<Key, count>& keys = EnumValues<Key>)
    {
        for (const Key key : keys)
            if (!map.contains(key))
                report.Add(where, fmt::format("{} is missing", key));
    }

    const GameData& data;
    ContentReport& report;
};

} // namespace

void CheckRows(const GameData& data, ContentReport& report)
{
    RowCheck check(data, report);
    check.Items();
    check.Accessories();
    check.Rewards();
    check.Progress();
    check.Looks();
}

} // namespace Reelmoor
