/*
 * Plays the tutorial with a restart between its two steps and checks that the finished one does
 * not come back.
 */
#include "support/GameTest.h"

namespace Reelmoor {
namespace {

using TutorialTest = GameTest;

TEST_F(TutorialTest, ARestartBetweenItsStepsResumesAtTheSecond)
{
    Play("start\n dismiss\n teleport NPC_1\n tap ChainQuestPanel/OnTalkClick\n wait 1\n dismiss\n"
         "expect visible handPointBtnThrowBait\n wait 2\n dismiss\n teleport HomePortPier\n wait 0.5\n"
         "press GameplayPanel/ThrowBait\n expect hidden handPointBtnThrowBait\n"
         "expect pref TUTORIAL_CLICK_THROWBAIT 1");
    // The throw was stored at the press, so its hand stays hidden from here on and the next cast
    // leads to the strength bar.
    Relaunch();
    Play("dismiss\n expect hidden handPointBtnThrowBait\n expect hidden goTextHold\n teleport HomePortPier\n"
         "wait 0.5\n press GameplayPanel/ThrowBait\n wait 1\n release\n expect visible handTapOnStrengthBar\n"
         "tap TouchField\n tap TouchField\n expect text Crab!\n expect pref TUTORIAL_COMPLETE_2 1\n"
         "expect visible goTextHold");
}

} // namespace
} // namespace Reelmoor
