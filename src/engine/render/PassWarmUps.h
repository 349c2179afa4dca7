#pragma once

#include <functional>
#include <vector>

namespace Reelmoor {

// Each draws a little of the world out of sight, so that its textures are loaded and the driver has compiled its
// shaders before a frame needs them.
std::vector<std::function<void()>> PassWarmUps();

} // namespace Reelmoor
