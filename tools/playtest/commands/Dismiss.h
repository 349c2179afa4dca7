#pragma once

#include "engine/ui/CanvasQueries.h"

#include <optional>

namespace Reelmoor::playtest {

class Driver;

// The plain button of the popup in front, if a finger can reach one.
std::optional<canvas::Control> FrontmostWayOut();

// Taps the plain way out of every open popup and ad, front to back, and of those that follow them.
// It takes no time when none is open.
void DismissPopups(Driver& driver);
bool IsAdBreakOpen();

} // namespace Reelmoor::playtest
