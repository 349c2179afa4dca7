/*
 * Plays the story quests by script and by direct calls on the chain quest manager, then checks
 * stored progress, rewards, dialogue and the guide line. JumpTo puts the profile at the first
 * quest of a kind and has the manager take it up, which saves playing the quests before it. Tests
 * call it after Play("start"); a test that needs a certain quest from the launch itself writes the
 * profile or the prefs before that. Quitting is played with Relaunch, so what the next launch
 * finds is only what had been stored.
 */
#include "core/events/EventManager.h"
#include "data/events/ProgressionEvents.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasQueries.h"
#include "engine/ui/Label.h"
#include "gameplay/fishing/PlayerFishing.h"
#include "gameplay/fishing/StrengthBar.h"
#include "gameplay/hud/GameplayPanel.h"
#include "gameplay/islands/ScrollingArrow.h"
#include "progression/dialogue/NpcDialougePanel.h"
#include "progression/quests/ChainQuestManager.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Reelmoor {
namespace {

using enum ChainQuestType;

// LevelChainQuest is an index into these rows, so their order is the order of the story.
const std::vector<RawChainQuest>& Story()
{
    return Tables().rawChainQuestData.rawChainQuests;
}

ChainQuestManager& Chain()
{
    return *Controller().chainQuestManager;
}

class ChainQuestTest : public GameTest {
protected:
    // Makes the first quest of that kind the current one.
    static const RawChainQuest& JumpTo(ChainQuestType kind, int progress = 0)
    {
        // The projection compares only the kind, so the search stops at the first row of it. The
        // kind must occur in the table, because the row is dereferenced at the end.
        const auto row = std::ranges::find(Story(), kind, &RawChainQuest::ChainQuestType);
        Profile().LevelChainQuest = int(row - Story().begin());
        Profile().currentProgressChainQuest = progress;
        Profile().Save();
        Chain().InitializeInitialQuestState();
        return *row;
    }
};

using LongChainQuestTest = ChainQuestTest;

// The type of the parameter matters as well as its number: a FishType with the same integer as
// FishRarity::Rare does not count for a rarity quest, and true is not taken as a quantity of 1. An
// empty parameter counts as one fish for the "any" kinds but as nothing for a quest that names a
// type.
TEST_F(ChainQuestTest, OnlyTheReportsAQuestAsksForCount)
{
    const struct {
        ChainQuestType quest, report;
        ChainQuestManager::Param param;
        int progress;
    } cases[] = {
        {CatchAnyFish, CatchAnyFish, {}, 1},
        {CatchAnyFish, SellAnyFish, 2, 0},
        {CatchFishRarity, CatchFishRarity, FishRarity::Rare, 1},
        {CatchFishRarity, CatchFishRarity, FishRarity::Epic, 0},
        {CatchFishRarity, CatchFishRarity, FishType(int(FishRarity::Rare)), 0},
        {CatchFishType, CatchFishType, FishType::Octopus, 1},
        {CatchFishType, CatchFishType, {}, 0},
        {SellAnyFish, SellAnyFish, {}, 1},
        {SellAnyFish, SellAnyFish, -2, 0},
        {SellAnyFish, SellAnyFish, true, 0},
        {SellAnyFish, SellAnyFish, 5, 5},
    };
    Play("start");
    for (const auto& row : cases) {
        // Progress goes back to 0 here, so each expected value is the result of a single report.
        JumpTo(row.quest);
        Chain().ReportAction(row.report, row.param);
        EXPECT_EQ(Profile().currentProgressChainQuest, row.progress) << "case " << &row - cases;
        // The stored value is compared too, which requires a report to be saved at once and not at
        // some later point.
        EXPECT_EQ(Prefs::GetInt("currentProgressChainQuest"), row.progress) << "case " << &row - cases;
    }
    // The last case reported 5 sales against a target of 3, and the text shows the count as it is,
    // without a cap.
    Play("expect text 5/3");
}

TEST_F(ChainQuestTest, ATalkTypesInGameTimeAndGivesTheGameBack)
{
    Play("start\nwalk NPC_1\ntap OnTalkClick\nwait 0.3\nexpect hidden GameplayPanel");
    const NpcDialougePanel& panel = *UI().NpcDialougePanel;
    // After 0.3 seconds the reveal may stand anywhere from 9 to 13 characters. The exact count is
    // kept, because the next check wants a prefix of just that length on the canvas and the one
    // after it wants the count unchanged.
    const int typed = panel.dialogueText->VisibleCharacters();
    EXPECT_NEAR(typed, 11, 2);
    EXPECT_THAT(canvas::VisibleTexts(), testing::Contains(panel.dialogues[0].substr(0, typed)));
    // With the time scale at 0 the wait must reveal nothing more. The scale has to be 1 again
    // before the following steps, which need the typing to run.
    Time::SetScale(0);
    Play("wait 1");
    EXPECT_EQ(panel.dialogueText->VisibleCharacters(), typed);
    Time::SetScale(1);

    // The first tap lands on a line that is still being typed and only completes it, so the index
    // stays 0. The second finds a finished line and moves on to index 1, where typing starts
    // again.
    Play("tap OnNextDialogue");
    EXPECT_FALSE(panel.isTyping);
    EXPECT_EQ(panel.currentIndex, 0u);
    Play("tap TapAnywhere");
    EXPECT_TRUE(panel.isTyping);
    EXPECT_EQ(panel.currentIndex, 1u);

    Play("dismiss\nexpect text Wet side down\nexpect text Catch 3 fish\nexpect hidden ChainQuestPanel\nexpect hidden "
         "ScrollingArrow");
    EXPECT_TRUE(PlayerIsFree());
}

// The first quest is finished in four ways in a row: two reports, the hack and a direct call for
// the completion dialogue. Only one id, one step of the level, one reward and one event may come
// of them.
TEST_F(ChainQuestTest, AQuestPaysOnceAndAdvancesOnceHoweverItIsFinishedAgain)
{
    int announcements = 0;
    EventManager::Instance().AddListener<ChainQuestCompletedEvent>(this, [&] { ++announcements; });
    Play("start");
    Chain().ReportAction(TalkToNpc);
    Chain().ReportAction(TalkToNpc);
    Chain().HackCompleteCurrentQuest();
    Chain().OpenCompletionDialogue();
    EXPECT_EQ(UI().NpcDialougePanel->currentOrder, OrderDialouge::Finish);

    Play("wait 1.5\ndismiss\nwait 3");
    EXPECT_EQ(Profile().CompletedChainQuests, std::vector{1});
    EXPECT_EQ(Profile().LevelChainQuest, 1);
    EXPECT_EQ(Profile().Gold, Story()[0].RewardQuantity);
    EXPECT_EQ(announcements, 1);
}

TEST_F(ChainQuestTest, QuittingAtTheMomentOfSuccessKeepsTheRewardAndTheAdvance)
{
    Play("start");
    // Taken as a copy, so the reward and the id can still be read after the relaunch without
    // leaning on a reference into the tables.
    const RawChainQuest quest = JumpTo(BuyRod);
    Chain().ReportAction(BuyRod);
    // No time passes between the report and the relaunch, so neither the reward nor the advance
    // can depend on the dialogue being seen. The exact gem count below also rules out a second
    // payment at the next start.
    Relaunch();
    Play("wait 3");
    EXPECT_EQ(Profile().Gem, quest.RewardQuantity);
    EXPECT_TRUE(Chain().IsCurrent(quest.QuestId + 1));
}

TEST_F(ChainQuestTest, AQuestLoadedAtItsTargetAdvancesWithoutPayingAgain)
{
    Play("start");
    // This is the same row that showed a target of 3 in the first test, so a stored 7 is already
    // past it. Such a quest moves on by itself, but the gold stays 0.
    const int questId = JumpTo(SellAnyFish, 7).QuestId;
    Play("wait 3");
    EXPECT_TRUE(Chain().IsCurrent(questId + 1));
    EXPECT_EQ(Profile().Gold, 0);
}

TEST_F(ChainQuestTest, BuyingARodIsDoneWhenMoneyCanBuyNoMore)
{
    Play("start");
    // Unlocks all the rods but Silver and those of the Video buy type. Silver is then the one rod
    // that holds the quest open, and the Video rods left locked must not.
    for (const RawFishingRodInfo& rod : Tables().rawFishingRodInfo.rawFishingRodInfos)
        if (rod.BuyType != BuyType::Video && rod.FishingRodType != FishingRodType::Silver)
            Profile().SetUnlockSkin(rod.FishingRodType);
    const int questId = JumpTo(BuyRod).QuestId;
    Play("wait 2");
    EXPECT_TRUE(Chain().IsCurrent(questId));

    // Nothing reports a purchase here: the quest has to notice by itself that no rod is left to
    // buy.
    Profile().SetUnlockSkin(FishingRodType::Silver);
    Play("wait 2");
    EXPECT_TRUE(Chain().IsCurrent(questId + 1));
}

TEST_F(ChainQuestTest, TheGuideLineFollowsThePlayerTowardsAnIslandThatIsSwitchedOff)
{
    // Set before the start, so the launch itself takes up this quest and sets the guide.
    Profile().LevelChainQuest = 11;
    Play("start\nstick 1 0\nwait 1\nstick 0 0\nwait 0.5\nexpect visible EffectDestination");
    const ScrollingArrow& guide = *Controller().scrollingArrow;
    EXPECT_EQ(guide.target->Name(), "CoconutLanding");
    EXPECT_FALSE(guide.target->IsActiveInHierarchy());
    // The line begins one unit above the player's position. The small tolerance applies to this
    // end only; the other must equal the target's position exactly, although the target's object
    // is inactive.
    EXPECT_LT(glm::distance(guide.line->points.front(), ThePlayer().Object().Position() + axis::Up), 0.1f);
    EXPECT_EQ(guide.line->points.back(), guide.target->Position());
}

TEST_F(ChainQuestTest, TheRodThatTheStoryAsksForIsFeltInTheNextFight)
{
    const auto gainOfOneTap = [this] {
        Play("teleport HomePortPier\nwait 1\ndismiss\npress GameplayPanel/ThrowBait\nwait 0.5\nrelease");
        EXPECT_TRUE(driver->RunUntil([] { return ThePlayer().playerFishing->IsCanReel(); }, 10));
        StrengthBar& bar = *UI().gameplayPanel->strengthBar;
        // Progress is read on both sides of one direct call with no frame run in between, so the
        // difference is the gain of that tap alone. The fight is then played out, to leave the
        // player ready for the next cast.
        const float before = bar.Progress();
        bar.ReelingFish();
        const float gain = bar.Progress() - before;
        Play("fish 1\nwait 6\ndismiss");
        return gain;
    };
    Play("pref LevelChainQuest 3\npref Gold 120\npref TUTORIAL_COMPLETE_2 1\nstart");
    const float withTheFirstRod = gainOfOneTap();
    Play("tap OnShopClick\ntap BasicCard/BuyOrEquip\ndismiss\nexpect pref LevelChainQuest 4");
    // If a tap gained 0.10 with the first rod, it must now gain more than 0.115. The purchase also
    // has to move the story from 3 to 4 before this second measurement.
    EXPECT_GT(gainOfOneTap(), withTheFirstRod * 1.15f);
}

// It goes wherever the guide line points, so an errand that names nothing in the world fails here.
TEST_F(LongChainQuestTest, TheGuideLineLeadsThroughTheWholeStory)
{
    Play("start");
    for (const RawChainQuest& quest : Story()) {
        SCOPED_TRACE(quest.QuestTitle);
        // An assertion and not an expectation, because the rest of the walk makes no sense once
        // the story is on another quest than the loop.
        ASSERT_TRUE(Chain().IsCurrent(quest.QuestId));
        ASSERT_EQ(Controller().arrow->IsActive(), IsErrand(quest.ChainQuestType));
        // Errands are finished by going to the target of the guide, the other kinds by the hack. A
        // talk needs its conversation as well, since arriving only opens the panel.
        if (IsErrand(quest.ChainQuestType))
            Play("dismiss\nteleport " + Controller().scrollingArrow->target->Name());
        else
            Chain().HackCompleteCurrentQuest();
        if (quest.ChainQuestType == TalkToNpc)
            Play("expect visible ChainQuestPanel\ntap ChainQuestPanel/OnTalkClick\ndismiss");
        // The address difference gives the row's index, so after the fourth row (index 3) the
        // stored level must be 4.
        Play(fmt::format("expect pref LevelChainQuest {}", &quest - Story().data() + 1));
    }
    Relaunch();
    // The level now lies past the last row, and a launch in that state must give no current quest
    // and a HUD without quest bar or arrow.
    EXPECT_EQ(Chain().currentQuest, nullptr);
    Play("expect hidden LeftBar\nexpect hidden ScrollingArrow");
}

} // namespace
} // namespace Reelmoor
