/*
 * Checks the computer-played anglers, from the points they are dealt to the long run of their
 * fishing and selling cycle. The shorter tests start a game, let the spawner bring bots, and look
 * into Controller().botDicts, each bot's action and the shared point manager. BotWatch follows a
 * single bot across many frames for the twenty-minute test. The last test repeats island switches
 * and compares what is left in the scene, the tweens and the event table. Times are measured with
 * the game's clock, so they hold only while the driver advances the frames.
 */
#include "art/characters/Person.h"
#include "art/terrain/SeaLevel.h"
#include "core/events/EventManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "gameplay/bots/BotAction.h"
#include "gameplay/bots/BotController.h"
#include "gameplay/bots/BotPlaces.h"
#include "gameplay/bots/FSMBotBehaviourController.h"
#include "gameplay/fishing/Fish.h"
#include "gameplay/fishing/FishingRod.h"
#include "support/GameTest.h"

#include <set>

namespace Reelmoor {
namespace {

class BotTest : public GameTest {
protected:
    void Visit(MapType island, int seconds) { Play(fmt::format("teleport {}Pier\nwait {}", island, seconds)); }

    // Gives the first bot found in the state, or null, which lets RunUntil use it directly as a
    // condition.
    static BotController* FindBot(BotState state)
    {
        for (const auto& [id, bot] : Controller().botDicts)
            if (bot->_botAction->_botState == state)
                return bot;
        return nullptr;
    }
};

TEST_F(BotTest, SpotsAndStartPointsAreDealtOnceEachAndThenHandedBack)
{
    // Half a second is too short for a bot to arrive, so the test has all the points to itself.
    Play("start\nwait 0.5");
    FishingPointManager& spots = *Controller().fishingPointManager;
    std::set<int> reserved;
    // As many draws as there are points, and insert reports false on a repeat, so the loop proves
    // that each is dealt once and leaves them all reserved.
    for (std::size_t i = 0; i < spots._fishingPoints.size(); ++i)
        EXPECT_TRUE(reserved.insert(spots.SetRandomFishingPoint().second).second);
    spots.RemoveFishingPointByIndex(3);
    // Point 3 is the one free place left, so even a random draw has to return it.
    EXPECT_EQ(spots.SetRandomFishingPoint().second, 3);
    // With nothing free, a further draw starts the deal over: the old reservations go and this one
    // alone remains.
    spots.SetRandomFishingPoint();
    EXPECT_EQ(spots._usedIndices.size(), 1u);

    BotStartPoint& starts = *Controller()._botStartPoint;
    std::map<std::pair<float, float>, int> draws;
    starts.ResetAvailablePoints();
    for (std::size_t i = 0; i < 2 * starts._botPoints.size(); ++i) {
        const Vec3 point = starts.SetRandomStartPoint();
        // Points are told apart by x and z. Two rounds of draws must give each a count of exactly
        // 2; a refill before the round was over could give one point 3 and another 1.
        ++draws[{point.x, point.z}];
    }
    EXPECT_THAT(draws, testing::Each(testing::Pair(testing::_, 2)));
}

TEST_F(BotTest, ABotMakesItsCountOfCastsAndKeepsItsSpotUntilItSells)
{
    Play("start");
    ASSERT_TRUE(driver->RunUntil([] { return FindBot(BotState::Fishing); }, 45));
    // No frame runs between the two searches, so this finds the bot that ended the wait above.
    BotController& bot = *FindBot(BotState::Fishing);
    BotAction& action = *bot._botAction;
    action._fishingEndTime = 4;
    action._fishingCountMaximum = 3;

    const double start = Time::Now();
    ASSERT_TRUE(driver->RunUntil([&] { return action.ToMoveShop(); }, 20));
    // Three casts of 4.9 s make 14.7 s: the 4 s set above and 0.9 s more around each one.
    EXPECT_NEAR(Time::Now() - start, 3 * 4.9, 0.25);
    EXPECT_EQ(action._fishingCount, 3);
    EXPECT_FALSE(bot.fishingRod->_bait->Object().IsActive());

    // A reference, so the checks below see the manager's set as it changes.
    const auto& reserved = Controller().fishingPointManager->_usedIndices;
    ASSERT_TRUE(driver->RunUntil([&] { return action.ToSellFish(); }, 45));
    EXPECT_THAT(reserved, testing::Contains(bot._fishingPointIndex));
    // The place is still reserved when the bot becomes ready to sell and is given up in the frame
    // after it, so this single frame separates the two checks.
    driver->RunFrames(1);
    EXPECT_THAT(reserved, testing::Not(testing::Contains(bot._fishingPointIndex)));
}

// A bot's machine takes a step only when the bot's state changes, so it must be in that state by the next tick.
TEST_F(BotTest, EachBotsMachineIsInItsBotsStateByTheNextFrame)
{
    Play("start");
    std::map<int, int> lagging; // frames in a row that a bot's machine has been elsewhere
    std::set<BotState> seen;
    for (const double start = Time::Now(); Time::Now() - start < 40 && !HasFailure();) {
        driver->RunFrames(1);
        for (const auto& [id, bot] : Controller().botDicts) {
            const BehaviourController& machine = *bot->FSMBotBehaviourController;
            const BotState state = bot->_botAction->_botState;
            // A stopped machine has no state to compare and counts as following.
            const bool follows = machine.IsStopped() || machine.StateName() == EnumName(state);
            lagging[id] = follows ? 0 : lagging[id] + 1;
            // One frame of delay is allowed. If a bot changes state after its machine has ticked,
            // the count is 1; the next frame must bring it back to 0, and a 2 fails.
            ASSERT_LT(lagging[id], 2) << fmt::format("{} is {}, its machine {}", bot->Object().Name(), state,
                                                     machine.StateName());
            seen.insert(state);
        }
    }
    // Guards against a quiet run in which the bots hardly changed state and the loop proved
    // little.
    EXPECT_GE(seen.size(), 6u);
}

TEST_F(BotTest, ClearingLeavesNoBotSpotOrPendingStepBehind)
{
    Play("start\nwait 25");
    // A copy, because ClearAllBots empties the controller's own map while the bots in it are still
    // examined at the end.
    const auto bots = Controller().botDicts;
    // Eight fits a first arrival at about 2.5 s and one each 3 s after it: the eighth comes at
    // 23.5 s and a ninth would come at 26.5 s.
    ASSERT_EQ(bots.size(), 8u);
    ASSERT_FALSE(Controller().fishingPointManager->_usedIndices.empty());
    Controller().ClearAllBots();
    // Gives any delayed step of a cleared bot time to run and show itself, by a reserved spot or
    // by waking the bot.
    Play("wait 8");
    EXPECT_TRUE(Controller().botDicts.empty());
    EXPECT_TRUE(Controller().fishingPointManager->_usedIndices.empty());
    for (const auto& [id, bot] : bots)
        EXPECT_TRUE(bot->_botAction->ToIdle() && !bot->Object().IsActive());
}

TEST_F(BotTest, AfterAnIslandSwitchFifteenBotsArriveOneEveryThreeSeconds)
{
    Play("start\nwait 10");
    ASSERT_FALSE(Controller().botDicts.empty());
    Play("teleport SnowPeakPier");
    // The switch does not finish with the teleport, so the clock for the arrivals starts once Map
    // has changed.
    ASSERT_TRUE(driver->RunUntil([] { return Controller().Map == int(MapType::SnowPeak); }, 5));
    const double switched = Time::Now();
    EXPECT_TRUE(Controller().botDicts.empty());
    std::vector<double> arrivals;
    // The fifteenth is due at 2.6 + 14 * 3 = 44.6 s, well inside the limit of 60 s that stops the
    // loop if bots fail to come.
    while (arrivals.size() < 15 && Time::Now() - switched < 60) {
        driver->RunFrames(1);
        while (Controller().botDicts.size() > arrivals.size())
            arrivals.push_back(Time::Now() - switched);
    }
    ASSERT_EQ(arrivals.size(), 15u);
    // A tenth of a second, a frame, and the spawner's own 2.5 s before the first.
    EXPECT_NEAR(arrivals.front(), 2.6, 0.05);
    for (std::size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 3, 0.05) << i;
    // Two more intervals pass, enough for a sixteenth bot to appear if the limit did not hold.
    Play("wait 6");
    EXPECT_EQ(Controller().botDicts.size(), 15u);
}

TEST_F(BotTest, WhatThePlayerWearsChangesNoBot)
{
    Play("start\nwait 4");
    const Person& bot = Controller().botDicts.begin()->second->_botAction->_animator->Object().Get<Person>();
    // Kept by value, since comparing the bot's look with a reference to itself would show no
    // change.
    const Look before = bot.CurrentLook();
    for (const CharacterType outfit : {CharacterType::HyperNova, CharacterType::CatGodess}) {
        Controller().EquipSkin(outfit);
        driver->RunFrames(2);
        EXPECT_TRUE(bot.Object().IsActive() && bot.CurrentLook() == before);
    }
}

// Fails the test when a bot dwells too long in a state, leaves the ground or casts anywhere but into the sea.
class BotWatch {
public:
    void Look(const BotController& bot)
    {
        constexpr double longestState = 90;
        const BotAction& action = *bot._botAction;
        // The exchange stores the new state and yields the old one, so the block runs once on
        // entry to a state. It restarts the clock, counts a sale, or checks where the bait lies.
        if (const BotState last = std::exchange(state, action._botState); last != state) {
            since = Time::Now();
            sales += state == BotState::SellFish;
            if (state == BotState::EndFishing)
                ExpectBaitInTheSea(bot);
        }
        // Latched, because a jump is over long before the test reads it.
        jumped |= action.IsJumping;
        ASSERT_LT(Time::Now() - since, longestState) << Describe(bot);
        ASSERT_GT(bot.Object().Position().y, SeaLevel - 0.5f) << Describe(bot);
    }

