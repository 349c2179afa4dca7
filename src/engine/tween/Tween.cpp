/*
 * Implements the handle through which callers configure, combine and control a tween. The settings
 * and controls go through With, which touches the shared state only while the handle is active and
 * returns the handle for chaining. Sequences grow through Join, which moves a step's state out of
 * the player and into the sequence; from then on the step's handle counts as inactive.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenPlayer.h"

namespace Reelmoor {

template <class Change>
Tween Tween::With(Change change) const
{
    if (IsActive())
        change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetEase(std::function<float(float)> curve) const
{
    return With([&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const
{
    return With([&](TweenState& tween) { tween.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return With([&](TweenState& tween) {
        // Any negative count means Forever, and 0 becomes 1, so a finite tween plays at least
        // once.
        tween.loops = count < 0 ? Forever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::SetId(std::string id) const
{
    return With([&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::SetTarget(Owner target) const
{
    return With([&](TweenState& tween) {
        // Make has already set the target of a tween that animates an object. Only one without a
        // target can be given one here, and only once.
        if (tween.hasTarget)
            throw std::logic_error("a tween that animates something already has its target");
        tween.target = target;
        tween.hasTarget = true;
    });
}

Tween Tween::InRealTime() const
{
    return With([](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::InGameTime() const
{
    return With([](TweenState& tween) { tween.realTime = false; });
}

Tween Tween::OnStart(std::function<void()> callback) const
{
    return With([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const
{
    return With([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Append(Tween step) const
{
    // Moves the start for new steps to the current end. With 2 seconds in the sequence, appending
    // a 1 second step starts it at 2 and makes the duration 3; joining a half second step then
    // also starts at 2 and leaves 3.
    With([](TweenState& sequence) { sequence.lastStepStart = sequence.duration; });
    return Join(step);
}

Tween Tween::Join(Tween step) const
{
    if (!IsActive() || !step.IsActive()) {
        // A step refused by a dead sequence must not go on playing by itself.
        step.Kill();
        return *this;
    }
    step.state->isStep = true;
    // The step's delay and loops are counted now, so they have to be set before it is joined.
    state->duration = std::max(state->duration, state->lastStepStart + step.state->TotalSeconds());
    state->steps.push_back({state->lastStepStart, Runtime::Get<TweenPlayer>().Take(*step.state)});
    return *this;
}

Tween Tween::AppendInterval(float seconds) const
{
    // The check comes first because state is dereferenced for the owner.
    return IsActive() ? Append(tween::Delay(state->owner, seconds, nullptr)) : *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const
{
    return IsActive() ? Append(tween::Delay(state->owner, 0, std::move(callback))) : *this;
}

bool Tween::IsActive() const
{
    return state && state->IsActive() && !state->isStep;
}

bool Tween::IsPlaying() const
{
    return IsActive() && !state->paused;
}

void Tween::Pause() const
{
    With([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const
{
    With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill() const
{
    // Only marks the state. The player frees it in a later sweep, so a callback can kill the very
    // tween that is calling it.
    With([](TweenState& tween) { tween.finished = true; });
}

void Tween::Complete() const
{
    With([](TweenState& tween) {
        // The tween is its own root here. If it has not begun yet, Seek still runs OnStart and
        // begin before it applies the end.
        if (tween.loops != Forever)
            tween.Seek(tween.TotalSeconds(), tween);
    });
}

} // namespace Reelmoor
