/*
 * Exercises the ad manager against local ad services whose delays, fill and failures each test
 * sets before starting. StartAds brings the services up and begins loading, AskForReward requests
 * a rewarded ad whose callback counts payments, and WaitAdOut lets it finish. Assertions compare
 * the number of payments with the names and order of the tracked events. The last test checks only
 * the placing of rectangles.
 */
#include "core/events/EventManager.h"
#include "engine/time/Time.h"
#include "platform/IAdService.h"
#include "platform/Reachability.h"
#include "services/ads/AdManager.h"
#include "services/ads/MRECView.h"
#include "support/ServicesTest.h"

namespace Reelmoor {

namespace {

using enum AdsType;

class AdsTest : public ServicesTest {
protected:
    void StartAds()
    {
        StartServices();
        ads = AdManager::Instance();
        ads->InitAdsInGame(true);
        RunSeconds(0.5);
    }

    void AskForReward()
    {
        // The payout is counted, not just flagged, so a reward paid twice is caught as well as one
        // not paid.
        ads->Show(Rewarded, {this, [this] { ++paid; }}, "buy_x3");
    }
    // The extra tenth of a second takes the clock past the end of the ad.
    void WaitAdOut() { RunSeconds(settings.local.ads.adSeconds + 0.1); }

    Ref<AdManager> ads;
    int paid = 0;
};

TEST_F(AdsTest, ARewardedAdHoldsTheGameThenPaysOnceAndReportsEachStep)
{
    // Reported below as a load interval of "2": the seconds are cut to a whole number, not
    // rounded.
    settings.local.ads.load.seconds = 2.9f;
    StartAds();
    RunSeconds(3);
    std::vector<AdsType> revenue;
    EventManager::Instance().AddListener<AdsRevPaidEvent>(this, [&](const AdsRevPaidEvent& e) {
        revenue.push_back(e.adsType);
        // The revenue event has to reach its listeners before the impression is tracked, so at
        // this moment the log holds none.
        EXPECT_TRUE(Events("custom_ad_impression").empty());
    });

    AskForReward();
    const double gameTime = Time::Now();
    // The ad is still up after 1.9 seconds and over after 2.2. Game time stands still and nothing
    // is paid until it ends.
    RunSeconds(1.9);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_EQ(paid, 0);
    RunSeconds(0.3);
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(ads->isShowingAds);

    // The list ends with a second CallLoad because the next ad is requested once this one has been
    // shown.
    EXPECT_EQ(EventNames("AdsReward"), (Names{"AdsReward_CallLoad", "AdsReward_LoadDone", "AdsReward_CallShow",
                                              "AdsReward_PassedLogic", "AdsReward_Displayed", "AdsReward_CallLoad"}));
    EXPECT_EQ(Events("AdsReward_LoadDone").at(0)["params"].Dump(), R"({"load_interval":"2"})");
    EXPECT_EQ(Events("AdsReward_CallShow").at(0)["params"].Dump(), R"({"placement":"buy_x3"})");
    EXPECT_EQ(Events("custom_ad_impression").at(0)["params"]["ad_unit_name"].AsString(), "android-rewarded");
    EXPECT_EQ(revenue, std::vector{Rewarded});
}

TEST_F(AdsTest, AnInterstitialStandsInForAMissingRewardedAdWhateverItsOwnGatesSay)
{
    settings.local.ads.withoutFill = {Rewarded};
    StartAds();
    ads->OnFake(false, true, false, false);
    ads->ShowInterstitialAds("refused");
    AskForReward();
    WaitAdOut();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(EventNames("AdsReward_Replace"), (Names{"AdsReward_Replace_CallShow", "AdsReward_Replace_PassedLogic"}));
    EXPECT_TRUE(Events("AdsInter_PassedLogic").empty());

    ads->ShowInterNow("idle_inter");
    WaitAdOut();
    EXPECT_EQ(Events("AdsInter_Display").size(), 2);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, NothingIsPaidOutOfReachAndLoadingResumesByItself)
{
    settings.local.reachable = false;
    StartAds();
    AskForReward();
    WaitAdOut();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(EventNames("AdsReward_Replace"), Names{"AdsReward_Replace_PassedLogic"});

    // Reporting the connection is all the test does; loading has to start again without another
    // request.
    Reachability::Report(true);
    RunSeconds(1.5);
    EXPECT_TRUE(ads->IsLoaded(Rewarded));
}

TEST_F(AdsTest, AnAdThatFailsToDisplayPaysNothingAndIsNotLeftShowing)
{
    settings.local.ads.failToDisplay = true;
    StartAds();
    AskForReward();
    WaitAdOut();
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(ads->isShowingAds);
    EXPECT_EQ(Events("AdsReward_FailedToDisplay").size(), 1);
}

TEST_F(AdsTest, AnUnansweredLoadIsRepeatedOnlyAfterItsInterval)
{
    settings.local.ads.load.outcome = Outcome::NeverAnswer;
    StartAds();
    // With the half second in StartAds, 6.5 seconds have passed and there is one request. At 8.5
    // there are two, so the repeat falls between them.
    RunSeconds(6);
    EXPECT_EQ(Events("AdsReward_CallLoad").size(), 1);
    RunSeconds(2);
    EXPECT_EQ(Events("AdsReward_CallLoad").size(), 2);
}

TEST_F(AdsTest, ARewardedAdArmsTheIntervalsOfEveryFullScreenFormat)
{
    settings.adsConfig.rewardAdsIntervalTime = 10;
    StartAds();
    AskForReward();
    WaitAdOut();
    ads->OnFake(false, false, false, true);

    // Asked again within the 10 seconds, this pays nothing even with the ad-free switch on, and
    // the interstitial and app open ads are held back too.
    AskForReward();
    ads->ShowInterstitialAds("too_soon");
    ads->ShowAdsOpenFirt();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Events("AdsInter_PassedLogic").empty());
    EXPECT_TRUE(Events("AdsAOA_PassedLogic").empty());

