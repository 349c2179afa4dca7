#pragma once

namespace Reelmoor {

// The notice for a purchase the player cannot afford, in front of every window. One that is showing runs its course.
void FlashNotEnoughMoney();

} // namespace Reelmoor
