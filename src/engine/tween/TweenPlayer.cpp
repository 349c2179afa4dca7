/*
 * Keeps the list of playing tweens and moves each along once a frame. Run adds the frame's time to
 * a tween's elapsed time and lets Seek do the rest, then sweeps out what has ended. Callbacks may
 * add or take tweens meanwhile, so slots are removed only in that sweep.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/base/Failure.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Reelmoor {

TweenState& TweenPlayer::Add(Owner owner)
{
    TweenState& state = *tweens.emplace_back(std::make_unique<TweenState>(owner));
    state.madeInFrame = Time::FrameCount();
    return state;
}

std::unique_ptr<TweenState> TweenPlayer::Take(const TweenState& state)
{
    const auto slot = std::ranges::find(tweens, &state, &std::unique_ptr<TweenState>::get);
    // Leaves an empty slot behind, so the indices of a Run in progress stay valid.
    return slot == tweens.end() ? nullptr : std::move(*slot);
}

std::vector<Tween> TweenPlayer::Where(const std::function<bool(const TweenState&)>& test) const
{
    std::vector<Tween> matches;
    for (const auto& state : tweens)
        if (state && state->IsActive() && test(*state))
            matches.emplace_back(*state);
    return matches;
}

void TweenPlayer::Run(Phase phase)
{
    if (phase != Phase::Tweens)
        return;
    const Clock& clock = Time::Source();
    // The count is fixed beforehand and slots are reached by index, because a callback may add
    // tweens and reallocate the vector.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState* state = tweens[i].get();
        if (!state || state->paused || state->madeInFrame == clock.frame || (!state->realTime && clock.delta == 0))
            continue;
        state->elapsed += state->realTime ? clock.realDelta : clock.delta;
        bool survived = false;
        Failures::Guard([&] {
            state->Seek(state->elapsed, *state);
            survived = true;
        });
        // A tween whose Seek threw is ended, or it could throw again every frame.
        state->finished |= !survived;
    }
    std::erase_if(tweens, [](const auto& state) { return !state || !state->IsActive(); });
}

} // namespace Reelmoor
