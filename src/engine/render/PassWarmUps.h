#pragma once

#include <functional>
#include <vector>

namespace Reelmoor {

// Each draws a little of the world out of sight, so that its textures are loaded and the driver has compiled its
// shaders before a frame needs them. The shader compiler can be let go once the canvas has rehearsed too.
std::vector<std::function<void()>> PassWarmUps();

} // namespace Reelmoor