    int sales = 0;
    bool jumped = false;

private:
    std::string Describe(const BotController& bot) const
    {
        const Vec3 at = bot.Object().Position();
        return fmt::format("{} in {} at {:.1f} {:.1f} {:.1f}", bot.Object().Name(), state, at.x, at.y, at.z);
    }

    void ExpectBaitInTheSea(const BotController& bot) const
    {
        const Vec3 bait = bot.fishingRod->_bait->Object().Position();
        EXPECT_NEAR(bait.y, SeaLevel, 0.25f) << Describe(bot);
        EXPECT_LT(glm::distance(bait, bot.Object().Position()), 25) << Describe(bot);
    }

    BotState state = BotState::Idle;
    // Starts when the watch is made, which is at the first Look, since the map of watches creates
    // its entries on first use.
    double since = Time::Now();
};

class LongBotTest : public BotTest {};
class LongBotIslandTest : public BotTest, public testing::WithParamInterface<MapType> {};

TEST_P(LongBotIslandTest, EveryBotCompletesCyclesForTwentyMinutes)
{
    Play("start");
    Visit(GetParam(), 1);
    std::map<int, BotWatch> watches;
    // 12,000 steps of 6 frames are 72,000 frames, or twenty minutes at 60 a second. The bots are
    // looked at ten times a second, so a state held for less than a tenth may go unseen.
    for (int step = 0; step < 20 * 60 * 10 && !HasFailure(); ++step) {
        driver->RunFrames(6);
        for (const auto& [id, bot] : Controller().botDicts)
            watches[id].Look(*bot);
    }
    ASSERT_FALSE(HasFailure());
    // Watches are kept by bot id, so a bot replaced under a new id would raise the number above
    // 15.
    EXPECT_EQ(watches.size(), 15u);
    for (const auto& [id, watch] : watches)
        EXPECT_GE(watch.sales, 5);
    EXPECT_TRUE(std::ranges::any_of(watches, [](const auto& entry) { return entry.second.jumped; }));
}

INSTANTIATE_TEST_SUITE_P(Long, LongBotIslandTest, testing::ValuesIn(allIslands),
                         [](const auto& row) { return std::string(EnumName(row.param)); });

// The objects of those that lie in their pools. These fill slowly, as bots happen on more kinds of rod and fish.
template <class T>
std::size_t Stock()
{
    std::size_t count = 0;
    // Finds inactive items too, then counts those at rest with their whole subtree, to match an
    // object count that includes children.
    for (const T* item : Scene::Current().FindAll<T>(SceneObject::Search::IncludeInactive))
        if (!item->Object().IsActive())
            count += item->Object().Subtree().size();
    return count;
}

TEST_F(LongBotTest, FiftyIslandSwitchesLeaveNoMoreBehindThanFive)
{
    const std::vector pets{PetType::Bunny, PetType::Fox, PetType::WhiteDragon};
    for (const PetType pet : pets)
        Profile().SetUnlockPet(pet);
    Profile().SetActivePetTypes(pets);
    Profile().HasRecievdRod = true;
    Play("start");

    const auto countAfter = [this](int switches) {
        // The index runs 2, 3, 1, 2 and so on, so it never picks the same island twice running and
        // leaves out entry 0.
        for (int i = 1; i <= switches; ++i)
            Visit(allIslands[1 + i % 3], i == 1 ? 50 : 15); // the first stay fills the pool of bots
        Visit(MapType::HomePort, 1);
        // Bots are cleared and the delayed steps given time to finish, so that what is counted is
        // left over and not merely under way.
        Controller().ClearAllBots();
        Play("dismiss\nwait 8\ndismiss\nwait 2");
        return std::array{Scene::Current().ObjectCount() - Stock<FishingRod>() - Stock<Fish>(), tween::ActiveCount(),
                          std::size_t(EventManager::Instance().DelegateLookupCount())};
    };
    // Four switches and the way home make five. The second call adds 44 and one, which brings the
    // total to fifty.
    const auto afterFive = countAfter(4);
    // Compared element by element: objects, tweens and delegates must each stay within their own
    // first figure, so a fall in one cannot hide a rise in another.
    EXPECT_THAT(countAfter(44), testing::Pointwise(testing::Le(), afterFive));
}

} // namespace
} // namespace Reelmoor
