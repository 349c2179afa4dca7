/*
 * Runs the application's root object: Init creates and loads the profile, Start subscribes to paid
 * ad events, and losing focus or quitting saves. Tables() and Profile() reach into the same
 * instance, so the profile exists only once Init has run. Each ad event goes to the revenue
 * service and then to the attribution service, and a service that is not there is skipped.
 */
#include "data/GameManager.h"

#include "core/events/EventManager.h"
#include "engine/storage/Prefs.h"
#include "platform/IAnalyticsService.h"
#include "platform/IAttributionService.h"
#include "services/ads/AdsRevPaidEvent.h"
#include "services/remote/RemoteConfigManager.h"

namespace Reelmoor {

namespace {

constexpr const char* mediationNetwork = "mediation";
constexpr const char* revenueCurrency = "USD";

} // namespace

const GameData& Tables()
{
    return *GameManager::Instance();
}

PlayerProfile& Profile()
{
    // Before Init the optional is empty and value() throws std::bad_optional_access.
    return GameManager::Instance()->playerProfile.value();
}

void GameManager::Init()
{
    constexpr int framesPerSecond = 60;
    Runtime::Current().targetFrameRate = framesPerSecond;
    // The manager is itself the GameData, and its constructor has loaded the tables by now, so the
    // profile can refer to them.
    playerProfile.emplace(*this).Load();
}

void GameManager::Start()
{
    // The game plays the same on a platform that lacks any of the reporting services.
    if (auto* analytics = Runtime::Find<ISecondaryAnalyticsService>())
        analytics->Initialize();
    EventManager::Instance().AddListener(this, &GameManager::AdsRevPaidEventCallback);
}

void GameManager::GetRemoteConfig()
{
    if (RemoteConfigManager::Instance()->remoteConfigData.isGetRemoteConfig)
        gameConfig.GetRemoteConfig();
}

int GameManager::GetRank() const
{
    // Without cups the stored rank is ignored: a player at 0 cups is unranked, 1000, even if a
    // rank of 12 is stored.
    const bool hasCups = playerProfile && playerProfile->CupPoint > 0;
    return hasCups ? Prefs::GetInt("PlayerLeaderboardRank", PlayerProfile::unranked) : PlayerProfile::unranked;
}

void GameManager::OnApplicationFocus(bool hasFocus)
{
    // Focus can be lost before Init, when there is no profile to save yet.
    if (!hasFocus && playerProfile)
        playerProfile->Save();
}

void GameManager::OnApplicationQuit()
{
    if (playerProfile)
        playerProfile->Save();
}

void GameManager::AdsRevPaidEventCallback(const AdsRevPaidEvent& e)
{
    if (auto* service = Runtime::Find<IAdRevenueService>())
        service->TrackAdRevenue({.adPlatform = mediationNetwork,
                                 .currency = revenueCurrency,
                                 .revenue = e.info.revenue,
                                 .adUnitId = e.adUnitId,
                                 .networkName = mediationNetwork,
                                 .placementId = std::string(EnumName(e.adsType))});
    SendImpressionRecord(e);
}

void GameManager::SendImpressionRecord(const AdsRevPaidEvent& e)
{
    // Turns the revenue of one impression into a rate per thousand: 0.002 is sent as 2.0.
    constexpr double impressionsInEcpm = 1000;
    if (auto* service = Runtime::Find<IAttributionService>())
        service->TrackAdImpression({.adPlatform = mediationNetwork,
                                    .mediationPlatform = mediationNetwork,
                                    .adId = e.adUnitId,
                                    .adType = int(e.adsType),
                                    .ecpm = e.info.revenue * impressionsInEcpm,
                                    .currency = revenueCurrency,
                                    .rendered = true});
}

} // namespace Reelmoor
