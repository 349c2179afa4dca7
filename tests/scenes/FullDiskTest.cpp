/*
 * Runs a game whose disk is full from the start, then frees space and checks that the progress
 * earned meanwhile reaches the save. A child process plays and ends abruptly, and the parent then
 * boots from the same folder. What the child earned is passed on in a small text file, since the
 * two share no memory after the fork.
 */
#include "support/FullDisk.h"
#include "engine/storage/Prefs.h"
#include "gameplay/hud/SaveNotice.h"
#include "playtest/TempFolder.h"
#include "scenes/Game.h"
#include "support/GameTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace Reelmoor {
namespace {

using namespace std::chrono;

class FullDiskTest : public GameTest {
protected:
    void WriteSave()
    {
        runtime.emplace();
        Prefs::Open(folder.Path());
        for (const auto& [key, value] : PrefValues{{"Gold", 100}, {"AvtSelected", 1}, {"TUTORIAL_COMPLETE_2", 1}})
            Prefs::Set(key, value);
        // Commits at once, because the runtime is dropped and the disk filled straight after.
        Prefs::CommitNow();
    }

    void Boot()
    {
        runtime.emplace(RuntimeSettings{.simulatedStart = sys_days(2026y / March / 9) + 10h});
        StartGame({.saveFolder = folder.Path()});
        driver.emplace(*runtime, 1, std::cout);
    }

    TempFolder folder;
};

TEST_F(FullDiskTest, AGameStartedOnOneSaysSoOncePlaysOnAndWritesWhatWasEarnedWhenThereIsRoom)
{
    // The world is baked by now, so the forked game has no other thread to wait for.
    Play("start");
    WriteSave();
    // The runtime is released before the fork, so that child and parent each boot one of their
    // own.
    runtime.reset();
    const pid_t game = fork();
    if (game == 0) {
        FillTheDisk(true);
        Boot();
        Play("start\n expect visible SaveNotice\n expect text Progress cannot be saved until space is freed\n"
             "teleport HomePortPier\n wait 0.5\n fish 2\n dismiss\n expect hidden SaveNotice");
        // Play goes on while saving fails: the notice has gone, yet the failure is still on.
        EXPECT_TRUE(Prefs::IsFailing());
        const std::string earned = fmt::format("{} {}", Profile().CupPoint, Profile().GetFishCount());
        FillTheDisk(false);
        Play("wait 2");
        EXPECT_FALSE(Prefs::IsFailing());
        EXPECT_FALSE(UI().saveNotice->IsVisible());
        std::ofstream(folder.Path() / "earned") << earned;
        // Killed, so that only what was committed in play is in the file.
        _exit(HasFailure());
    }
    int status = -1;
    waitpid(game, &status, 0);
    ASSERT_EQ(status, 0);

    Boot();
    Play("start");
    std::ifstream earned(folder.Path() / "earned");
    int cups = 0, fish = 0;
    earned >> cups >> fish;
    // The gold written before the disk filled shows that failed writes didn't spoil the existing
    // save.
    EXPECT_EQ(Profile().Gold, 100);
    EXPECT_EQ(fish, 2);
    EXPECT_GT(cups, 0);
    EXPECT_EQ(Profile().CupPoint, cups);
    EXPECT_EQ(Profile().GetFishCount(), fish);
    EXPECT_EQ(Logged("damaged"), 0);
}

} // namespace
} // namespace Reelmoor
