/*
 * Copies remote settings into the tuning values, passes one on to the ad manager, and fills the
 * per-species pose maps. SetShowBanner reads the flag that GetRemoteConfig writes, so it has to
 * run afterwards to follow the remote value.
 */
#include "data/config/GameConfig.h"

#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "services/ads/AdManager.h"
#include "services/remote/RemoteConfigManager.h"

namespace Reelmoor {

void GameConfig::GetRemoteConfig()
{
    const RemoteConfigManager& remote = *RemoteConfigManager::Instance();
    ads_break = remote.GetInt(RemoteConfigParameters::ads_break);
    inter_capping = remote.GetInt(RemoteConfigParameters::inter_capping);
    is_show_banner = remote.GetBool(RemoteConfigParameters::is_show_banner);
    is_ios = false;
    AdManager::Instance()->adsConfig.interAdsIntervalTime = float(inter_capping);
    Log::Info("<color>ios:False</color>");
}

void GameConfig::SetShowBanner() const
{
    if (is_show_banner)
        AdManager::Instance()->Show(AdsType::Banner);
    else
        AdManager::Instance()->Hide(AdsType::Banner);
}

void GameConfig::AddFishDeltaPos()
{
    for (const FishType fish : EnumValues<FishType>)
        fishDeltaPosition[fish] = Vec3(0);
}

void GameConfig::AddMissingFishAngles()
{
    // try_emplace leaves an existing angle alone and reports true just for a new key, so authored
    // angles survive and the log names the added species.
    for (const FishType fish : EnumValues<FishType>)
        if (fishAngleRotate.try_emplace(fish, 0).second)
            Log::Info("Added missing fish angle: {}", fish);
}

} // namespace Reelmoor
