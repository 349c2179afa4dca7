/*
 * Fills the leaderboard with generated rivals around the player and numbers them to agree with the
 * player's rank. RebuildRivals goes by the rank already held in playerEntry, so that must be
 * current before the call; it then either surrounds the player or puts the whole field below a
 * first place. SortLeaderboard keeps the rivals already there, and derives the player's rank from
 * cups first because the numbering starts from it.
 */
#include "progression/leaderboard/LeaderBoardManager.h"

#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/Rivals.h"
#include "data/profile/Saturate.h"
#include "engine/base/Random.h"

#include <algorithm>

namespace Reelmoor {
namespace {

constexpr int Unranked = PlayerProfile::unranked;
// The ranks left for the rivals of a player who has no cups yet.
constexpr int BestBeginnerRank = Unranked - LeaderBoardManager::TOTAL_BOTS, WorstBeginnerRank = Unranked - 1;

void SortByCups(LeaderboardEntries& entries)
{
    std::ranges::stable_sort(entries, std::greater(), [](const auto& entry) { return entry->cupPoints; });
}

// Numbers the others outwards from the player's rank. Near the top, those above are numbered from first place.
void RankAround(const LeaderboardEntries& entries, const std::shared_ptr<LeaderboardEntry>& player)
{
    const auto found = std::ranges::find(entries, player);
    const int place = found == entries.end() ? -1 : int(found - entries.begin());
    // With the player at index 3 and rank 500, index 0 gets 497 and index 5 gets 502.
    const bool nearTop = player->rank <= LeaderBoardManager::BOTS_ABOVE_PLAYER;
    for (int i = 0; i < std::ssize(entries); ++i)
        entries[std::size_t(i)]->rank = i < place && nearTop ? i + 1 : std::max(1, player->rank + i - place);
}

} // namespace

void LeaderBoardManager::SortLeaderboard()
{
    SetPlayerRank(CalculatePlayerRankFromCups(playerEntry->cupPoints));
    if (playerEntry->cupPoints > 0) {
        SortByCups(leaderboardEntries);
    } else {
        // Without cups the player goes last whatever the rivals hold, so the entry is taken out
        // before the sort and put back after it.
        std::erase(leaderboardEntries, playerEntry);
        SortByCups(leaderboardEntries);
        leaderboardEntries.push_back(playerEntry);
    }
    RankAround(leaderboardEntries, playerEntry);
}

void LeaderBoardManager::RebuildRivals()
{
    SetRank1State(playerEntry->rank == 1);
    if (isPlayerRank1)
        UpdateLeaderboardForRank1();
    else
        EnsurePlayerAtFixedPosition();
}

void LeaderBoardManager::EnsurePlayerAtFixedPosition()
{
    GenerateBotsAroundPlayerRankImproved();
    UpdateSurroundingItems();
}

void LeaderBoardManager::GenerateBotsAroundPlayerRankImproved()
{
    constexpr int widestGap = 49, mostBeginnerCups = 9;
    const int cups = playerEntry->cupPoints;
    leaderboardEntries = {playerEntry};
    if (cups <= 0) {
        SetPlayerRank(Unranked);
        AddRivals(TOTAL_BOTS, 1, mostBeginnerCups);
    } else {
        // Rank 3 leaves room for two rivals above and rank 1 for none. The rest go below, so the
        // total stays at TOTAL_BOTS.
        const int above = std::clamp(playerEntry->rank - 1, 0, BOTS_ABOVE_PLAYER);
        AddRivals(above, SaturatingAdd(cups, 1), SaturatingAdd(cups, widestGap));
        AddRivals(TOTAL_BOTS - above, cups - widestGap, cups - 1);
    }
}

void LeaderBoardManager::UpdateSurroundingItems()
{
    // The player was added first and the sort is stable, so a rival tied on cups lands below. At 1
    // cup that holds for the whole lower group.
    SortByCups(leaderboardEntries);
    if (playerEntry->cupPoints > 0)
        return RankAround(leaderboardEntries, playerEntry);
    // Here the rivals are ranked by their own cups, and two may share a rank. Four cups match no
    // step and count as unranked, which the clamp moves to one rank better than the player.
    for (const auto& entry : leaderboardEntries)
        if (entry != playerEntry)
            entry->rank =
                std::clamp(CalculatePlayerRankFromCups(entry->cupPoints), BestBeginnerRank, WorstBeginnerRank);
}

void LeaderBoardManager::UpdateLeaderboardForRank1()
{
    constexpr int leastLead = 2, mostLead = 500;
    leaderboardEntries = {playerEntry};
    AddRivals(TOTAL_BOTS, playerEntry->cupPoints - mostLead, playerEntry->cupPoints - leastLead);
    SortLeaderboard();
}

void LeaderBoardManager::AddRivals(int count, int leastCups, int mostCups)
{
    for (int i = 0; i < count; ++i) {
        // The range can reach below zero: a player with 5 cups asks for -44 to 4, and what falls
        // under 1 becomes 1.
        const int cups = std::max(1, leastCups + Random::Int(0, mostCups - leastCups + 1));
        leaderboardEntries.push_back(
            std::make_shared<LeaderboardEntry>(LeaderboardEntry{.playerName = GetRandomBotName(), .cupPoints = cups}));
    }
}

std::string LeaderBoardManager::GetRandomBotName()
{
    return RandomRivalName();
}

} // namespace Reelmoor
