#pragma once

namespace Reelmoor {

// Enters the game's singletons in ReflectionUtils, so that they can be found by name.
void RegisterSingletons();

} // namespace Reelmoor
