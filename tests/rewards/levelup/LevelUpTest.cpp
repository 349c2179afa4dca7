#include "rewards/levelup/UILevelUp.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

class LevelUp : public GameTest {
protected:
    static void GainALevel() { Profile().SetExp(Profile().GetMaxExperienceForLevel(Profile().Level)); }
};

TEST_F(LevelUp, OverlappingGainsRaiseTheLevelOnce)
{
    Play("start");
    GainALevel();
    Play("wait 0.3");
    Profile().SetExp(500);
    Play("wait 3\ntap GetSell\nwait 2\nexpect hidden UILevelUp");
    Relaunch();
    EXPECT_EQ(Profile().Level, 2);
    EXPECT_EQ(Profile().Exp, 0);
    EXPECT_EQ(Profile().sellFishMultiplier, 0.5f);
}

TEST_F(LevelUp, EachLevelEarnsItsOwnChoiceAndASkippedAdCostsNone)
{
    Play("start");
    for (int level = 0; level < 3; ++level) {
        GainALevel();
        Play("wait 1.5");
    }
    Play("tap UILevelUp/OnWatch\nad skip\ntap GetLucky\nwait 1\ntap UILevelUp/OnWatch\nad watch\nwait 1\ndismiss");
    EXPECT_EQ(Profile().Strength(), 2);
    EXPECT_EQ(Profile().Luck(), 2);
    EXPECT_EQ(Profile().sellFishMultiplier, 0.5f);
    EXPECT_TRUE(PlayerIsFree());
}

TEST_F(LevelUp, SeventeenIsTheLastLevel)
{
    Profile().Level = 16;
    Play("start");
    for (int gain = 0; gain < 2; ++gain) {
        GainALevel();
        Play("wait 2\ndismiss");
    }
    EXPECT_EQ(Profile().Level, 17);
    EXPECT_EQ(Profile().Strength(), 1);
    Play("expect text MAX");
}

} // namespace
} // namespace Reelmoor
