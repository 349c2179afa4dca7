/*
 * Keeps the leaderboard in Prefs between runs, with a group of keys for each entry, and measures
 * the hours since first place was taken and since the last session from stored time stamps.
 * LoadLeaderboard and SaveLeaderboard move the whole list, while the small setters write their own
 * key at once and leave the flush to others. The player's cups are not taken from the stored entry
 * but from the profile.
 */
#include "progression/leaderboard/LeaderBoardManager.h"

#include "data/PlayerProfile.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <algorithm>

namespace Reelmoor {
namespace {

constexpr const char* RankKey = "PlayerLeaderboardRank";
constexpr const char* CountKey = "LeaderboardCount";
constexpr const char* IsRank1Key = "IsPlayerRank1";
constexpr const char* Rank1StartKey = "Rank1StartTime";
constexpr const char* SessionKey = "LastSessionTime";

// Well beyond anything the game writes, so that a damaged save cannot stall the start or overflow a rank.
constexpr int MostStoredEntries = 100, WorstStoredRank = 100'000;

std::string EntryKey(int index, std::string_view field)
{
    // Index 3 with "Cups" gives "Leaderboard_3_Cups". Reading and writing share this pattern, and
    // changing it would orphan the entries already saved.
    return fmt::format("Leaderboard_{}_{}", index, field);
}

LeaderboardEntry ReadEntry(int index)
{
    constexpr int defaultCountry = 10;
    return {.playerName = Prefs::GetString(EntryKey(index, "Name"), "Unknown"),
            .cupPoints = Prefs::GetInt(EntryKey(index, "Cups")),
            .rank =
                std::clamp(Prefs::GetInt(EntryKey(index, "Rank"), PlayerProfile::unranked - index), 1, WorstStoredRank),
            .country = Prefs::GetInt(EntryKey(index, "Country"), defaultCountry),
            .isPlayer = Prefs::GetBool(EntryKey(index, "IsPlayer"))};
}

void WriteEntry(int index, const LeaderboardEntry& entry)
{
    Prefs::SetString(EntryKey(index, "Name"), entry.playerName);
    Prefs::SetInt(EntryKey(index, "Cups"), entry.cupPoints);
    Prefs::SetInt(EntryKey(index, "Rank"), entry.rank);
    Prefs::SetInt(EntryKey(index, "Country"), entry.country);
    Prefs::SetBool(EntryKey(index, "IsPlayer"), entry.isPlayer);
}

double HoursSince(const char* key)
{
    // A stamp that cannot be parsed counts as no time passed, so first place does not expire for
    // want of one. Ninety minutes give 1.5.
    const std::optional<LocalTime> then = ParseDateTime(Prefs::GetString(key));
    return then ? std::chrono::duration<double, std::chrono::hours::period>(Time::LocalNow() - *then).count() : 0;
}

} // namespace

void LeaderBoardManager::LoadLeaderboard()
{
    leaderboardEntries.clear();
    const int count = std::min(Prefs::GetInt(CountKey), MostStoredEntries);
    for (int i = 0; i < count; ++i) {
        // playerEntry shares the object in the list, so a change through it shows in the list too.
        // If no stored entry is flagged as the player, playerEntry keeps its old value and must
        // already be set, since the lines after the loop use it.
        const auto& entry = leaderboardEntries.emplace_back(std::make_shared<LeaderboardEntry>(ReadEntry(i)));
        if (entry->isPlayer)
            playerEntry = entry;
    }
    playerEntry->cupPoints = Profile().CupPoint;
    // The stored flag yields to the cups: 2499 give rank 2, so first place is dropped together
    // with its start stamp.
    isPlayerRank1 = Prefs::GetBool(IsRank1Key);
    if (CalculatePlayerRankFromCups(playerEntry->cupPoints) != 1)
        SetRank1State(false);
}

void LeaderBoardManager::SaveLeaderboard() const
{
    Prefs::SetBool("LeaderboardInitialized", true);
    Prefs::SetInt(RankKey, playerEntry->rank);
    Prefs::SetInt("PlayerCountry", playerEntry->country);
    // Entries left over from a longer list stay in Prefs, but loading stops at this count.
    Prefs::SetInt(CountKey, int(leaderboardEntries.size()));
    Prefs::SetBool(IsRank1Key, isPlayerRank1);
    for (int index = 0; const auto& entry : leaderboardEntries)
        WriteEntry(index++, *entry);
    Prefs::Flush();
}

void LeaderBoardManager::SetPlayerRank(int rank)
{
    playerEntry->rank = rank;
    Prefs::SetInt(RankKey, rank);
}

void LeaderBoardManager::SetRank1State(bool isFirst)
{
    // Repeated calls with true keep a readable stamp, so a rebuild does not restart the clock. A
    // call with false deletes it, and the next spell at the top starts afresh.
    isPlayerRank1 = isFirst;
    if (!isFirst) {
        Prefs::DeleteKey(Rank1StartKey);
    } else if (!ParseDateTime(Prefs::GetString(Rank1StartKey))) {
        rank1StartTime = Time::LocalNow();
        Prefs::SetString(Rank1StartKey, FormatDateTime(rank1StartTime));
    }
}

bool LeaderBoardManager::HasRank1Expired() const
{
    return isPlayerRank1 && HoursSince(Rank1StartKey) >= RANK1_REVERT_HOURS;
}

double LeaderBoardManager::HoursAway()
{
    return HoursSince(SessionKey);
}

void LeaderBoardManager::StampSession()
{
    lastSessionTime = Time::LocalNow();
    Prefs::SetString(SessionKey, FormatDateTime(lastSessionTime));
}

} // namespace Reelmoor
