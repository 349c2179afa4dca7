#pragma once

namespace Reelmoor {

// The chain quest whose end starts the fishing tutorial.
inline constexpr int tutorialQuestId = 1;

} // namespace Reelmoor
