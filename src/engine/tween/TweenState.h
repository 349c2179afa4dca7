#pragma once

#include "engine/tween/Tweens.h"

#include <memory>
#include <vector>

namespace Reelmoor {

// What a Tween handle points to. A delayed call animates nothing, and a sequence has steps.
class TweenState : public Referable {
public:
    struct Step {
        double start;
        std::unique_ptr<TweenState> state;
    };

    explicit TweenState(Owner owner) : owner(owner) {}

    bool IsActive() const { return !finished && owner && (!hasTarget || target); }
    bool Animates(Owner candidate) const;
    // With the delay and every loop; one loop for an endless tween.
    double TotalSeconds() const { return delay + duration * (loops == Forever ? 1 : loops); }
    // Shows the tween as it is `time` seconds after it was made. `root` is the outermost sequence,
    // which any callback on the way may kill.
    void Seek(double time, const TweenState& root);

    // What every frame reads of a playing tween comes first, so that one costs as few cache lines as can be;
    // what is read only as it starts, ends or is looked up comes last.
    Owner owner, target;
    double duration = 0, delay = 0;
    double elapsed = 0;
    std::int64_t madeInFrame = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool hasTarget = false, realTime = false, paused = false, finished = false, isStep = false;
    std::vector<Step> steps;
    std::function<void()> onUpdate;

private:
    tween::Apply apply;
    std::int64_t currentLoop = 0;
    bool begun = false;

public:
    std::function<float(float)> curve;
    std::function<void()> onComplete, onStart;
    std::function<tween::Apply()> begin;
    std::string id;
    double lastStepStart = 0;

private:
    void Show(double timeInLoop, const TweenState& root);
    void RewindSteps();
};

} // namespace Reelmoor
