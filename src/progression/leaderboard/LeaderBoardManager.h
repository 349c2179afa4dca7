#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"
#include "progression/leaderboard/LeaderboardEntry.h"

namespace Reelmoor {

class LeaderBoardPanel;

// The cup leaderboard. There is no server: a table turns the player's cups into a rank, and the rivals are
// made up around it at every start and every gain. Each change is saved at once.
class LeaderBoardManager : public Component {
public:
    static constexpr int TOTAL_BOTS = 30, BOTS_ABOVE_PLAYER = 20, BOTS_BELOW_PLAYER = 10, PLAYER_POSITION = 21;
    static constexpr double RANK1_REVERT_HOURS = 8;

    // Credits the profile too, and makes up the rivals anew when the cups have changed. The amount may be zero or
    // negative.
    void AddPlayerCups(int amount);
    // Takes the name from the profile.
    void UpdatePlayerName();
    // The live list, caught up with any cups that went straight to the profile.
    const LeaderboardEntries& GetLeaderboardEntriesToDisplay();
    // Ranks everyone anew by the cups they have.
    void SortLeaderboard();

    // RankTables.cpp
    static int CalculatePlayerRankFromCups(int cups);
    // What a rival of that rank gains while the player is away.
    static int CalculateBotCupIncrease(int rank, float hours);

    static Sprite GetCountryFlag();
    // A flag picked at random by the rival's name, so that a rival keeps it from one opening to the next. Empty when
    // there are no flags.
    static Sprite GetRandomBotFlag(std::string_view rivalName);

    Ref<LeaderBoardPanel> leaderboardPanel;
    Ref<SceneObject> leaderboardPanel1; // the view's content: active once the board has been opened

    LeaderboardEntries leaderboardEntries;
    std::shared_ptr<LeaderboardEntry> playerEntry = std::make_shared<LeaderboardEntry>(); // never null
    bool isPlayerRank1 = false;
    int previousRank = 0, newRank = 0; // before and after the last AddPlayerCups

private:
    void Awake() override { CheckOfflineTime(); }
    void Start() override { InitializeLeaderboard(); }

    void InitializeLeaderboard();
    void CheckOfflineTime();
    void UpdateBotsAfterOffline(float hours);
    void UpdatePlayerRankIfNeeded();
    void TakeProfileCups();
    void RefreshView();

    // LeaderboardRivals.cpp
    void RebuildRivals();
    void EnsurePlayerAtFixedPosition();
    void GenerateBotsAroundPlayerRankImproved();
    void UpdateSurroundingItems();
    void UpdateLeaderboardForRank1();
    void AddRivals(int count, int leastCups, int mostCups);
    static std::string GetRandomBotName();

    // LeaderboardStore.cpp
    void LoadLeaderboard();
    void SaveLeaderboard() const;
    void SetPlayerRank(int rank);
    void SetRank1State(bool isFirst);
    bool HasRank1Expired() const;
    // Since the previous start; 0 when that is not known.
    static double HoursAway();
    void StampSession();

    LocalTime lastSessionTime, rank1StartTime;
    bool isInitialized = false;
};

// Leaderboard().AddPlayerCups(5). Throws outside the game scene.
LeaderBoardManager& Leaderboard();

} // namespace Reelmoor
