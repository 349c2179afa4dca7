#pragma once

#include <functional>

namespace Reelmoor {

// A few milliseconds of work that drawing would otherwise do at first need. It may never be run.
using WarmUpStep = std::function<void()>;

} // namespace Reelmoor
