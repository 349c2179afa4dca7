/*
 * Runs scripts against a small scene and checks what they print and what they report, then tests
 * the option parser on its own. Play feeds a script to a new Driver; what the script prints
 * gathers in output, from which NextPrinted takes one line of JSON at a time, so reads must follow
 * the order of the printing commands. Failures come back as Play's result. The scene and output
 * outlast a single Play, so a later script goes on from where the earlier one stopped.
 */
#include "engine/base/Failure.h"
#include "engine/render/Bitmap.h"
#include "engine/tween/Tweens.h"
#include "playtest/Driver.h"
#include "playtest/Names.h"
#include "playtest/Options.h"
#include "playtest/Runner.h"
#include "support/EngineTest.h"
#include "support/Islet.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Reelmoor::playtest {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class PlaytestTest : public EngineTest {
protected:
    PlaytestTest() { Load(); }

    static void Load()
    {
        Scene::Current().Register(0, BuildIslet);
        Scene::Current().LoadNow(0);
    }

    // What it wrote to standard error: empty when every line held.
    std::string Play(const std::string& text)
    {
        std::istringstream script(text);
        std::ostringstream errors;
        Driver driver(*runtime, 1, output);
        const bool held = RunScript(driver, script, "test", errors);
        // Ties both signals together: a script that fails silently, or complains although it held,
        // fails here whatever the caller expects.
        EXPECT_EQ(held, errors.view().empty());
        return errors.str();
    }

    nlohmann::json NextPrinted()
    {
        std::string line;
        std::getline(output, line);
        // The parser throws on an empty line, so asking for more than was printed ends the test.
        return nlohmann::json::parse(line);
    }

    std::stringstream output;
};

TEST_F(PlaytestTest, AFingerScrollsToWhatItTapsAndTheScreenIsReported)
{
    ASSERT_EQ(Play(R"(
        tap Picker/ScrollView/crown   # the last row
        expect text "A crown!"
        expect pref picked crown
        expect hidden rod
        drag List 0 600
        expect visible rod
        press Picker/Close
        release
        expect hidden Picker
        texts
        controls
        prefs
        objects Stroller)"),
              "");
    // The reads from here on match texts, controls, prefs and objects, in that order.
    EXPECT_EQ(NextPrinted(), nlohmann::json::array({"Pick"}));
    const auto open = NextPrinted().back();
    EXPECT_EQ(open["name"], "Open");
    EXPECT_THAT(open["rect"].get<std::vector<int>>(), testing::ElementsAre(1000, 120, 200, 100));
    EXPECT_EQ(NextPrinted()["picked"], "crown");
    const auto strollers = NextPrinted();
    EXPECT_EQ(strollers.size(), 8);
    EXPECT_EQ(strollers[0]["name"], "Stroller1");
}

TEST_F(PlaytestTest, ALineThatDoesNotHoldIsNamedWithWhatWasOnScreen)
{
    for (const auto& [line, reason] : std::initializer_list<std::pair<std::string, std::string>>{
             {"tap Open", "covered by Canvas/Picker"},
             {"tap Picker/Open", "does not exist"},
             {"expect text crowns", "no visible text"},
             {"expect hidden Picker", "still visible"},
             {"expect pref picked rod", "picked is not set"},
             {"walk Summit", "stuck"},
             {"wait soon", "not a number"},
             {"wait 1 2", "too many"},
             {"dance", "no command"},
         })
        EXPECT_THAT(Play("# first\n" + line + "\ntexts"),
                    AllOf(HasSubstr("line 2: " + line), HasSubstr(reason), HasSubstr("Pick one")));
    EXPECT_EQ(output.str(), "") << "it went on after a failure";

    // The callback throws half a second into the one-second wait, so the error arises in the game
    // and not in the script line.
    tween::Delay(this, 0.5f, [] { throw std::runtime_error("snapped"); });
    EXPECT_THAT(Play("wait 1"), HasSubstr("snapped"));
    ExpectFailures(1);
}

TEST_F(PlaytestTest, ANameMeansAnActiveMatchThenTheNearest)
{
    ASSERT_EQ(Play("teleport Stroller8"), "");
    EXPECT_EQ(Named("Stroller").Name(), "Stroller8");
    // With the eighth switched off, the plain name moves on to the next nearest, while a path
    // through the inactive object still resolves.
    Named("Stroller8").SetActive(false);
    EXPECT_EQ(Named("Stroller").Name(), "Stroller7");
    EXPECT_EQ(Named("Stroller8/Person").Name(), "Model");
}

TEST_F(PlaytestTest, TheRunnerWalksRoundTheCragOutToSeaAndBack)
{
    for (const std::string place : {"FarSide", "Buoy", "Beach"}) {
        ASSERT_EQ(Play("walk " + place), "");
        EXPECT_THAT(FindPlayer()->Position(), IsNear(Named(place).Position(), 0.7f));
    }
}

TEST_F(PlaytestTest, TheSameSeedGivesTheSameGameDrawnOrNot)
{
    // The leading newline lets the report be appended to either script. Each report prints three
    // lines.
    const std::string report = "\nobjects Boy\nobjects Stroller\nprefs";
    ASSERT_EQ(Play("monkey 20\nwait 0.05" + report), "");
    // Braces evaluate their elements from left to right, so the three reads keep the printed
    // order.
    const std::vector undrawn{NextPrinted(), NextPrinted(), NextPrinted()};
    EXPECT_TRUE(undrawn[2].contains("picked"));

    // A new runtime starts without the scene, which is why Load has to follow.
    runtime.emplace();
    Load();
    const TempFolder folder;
    const std::string picture = folder.Path() / "islet.png";
    ASSERT_EQ(Play("monkey 20\nbench 3\nshot " + picture + report), "");
    // The second run prints one line ahead of its report; it must be taken off first.
    EXPECT_GT(NextPrinted()["triangles"], 9000);
    EXPECT_EQ((std::vector{NextPrinted(), NextPrinted(), NextPrinted()}), undrawn);
    EXPECT_EQ(Bitmap::Load(picture).Width(), 1280);
}

TEST(PlaytestOptions, AreReadAndBadOnesRefused)
{
    using Words = std::vector<std::string>;
    const Options options =
        ParseOptions(Words{"--seed", "7", "--size", "800x600", "--now", "1970-01-02T00:00:00", "-"});
    EXPECT_EQ(options.seed, 7);
    EXPECT_EQ(options.size, glm::ivec2(800, 600));
    // Midnight on 2 January 1970 is one day after the epoch, so the time is read as UTC.
    EXPECT_EQ(options.now, UtcTime(std::chrono::days(1)));
    EXPECT_EQ(options.script, "-");
    for (const Words& words : {Words{},
                               {"a", "b"},
                               {"a", "--seed"},
                               {"--size", "0x9", "a"},
                               {"--now", "noon", "a"},
                               {"--fast", "a"},
                               {"--check-content", "a"}})
        EXPECT_THROW(ParseOptions(words), std::invalid_argument);
}

} // namespace
} // namespace Reelmoor::playtest
