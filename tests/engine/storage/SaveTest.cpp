/*
 * Puts the save through quits, kills, damage, a full disk and missing write permission, then reads
 * back what survived. Values go in through Prefs, are committed by frames, and are checked after
 * Reopen has started a new runtime on the same folder. Whatever needs a process of its own runs in
 * a forked child, which reports through its exit status. Only one game may hold the save at a
 * time, so the parent lets go of it before such a child opens it.
 */
#include "engine/base/Failure.h"
#include "engine/storage/Assets.h"
#include "engine/storage/SaveFile.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace Reelmoor {
namespace {

namespace fs = std::filesystem;

class SaveTest : public EngineTest {
protected:
    SaveTest() { Prefs::Open(folder.Path()); }
    // The runtime ends while the folder it saves into still exists, since folder is destroyed
    // before the base class's members are.
    ~SaveTest() override { runtime.reset(); }

    // Without a quit: only what was committed comes back.
    void Reopen()
    {
        runtime.emplace();
        Prefs::Open(folder.Path());
    }

    void CommitGold(int gold)
    {
        // Flush only asks for a commit, and the frame that follows carries it out.
        Prefs::SetInt("gold", gold);
        Prefs::Flush();
        RunFrames();
    }

    // Runs `play` in another process and returns its id.
    pid_t Fork(const std::function<void()>& play)
    {
        // The child is to open the same save, so this process must close it first. The caller has
        // no runtime afterwards until it calls Reopen.
        runtime.reset();
        const pid_t child = fork();
        if (child == 0) {
            play();
            // Skips destructors, so the child neither quits its game properly nor deletes the
            // folder it shares with the parent. A failed expectation becomes status 1.
            _exit(HasFailure());
        }
        return child;
    }

    // Returns the raw wait status: 0 for a clean exit with no failures, while a killed child has
    // its signal in it.
    static int ExitStatus(pid_t child)
    {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    TempFolder folder;
    // Built from folder, so it must stay declared after it.
    fs::path file = folder.Path() / "save.db";
};

TEST_F(SaveTest, AFlushCommitsTheWholeFrameAndFocusLossCommitsAtOnce)
{
    Prefs::SetString("bag", "Cá");
    Prefs::SetInt("stale", 1);
    CommitGold(1);
    // What is set or deleted later in the same frame is committed too. The gold of 2 in the next
    // frame has no Flush and is lost.
    Prefs::Flush();
    Prefs::SetFloat("luck", 0.1f);
    Prefs::DeleteKey("stale");
    RunFrames();
    Prefs::SetInt("gold", 2);
    RunFrames();
    Reopen();
    EXPECT_EQ(Prefs::All(), (PrefValues{{"bag", "Cá"}, {"gold", std::int64_t{1}}, {"luck", double{0.1f}}}));

    Prefs::SetInt("gold", 3);
    runtime->SetFocus(false);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("gold"), 3);
}

TEST_F(SaveTest, AValueOfTheWrongTypeOrSizeReadsAsTheDefault)
{
    // Neither number fits an int, and 2 to the 40th, though a float could hold it, is not read as
    // one because it was stored as an integer.
    for (const PrefValue& value : {PrefValue("7"), PrefValue(1e300), PrefValue(std::int64_t{1} << 40)}) {
        Prefs::Set("key", value);
        EXPECT_EQ(Prefs::GetInt("key", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("key", -1), -1);
    }
    EXPECT_EQ(Prefs::GetString("key", "none"), "none");
}

TEST_F(SaveTest, ADamagedFileIsKeptAndTheCopyTakesItsPlace)
{
    CommitGold(5);
    Reopen();
    runtime.reset();
    const std::string sound = ReadFile(file);
    int number = 0;
    // Rubbish, a file cut in half and an empty one. Each is set aside under its own number, with
    // its bytes unchanged.
    for (const std::string& damaged : {std::string(5000, 'x'), sound.substr(0, sound.size() / 2), std::string()}) {
        runtime.reset();
        std::ofstream(file, std::ios::binary) << damaged;
        Reopen();
        EXPECT_EQ(Prefs::GetInt("gold"), 5);
        EXPECT_EQ(Logged("damaged"), ++number);
        EXPECT_EQ(ReadFile(folder.Path() / fmt::format("save.damaged-{}.db", number)), damaged);
    }
}

TEST_F(SaveTest, ASecondGameIsRefused)
{
    // Forks directly because Fork would close the parent's save, and here it has to stay open.
    const pid_t second = fork();
    if (second == 0) {
        try {
            SaveFile again(folder.Path());
        } catch (const StartupError&) {
            _exit(0);
        }
        _exit(1);
    }
    EXPECT_EQ(ExitStatus(second), 0);
}

TEST_F(SaveTest, OnAFullDiskChangesAreKeptAndWrittenLater)
{
    CommitGold(1);
    const pid_t child = Fork([&] {
        Reopen();
        FillTheDisk(true);
        CommitGold(2);
        // Several seconds of failed writing give one log line, not one for each try.
        RunSeconds(3);
        FillTheDisk(false);
        EXPECT_EQ(Logged("cannot write the save"), 1);
        EXPECT_TRUE(Prefs::IsFailing());
        // Nothing is set again: the change kept in memory must be written by itself once there is
        // room. The child ends without a quit, so the parent's 2 shows a real commit.
        RunSeconds(2);
        EXPECT_FALSE(Prefs::IsFailing());
    });
    EXPECT_EQ(ExitStatus(child), 0);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("gold"), 2);
}

TEST_F(SaveTest, AGameStartedOnAFullDiskPlaysItsSaveAndWritesItOnceThereIsRoom)
{
    // A game that quit folded its log into the file; a killed one left its last commits in the log.
    for (const bool wasKilled : {false, true}) {
        SCOPED_TRACE(wasKilled ? "after a kill" : "after a quit");
        // Different amounts for each round, so the second cannot pass on what the first left
        // behind.
        const int gold = wasKilled ? 20 : 10;
        if (wasKilled) {
            // The child exits without quitting, which leaves its commit in the log. In the other
            // round Fork closes the parent's runtime, and that is the quit.
            ASSERT_EQ(ExitStatus(Fork([&] { Reopen(), CommitGold(gold); })), 0);
        } else {
            Reopen();
            CommitGold(gold);
        }
        const pid_t child = Fork([&] {
            FillTheDisk(true);
            Reopen();
            EXPECT_EQ(Prefs::GetInt("gold"), gold);
            EXPECT_TRUE(Prefs::IsFailing());
            // The save stays locked to one game even while it cannot be written.
            EXPECT_THROW(SaveFile again(folder.Path()), StartupError);
            CommitGold(gold + 1);
            RunSeconds(3);
            EXPECT_EQ(Logged("cannot write the save"), 1);
            FillTheDisk(false);
            RunSeconds(2);
            EXPECT_FALSE(Prefs::IsFailing());
        });
        EXPECT_EQ(ExitStatus(child), 0);
        Reopen();
        EXPECT_EQ(Prefs::GetInt("gold"), gold + 1);
        EXPECT_FALSE(Prefs::IsFailing());
    }
    EXPECT_EQ(Logged("damaged"), 0);
}

TEST_F(SaveTest, ADamagedSaveOnAFullDiskStopsTheGameAndIsLeftWhereItIs)
{
    CommitGold(5);
    Reopen();
    runtime.reset();
    const std::string damaged(5000, 'x');
    std::ofstream(file, std::ios::binary) << damaged;
    const pid_t child = Fork([&] {
        FillTheDisk(true);
        // With no room to set the damaged file aside, starting must fail and not overwrite it.
        // Once there is room, the copy brings back the 5.
        EXPECT_THROW(Reopen(), StartupError);
    });
    EXPECT_EQ(ExitStatus(child), 0);
    EXPECT_EQ(ReadFile(file), damaged);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("gold"), 5);
}

