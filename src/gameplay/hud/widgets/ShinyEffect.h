#pragma once

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Shine.h"

namespace Reelmoor {

// A shine that sweeps across its image now and then.
class ShinyEffect : public Shine {
public:
    void StartShiny()
    {
        SetLocation(0);
        tween::Value(this, 0.f, 1, time, [this](float value) { SetLocation(value); });
    }

    float time = 0.9f;    // of one sweep
    float timeRepeat = 6; // from one sweep to the next

private:
    void Update() override
    {
        timer += Time::Delta();
        if (timer <= timeRepeat)
            return;
        timer = 0;
        StartShiny();
    }

    float timer = 0;
};

} // namespace Reelmoor
