#pragma once

#include "core/singleton/Singleton.h"
#include "data/GameData.h"
#include "data/PlayerProfile.h"

#include <memory>
#include <optional>

namespace Reelmoor {

class Pool;
struct AdsRevPaidEvent;

// The application root: it holds the tables and the profile, which it saves on focus loss and at quit.
// Most code needs only Tables() from GameData.h and Profile() from PlayerProfile.h.
class GameManager : public Singleton<GameManager>, public GameData {
public:
    static constexpr SingletonAttribute Attribute{"GameManager", true};

    // Loads the tables; a broken one throws a ContentError.
    GameManager() : GameData(GameData::Load()) {}

    // The spawner deals in gameplay's types, so the scenes put it here.
    std::shared_ptr<Pool> pool;
    std::optional<PlayerProfile> playerProfile; // from Init on

    void Init() override;
    // Applies the remote values, if the game is set up to use them.
    void GetRemoteConfig();
    // The rank that the leaderboard last stored.
    int GetRank() const;

private:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // Tell the two attribution services of a paid impression.
    void AdsRevPaidEventCallback(const AdsRevPaidEvent& e);
    static void SendImpressionRecord(const AdsRevPaidEvent& e);
};

} // namespace Reelmoor
