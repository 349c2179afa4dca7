#pragma once

#include <future>
#include <optional>
#include <span>
#include <utility>

namespace Reelmoor::device {

// One core the game may run on, and how quick it is beside the others: 0 when the system does not say.
struct Core {
    int number = 0;
    long speed = 0;
};

// The core for the game thread: the quickest. Of equals, the one it is on, where the system has put it beside the
// machine's other work, else the last, since the system keeps much of its own on the first. None among fewer than
// four, where the rest would lose too much.
std::optional<int> ChooseGameCore(std::span<const Core> cores, int current);

// For the game thread, as play starts. It takes a core for itself, and every other thread of the process leaves that
// core, so that neither the graphics driver's work nor the game's own workers empty its caches between frames or keep
// it waiting.
void ReserveCoreForGameThread();
// Moves every other thread off the game thread's core again, if it has one: a library may put a thread of its own on
// every core as it starts.
void ClearGameCore();
// For the first line of a thread the game starts, which would otherwise share the game thread's core.
void LeaveGameCore();

// While it lives, the threads that this thread starts, a library's among them, and the programs it runs, start on
// the other cores.
class ThreadsStartedAside {
public:
    ThreadsStartedAside();
    ~ThreadsStartedAside();
    ThreadsStartedAside(const ThreadsStartedAside&) = delete;
    ThreadsStartedAside& operator=(const ThreadsStartedAside&) = delete;

private:
    bool moved = false;
};

// std::async's own thread, off the game thread's core.
template <class Work>
auto RunAside(Work&& work)
{
    return std::async(std::launch::async, [work = std::forward<Work>(work)]() mutable {
        LeaveGameCore();
        return work();
    });
}

} // namespace Reelmoor::device
