#pragma once

#include "art/world/WorldPlaces.h"
#include "engine/render/Sprite.h"

namespace Reelmoor {

// Hangs a sign over a trader that tells from afar what they deal in.
void AddTraderSign(const Place& trader, Sprite icon, std::string words);

} // namespace Reelmoor
