/*
 * Keeps the player's cups, rank and rivals in step with the profile, whose cup count is the one
 * that decides. Awake loads the stored board and applies the time away; Start, or an earlier call
 * that needs the board, loads it again, takes in the profile's cups and makes up the rivals.
 * AddPlayerCups credits the profile first, then ranks the player and tells the panel.
 */
#include "progression/leaderboard/LeaderBoardManager.h"

#include "data/GameData.h"
#include "data/PlayerProfile.h"
#include "data/profile/Saturate.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "gameplay/UIManager.h"
#include "progression/leaderboard/LeaderBoardPanel.h"

namespace Reelmoor {

LeaderBoardManager& Leaderboard()
{
    return *UI().LeaderBoardPanel->leaderboardManager;
}

void LeaderBoardManager::AddPlayerCups(int amount)
{
    InitializeLeaderboard();
    previousRank = playerEntry->rank;
    const int cupsBefore = playerEntry->cupPoints;
    Profile().AddCupPoint(amount);
    // Reads the total back instead of adding the amount, so cups paid straight to the profile
    // count as well. With 100 on the board, 120 in the profile and an amount of 0, the board moves
    // to 120 and the rivals are rebuilt.
    TakeProfileCups();
    newRank = playerEntry->rank;
    // The board opens with a gain of nothing. The people around the player stay the same until the cups change.
    if (playerEntry->cupPoints != cupsBefore)
        RebuildRivals();
    SaveLeaderboard();

    if (!leaderboardPanel)
        return;
    // A smaller number is a better rank: 950 to 940 is played as a rise, 940 to 950 is not.
    if (newRank < previousRank)
        leaderboardPanel->AnimatePlayerRankChange(previousRank, newRank);
    leaderboardPanel->UpdatePlayerCupPoints(playerEntry->cupPoints);
    RefreshView();
}

void LeaderBoardManager::UpdatePlayerName()
{
    playerEntry->playerName = Profile().PlayerName;
    SaveLeaderboard();
    RefreshView();
}

const LeaderboardEntries& LeaderBoardManager::GetLeaderboardEntriesToDisplay()
{
    InitializeLeaderboard();
    UpdatePlayerRankIfNeeded();
    return leaderboardEntries;
}

Sprite LeaderBoardManager::GetCountryFlag()
{
    const FlagDataCollection& flags = Tables().FlagDataCollection;
    return flags.GetCountryFlag(flags.CountryName(device::RegionCode()));
}

Sprite LeaderBoardManager::GetRandomBotFlag(std::string_view rivalName)
{
    const auto& flags = Tables().FlagDataCollection.FlagDictionary;
    if (flags.empty()) {
        Log::Warning("FlagDictionary is empty!");
        return {};
    }
    // The remainder keeps the step inside the collection, and would divide by zero had the empty
    // case not left above.
    return std::next(flags.begin(), std::ptrdiff_t(std::hash<std::string_view>{}(rivalName) % flags.size()))->second;
}

void LeaderBoardManager::InitializeLeaderboard()
{
    if (isInitialized)
        return;
    LoadLeaderboard();
    playerEntry->playerName = Profile().PlayerName;
    playerEntry->isPlayer = true;
    TakeProfileCups();
    RebuildRivals();
    isInitialized = true;
    StampSession();
    SaveLeaderboard();
}

void LeaderBoardManager::CheckOfflineTime()
{
    constexpr double shortestAbsenceHours = 10 / 60.0;
    // However short the absence, or the save below would put an empty board over the stored one.
    LoadLeaderboard();
    if (const double hours = HoursAway(); hours >= shortestAbsenceHours) {
        if (HasRank1Expired()) {
            SetRank1State(false);
            EnsurePlayerAtFixedPosition();
        } else {
            UpdateBotsAfterOffline(float(hours));
        }
    }
    // The new start is recorded only now that the absence since the previous one has been used.
    StampSession();
    SaveLeaderboard();
}

void LeaderBoardManager::UpdateBotsAfterOffline(float hours)
{
    // Each gain depends on the rank held before the absence, so nobody is ranked anew until the
    // loop is over.
    for (const auto& entry : leaderboardEntries)
        if (!entry->isPlayer)
            entry->cupPoints = SaturatingAdd(entry->cupPoints, CalculateBotCupIncrease(entry->rank, hours));
    SortLeaderboard();
}

void LeaderBoardManager::UpdatePlayerRankIfNeeded()
{
    // With equal cups there is nothing to catch up with, which spares a sort and a save at each
    // refresh.
    if (playerEntry->cupPoints == Profile().CupPoint)
        return;
    TakeProfileCups();
    SortLeaderboard();
    SaveLeaderboard();
}

void LeaderBoardManager::TakeProfileCups()
{
    playerEntry->cupPoints = Profile().CupPoint;
    SetPlayerRank(CalculatePlayerRankFromCups(playerEntry->cupPoints));
}

void LeaderBoardManager::RefreshView()
{
    if (leaderboardPanel && leaderboardPanel1->IsActive())
        leaderboardPanel->UpdateItemsInfo();
}

} // namespace Reelmoor
