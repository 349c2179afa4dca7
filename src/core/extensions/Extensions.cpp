/*
 * Runs an action later, from a routine of a component. The overloads differ only in what they wait
 * for and how often; they all end in Begin, which checks the host and starts AfterWaiting.
 */
#include "core/extensions/Extensions.h"

namespace Reelmoor::Extensions {
namespace {

// Taken by value, since the coroutine outlives the call that starts it. With zero times or fewer
// it doesn't wait at all.
Routine AfterWaiting(Wait wait, int times, std::function<void()> action)
{
    for (int i = 0; i < times; ++i)
        co_await wait;
    if (action)
        action();
}

RoutineHandle Begin(Component& mono, Wait wait, int times, std::function<void()> action)
{
    if (!mono.IsEnabled() || !mono.Object().IsActiveInHierarchy())
        return {};
    return mono.StartRoutine(AfterWaiting(std::move(wait), times, std::move(action)));
}

} // namespace

RoutineHandle DelayAction(Component& mono, std::function<void()> action)
{
    // An int, so this picks the overload that counts frames, not seconds.
    return DelayAction(mono, 1, std::move(action));
}

RoutineHandle DelayAction(Component& mono, int frames, std::function<void()> action)
{
    return Begin(mono, NextFrame(), frames, std::move(action));
}

RoutineHandle DelayAction(Component& mono, float time, std::function<void()> action)
{
    return DelayAction(mono, Seconds(time), std::move(action));
}

RoutineHandle DelayAction(Component& mono, Wait wait, std::function<void()> action)
{
    return Begin(mono, std::move(wait), 1, std::move(action));
}

RoutineHandle DelayAction(Component& mono, std::function<bool()> condition, std::function<void()> action)
{
    // Until ends when its condition turns true, hence the negation.
    return DelayAction(mono, Until(std::not_fn(std::move(condition))), std::move(action));
}

void DelayAction(Component& mono, RoutineHandle& oldAction, float time, std::function<void()> action)
{
    // The old delay stops even if the host can't start a new one.
    oldAction.Stop();
    oldAction = DelayAction(mono, time, std::move(action));
}

} // namespace Reelmoor::Extensions