    RunSeconds(10);
    AskForReward();
    EXPECT_EQ(paid, 2) << "the ad-free switch pays at once";
    // The interstitial's own interval is longer than the 10 seconds that have let the rewarded ad
    // through again.
    EXPECT_FALSE(ads->CheckTimeShowInter());

    // The last ad now lies an hour in the future. Taken as it stands, the negative time since then
    // would block rewards until the clock caught up.
    runtime->GameClock().ShiftCalendar(-std::chrono::hours(1));
    AskForReward();
    EXPECT_EQ(paid, 3) << "a clock set back blocks nothing";
}

TEST_F(AdsTest, ResumingShowsTheAppOpenAdUnlessAnotherIsUp)
{
    // With no interval to wait for, only the ad already on screen can keep the app open ad away on
    // the first return.
    settings.adsConfig.appOpenAdsInterval = 0;
    StartAds();
    const auto leaveAndReturn = [&] {
        runtime->SetPaused(true);
        runtime->SetPaused(false);
        WaitAdOut();
    };
    AskForReward();
    leaveAndReturn();
    EXPECT_TRUE(Events("AdsAOA_PassedLogic").empty());
    leaveAndReturn();
    EXPECT_EQ(Events("AdsAOA_Closed").size(), 1);
}

TEST_F(AdsTest, LoadingABannerOrRectangleAgainReportsEachImpressionOnce)
{
    settings.adsConfig.shouldShowBanner = settings.adsConfig.shouldShowMREC = true;
    StartServices();
    ads = AdManager::Instance();
    ads->InitAdsInGame(false);
    ads->InitAdsInGame(true);
    ads->Show(MREC);
    RunSeconds(1);
    EXPECT_EQ(Events("AdsBanner_CallLoad").size(), 2);
    // Two loads of the banner still give one impression, and the rectangle gives the other.
    EXPECT_EQ(Events("custom_ad_impression").size(), 2);
}

TEST_F(AdsTest, ARectangleLiesFlushWithAnEdgeOrCentredOnAQuarter)
{
    StartServices(); // 768 x 432 density-independent units
    // Corners for a 300 x 250 rectangle. BottomRight is 768 - 300 = 468 and 432 - 250 = 182.
    // CenterCenterRigh is centred at three quarters of the width: 576 - 150 = 426. TopCenterCenter
    // is centred at a quarter of the height, 108 - 125 = -17, so it reaches past the top edge. A
    // position outside the enum gives the origin.
    const std::pair<MRECPos, Vec2> corners[] = {{MRECPos::BottomRight, {468, 182}},
                                                {MRECPos::TopCenter, {234, 0}},
                                                {MRECPos::CenterCenterRigh, {426, 91}},
                                                {MRECPos::TopCenterCenter, {234, -17}},
                                                {MRECPos(13), {0, 0}}};
    for (const auto& [position, corner] : corners)
        EXPECT_EQ(MediationAdsModuleExtensions::GetPositionBannerExtra(position, 300, 250), corner) << int(position);
}

} // namespace

} // namespace Reelmoor
