/*
 * Runs coroutines as tasks and resumes each when its wait is over. Start runs a routine at once up
 * to its first real wait, where Suspend records the innermost coroutine; Run later resumes that
 * one if IsDue agrees. A nested routine that ends passes control straight to its caller, and an
 * exception is stored and rethrown level by level until it leaves Resume.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/base/Failure.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Reelmoor {

void Routine::WaitAwaiter::await_suspend(Frame waiting)
{
    waiting.promise().task->Suspend(waiting, std::move(wait));
}

Routine::Frame Routine::CallAwaiter::await_suspend(Frame caller) const
{
    // The callee needs the task before it runs, because its own waits go through it. Returning its
    // handle starts it immediately.
    callee.promise().task = caller.promise().task;
    callee.promise().caller = caller;
    return callee;
}

void Routine::CallAwaiter::await_resume() const
{
    if (callee.promise().error)
        std::rethrow_exception(callee.promise().error);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Frame finished) const noexcept
{
    // Only the outermost routine has no caller; the no-op handle then returns control to
    // RoutineTask::Resume.
    if (const Frame caller = finished.promise().caller)
        return caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const
{
    return task && task->IsRunning();
}

void RoutineHandle::Stop()
{
    if (task)
        task->Stop();
}

RoutineTask::RoutineTask(Owner owner, Routine started)
    : owner(owner), routine(std::move(started)), innermost(routine.frame)
{
    innermost.promise().task = this;
}

void RoutineTask::Suspend(Routine::Frame waiting, Wait until)
{
    // Sixty frames of a sixtieth must make a second, whatever the rounding.
    constexpr double tolerance = 1e-5;
    innermost = waiting;
    wait = std::move(until);
    wakeTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds - tolerance;
    suspendedInFrame = Time::FrameCount();
}

bool RoutineTask::IsDue(Phase phase) const
{
    // Tested before the frame number, so that an EndOfFrame wait begun in this frame can also end
    // in it.
    if (wait.kind == Wait::Kind::EndOfFrame || phase == Phase::EndOfFrame)
        return wait.kind == Wait::Kind::EndOfFrame && phase == Phase::EndOfFrame;
    if (suspendedInFrame == Time::FrameCount())
        return false;
    switch (wait.kind) {
    case Wait::Kind::GameSeconds: return Time::Now() >= wakeTime;
    case Wait::Kind::RealSeconds: return Time::RealNow() >= wakeTime;
    case Wait::Kind::Condition: return wait.condition();
    default: return true;
    }
}

void RoutineTask::Resume()
{
    innermost.resume();
    // Not done means that the routine, or one nested in it, has reached another wait.
    if (!routine.frame.done())
        return;
    stopped = true;
    if (const auto error = routine.frame.promise().error)
        std::rethrow_exception(error);
}

RoutineHandle RoutineScheduler::Start(Owner owner, Routine routine)
{
    RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    // The reference outlives growth of the list, should the routine start others, because the list
    // holds pointers.
    Failures::Guard([&] { task.Resume(); });
    return RoutineHandle(task);
}

void RoutineScheduler::StopAllOf(Owner owner)
{
    for (const auto& task : tasks)
        if (task->owner == owner)
            task->Stop();
}

std::size_t RoutineScheduler::Count() const
{
    return std::size_t(std::ranges::count_if(tasks, &RoutineTask::IsRunning));
}

void RoutineScheduler::Run(Phase phase)
{
    if (phase != Phase::Routines && phase != Phase::EndOfFrame)
        return;
    // The count is fixed beforehand, so routines started during this pass are left for a later
    // one. Indexing stays valid when the list grows.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        bool survived = false;
        Failures::Guard([&] {
            if (task.IsRunning() && task.IsDue(phase))
                task.Resume();
            survived = true;
        });
        // A condition that throws in IsDue has not marked the task as stopped, so without this it
        // would be tried again.
        if (!survived)
            task.Stop();
    }
    // Frames are freed only here, where none of them is executing.
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

} // namespace Reelmoor
