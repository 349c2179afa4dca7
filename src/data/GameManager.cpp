#include "data/GameManager.h"

#include "engine/storage/Prefs.h"

namespace Reelmoor {

const GameData& Tables()
{
    return *GameManager::Instance();
}

PlayerProfile& Profile()
{
    return GameManager::Instance()->playerProfile.value();
}

void GameManager::Init()
{
    constexpr int framesPerSecond = 60;
    Runtime::Current().targetFrameRate = framesPerSecond;
    playerProfile.emplace(*this).Load();
}

int GameManager::GetRank() const
{
    const bool hasCups = playerProfile && playerProfile->CupPoint > 0;
    return hasCups ? Prefs::GetInt("PlayerLeaderboardRank", PlayerProfile::unranked) : PlayerProfile::unranked;
}

void GameManager::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus && playerProfile)
        playerProfile->Save();
}

void GameManager::OnApplicationQuit()
{
    if (playerProfile)
        playerProfile->Save();
}

} // namespace Reelmoor
