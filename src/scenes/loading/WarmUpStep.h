#pragma once

#include <functional>
#include <string>

namespace Reelmoor {

// Work done behind the loading screen so that the game scene need not do it.
struct WarmUpStep {
    std::string name;
    std::function<void()> run;
};

} // namespace Reelmoor
