#pragma once

#include "core/ui/BaseUI.h"

namespace Reelmoor {

// Keeps the fly-ins out of sight while a screen has put the counters away, as the leaderboard does: they would
// cross it towards nothing. Each reward still lands when it would have. The toasts of catches and sales, which speak
// of the money, go with them.
class FlyInSight final : public Widget {
public:
    Ref<BaseUI> counters;

    void Affect(DrawState& state) const override
    {
        if (counters && !counters->IsVisible())
            state.alpha = 0;
    }
};

} // namespace Reelmoor
