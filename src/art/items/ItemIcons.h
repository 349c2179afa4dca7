#pragma once

#include "engine/render/Bitmap.h"

#include <string_view>

namespace Reelmoor {

// Teaches the running game's sprite library "fish/Crab", "rod/Gold", "boat/Raft", "pet/Fox" and "prop/RareChest".
void RegisterItemIcons();

// The icon of one of the items' models: "rods/Gold".
Bitmap RenderItemIcon(std::string_view model, int size = 256);

} // namespace Reelmoor
