/*
 * Cycles a label through a list of strings: Start shows the first, and the ticks then step an
 * index round the list.
 */
#pragma once

#include "core/ticks/TickableBehaviour.h"
#include "engine/ui/Label.h"

namespace Reelmoor {

// Shows its strings in turn, two a second.
class Text3d : public TickableBehaviour {
public:
    void OnTickableUpdated(float dt) override
    {
        constexpr float secondsEach = 0.5f;
        timer += dt;
        if (timer <= secondsEach || loadings.empty())
            return;
        timer = 0;
        loadingTxt->SetText(loadings.at(c));
        // With three strings the index runs 0, 1, 2, 0; at() above throws if the list has been
        // shortened below it.
        c = (c + 1) % loadings.size();
    }

    std::vector<std::string> loadings;
    Ref<Label> loadingTxt;

private:
    void Start() override
    {
        if (!loadings.empty())
            loadingTxt->SetText(loadings.front());
    }

    std::size_t c = 0; // the next string
    float timer = 0;
};

} // namespace Reelmoor
