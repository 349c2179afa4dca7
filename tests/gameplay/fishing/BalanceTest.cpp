/*
 * Plays whole fights to see which fish a rod can land. Lands makes one species the sole one to
 * appear on its island, goes there, takes away the strength that the player has gained, and plays
 * a single turn. The tests choose the rod and pass in the species, so the rod's own strength
 * settles the outcome.
 */
#include "data/GameManager.h"
#include "playtest/commands/Fish.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

// Real fights at five taps a second, decided by the rod alone.
class LongBalanceTest : public GameTest {
protected:
    LongBalanceTest() { Profile().tutorialProfile.isTutorialComplete = true; }

    bool Lands(const RawFishInfo& species)
    {
        // The flag converts to a rate of 1 for the wanted species and 0 for the others on that
        // island.
        for (auto& [id, fish] : GameManager::Instance()->fishConfig._fishMapData.at(int(species.MapType)).fishData)
            fish.AppearRate = fish.type == species.FishType;
        Play(fmt::format("dismiss\nteleport {}Pier\nwait 1\ndismiss", species.MapType));
        Profile().ChangeStrength(-Profile().Strength()); // whatever the level-ups gave
        // A turn may end well with another fish, so the species itself must be unlocked too.
        return playtest::PlayTurn(*driver) && Profile().IsFishUnlocked(species.FishType);
    }
};

TEST_F(LongBalanceTest, TheStartingRodLandsTheCommonHomeFishAndLosesTheMythicOne)
{
    // The mythic fish asks for this much luck; without it the loss below could come from a fish
    // that never bit.
    Profile().ChangeLuck(RowOf(FishType::Sailfish).luckRequired);
    Play("start");
    for (const FishType common : {FishType::CandyBasslet, FishType::Crab, FishType::SeaHorse})
        EXPECT_TRUE(Lands(RowOf(common))) << EnumName(common);
    EXPECT_FALSE(Lands(RowOf(FishType::Sailfish)));
    Play("expect visible escapeText");
}

TEST_F(LongBalanceTest, TheBestRodThatGoldBuysLandsEverySpecies)
{
    Play("start");
    Controller().EquipRod(FishingRodType::Rod_Neptune_Trident);
    for (const FishType type : EnumValues<FishType>)
        if (type != FishType::Default)
            EXPECT_TRUE(Lands(RowOf(type))) << EnumName(type);
}

} // namespace
} // namespace Reelmoor