TEST_F(SaveTest, AReadOnlySaveIsPlayedAndLeftAsItIs)
{
    CommitGold(1);
    runtime.reset();
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The child may change to another user, who still has to get into the folder.
    fs::permissions(folder.Path(), fs::perms::all);
    const pid_t child = Fork([&] {
        constexpr uid_t nobody = 65534; // root may write anything
        ASSERT_TRUE(geteuid() != 0 || setuid(nobody) == 0);
        Reopen();
        EXPECT_EQ(Prefs::GetInt("gold"), 1);
        CommitGold(2);
        RunSeconds(3);
        EXPECT_EQ(Logged("cannot write the save"), 1);
    });
    EXPECT_EQ(ExitStatus(child), 0);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("gold"), 1);
}

TEST_F(SaveTest, AKillAtAnyMomentLeavesAWholeFrame)
{
    constexpr int keyCount = 20;
    Generator chance;
    int reached = 0;
    // Goes on past 40 rounds until some kill has come after a commit, or an empty save would pass
    // every check.
    for (int round = 0; round < 40 || reached == 0; ++round) {
        const pid_t writer = Fork([&] {
            Reopen();
            // Carries on from the saved number, so frames count upwards across all the rounds.
            for (int frame = Prefs::GetInt("gold") + 1;; ++frame) {
                Prefs::Flush();
                // Twenty values of 500 characters make a commit of some 10,000 bytes, which a kill
                // can interrupt partway.
                for (int key = 0; key < keyCount; ++key)
                    Prefs::SetString(std::to_string(key), fmt::format("{:500}", frame));
                CommitGold(frame);
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Int(0, 40'000)));
        kill(writer, SIGKILL);
        // Makes sure that the writer died by the kill and did not stop earlier by itself.
        ASSERT_EQ(WTERMSIG(ExitStatus(writer)), SIGKILL);

        Reopen();
        ASSERT_GE(Prefs::GetInt("gold"), reached);
        reached = Prefs::GetInt("gold");
        // Every key must hold the same frame as the gold, or nothing at all if no frame was
        // committed yet.
        for (int key = 0; key < keyCount; ++key)
            ASSERT_EQ(Prefs::GetString(std::to_string(key)), reached ? fmt::format("{:500}", reached) : "");
    }
    EXPECT_EQ(Logged("damaged"), 0);
}

} // namespace
} // namespace Reelmoor
