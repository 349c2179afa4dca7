#pragma once

namespace Reelmoor::playtest {

class Driver;

// Taps the plain way out of every open popup and ad, front to back, and of those that follow them.
// It takes no time when none is open.
void DismissPopups(Driver& driver);
bool IsAdBreakOpen();

} // namespace Reelmoor::playtest
