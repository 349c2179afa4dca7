/*
 * Works out what a tween shows at a given time. Seek handles the delay, the start, the loop and
 * the end, and calls Show, which applies the eased value or seeks each step of a sequence in the
 * step's own time. Steps thus follow the outermost sequence's clock, not their own elapsed time.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace Reelmoor {
namespace {

// Sixty frames of a sixtieth must make a second, whatever the rounding.
constexpr double tolerance = 1e-5;

} // namespace

bool TweenState::Animates(Owner candidate) const
{
    // A tween without a target holds a null one, which a null candidate would otherwise match.
    return candidate && (target == candidate ||
                         std::ranges::any_of(steps, [&](const Step& step) { return step.state->Animates(candidate); }));
}

void TweenState::Seek(double time, const TweenState& root)
{
    // Asked again after callbacks, since any of them may kill this tween or the root.
    const auto stillWanted = [&] { return IsActive() && (&root == this || root.IsActive()); };
    if (!stillWanted() || time < delay - tolerance)
        return;
    // Rewinding leaves begun set, so a step in a looping sequence keeps its first starting value
    // and runs onStart once.
    if (!std::exchange(begun, true)) {
        if (onStart)
            onStart();
        if (begin && stillWanted())
            apply = begin();
    }

    const double running = std::max(0.0, time - delay);
    const bool ends = (loops != Forever || isStep) && time >= TotalSeconds() - tolerance;
    // With delay 1, duration 2 and 3 loops, time 6 gives running 5, loop 2 and 1 second into it.
    // At the end the last loop is kept, not one past it.
    const std::int64_t loop = ends ? std::max(loops - 1, 0) : duration > 0 ? std::int64_t(running / duration) : 0;
    if (loop != currentLoop && !steps.empty()) {
        // Steps still short of their end in the old loop are finished before all are rewound.
        Show(duration, root);
        RewindSteps();
    }
    currentLoop = loop;
    const double timeInLoop = ends ? duration : running - double(loop) * duration;
    // Only tweens without steps run backwards; a sequence restarts instead.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1 && steps.empty();
    if (stillWanted())
        Show(backwards ? duration - timeInLoop : timeInLoop, root);
    if (onUpdate && stillWanted())
        onUpdate();
    if (ends && stillWanted()) {
        // Set before the callback, so the handle is already inactive inside it.
        finished = true;
        if (onComplete)
            onComplete();
    }
}

void TweenState::Show(double timeInLoop, const TweenState& root)
{
    if (apply) {
        // A tween without length goes straight to its end value.
        const float t = duration > 0 ? float(timeInLoop / duration) : 1;
        apply(curve ? curve(t) : Evaluate(ease, t));
    }
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i].state->Seek(timeInLoop - steps[i].start, root);
}

void TweenState::RewindSteps()
{
    for (const Step& step : steps | std::views::reverse) {
        step.state->finished = false;
        step.state->currentLoop = 0;
        step.state->RewindSteps();
    }
}

} // namespace Reelmoor
