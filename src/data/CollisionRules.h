#pragma once

namespace Reelmoor {

// Tells the physics world which of the game's layers meet which.
void ApplyCollisionRules();

} // namespace Reelmoor
