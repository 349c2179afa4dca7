/*
 * Draws fish from a four-row table and checks that luck, appearance rate and the current island
 * decide what can bite. The fixture itself answers CurrentIsland, so a test changes island by
 * assigning a field while the table stays the same.
 */
#include "data/config/FishConfig.h"

#include "data/SceneLink.h"
#include "support/EngineTest.h"

#include <cmath>

namespace Reelmoor {

namespace {

class FishConfigTest : public EngineTest, public SceneLink {
protected:
    FishConfigTest() { Connect(); }

    MapType CurrentIsland() const override { return island; }

    static RawFishInfo Fish(int id, float luck, int rate, FishRarity rarity, int strength)
    {
        return {.MapType = MapType::SnowPeak,
                .FishType = FishType(id),
                .FishRarity = rarity,
                .FishStrength = strength,
                .luckRequired = luck,
                .AppearRate = rate};
    }

    MapType island = MapType::SnowPeak;
    const FishConfig config = FishConfig::From({{
        Fish(20, 1, 1, FishRarity::Common, 100),
        Fish(21, 2, 0, FishRarity::Common, 100),
        Fish(22, 3, 3, FishRarity::Epic, 20),
        Fish(23, 5, 6, FishRarity::Epic, 40),
    }});
};

TEST_F(FishConfigTest, TheDrawWeighsTheFishThatTheLuckReaches)
{
    // Luck 3 reaches fish 20, 21 and 22, with rates 1, 0 and 3. Rate 0 never wins, so 4000 casts
    // split 1 to 3, about 1000 and 3000. The standard deviation is near 27, which makes 100 a wide
    // margin.
    std::map<int, int> draws;
    for (int cast = 0; cast < 4000; ++cast)
        ++draws[config.GetIdFishRandom(3)];
    EXPECT_EQ(draws.size(), 2u);
    EXPECT_NEAR(draws[20], 1000, 100);
    EXPECT_NEAR(draws[22], 3000, 100);
    EXPECT_EQ(config.GetFishRarity(20).cost, 10);
}

TEST_F(FishConfigTest, NothingBitesWithoutLuckOrOnAnIslandWithoutFish)
{
    EXPECT_EQ(config.GetIdFishRandom(0.5f), -1);
    EXPECT_EQ(Logged("đủ luck (0.5) ở map 2"), 1);
    EXPECT_EQ(config.GetFishRarity(1).AppearRate, 0);

    // The island is looked up on each call, so even fish 20, known a moment ago, now yields an
    // empty row.
    island = MapType::CoconutIsle;
    EXPECT_EQ(config.GetIdFishRandom(99), -1);
    EXPECT_EQ(Logged("cho map: 4"), 1);
    EXPECT_EQ(config.GetFishRarity(20).AppearRate, 0);
}

TEST_F(FishConfigTest, MeanStrengthIsNotANumberForARarityTheIslandLacks)
{
    // The mean of 20 and 40, whatever luck those fish need. With no fish of a rarity there is
    // nothing to divide by, and NaN has to be tested with isnan because it equals nothing, itself
    // included.
    EXPECT_EQ(config.GetFishStrengthList(FishRarity::Epic), 30);
    EXPECT_TRUE(std::isnan(config.GetFishStrengthList(FishRarity(5))));
}

} // namespace

} // namespace Reelmoor
