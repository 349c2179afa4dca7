/*
 * Turns cups into a rank, and a rank into the cups gained over some hours away, by way of two
 * fixed tables. Both lookups take the first row that fits, so the rows must stay in order:
 * RankSteps by falling cups, GrowthSteps by worsening rank.
 */
#include "progression/leaderboard/LeaderBoardManager.h"

#include "data/PlayerProfile.h"

#include <algorithm>
#include <cmath>

namespace Reelmoor {
namespace {

struct RankStep {
    int leastCups, rank;
};

// From 1000 to 1049 cups the rank is 20, so the lookup skips ranks such as 17 that have no row.
constexpr RankStep RankSteps[] = {
    {2500, 1},  {2250, 2},  {2000, 3},  {1850, 4},  {1725, 5},  {1625, 6},  {1525, 7},  {1450, 8},  {1375, 9},
    {1300, 10}, {1250, 11}, {1200, 12}, {1150, 13}, {1100, 14}, {1050, 15}, {1000, 20}, {850, 25},  {750, 30},
    {675, 35},  {600, 40},  {550, 45},  {500, 50},  {470, 55},  {450, 60},  {435, 65},  {400, 75},  {370, 80},
    {335, 90},  {300, 99},  {290, 110}, {280, 120}, {270, 129}, {260, 138}, {250, 152}, {240, 160}, {230, 169},
    {220, 182}, {210, 191}, {200, 201}, {190, 218}, {180, 240}, {170, 258}, {165, 269}, {160, 282}, {150, 303},
    {140, 320}, {130, 342}, {125, 350}, {120, 362}, {110, 382}, {100, 398}, {90, 442},  {85, 458},  {80, 481},
    {75, 502},  {70, 530},  {65, 562},  {60, 598},  {55, 622},  {50, 654},  {45, 682},  {40, 710},  {35, 745},
    {32, 776},  {29, 795},  {26, 805},  {23, 825},  {20, 863},  {17, 885},  {14, 905},  {11, 928},  {8, 953},
    {5, 975}};

// The cups gained in a full night away, down to that rank.
struct GrowthStep {
    int worstRank, cups;
};

constexpr GrowthStep GrowthSteps[] = {{1, 125}, {2, 113}, {3, 100}, {4, 93},  {5, 87},   {6, 82},   {7, 77},   {8, 73},
                                      {9, 69},  {10, 65}, {11, 63}, {12, 60}, {13, 58},  {14, 55},  {15, 53},  {20, 50},
                                      {25, 43}, {30, 38}, {35, 34}, {40, 30}, {45, 28},  {50, 25},  {55, 24},  {65, 22},
                                      {75, 20}, {80, 19}, {90, 17}, {99, 15}, {120, 14}, {152, 13}, {201, 11}, {240, 9},
                                      {303, 8}, {362, 6}, {481, 4}, {710, 3}, {863, 2}};

} // namespace

int LeaderBoardManager::CalculatePlayerRankFromCups(int cups)
{
    // 265 cups fail the row for 270 and stop at 260, which gives 138. Four cups or fewer, negative
    // numbers included, match no row.
    const auto* step = std::ranges::find_if(RankSteps, [cups](RankStep row) { return cups >= row.leastCups; });
    return step == std::end(RankSteps) ? PlayerProfile::unranked : step->rank;
}

int LeaderBoardManager::CalculateBotCupIncrease(int rank, float hours)
{
    // Twelve hours count as eight. Rank 10 after four hours has half of 65, and 32.5 becomes 32;
    // rank 25 has half of 43, and 21.5 becomes 22.
    constexpr float fullNightHours = 8;
    // Rank 16 falls to the row for 20 and gets 50. Past 863 no row fits and the base is 1.
    const auto* step = std::ranges::find_if(GrowthSteps, [rank](GrowthStep row) { return rank <= row.worstRank; });
    const int base = step == std::end(GrowthSteps) ? 1 : step->cups;
    // Halves go to the even neighbour.
    return int(std::lrint(float(base) * (std::min(hours, fullNightHours) / fullNightHours)));
}

} // namespace Reelmoor
