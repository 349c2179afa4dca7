#pragma once

namespace Reelmoor {

// A small scene that uses every part of the engine and nothing of the game: a runner on the stick, strollers
// on a navigation graph, a sea, and a panel with a scrolling list. Its names, for scripts:
//
//   Runner, Stroller, Beach, FarSide (behind the crag), Buoy (at sea), Summit (out of reach)
//   Picker with its buttons Row, Close and, under it, Open; the chosen row is kept under the key "picked"
void BuildIslet();

} // namespace Reelmoor
