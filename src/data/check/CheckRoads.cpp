/*
 * Looks for gear, fish, accessories and house steps that a player could not reach, and reports
 * them. Prizes must run first: it walks the daily gifts, the wheel and both crates, reports rows
 * that grant nothing, and stores each granted item in a set under the BuyType it comes by. Gear
 * then accepts an item that is sold, given from the start or found in that set. Fish, Accessories
 * and House do not use the set, so their place in the order is free.
 */
#include "data/GameData.h"
#include "data/check/TableChecks.h"

#include <algorithm>
#include <set>

namespace Reelmoor {

namespace {

// Added to the luck of the best rod, this gives the highest luckRequired that still counts as
// within reach.
constexpr float bestCastLuck = 10;
constexpr std::string_view noRoad = "has no road to it";

// The value of the item that a prize grants, if it grants one.
std::optional<int> ItemOf(const PrizeRow& prize)
{
    // BoatType::Default and PetType::Default stand for no item, so Prizes reports a row that
    // grants one of them. Rods and outfits have no such value here.
    switch (prize.GiftType) {
    case GiftType::FishingRod: return int(prize.FishingRodType);
    case GiftType::CharacterType: return int(prize.CharacterType);
    case GiftType::Ship: return prize.BoatType == BoatType::Default ? std::nullopt : std::optional(int(prize.BoatType));
    case GiftType::Pet: return prize.PetType == PetType::Default ? std::nullopt : std::optional(int(prize.PetType));
    default: return std::nullopt;
    }
}

// A price counts only in the currency that BuyType names: BuyType::Gold with gold 0 and gems 50 is
// not sold.
bool IsSold(BuyType how, int gold, int gems, int ads)
{
    return (how == BuyType::Gold && gold > 0) || (how == BuyType::Diamond && gems > 0) ||
           (how == BuyType::Video && ads > 0);
}

bool IsSold(const GearOffer& gear)
{
    return gear.ShowInShop && IsSold(gear.BuyType, gear.Gold, gear.Diamon, gear.CountVid);
}

class RoadCheck {
public:
    RoadCheck(const GameData& data, ContentReport& report) : data(data), report(report) {}

    // Comes before Gear, which counts a prize as a road.
    void Prizes()
    {
        Prizes("daily_gifts", data.dailyData.rawGiftDailys, BuyType::Daily);
        Prizes("wheel", data.RawLuckySpinData.rawLuckySpinDatas, BuyType::Spin);
        // Both crates are filed under Treasure, so an item found in either one has its road.
        Prizes("cosmic_crate", data.crateDataManager.cosmicData.rawCosmicCrates, BuyType::Treasure);
        Prizes("luxury_crate", data.crateDataManager.luxuryData.rawLuxuryCrates, BuyType::Treasure);
    }

    void Gear()
    {
        Items("rods", data.rawFishingRodInfo.rawFishingRodInfos, GiftType::FishingRod, [&](const auto& rod) {
            return IsSold(rod) || rod.FishingRodType == FishingRodType::Rod_Normal ||
                   rod.FishingRodType == data.gameConfig.giftRod;
        });
        Items("boats", data.rawBoatInfo.rawBoatInfos, GiftType::Ship, [](const auto& boat) {
            return IsSold(boat) || boat.BoatType == BoatType::Default || boat.BoatType == BoatType::Raft;
        });
        Items("outfits", data.rawCharacterTypeData.rawCharacterTypes, GiftType::CharacterType, [](const auto& outfit) {
            // Price is passed as the number of ads, so BuyType::Video is the only way for an
            // outfit to count as sold.
            return IsSold(outfit.BuyType, 0, 0, outfit.Price) || outfit.CharacterType == CharacterType::Default ||
                   outfit.CharacterType == CharacterType::GirlDefault;
        });
        Items("pets", data.RawPetData.rawPetDatas, GiftType::Pet, [](const auto& pet) {
            return IsSold(pet.BuyType, pet.Dolla, pet.Gem, pet.CountVid) || pet.BuyType == BuyType::Free;
        });
    }

