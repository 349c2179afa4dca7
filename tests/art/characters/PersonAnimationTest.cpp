/*
 * Runs the player and bot animation graphs without a scene and checks the events they emit and the
 * states they settle in. Two tests follow a fixed script, and two feed random input first and then
 * require a known outcome.
 */
#include "engine/animation/AnimationPlayback.h"

#include <gmock/gmock.h>

#include <random>

namespace Reelmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Advances in steps of a 60th of a second and gathers the events in order. The frame count is cut
// to a whole number, so 0.2 seconds is about 12 frames and 0 plays none.
std::vector<std::string_view> Wait(AnimationPlayback& playback, float seconds)
{
    constexpr float frame = 1.f / 60;
    std::vector<std::string_view> events;
    for (int left = int(seconds / frame); left > 0; --left)
        std::ranges::copy(playback.Advance(frame), std::back_inserter(events));
    return events;
}

TEST(PersonAnimation, AFishingTurnRunsFromCastToCatch)
{
    AnimationPlayback player(AnimationGraph::Load("person/player"));
    player.SetTrigger("BringFishingRod");
    player.SetTrigger("Fishing");
    EXPECT_THAT(Wait(player, 0.5f), ElementsAre("Casting"));
    Wait(player, 3);
    EXPECT_EQ(player.StateName("Rod"), "Wait");
    player.SetBool("IsReeling", true);
    // Reeling has to last as long as the flag is set, so the wait is far longer than the others.
    Wait(player, 30);
    EXPECT_EQ(player.StateName("Rod"), "Reel");
    player.SetTrigger("FishingEnd");
    EXPECT_THAT(Wait(player, 1), IsEmpty());
    EXPECT_EQ(player.StateName("Rod"), "Hold");
}

TEST(PersonAnimation, ACancelledCastThrowsNoBait)
{
    for (const AnimationParameter cancel : {"FishingEnd", "Idle"}) {
        AnimationPlayback player(AnimationGraph::Load("person/player"));
        player.SetTrigger("Fishing");
        // Stops partway into the cast, before its "Casting" event. The two seconds after the
        // cancel would let a late event show up.
        Wait(player, 0.2f);
        player.SetTrigger(cancel);
        EXPECT_THAT(Wait(player, 2), IsEmpty()) << cancel.name;
    }
}

// The game freezes the player until these events come, and then stops updating the parameters.
TEST(PersonAnimation, WhateverCameBeforeThePlayerCastsThrowsAndComesToRest)
{
    const AnimationParameter triggers[] = {"Idle", "Fishing", "BringFishingRod", "FishingEnd", "IsJump"};
    const AnimationParameter bools[] = {"IsMove",         "IsLadder",   "IsJump",   "IsSwimming",
                                        "IsSwimmingIdle", "IsFishCalf", "IsReeling"};
    // A fixed seed repeats the same rounds on each run, so the round number in a failure can be
    // reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE(round);
        AnimationPlayback player(AnimationGraph::Load("person/player"));
        for (int step = 0; step < 20; ++step) {
            player.SetTrigger(triggers[random() % std::size(triggers)]);
            player.SetBool(bools[random() % std::size(bools)], random() % 2);
            // The last step may leave the speed at 0, and the throw below must still play to its
            // end.
            player.SetSpeed(float(random() % 2));
            // A wait of 0 lets several changes pile up before the next frame.
            Wait(player, float(random() % 3) * 0.2f);
        }
        player.SetTrigger("Fishing");
        player.SetBool("IsThrow", true);
        player.SetTrigger("BringFishingRod");
        // Exactly these three events, in this order: a trigger left over from the random steps
        // must not add or swallow one.
        ASSERT_THAT(Wait(player, 3), ElementsAre("OnThrowing", "Casting", "OnThrowingDone"));

        // Movement flags would hold their layers in other states, so they are cleared before
        // checking for rest.
        for (const auto flag : bools)
            player.SetBool(flag, false);
        ASSERT_THAT(Wait(player, 3), IsEmpty());
        const std::array states{player.StateName("Ground"), player.StateName("Rod"), player.StateName("Carry"),
                                player.StateName("Terrain"), player.StateName("Throw")};
        ASSERT_THAT(states, ElementsAre("Idle", "Hold", "Empty", "Land", "Ready"));
    }
}

TEST(PersonAnimation, ABotEndsUpInThePoseItsFlagsAskFor)
{
    AnimationPlayback bot(AnimationGraph::Load("person/bot"));
    std::mt19937 random(1);
    // The same bot goes through all rounds, so each starts from the pose the last one left.
    for (int round = 0; round < 100; ++round) {
        for (int step = 0; step < 5; ++step) {
            bot.SetBool(random() % 2 ? "IsFishingStart" : "IsFishingEnd", random() % 2);
            Wait(bot, float(random() % 4) * 0.2f);
        }
        // With the end flag cleared, the random value left in "IsFishingStart" alone decides the
        // pose.
        bot.SetBool("IsFishingEnd", false);
        Wait(bot, 2);
        ASSERT_EQ(bot.StateName("Rod"), bot.GetBool("IsFishingStart") ? "Wait" : "Hold") << round;
    }
}

} // namespace
} // namespace Reelmoor
