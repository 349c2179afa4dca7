/*
 * Checks the arithmetic of a cast and a fight with plain numbers and no running game.
 */
#include "gameplay/fishing/FightRules.h"

#include <gtest/gtest.h>

namespace Reelmoor {
namespace {

TEST(FightRules, ACastIsRatedAndThrownByItsLuck)
{
    struct Case {
        float luck;
        std::optional<int> band;
        float impulse;
    };
    // Impulse is three times the luck but no less than 2, so 0.5 gives 2 and not 1.5. Bands are
    // two units wide: 8 and 9.99 share the fifth, and 10 lies past the last.
    for (const Case& cast : {Case{0.5f, 1, 2}, {2, 2, 6}, {8, 5, 24}, {9.99f, 5, 29.97f}, {10, {}, 30}}) {
        EXPECT_EQ(LuckBand(cast.luck), cast.band) << cast.luck;
        EXPECT_FLOAT_EQ(CastImpulse(cast.luck), cast.impulse) << cast.luck;
    }
}

TEST(FightRules, TheBarHasALeastLengthButPassesOnAMissingMean)
{
    // (50 - 5) * 6 is 270. The second case would give 6 and is raised to 50, while NAN must come
    // through that lower limit unchanged.
    EXPECT_EQ(StrengthBarLength(50, 5), 270);
    EXPECT_EQ(StrengthBarLength(6, 5), 50);
    EXPECT_TRUE(std::isnan(StrengthBarLength(NAN, 5)));
}

TEST(FightRules, OnlyAFarStrongerFishWrigglesFaster)
{
    // Half the player's strength keeps the slow 0.35 s, and fifteen times it shortens the wait.
    // The last row has a player of strength 0, where a plain ratio would divide by zero.
    for (const auto [fish, player, seconds] : {std::array{5.f, 10.f, 0.35f}, {30, 2, 0.233f}, {1, 0, 0.15f}})
        EXPECT_NEAR(WriggleInterval(StrengthRatio(fish, player)), seconds, 0.001f) << fish;
}

} // namespace
} // namespace Reelmoor