    void Fish()
    {
        float bestRodLuck = 0;
        for (const RawFishingRodInfo& rod : data.rawFishingRodInfo.rawFishingRodInfos)
            bestRodLuck = std::max(bestRodLuck, rod.luck);

        // Islands where some fish bites at luck 0. A fish that can never bite is reported first
        // and does not open its island.
        std::set<MapType> openToAll;
        std::size_t row = 0;
        for (const RawFishInfo& fish : data.rawFishInfo.rawFishInfos) {
            // With a best rod luck of 25, a fish that requires 35 is still within reach and one
            // that requires 36 is not.
            if (fish.AppearRate <= 0 || fish.MapType == MapType::None || fish.luckRequired > bestRodLuck + bestCastLuck)
                report.Add(RowName("fish", row), fmt::format("{}: it never bites", noRoad));
            else if (fish.luckRequired <= 0)
                openToAll.insert(fish.MapType);
            ++row;
        }
        for (const MapType island : allIslands)
            if (!openToAll.contains(island))
                report.Add("tables/fish.json: rows", fmt::format("{} has no fish that bites without luck", island));
    }

    void Accessories()
    {
        for (const auto& [type, items] : data.ShopData.shopdata) {
            for (const ShopUnitData& item : items) {
                // The item is a reference into the vector, so its address less data() is its
                // index. Below, Price 100 with GemPrice 5 is reported, as is 0 with 0, while 100
                // with 0 passes. ID 0 is exempt from the price test.
                const auto where = fmt::format("tables/accessories.json: {}[{}]", type, &item - items.data());
                // With both prices the wardrobe shows neither button.
                if (item.ID != 0 && !item.IsAds && (item.Price > 0) == (item.GemPrice > 0))
                    report.Add(where, fmt::format("{}: it needs one of Price, GemPrice and IsAds", noRoad));
                if (item.IsPremiumItem && (item.AssociatedPremiumID < 1 ||
                                           !data.ShopData.Find(AccessoryType::Premium, item.AssociatedPremiumID)))
                    report.Add(where, fmt::format("belongs to premium set {}, which does not exist",
                                                  item.AssociatedPremiumID));
            }
        }
    }

    // A room is built step by step, so a gap in the ids cuts off the rest.
    void House()
    {
        std::map<HouseRoom, int> lastStep;
        std::size_t row = 0;
        for (const RawRoomInfo& piece : data.rawRoomInfo.rawRoomInfos) {
            // A room not met before starts at 0, so its first row must have id 1.
            int& last = lastStep[piece.HouseRoom];
            // Ids 1, 2, 4 give one line, that step 3 is lacking: last then moves on to 4, and a 5
            // fits again. An id that repeats an earlier step passes, and max keeps it from pulling
            // last back.
            if (piece.id < 1 || piece.id > last + 1)
                report.Add(RowName("rooms", row),
                           fmt::format("{}: {} has no step {}", noRoad, piece.HouseRoom, last + 1));
            last = std::max(last, piece.id);
            ++row;
        }
    }

private:
    template <class Row>
    void Prizes(std::string_view table, const std::vector<Row>& rows, BuyType road)
    {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const Row& prize = rows[row];
            const bool isMoney =
                (prize.GiftType == GiftType::Gold || prize.GiftType == GiftType::Diamond) && prize.ValueGift > 0;
            // The item is stored even if its odds fail below, so a bad percentGet does not also
            // make the item look out of reach.
            if (const auto item = ItemOf(prize))
                prizes.emplace(road, prize.GiftType, *item);
            else if (!isMoney || road == BuyType::Treasure) // a crate only ever yields items
                report.Add(RowName(table, row), "grants nothing");
            // Compiled only for row types that have a percentGet.
            if constexpr (requires { prize.percentGet; })
                if (prize.percentGet <= 0)
                    report.Add(RowName(table, row), "needs its odds in percentGet");
        }
    }

    // The row number serves as the item's enum value, which relies on the row order that CheckRows
    // tests. A pet in row 3 with BuyType::Spin needs {Spin, Pet, 3} in prizes; finding it among
    // the daily gifts does not count.
    template <class Row, class Predicate>
    void Items(std::string_view table, const std::vector<Row>& rows, GiftType kind, Predicate isSoldOrGiven)
    {
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (!isSoldOrGiven(rows[row]) && !prizes.contains({rows[row].BuyType, kind, int(row)}))
                report.Add(RowName(table, row), fmt::format("{} by {}", noRoad, rows[row].BuyType));
    }

    const GameData& data;
    ContentReport& report;
    std::set<std::tuple<BuyType, GiftType, int>> prizes;
};

} // namespace

void CheckRoads(const GameData& data, ContentReport& report)
{
    RoadCheck check(data, report);
    check.Prizes();
    check.Gear();
    check.Fish();
    check.Accessories();
    check.House();
}

} // namespace Reelmoor
