/*
 * Gives the game thread a core of its own on Linux, by setting the affinity of each thread. The
 * choice is made once and kept in shared variables; until `reserved` is true, the other functions
 * leave every thread where it is. ThreadsStartedAside relies on a new thread inheriting the mask
 * of the one that starts it. On other systems all of it does nothing.
 */
#include "engine/device/Cores.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#ifdef __linux__
#include <sched.h>
#include <unistd.h>
#endif

namespace Reelmoor::device {

std::optional<int> ChooseGameCore(std::span<const Core> cores, int current)
{
    constexpr std::size_t fewest = 4;
    if (cores.size() < fewest)
        return std::nullopt;
    // Compares speed first, then being the current core, then number. With speeds 5, 5, 9, 9 and
    // the thread on core 2 it picks 2; on core 0 it picks 3.
    const auto quickest = std::ranges::max_element(
        cores, {}, [current](const Core& core) { return std::tuple(core.speed, core.number == current, core.number); });
    return quickest->number;
}

#ifdef __linux__
namespace {

// Set once, before `reserved`; read by every thread as it starts.
cpu_set_t otherCores;
// Written last, so a thread that reads true also sees the finished mask, core and thread id.
std::atomic<bool> reserved = false;
int gameCore = -1;
pid_t gameThread = 0;

// A big core's capacity is the largest; where the system gives none, the highest clock rate stands for it.
long SpeedOf(int core)
{
    const std::filesystem::path folder = "/sys/devices/system/cpu/cpu" + std::to_string(core);
    long speed = 0;
    if (std::ifstream(folder / "cpu_capacity") >> speed || std::ifstream(folder / "cpufreq/cpuinfo_max_freq") >> speed)
        return speed;
    return 0;
}

// The 0 stands for the calling thread, so this must run on the game thread.
void TakeGameCore()
{
    cpu_set_t own;
    CPU_ZERO(&own);
    CPU_SET(gameCore, &own);
    sched_setaffinity(0, sizeof own, &own);
}

} // namespace

void ReserveCoreForGameThread()
{
    static std::once_flag chosen;
    // Giving up early counts as done too, so the choice is not tried again. Later calls only pin
    // the thread and clear the core once more.
    std::call_once(chosen, [] {
        cpu_set_t allowed;
        if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
            return;
        std::vector<Core> cores;
        for (int core = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &allowed))
                cores.push_back({core, SpeedOf(core)});
        const std::optional<int> core = ChooseGameCore(cores, sched_getcpu());
        if (!core)
            return;
        // At least four cores were allowed, so at least three remain for the others.
        otherCores = allowed;
        CPU_CLR(*core, &otherCores);
        gameCore = *core;
        gameThread = gettid();
        reserved = true;
    });
    if (!reserved)
        return;
    TakeGameCore();
    ClearGameCore();
}

void ClearGameCore()
{
    if (!reserved)
        return;
    std::error_code error;
    // Each entry is named after a thread's id. If the folder cannot be opened, the loop has
    // nothing to visit.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const pid_t thread = std::stoi(entry.path().filename().string());
        // One that has just ended cannot be moved, and needs not be.
        if (thread != gameThread)
            sched_setaffinity(thread, sizeof otherCores, &otherCores);
    }
}

void LeaveGameCore()
{
    if (reserved)
        sched_setaffinity(0, sizeof otherCores, &otherCores);
}

ThreadsStartedAside::ThreadsStartedAside()
{
    cpu_set_t own;
    // True only on a thread pinned to exactly the game's core. Within another such object the mask
    // is already the wider one, so the inner one does nothing and the outermost puts the thread
    // back.
    moved =
        reserved && sched_getaffinity(0, sizeof own, &own) == 0 && CPU_COUNT(&own) == 1 && CPU_ISSET(gameCore, &own);
    if (moved)
        LeaveGameCore();
}

ThreadsStartedAside::~ThreadsStartedAside()
{
    if (moved)
        TakeGameCore();
}
#else
void ReserveCoreForGameThread() {}
void ClearGameCore() {}
void LeaveGameCore() {}
ThreadsStartedAside::ThreadsStartedAside() = default;
ThreadsStartedAside::~ThreadsStartedAside() = default;
#endif

} // namespace Reelmoor::device
