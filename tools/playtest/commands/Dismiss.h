#pragma once

#include "engine/ui/CanvasQueries.h"

#include <optional>
#include <string_view>

namespace Reelmoor::playtest {

class Driver;

// The plain button of the popup in front, if a finger can reach one.
std::optional<canvas::Control> FrontmostWayOut();

// Taps the plain way out of every open popup and ad, front to back, and of those that follow them.
// It takes no time when none is open.
void DismissPopups(Driver& driver);
// The same, once the popups that are on their way have opened.
void ClearScreen(Driver& driver);
// Driver::Aim, for a control that a popup may cover at any moment.
Vec2 AimPastPopups(Driver& driver, std::string_view control);

} // namespace Reelmoor::playtest
