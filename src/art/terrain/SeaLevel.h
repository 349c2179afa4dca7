#pragma once

namespace Reelmoor {

// The surface that is drawn, that bait lands on and that boats float at.
inline constexpr float SeaLevel = 1;
// Where a swimmer's feet rest.
inline constexpr float SwimLevel = 0;
// The open sea's bed; no island reaches below it.
inline constexpr float SeaFloor = -4;

} // namespace Reelmoor
