#include "engine/device/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/Label.h"
#include "scenes/Game.h"
#include "scenes/loading/LoadingScene.h"
#include "services/ads/AdManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "support/EngineTest.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace Reelmoor {

namespace {

class StartUpTest : public EngineTest {
protected:
    // Boots into an empty game scene and returns the game time that took.
    double Boot(std::string_view localServices, std::string_view adsConfig = "")
    {
        StartWith(localServices, adsConfig);
        Scene::Current().Find<LoadingScene>()->listWarmUp = [this] {
            return std::vector<WarmUpStep>{[this] { ++warmedUp; }};
        };
        while (Scene::Current().LoadedIndex() != GameSceneIndex && Time::RealNow() < 30)
            RunFrames();
        return Time::Now();
    }

    // Starts the game on these services, with a game scene that is empty.
    void StartWith(std::string_view localServices, std::string_view adsConfig = "")
    {
        const auto file = folder.Path() / "services.json";
        std::ofstream(file) << R"({"adsConfig": {)" << adsConfig << R"(}, "local": {)" << localServices << "}}";
        StartGame({.servicesFile = file});
        Scene::Current().Register(GameSceneIndex, [] {});
    }

    TempFolder folder;
    int warmedUp = 0;
};

TEST_F(StartUpTest, TheBootWaitsForTheServicesButNeverPastItsLimit)
{
    const std::pair<const char*, double> cases[] = {
        {"", 3.3},
        {R"("remote": {"fetch": {"seconds": 2}}, "ads": {"load": {"seconds": 4.8}})", 5.2},
        {R"("ads": {"start": {"outcome": "Fail"}})", 15.2},
        {R"("analytics": {"outcome": "NeverAnswer"}, "ads": {"load": {"outcome": "NeverAnswer"}})", 17.2},
    };
    for (const auto& [services, seconds] : cases) {
        Restart();
        EXPECT_NEAR(Boot(services), seconds, 0.15) << services;
    }
    EXPECT_EQ(warmedUp, 0) << "nothing was drawn";
}

TEST_F(StartUpTest, ADrawnLoadingScreenWorksThroughTheWarmUp)
{
    StartGame({});
    Screen::SetSize(160, 90);
    auto& list = Scene::Current().Find<LoadingScene>()->listWarmUp;
    list = [this, gameSteps = list] {
        std::vector<WarmUpStep> steps = gameSteps();
        steps.emplace_back([this] { ++warmedUp; });
        return steps;
    };
    for (int frame = 0; frame < 2000 && warmedUp == 0; ++frame)
        runtime->RunFrame(0, true);
    EXPECT_EQ(warmedUp, 1);
}

// A driver may draw a frame after the frame's work, its end included, and the first picture must have the machine.
TEST_F(StartUpTest, TheStartUpWorkersWaitForTheFirstPictureHoweverItIsDrawn)
{
    StartWith("");
    int started = 0;
    auto& loading = *Scene::Current().Find<LoadingScene>();
    loading.onFirstFrameDone = {loading, [&] { ++started; }};
    RunFrames();
    EXPECT_EQ(started, 0);
    RunFrames();
    EXPECT_EQ(started, 1);
}

// Each answer of the services comes a frame after the last, so a long frame then would hold the boot up.
TEST_F(StartUpTest, TheWarmUpStandsAsideWhileTheRemoteValuesAreFetched)
{
    StartWith(R"("remote": {"fetch": {"seconds": 0.5}})");
    Screen::SetSize(160, 90);
    constexpr int stepCount = 30;
    int duringFetch = 0;
    // Each takes the whole of a frame's share, so that they last past the fetch.
    Scene::Current().Find<LoadingScene>()->listWarmUp = [&] {
        return std::vector<WarmUpStep>(stepCount, [&] {
            ++warmedUp;
            const auto remote = RemoteConfigManager::Instance();
            duringFetch += remote && remote->FetchStatus() == RemoteFetchStatus::Fetching;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        });
    };
    while (Scene::Current().LoadedIndex() != GameSceneIndex && Time::RealNow() < 30)
        runtime->RunFrame(0.1, true);
    EXPECT_EQ(duringFetch, 0);
    EXPECT_EQ(warmedUp, stepCount) << "the rest came after the answer";
}

// That frame's update comes before the routine that goes on, so a share of warm-up there would hold the boot up.
TEST_F(StartUpTest, TheWarmUpStandsAsideInTheFrameInWhichTheBarIsFull)
{
    StartWith("");
    Screen::SetSize(160, 90);
    constexpr int stepCount = 400;
    Scene::Current().Find<LoadingScene>()->listWarmUp = [this] {
        return std::vector<WarmUpStep>(stepCount, [this] {
            ++warmedUp;
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        });
    };
    std::vector<int> stepsInFrame;
    // The ad that follows stops game time.
    while (!Time::Source().suspended) {
        ASSERT_LT(Time::RealNow(), 30);
        const int before = warmedUp;
        runtime->RunFrame(0.1, true);
        stepsInFrame.push_back(warmedUp - before);
    }
    ASSERT_GE(stepsInFrame.size(), 2u);
    EXPECT_GT(stepsInFrame.rbegin()[1], 0) << "the warm-up was still going";
    EXPECT_EQ(stepsInFrame.back(), 0);
    EXPECT_LT(warmedUp, stepCount);
}

// On a first run the driver compiles as it draws, and a step takes a few hundred milliseconds. Frames that long add
// only a tenth of a second each to game time, so the waits count real time, and no step begins that would outlast one.
TEST_F(StartUpTest, SlowWarmUpStepsDoNotStretchTheBoot)
{
    // The real seconds until the ad, which stops game time, with each step taking this long.
    const auto boot = [this](std::chrono::milliseconds step) {
        Restart();
        StartWith("");
        Screen::SetSize(160, 90);
        Scene::Current().Find<LoadingScene>()->listWarmUp = [this, step] {
            return std::vector<WarmUpStep>(60, [this, step] {
                ++warmedUp;
                std::this_thread::sleep_for(step);
            });
        };
        auto last = std::chrono::steady_clock::now();
        while (!Time::Source().suspended && Time::RealNow() < 30) {
            const auto now = std::chrono::steady_clock::now();
            runtime->RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count(), true);
        }
        return Time::RealNow();
    };
    const double quick = boot(std::chrono::milliseconds(1));
    warmedUp = 0;
    const double slow = boot(std::chrono::milliseconds(150));
    EXPECT_GT(warmedUp, 10);
    EXPECT_LT(slow, quick + 0.1);
}

