/*
 * Plays the game with random input in rounds of thirty seconds, under one of several ad and
 * network conditions, and checks after each round that the player can be brought back to walking.
 * The parameter picks the profile, the conditions and the seed. The save and the services file are
 * prepared before the game boots; the fish rates and the list of panels need its loaded scene.
 * What was visible on the way collects in one set, which the summary at the end compares with the
 * panels.
 */
#include "playtest/Monkey.h"

#include "art/terrain/SeaLevel.h"
#include "core/ui/BaseUI.h"
#include "data/GameManager.h"
#include "engine/time/Time.h"
#include "stress/StressTest.h"

#include <fmt/ranges.h>

#include <fstream>
#include <numeric>
#include <set>

namespace Reelmoor {
namespace {

struct Weather {
    const char* name;
    const char* services;
    bool dropsNetwork = false;
};

// The case number modulo the size picks the entry, while its parity picks the profile. Five is
// odd, so case 0 is rich and case 5 is new under the same first entry, and twenty cases meet each
// pair twice. With six entries, each would always meet the same profile.
constexpr Weather weathers[] = {
    {"working services", "{}"},
    {"ads that fail to show", R"({"local": {"ads": {"failToDisplay": true}}})"},
    {"slow ads", R"({"local": {"ads": {"load": {"seconds": 20}, "adSeconds": 5}}})"},
    {"ads that never load", R"({"local": {"ads": {"load": {"outcome": "Fail"}}}})"},
    {"no network",
     R"({"local": {"reachable": false, "ads": {"start": {"outcome": "NeverAnswer"}},
                   "remote": {"fetch": {"outcome": "Fail"}}, "reviewPreparation": {"outcome": "Fail"}}})",
     true},
};

// Or their cinematic would be too rare to be interrupted.
void StockTheFarIslandsWithMythicFish()
{
    // The rates are multiplied in place, so a second call on the same tables would make them a
    // million times higher.
    for (auto& [island, waters] : GameManager::Instance()->fishConfig._fishMapData)
        for (auto& [id, fish] : waters.fishData)
            if (MapType(island) != MapType::HomePort && fish.rarity == FishRarity::Mythic)
                fish.AppearRate *= 1000;
}

class MonkeyTest : public StressTest {
protected:
    // A popup that was on its way may spoil a try.
    bool CanWalkAway()
    {
        constexpr int mostTries = 3;
        // Only a player who is not yet free gets another try. Once free, the height alone decides:
        // a player a unit or more below the swim level fails at once.
        for (int tries = 0; tries < mostTries; ++tries) {
            GetFree();
            if (PlayerIsFree())
                return ThePlayer().Object().Position().y > SwimLevel - 1;
        }
        return false;
    }

    void NoteWhereItIs()
    {
        for (const BaseUI* panel : panels)
            if (panel && panel->IsVisible())
                reached.emplace(panel->ClassName());
        reached.emplace(Controller().specialIslandObject->IsActive() ? "House"
                                                                     : EnumName(Controller().CurrentIsland()));
        if (ThePlayer().IsOnBoat())
            reached.emplace("Boat");
    }

    std::vector<Ref<BaseUI>> panels;
    std::set<std::string> reached;
};

TEST_P(MonkeyTest, LeavesThePlayerAbleToWalkAndFish)
{
    const bool isRich = GetParam() % 2 == 0;
    const Weather& weather = weathers[GetParam() % std::size(weathers)];
    const int rounds = IsFull() ? 20 : 1, roundsADay = 7;
    constexpr double roundSeconds = 30;

    const TempFolder folder;
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Boot passes its path on.
    std::ofstream(folder.Path() / "services.json") << weather.services;
    PrefValues save = isRich ? RichSave() : PrefValues{};
    if (isRich) {
        // Somewhere along the story, with the side quests that it has opened and luck enough for a mythic fish.
        const int questsDone = 42 - 2 * GetParam() % 42;
        // Case 0 has 42 quests done, case 2 has 42 - 4 = 38 and case 18 has 42 - 36 = 6. The ids
        // run from 1 to that number.
        std::vector<int> ids(questsDone);
        std::iota(ids.begin(), ids.end(), 1);
        save["LevelChainQuest"] = questsDone;
        save["CompletedChainQuests"] = fmt::to_string(fmt::join(ids, ","));
        save["luck"] = save["strength"] = 60.0;
    }
    Boot(save, {.servicesFile = folder.Path() / "services.json"}, GetParam() + 1);
    driver->RunUntil([] { return Scene::Current().LoadedIndex() == GameSceneIndex; }, 30);
    StockTheFarIslandsWithMythicFish();
    std::ranges::copy(Scene::Current().FindAll<BaseUI>(), std::back_inserter(panels));

    playtest::Monkey monkey(*driver);
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}, {} profile, {}", round, isRich ? "rich" : "new", weather.name));
        for (const double end = Time::RealNow() + roundSeconds; Time::RealNow() < end; NoteWhereItIs()) {
            // Nothing can be done behind the offline popup, so the network comes and goes.
            if (weather.dropsNetwork && driver->Chance().Int(0, 8) == 0)
                Play(driver->Chance().Int(0, 3) == 0 ? "network off" : "network on");
            monkey.Act();
        }
        monkey.Rest();
        // The network comes back before the check, or the offline popup could still hold the
        // player.
        Play("network on\n start");
        ASSERT_TRUE(CanWalkAway()) << testing::PrintToString(ThePlayer().Object().Position());
        // Twenty rounds catch a fish after each even one and move the clock after rounds 7 and 14.
        // The short form's single round does neither, so its catch is the one at the end.
        if (round % 2 == 0)
            CatchAFish();
        if (round % roundsADay == 0)
            Play("clock 86400");
    }

    // The popups that follow a catch take a moment to come.
    Play("teleport SpawnPoint\n wait 5");
    GetFree();
    Play("walk HomePortPier");
    CatchAFish();

    // A failed assertion in the rounds has already left the test, so this line is printed only for
    // a case that passed them all.
    Note("survived", std::to_string(GetParam()));
    for (const std::string& place : reached)
        Note("reached", place);
    for (const BaseUI* panel : panels)
        if (panel && !reached.contains(std::string(panel->ClassName())))
            Note("missed", panel->ClassName());
}

INSTANTIATE_TEST_SUITE_P(Stress, MonkeyTest, StressTest::Cases(20));

} // namespace
} // namespace Reelmoor
