#pragma once

namespace Reelmoor {

class Component;

// The reward flies to the wallet, and is credited and saved as it lands. `payer` must outlast the flight.
void PayQuestGold(Component& payer, int gold);
void PayQuestGems(Component& payer, int gems);

} // namespace Reelmoor
