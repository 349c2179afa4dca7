/*
 * Checks how side quests are offered, tracked, advanced and handed in, and how they share one
 * guide line with the story. Start prepares the profile and launches; catches are raised as
 * events, while talks and list buttons go through the interface. Progress is read from the prefs
 * and the guide from the controller, so the checks cover both what is stored and what the player
 * is shown.
 */
#include "core/events/EventManager.h"
#include "data/events/GameplayEvents.h"
#include "engine/storage/Prefs.h"
#include "gameplay/islands/ScrollingArrow.h"
#include "progression/quests/ChainQuestManager.h"
#include "progression/quests/SideQuestManager.h"
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

// One of each kind, all on the home island.
constexpr int crabs = 51, letter = 52, rareFish = 54, story = 55, anyFish = 56;

const std::vector<RawSideChainQuest>& Rows()
{
    return Tables().rawSideChainQuestData.rawSideChainQuests;
}

SideQuestManager& SideQuests()
{
    return *Controller().sideQuestManager;
}

// The target is looked at only while the arrow is active; a hidden arrow gives a plain word that
// can be compared like any other name.
std::string GuidedTo()
{
    return Controller().arrow->IsActive() ? Controller().scrollingArrow->target->Name() : "nowhere";
}

// Reads the stored count and not the manager's own, so progress that was never saved shows up as a
// failure.
int Progress(int questId)
{
    return Prefs::GetInt(fmt::format("SideQuestProgress_{}", questId));
}

// The rarity comes from the fish's own row, so type and rarity agree in the event. Each fish is an
// event of its own, which makes a count of 6 six separate catches.
void Land(FishType fish, int count = 1)
{
    for (int i = 0; i < count; ++i)
        Raise(CatchFishEvent{.fishType = fish, .fishRarity = RowOf(fish).FishRarity});
}

class SideQuestTest : public GameTest {
protected:
    // With every side quest unlocked, and the story still at its first talk.
    void Start(std::vector<int> accepted)
    {
        // Both lists are filled before the start, so the launch already finds them. Quests may
        // share an unlocking story quest, in which case its id is listed more than once.
        for (const RawSideChainQuest& quest : Rows())
            Profile().CompletedChainQuests.push_back(quest.ChainQuestUnlock);
        Profile().AcceptedSideQuests = std::move(accepted);
        Play("start");
    }

    // The same steps serve to accept a quest and to hand it in; which of the two happens depends
    // on the state of the quest.
    void TalkToGiver(int questId)
    {
        Play(fmt::format("teleport NPC_{}\nwait 0.2\nexpect visible SideQuestPopUp\ntap SideQuestPopUp/OnTalkClick\n"
                         "dismiss\nexpect hidden SideQuestPopUp",
                         questId));
    }

    void PressInList(int questId, std::string_view button)
    {
        Play(fmt::format("tap OnSideQuestClick\ntap SideQuest{}/{}\ndismiss", questId, button));
    }
};

using LongSideQuestTest = SideQuestTest;

TEST_F(SideQuestTest, AGiverOffersTheQuestAsSoonAsTheStoryUnlocksIt)
{
    Profile().LevelChainQuest = 1;
    Play("start\nteleport NPC_55\nwait 1\nexpect hidden NPC_55/ExclamationMark\nexpect hidden SideQuestPopUp");
    // The player is already standing at the giver, so the mark and the popup must appear without a
    // new approach.
    Controller().chainQuestManager->HackCompleteCurrentQuest();
    Play("expect visible NPC_55/ExclamationMark\nexpect visible SideQuestPopUp");
    Play("teleport SpawnPoint\nexpect hidden SideQuestPopUp");

    TalkToGiver(story);
    Play("expect hidden NPC_55/ExclamationMark\nexpect visible RedNotificationSideQuest");
    // Opening the list clears the red dot and stores the quest as shown.
    Play("tap OnSideQuestClick\nexpect hidden RedNotificationSideQuest\nexpect pref ShownUnlockNotifications 55");
}

TEST_F(SideQuestTest, AFishAdvancesOnlyTheQuestsThatAskForIt)
{
    Start({crabs, letter, rareFish, story, anyFish});
    // Six crabs and one octopus give 6 for the crab quest, 7 for any fish and 1 for the rare one,
    // which only the octopus advances. The letter and the story quest take no notice of fish.
    Land(FishType::Crab, 6);
    Land(FishType::Octopus);
    EXPECT_EQ((std::vector{Progress(crabs), Progress(letter), Progress(rareFish), Progress(story), Progress(anyFish)}),
              (std::vector{6, 0, 1, 0, 7}));
    // The crab quest has passed its target of 5 and its giver shows the question mark; 7 fish are
    // not yet enough for the other. The list shows 6/5, uncapped.
    Play("expect visible NPC_51/QuestionMark\nexpect hidden NPC_56/QuestionMark");
    Play("tap OnSideQuestClick\nexpect text 6/5\nexpect visible RedNotificationSideQuest");
}

