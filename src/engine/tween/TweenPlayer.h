#pragma once

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenState.h"

namespace Reelmoor {

// Owns the tweens and advances them, oldest first.
class TweenPlayer : public System {
public:
    TweenState& Add(Owner owner);
    // Hands a tween over to a sequence.
    std::unique_ptr<TweenState> Take(const TweenState& state);
    std::vector<Tween> Where(const std::function<bool(const TweenState&)>& test) const;

    void Run(Phase phase) override;
    PhaseSet Phases() const override { return {Phase::Tweens}; }

private:
    std::vector<std::unique_ptr<TweenState>> tweens;
};

} // namespace Reelmoor
