/*
 * Keeps started coroutines in order together with their owners, and resumes them in two phases of
 * the frame. A task that is stopped, or whose owner no longer tests true, is not resumed again and
 * is dropped by Run.
 */
#pragma once

#include "engine/scene/Runtime.h"
#include "engine/time/Routine.h"

#include <memory>
#include <vector>

namespace Reelmoor {

// One started routine, with the routines it is waiting on.
class RoutineTask : public Referable {
public:
    RoutineTask(Owner owner, Routine routine);

    bool IsRunning() const { return !stopped && owner; }
    void Stop() { stopped = true; }

private:
    friend class Routine;
    friend class RoutineScheduler;

    void Suspend(Routine::Frame waiting, Wait until);
    bool IsDue(Phase phase) const;
    void Resume();

    Owner owner;
    Routine routine;
    // The deepest routine being awaited, which is the one to resume. Declared after routine
    // because it is initialised from it.
    Routine::Frame innermost;
    Wait wait;
    double wakeTime = 0;
    std::int64_t suspendedInFrame = 0;
    bool stopped = false;
};

// Resumes routines, oldest first. Components reach it through StartRoutine.
class RoutineScheduler : public System {
public:
    RoutineHandle Start(Owner owner, Routine routine);
    void StopAllOf(Owner owner);
    std::size_t Count() const;

    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Routines, Phase::EndOfFrame}; }

private:
    // Held by pointer because promises keep the address of their task.
    std::vector<std::unique_ptr<RoutineTask>> tasks;
};

} // namespace Reelmoor