TEST_F(SideQuestTest, TrackingBorrowsTheGuideLineAndGivesItBack)
{
    Start({letter, story});
    PressInList(letter, "TrackSideQuest");
    EXPECT_EQ(GuidedTo(), "HilltopBench");
    Play("expect visible EffectDestination");

    // This quest has two legs: first to NPC_56, then back to its giver NPC_55. Tracking it
    // replaces the letter, and untracking returns the line to NPC_1, the first talk of the story.
    PressInList(story, "TrackSideQuest");
    EXPECT_EQ(GuidedTo(), "NPC_56");
    Play("expect hidden EffectDestination\nteleport NPC_56\nexpect text He asked to be weighed");
    EXPECT_EQ(GuidedTo(), "NPC_55");

    PressInList(story, "UntrackSideQuest");
    EXPECT_EQ(GuidedTo(), "NPC_1");
}

TEST_F(SideQuestTest, StoredNonsenseIsSkipped)
{
    // The tracked quest is not among the accepted ones, so the guide must stay with the story.
    Prefs::SetInt("TrackedSideQuestId", letter);
    // Only 3 and 51 survive. Dropped are text, a negative number, a number with a trailing letter,
    // an empty entry, one too large for an int and the repeated 3; the blanks around 51 are
    // allowed.
    Prefs::SetString("ShownUnlockNotifications", "3,x,-1, 51 ,7y,,99999999999,3");
    // 999 has no row and the crab quest is listed twice, which leaves one active quest.
    Start({999, crabs, crabs});
    EXPECT_EQ(SideQuests().activeSideQuests.size(), 1u);
    EXPECT_EQ(SideQuests().shownUnlockNotifications, (std::vector{3, crabs}));
    EXPECT_EQ(GuidedTo(), "NPC_1");
    Play("expect hidden RedNotificationSideQuest");
}

TEST_F(SideQuestTest, EveryQuestHasItsGiverItsDestinationAndARow)
{
    Start({});
    SideQuests().HackUnlockAllSideQuests();
    EXPECT_EQ(SideQuests().listNpc.size(), Rows().size());
    // A destination must be there for each errand and for no other kind, so the equality fails in
    // both directions.
    for (const RawSideChainQuest& quest : Rows())
        EXPECT_EQ(SideQuests().moveToPos.contains(quest.QuestId), IsErrand(quest.SideQuestType)) << quest.QuestId;
    PressInList(67, "TrackSideQuest");
    EXPECT_EQ(GuidedTo(), "CraterView");
}

TEST_F(LongSideQuestTest, EachKindIsAcceptedFinishedAndHandedInAcrossRestarts)
{
    const std::vector quests{crabs, letter, rareFish, story, anyFish};
    Start({});
    for (const int questId : quests)
        TalkToGiver(questId);
    PressInList(letter, "TrackSideQuest");
    // Progress is split over the restarts: 3 crabs now and 2 later make the 5 that are needed, and
    // with the 15 octopuses the quest for any fish reaches 20.
    Land(FishType::Crab, 3);

    Relaunch();
    EXPECT_EQ(GuidedTo(), "HilltopBench");
    Play("walk HilltopBench\nwalk NPC_56");
    Land(FishType::Crab, 2);
    Land(FishType::Octopus, 15);

    Relaunch();
    int gold = Profile().Gold, gems = Profile().Gem;
    for (const int questId : quests) {
        TalkToGiver(questId);
        // The direct call comes on top of the talk, yet the totals add each reward once, so the
        // two together may pay only once.
        SideQuests().CompleteSideQuest(questId);
        gold += FindQuest(Rows(), questId)->RewardGold;
        gems += FindQuest(Rows(), questId)->RewardDiamond;
    }

    // The last reward is still in the air.
    Relaunch();
    EXPECT_EQ(Profile().Gold, gold);
    EXPECT_EQ(Profile().Gem, gems);
    EXPECT_EQ(Profile().CompletedSideQuests, quests);
    // Handing in also removes the stored progress, and no quest stays tracked.
    EXPECT_FALSE(Prefs::HasKey("SideQuestProgress_51"));
    Play("expect pref TrackedSideQuestId -1\nteleport NPC_51\nwait 1\nexpect hidden SideQuestPopUp");
    Play("tap OnSideQuestClick\nexpect text No side quests right now");
}

} // namespace
} // namespace Reelmoor
