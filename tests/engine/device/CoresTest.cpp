/*
 * Checks the choice of a core for the game thread and, on Linux, that threads really keep off it
 * once it is reserved. The choice is tested on made-up lists of cores. The Linux test reserves a
 * core, then reads the affinity of threads started before, aside and after, and gives the process
 * its cores back at the end.
 */
#include "engine/device/Cores.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <latch>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#include <unistd.h>
#endif

namespace Reelmoor {
namespace {

using device::Core;

TEST(Cores, TheGameThreadTakesTheQuickestCoreAndOfEqualsTheOneItIsOn)
{
    // A core is its number and its speed, where 0 means unknown.
    const std::vector<Core> bigLittle = {{0, 446}, {1, 446}, {2, 446}, {3, 446}, {4, 871}, {5, 871}};
    // The quickest core wins. Among equals the current one stays, or else the last is taken: from
    // core 1, cores 4 and 5 tie at 871 and 5 is chosen. With three cores or fewer none is
    // reserved.
    const struct {
        const char* what;
        std::vector<Core> cores;
        int current;
        std::optional<int> chosen;
    } cases[] = {
        {"on a little core", bigLittle, 1, 5},
        {"on a big core", bigLittle, 4, 4},
        {"one prime core among big ones", {{0, 512}, {1, 512}, {2, 1024}, {3, 870}, {4, 870}}, 3, 2},
        {"all alike", {{0, 1024}, {1, 1024}, {2, 1024}, {3, 1024}}, 1, 1},
        {"nothing said of their speed", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 0, 0},
        {"on a core not allowed", {{2, 0}, {5, 0}, {9, 0}, {11, 0}}, 3, 11},
        {"where the system does not say", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, -1, 3},
        {"too few to spare one", {{0, 446}, {1, 446}, {2, 1024}}, 2, std::nullopt},
        {"none", {}, 0, std::nullopt},
    };
    for (const auto& [what, cores, current, chosen] : cases)
        EXPECT_EQ(device::ChooseGameCore(cores, current), chosen) << what;
}

#ifdef __linux__
// Thread 0 means the caller. The set is cleared first, so a failed call gives an empty set, which
// the checks on the number of cores would notice.
cpu_set_t AffinityOf(pid_t thread)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(thread, sizeof cores, &cores);
    return cores;
}

void SetEveryThread(const cpu_set_t& cores)
{
    // Linux lists the threads of a process here as directories named by thread ID.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        sched_setaffinity(std::stoi(entry.path().filename().string()), sizeof cores, &cores);
}

TEST(Cores, OnceReservedNoOtherThreadSharesTheGameThreadsCore)
{
    // Read before anything is reserved: it is the measure for the checks below and what the end of
    // the test restores.
    const cpu_set_t allowed = AffinityOf(0);
    if (CPU_COUNT(&allowed) < 4)
        GTEST_SKIP() << "fewer than four cores";

    // Each stays until the test is over.
    const auto stay = [](const std::stop_token& over) {
        while (!over.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    pid_t earlier = 0;
    std::latch started(1);
    // The thread writes its ID before it counts down, so the ID can be read once the wait is over.
    // A jthread asks its function to stop and joins when it is destroyed, which ends the loop in
    // stay.
    std::jthread waiting([&](const std::stop_token& over) {
        earlier = gettid();
        started.count_down();
        stay(over);
    });
    started.wait();

    device::ReserveCoreForGameThread();
    const cpu_set_t own = AffinityOf(0);
    ASSERT_EQ(CPU_COUNT(&own), 1);
    int game = 0;
    while (!CPU_ISSET(game, &own))
        ++game;
    EXPECT_TRUE(CPU_ISSET(game, &allowed));

    // Losing the game core must be the whole change: a thread squeezed onto fewer cores than that
    // fails too.
    const auto offGameCore = [&](const cpu_set_t& cores) {
        return !CPU_ISSET(game, &cores) && CPU_COUNT(&cores) == CPU_COUNT(&allowed) - 1;
    };
    EXPECT_TRUE(offGameCore(AffinityOf(earlier))) << "a thread that was running";
    EXPECT_TRUE(offGameCore(device::RunAside([] { return AffinityOf(0); }).get())) << "a thread run aside";
    {
        // On Linux a new thread inherits the affinity of the one that starts it. While this object
        // lives, a plain std::thread therefore starts off the game core; once it is gone the game
        // thread must be back on its own.
        const device::ThreadsStartedAside aside;
        cpu_set_t library;
        std::thread([&] { library = AffinityOf(0); }).join();
        EXPECT_TRUE(offGameCore(library)) << "a library's thread started aside";
    }
    const cpu_set_t after = AffinityOf(0);
    EXPECT_TRUE(CPU_EQUAL(&after, &own)) << "the game thread, once its threads have started";

    std::latch widened(1);
    pid_t everywhere = 0;
    std::jthread greedy([&](const std::stop_token& over) {
        everywhere = gettid();
        // A thread can widen its own affinity after the reservation, so ClearGameCore has to move
        // threads off again, without moving the game thread.
        sched_setaffinity(0, sizeof allowed, &allowed);
        widened.count_down();
        stay(over);
    });
    widened.wait();
    device::ClearGameCore();
    EXPECT_TRUE(offGameCore(AffinityOf(everywhere))) << "a thread that put itself on every core";
    const cpu_set_t still = AffinityOf(0);
    EXPECT_TRUE(CPU_EQUAL(&still, &own)) << "the game thread, once the others have been moved again";

    // Affinity outlasts the test, so without this later tests in the process would stay confined.
    SetEveryThread(allowed);
}
#endif

} // namespace
} // namespace Reelmoor