TEST_F(StartUpTest, TheLoadingDotsGrowTwiceASecond)
{
    StartGame({});
    const Label& label = Scene::Current().FindObject("loadingTxt")->Get<Label>();
    std::vector<std::string> seen;
    RunSeconds(0.25);
    for (int step = 0; step < 6; ++step) {
        seen.push_back(label.Text());
        RunSeconds(0.5);
    }
    EXPECT_THAT(seen, testing::ElementsAre("Loading", "Loading", "Loading.", "Loading..", "Loading...", "Loading"));
}

TEST_F(StartUpTest, ClosingARewardedCardEarlyPaysNothingAndLetsTheGameGoOn)
{
    Boot("");
    EXPECT_EQ(AdManager::Instance()->adsConfig.interAdsIntervalTime, 90) << "the remote value was applied";
    RunSeconds(0.5);
    AdManager::Instance()->Show(AdsType::Rewarded, {this, [] { ADD_FAILURE() << "paid"; }});
    RunSeconds(0.5);
    EXPECT_NE(canvas::TouchTargetAt({5, 5}), nullptr) << "the card stops touches";

    Scene::Current().FindObject("CloseAd")->Get<Button>().onClick();
    RunSeconds(3);
    EXPECT_EQ(Scene::Current().FindObject("AdCard"), nullptr);
    EXPECT_FALSE(AdManager::Instance()->isShowingAds);
    EXPECT_GT(Time::Delta(), 0);
}

TEST_F(StartUpTest, TheCanvasMakesWayForABannerWhileItShows)
{
    Boot("", R"("shouldShowBanner": true)");
    RunSeconds(0.5);
    const Rect banner = Scene::Current().FindObject("BannerAd")->Get<RectTransform>().ScreenRect();
    EXPECT_NEAR(banner.min.y, 0, 0.5);
    EXPECT_NEAR(banner.max.y, Screen::SafeArea().min.y, 0.5);

    AdManager::Instance()->Hide(AdsType::Banner);
    EXPECT_EQ(Screen::SafeArea().Size(), Screen::Size());
}

} // namespace

} // namespace Reelmoor
