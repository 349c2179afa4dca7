/*
 * Checks what the tracking and review managers report, using the local services' event log and log
 * lines. Tests change the settings first, then start the services and let simulated seconds pass,
 * because answers arrive with a delay.
 */
#include "platform/local/EventLog.h"
#include "services/review/AppReviewManager.h"
#include "services/tracking/TrackingManager.h"
#include "support/ServicesTest.h"

namespace Reelmoor {

namespace {

using TrackingTest = ServicesTest;
using ReviewTest = ServicesTest;

TEST_F(TrackingTest, EventsKeepTheirTypesAndPassOnlyOnceTheServiceIsUpAndTheGateOpen)
{
    // Analytics comes up after a second, so the event tracked right after the start is dropped and
    // not sent later.
    settings.local.analytics.seconds = 1;
    StartServices();
    TrackingManager::TrackEvent("game_early");
    RunSeconds(1);
    TrackingManager::TrackEvent("game_sale", "type", AdsType::MREC, "count", 3, "share", 0.5f, "id", "7");
    TrackingManager::SetEnableUserDataCollected(false);
    TrackingManager::TrackEvent("game_private");
    TrackingManager::TrackScreen("bag");

    ASSERT_EQ(EventNames("game_"), Names{"game_sale"});
    // The enum is written by name, numbers stay numbers, and the text "7" keeps its quotes.
    EXPECT_EQ(Events("game_")[0]["params"].Dump(), R"({"type":"MREC","count":3,"share":0.5,"id":"7"})");
    EXPECT_EQ(Events("screen_view").size(), 1);
}

TEST_F(TrackingTest, ALogStaysWithinItsSizeAndKeepsTheNewest)
{
    const EventLog log(folder.Path(), "analytics.jsonl", 200);
    for (int i = 0; i < 50; ++i)
        log.Append(std::to_string(i));
    EXPECT_LE(std::filesystem::file_size(folder.Path() / "analytics.jsonl"), 200);
    // The last entry has to survive, so it is the older ones that make room.
    EXPECT_EQ(EventNames().back(), "49");
}

TEST_F(ReviewTest, APreparedReviewServesOneLaunch)
{
    StartServices();
    // The count runs over both rounds: a launch uses up its prepared review, so the second request
    // has to prepare another.
    for (const int preparations : {1, 2}) {
        AppReviewManager::Instance()->RateAndReview();
        RunSeconds(1);
        EXPECT_EQ(Logged("start init review"), preparations);
    }
    EXPECT_EQ(Logged("/store/apps/details"), 0);
}

TEST_F(ReviewTest, EitherFailureOpensTheStorePageOnce)
{
    for (ReplyStyle* failing : {&settings.local.reviewLaunch, &settings.local.reviewPreparation}) {
        Restart();
        // Cleared so that the single store page expected below belongs to this failure alone.
        logLines.clear();
        failing->outcome = Outcome::Fail;
        StartServices();
        AppReviewManager::Instance()->RateAndReview();
        RunSeconds(1);
        EXPECT_EQ(Logged("/store/apps/details?id=com.reelmoor.game"), 1);
    }
}

} // namespace

} // namespace Reelmoor
