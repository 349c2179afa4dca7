/*
 * Checks two things that pass through the game manager: a paid ad event on its way to the
 * attribution services, and remote values on their way into the ad and game settings. Recording
 * services are installed in the runtime before the event is raised, and the tests read what they
 * collected. The remote test calls the same method twice and changes only the switch between the
 * calls.
 */
#include "core/events/EventManager.h"
#include "platform/IAttributionService.h"
#include "platform/local/LocalServices.h"
#include "services/ads/AdManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "support/DataTest.h"

namespace Reelmoor {

namespace {

using GameManagerTest = DataTest;

struct HeardRevenue : IAdRevenueService {
    void TrackAdRevenue(const AdRevenueRecord& record) override { records.push_back(record); }

    std::vector<AdRevenueRecord> records;
};

struct HeardImpressions : IAttributionService {
    void PreInitialize(const std::string&) override {}
    void Initialize(const std::string&, AttributionConfig) override {}
    void TrackAdImpression(const AdImpressionRecord& record) override { records.push_back(record); }

    std::vector<AdImpressionRecord> records;
};

template <class Interface, class Listener>
auto& Install()
{
    // The runtime takes ownership and hands back the interface, so the cast recovers the listener.
    // The returned reference points into that service and lasts only as long as the runtime keeps
    // it.
    return static_cast<Listener&>(Runtime::Install<Interface>(std::make_unique<Listener>())).records;
}

TEST_F(GameManagerTest, APaidImpressionReachesBothAttributionServicesOnce)
{
    const auto& revenue = Install<IAdRevenueService, HeardRevenue>();
    const auto& impressions = Install<IAttributionService, HeardImpressions>();
    RunFrames(2);
    Raise(AdsRevPaidEvent{.info = {.revenue = 0.0025}, .adsType = AdsType::Rewarded, .adUnitId = "unit"});

    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].revenue, 0.0025);
    EXPECT_EQ(revenue[0].placementId, "Rewarded");
    ASSERT_EQ(impressions.size(), 1u);
    // The value per thousand impressions is 0.0025 * 1000 = 2.5. This service gets the ad type as
    // a number, the other one as the name "Rewarded".
    EXPECT_DOUBLE_EQ(impressions[0].ecpm, 2.5);
    EXPECT_EQ(impressions[0].adType, 2);
    EXPECT_EQ(impressions[0].adId, "unit");
}

TEST_F(GameManagerTest, RemoteValuesApplyOnlyWhenSwitchedOn)
{
    InstallLocalServices({}, {});
    const AdsConfig& ads = Spawn<AdManager>().adsConfig;
    RemoteConfigData& remote = Spawn<RemoteConfigManager>().remoteConfigData;
    // The values are in place before the first call, so only the switch can explain why that call
    // changes nothing.
    remote.RemoteConfigDict = {{"inter_capping", 45}, {"is_show_banner", true}};

    GameManager::Instance()->GetRemoteConfig();
    EXPECT_FALSE(Tables().gameConfig.is_show_banner);
    EXPECT_EQ(ads.interAdsIntervalTime, 0);

    remote.isGetRemoteConfig = true;
    GameManager::Instance()->GetRemoteConfig();
    EXPECT_TRUE(Tables().gameConfig.is_show_banner);
    EXPECT_EQ(ads.interAdsIntervalTime, 45);
}

} // namespace

} // namespace Reelmoor
