/*
 * Turns the JSON tables into a GameData. The Load that takes a report hands one TableReader to the
 * loaders in turn; they fill the rows and derive configs, icons, dialogue lines and flag names
 * from them, and CheckRows then looks at the result. What fails inside a Guard lands in the report
 * and the load goes on, while the Load without a report throws the first problem. Row order
 * matters, because GameData::Row uses an item's enum value as the index.
 */
#include "data/GameData.h"

#include "data/check/TableChecks.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Record.h"

namespace Reelmoor {

namespace {

// A quest as its author writes it, with its lines inside.
struct Talk {
    std::vector<std::string> Start, Finish;
};
BOOST_DESCRIBE_STRUCT(Talk, (), (Start, Finish))

struct AuthoredChainQuest : RawChainQuest, Talk {};
BOOST_DESCRIBE_STRUCT(AuthoredChainQuest, (RawChainQuest, Talk), ())

struct AuthoredSideQuest : RawSideChainQuest, Talk {};
BOOST_DESCRIBE_STRUCT(AuthoredSideQuest, (RawSideChainQuest, Talk), ())

// Reads row by row, so that the report holds every broken one and the others keep their places.
class TableReader {
public:
    // Keeps a reference, so the report has to outlive the reader.
    explicit TableReader(ContentReport& report) : report(report) {}

    template <class Row>
    std::vector<Row> Rows(std::string_view table) const
    {
        std::vector<Row> rows;
        Rows(table, rows);
        return rows;
    }

    template <class Row>
    void Rows(std::string_view table, std::vector<Row>& rows) const
    {
        // Opening the table happens inside the Guard too, so a failure there is reported and
        // leaves rows as it was.
        report.Guard([&] { ReadEach(Open(table)["rows"], rows); });
    }

    template <class Record>
    void Whole(std::string_view table, Record& record) const
    {
        report.Guard([&] { ReadInto(Open(table), record); });
    }

    template <class Key, class Row>
    void Groups(std::string_view table, std::map<Key, std::vector<Row>>& groups) const
    {
        // The lists are first taken as raw nodes, so that a broken list under one key is reported
        // without losing the other keys.
        std::map<Key, JsonNode> lists;
        Whole(table, lists);
        for (const auto& [key, list] : lists)
            report.Guard([&] { ReadEach(list, groups[key]); });
    }

private:
    static JsonNode Open(std::string_view table) { return Assets::ReadJson(fmt::format("tables/{}.json", table)); }

    template <class Row>
    void ReadEach(const JsonNode& list, std::vector<Row>& rows) const
    {
        // The slot is added before the row is read into it. If row 3 fails, it stays as a default
        // or half-filled entry and row 4 is still found at index 4, which lookups by enum value
        // rely on.
        for (const JsonNode& row : list.Items())
            report.Guard([&] { ReadInto(row, rows.emplace_back()); });
    }

