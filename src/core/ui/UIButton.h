#pragma once

#include "engine/ui/Button.h"

namespace Reelmoor {

// Gives its object's button, adding one at first use if there is none.
class UIButton final : public Component {
public:
    Reelmoor::Button& Button()
    {
        if (!button)
            button = Object().GetOrAdd<Reelmoor::Button>();
        return *button;
    }

private:
    Ref<Reelmoor::Button> button;
};

} // namespace Reelmoor
