/*
 * Damages a private copy of the game's tables and checks that loading and the cross-table checks
 * name the file and row at fault. The fixture copies the tables, points the asset root at the
 * copy, and can edit or restore it. Loading without a report throws at a fault, so that test
 * repairs the copy after each case. Loading with a report collects problems, so the last test
 * applies its whole list before a single run.
 */
#include "data/check/TableChecks.h"

#include "data/GameData.h"
#include "engine/storage/Assets.h"
#include "support/EngineTest.h"

#include <fstream>

namespace Reelmoor {

namespace {

using testing::Contains;
using testing::HasSubstr;

// Works on a copy of the real tables.
class TableChecksTest : public EngineTest {
protected:
    struct Damage {
        std::string table, from, to;
        std::string reported;
    };

    // The root is switched last: the link to the icons, like the path in shipped, has to be
    // resolved while the root still points at the real assets. Pictures are linked rather than
    // copied because no case edits them.
    TableChecksTest()
    {
        Mend();
        std::filesystem::create_directory_symlink(Assets::Path("icons"), copy.Path() / "icons");
        Assets::SetRoot(copy.Path());
    }

    // The root is static and outlives the fixture, so without this later tests would still look
    // into the copy.
    ~TableChecksTest() override { Assets::SetRoot({}); }

    void Apply(const Damage& damage)
    {
        const auto file = copy.Path() / "tables" / (damage.table + ".json");
        // The text is read in full before the file is opened for writing, which empties it.
        std::string text = ReadFile(file);
        const auto at = text.find(damage.from);
        // Stops a case whose search text has vanished from the tables; it would otherwise damage
        // nothing. Only the first match is replaced, so the text must be chosen to hit the
        // intended row first.
        ASSERT_NE(at, std::string::npos) << damage.from;
        std::ofstream(file) << text.replace(at, damage.from.size(), damage.to);
    }

    void Mend()
    {
        // The copy below refuses to overwrite existing files, so the folder has to go first.
        std::filesystem::remove_all(copy.Path() / "tables");
        std::filesystem::copy(shipped, copy.Path() / "tables");
    }

    static std::vector<std::string> Problems()
    {
        ContentReport report;
        // Handing in the report makes faults pile up instead of throwing, and the three checks add
        // to the same list.
        const GameData data = GameData::Load(report);
        CheckQuests(data, report);
        CheckRoads(data, report);
        CheckIcons(data, report);
        return report.Problems();
    }

    const std::filesystem::path shipped = Assets::Path("tables");
    TempFolder copy;
};

TEST_F(TableChecksTest, TheShippedTablesAreSound)
{
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(TableChecksTest, ABrokenTableStopsTheStartWithItsFileAndRow)
{
    // Putting // in place of the start of a row comments out that line, so the row drops out of
    // the table. Expected texts may be just the beginning of a message, since they are matched as
    // substrings.
    const Damage cases[]{
        {"fish", R"("Octopus")", R"("Octopod")", R"(tables/fish.json: rows[3].FishType: unknown name "Octopod")"},
        {"rods", R"({"id": 2,)", "//", "tables/rods.json: rows[2]: the row of Gold is missing"},
        {"boats", R"("BoatSpeed": 16)", R"("BoatSpeed": "fast")", "tables/boats.json: rows[1].BoatSpeed"},
        {"pets", R"("Power")", R"("Powre")", "tables/pets.json: rows[0]"},
        {"levels", R"("level": 7,)", R"("level": 8,)", "tables/levels.json: rows[6]"},
        {"daily_gifts", R"({"Slot": 9,)", "//", "tables/daily_gifts.json: rows[8]"},
        {"wheel", R"("Slot": 8)", R"("Slot": 9)", "tables/wheel.json: rows[21]"},
        {"flags", R"("ae")", R"("zz")", "tables/flags.json: rows[1]"},
        {"game", R"("Epic": "#C77DFF", )", "", "tables/game.json: fishRarityColors: Epic is missing"},
        {"chests", "]", "", "tables/chests.json"},
    };
    for (const Damage& damage : cases) {
        Apply(damage);
        EXPECT_THAT([] { GameData::Load(); }, testing::ThrowsMessage<ContentError>(HasSubstr(damage.reported)));
        Mend();
    }
}

TEST_F(TableChecksTest, OneRunReportsEveryFault)
{
    // The table reported is often not the one damaged: a changed prize in cosmic_crate leaves a
    // boat without a source, and a fish that no longer appears breaks the chain quest asking for
    // it. Several cases edit the same file, each on top of the edits before it, so a replacement
    // must not destroy the text a later case searches for.
    const Damage cases[]{
        {"outfits", R"("rare")", R"("rear")", "outfits.json: rows[5].SkinRarity: unknown name"},
        {"outfits", R"("epic")", R"("epoch")", "outfits.json: rows[6].SkinRarity: unknown name"},
        {"rods", R"("ShowInShop": true)", R"("ShowInShop": false)", "rods.json: rows[0]: has no road to it by Gold"},
        {"cosmic_crate", R"("Merrowind")", R"("Default")", "boats.json: rows[12]: has no road to it by Treasure"},
        {"luxury_crate", R"("Ship")", R"("Hat")", "luxury_crate.json: rows[0]: grants nothing"},
        {"fish", R"("AppearRate": 45)", R"("AppearRate": 0)", "chain_quests.json: rows[9]: asks for Octopus"},
        {"accessories", R"("Price": 150)", R"("Price": 150, "GemPrice": 5)", "Hair[1]: has no road to it"},
        {"accessories", R"("AssociatedPremiumID": 3)", R"("AssociatedPremiumID": 4)",
         "Hat[9]: belongs to premium set 4"},
        {"sprites", "icons/coins", "icons/loot", "sprites.json: giftSprites.Gold: there is no picture"},
        {"rooms", R"("id": 5)", R"("id": 6)", "rooms.json: rows[4]: has no road to it"},
        {"chain_quests", R"("CatchAnyFish")", R"("TalkToNpc")",
         "chain_quests.json: rows[1]: is without its Start lines"},
        {"chain_quests", R"("InkyCove")", R"("")", "chain_quests.json: rows[8]: needs a Destination"},
        {"side_quests", R"("ChainQuestUnlock": 4)", R"("ChainQuestUnlock": 99)", "rows[0]: waits for chain quest 99"},
        {"side_quests", R"("NPC_53")", R"("NPC_52")", "side_quests.json: rows[2]: is never offered"},
    };
    for (const Damage& damage : cases)
        Apply(damage);
    const auto problems = Problems();
    // Extra problems are allowed, because one damage can cause follow-on reports.
    for (const Damage& damage : cases)
        EXPECT_THAT(problems, Contains(HasSubstr(damage.reported)));
}

} // namespace

} // namespace Reelmoor