    ContentReport& report;
};

// Serves both kinds of quest: the inner braces hold the four values that the two line types share,
// and kind is the quest type that differs. Start lines come before Finish lines, each in the
// author's order.
template <class Line, class Quest, class Kind>
void AddLines(std::vector<Line>& lines, const Quest& quest, Kind kind)
{
    for (const std::string& text : quest.Start)
        lines.push_back({{quest.QuestId, quest.QuestNpc, OrderDialouge::Start, text}, kind});
    for (const std::string& text : quest.Finish)
        lines.push_back({{quest.QuestId, quest.QuestNpc, OrderDialouge::Finish, text}, kind});
}

void LoadItems(GameData& data, const TableReader& read)
{
    read.Rows("fish", data.rawFishInfo.rawFishInfos);
    read.Rows("rods", data.rawFishingRodInfo.rawFishingRodInfos);
    read.Rows("boats", data.rawBoatInfo.rawBoatInfos);
    read.Rows("outfits", data.rawCharacterTypeData.rawCharacterTypes);
    read.Rows("pets", data.RawPetData.rawPetDatas);
    // The configs are built from the rows, so they have to come after the reads above.
    data.fishConfig = FishConfig::From(data.rawFishInfo);
    data.fishingRodConfig = FishingRodConfig::From(data.rawFishingRodInfo);
    data.PetScaleData.rawPetDataData = data.RawPetData;

    read.Groups("accessories", data.ShopData.shopdata);
    // An icon given in the table wins; only items without one get the icon that follows from their
    // type and ID.
    for (auto& [type, items] : data.ShopData.shopdata)
        for (ShopUnitData& item : items)
            if (!item.Icon)
                item.Icon = IconOf(type, item.ID);

    read.Whole("sprites", data.SpriteCollection);
    data.SpriteCollection.AddItemIcons();
}

void LoadQuests(GameData& data, const TableReader& read)
{
    for (const auto& quest : read.Rows<AuthoredChainQuest>("chain_quests")) {
        // Copies only the RawChainQuest part. The Talk part is dropped here, so AddLines has to
        // take the lines from the authored quest.
        data.rawChainQuestData.rawChainQuests.push_back(quest);
        AddLines(data.rawNpcDialougeData.rawNpcDialougeDatas, quest, quest.ChainQuestType);
    }
    for (const auto& quest : read.Rows<AuthoredSideQuest>("side_quests")) {
        data.rawSideChainQuestData.rawSideChainQuests.push_back(quest);
        AddLines(data.rawNpcDialougeSideQuestData.rawNpcDialougeSideQuestDatas, quest, quest.SideQuestType);
    }
    read.Rows("daily_missions", data.dailyQuestData.rawDailyQuests);
}

void LoadRewards(GameData& data, const TableReader& read)
{
    read.Rows("daily_gifts", data.dailyData.rawGiftDailys);
    read.Rows("cosmic_crate", data.crateDataManager.cosmicData.rawCosmicCrates);
    read.Rows("luxury_crate", data.crateDataManager.luxuryData.rawLuxuryCrates);
    read.Rows("wheel", data.RawLuckySpinData.rawLuckySpinDatas);
    read.Rows("chests", data.rawChestInfo.rawChestInfos);
    read.Rows("ad_break", data.RawRewardInterData.rawRewardInterDatas);
}

void LoadGameConfig(GameData& data, const TableReader& read)
{
    GameConfig& config = data.gameConfig;
    read.Whole("game", config);
    // Runs after game.json has been read, so the boat table's speed replaces one given there for
    // the same boat. It needs the boat rows that LoadItems reads.
    for (const RawBoatInfo& boat : data.rawBoatInfo.rawBoatInfos)
        config.boatSpeedDict[boat.BoatType] = float(boat.BoatSpeed);
    for (auto* poses : {&config.fishAngleRotate, &config.fishDeltaPosition}) {
        // The pose under Default, or one made from 0 if the table has none, fills in for fish
        // without their own. try_emplace leaves existing entries alone. The pose is copied before
        // the map grows.
        const Vec3 usual = poses->try_emplace(FishType::Default, 0).first->second;
        for (const FishType fish : EnumValues<FishType>)
            poses->try_emplace(fish, usual);
    }
}

// English names by the name of the flag.
std::map<std::string, std::string> CountryNames()
{
    const auto file = Assets::Bundled("iso_3166-1.json");
    std::map<std::string, std::string> names;
    // Keyed by FlagOf's name, as LoadFlags looks it up, so both sides spell the key alike. The
    // common name is preferred, with the plain name as the fallback.
    for (const JsonNode& country : JsonNode::Parse(ReadFile(file), file.string())["3166-1"].Items())
        names[FlagOf(country["alpha_2"].AsString()).Name()] =
            country["common_name"].AsString(country["name"].AsString());
    return names;
}

void LoadFlags(FlagDataCollection& flags, const TableReader& read)
{
    const auto names = CountryNames();
    for (const JsonNode& row : read.Rows<JsonNode>("flags")) {
        const auto country = names.find(FlagOf(row.AsString()).Name());
        // A code without a country ends the loading of flags: the rows after it and GetData are
        // skipped, and the Guard around LoadFlags reports it.
        if (country == names.end())
            row.Fail("is no country's code");
        // The id is the number of flags so far, so the first row gets 0 and the next 1. Reordering
        // the table therefore changes which country an id means.
        const int id = int(flags.rawFlagData.rawFlags.size());
        flags.rawFlagData.rawFlags.push_back({id, FlagType(id), country->second, country->first});
    }
    flags.GetData();
}

} // namespace

GameData GameData::Load()
{
    ContentReport report;
    GameData data = Load(report);
    if (!report.IsClean())
        throw ContentError(report.Problems().front());
    return data;
}

GameData GameData::Load(ContentReport& report)
{
    const TableReader read(report);
    GameData data;
    LoadItems(data, read);
    LoadQuests(data, read);
    LoadRewards(data, read);
    // Has to follow LoadItems, whose boat rows it reads.
    LoadGameConfig(data, read);
    read.Rows("levels", data.RawPlayerData.rawLevelMonneys);
    read.Rows("rooms", data.rawRoomInfo.rawRoomInfos);
    for (std::string& name : read.Rows<std::string>("rival_names"))
        data.rawNameAI.nameAiCollections.push_back({std::move(name)});
    report.Guard([&] { LoadFlags(data.FlagDataCollection, read); });
    // Comes last, once the tables and what derives from them are filled.
    CheckRows(data, report);
    return data;
}

} // namespace Reelmoor
