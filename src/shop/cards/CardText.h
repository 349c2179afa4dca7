#pragma once

#include "engine/ui/Label.h"

#include <string_view>

namespace Reelmoor {

// The lines that item cards have in common.

// The name at the left and the bonus, in green, at the right.
std::string StatText(std::string_view stat, float bonus);
// The same on a label that is hidden when there is no bonus.
void ShowStat(Label& label, std::string_view stat, float bonus);
std::string CupsText(int cups);
// "2/5"
std::string CountText(int count, int total);
// A price turns red while the player cannot pay it.
void TintPrice(Label& label, bool affordable);
// On a card, the green face that bears it turns dark as well.
void TintCardPrice(Label& label, bool affordable);
// Draws the eye to it after a tap that could not pay.
void RefusePrice(Label& label);

} // namespace Reelmoor
