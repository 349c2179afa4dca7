#pragma once

#include "data/types/WorldTypes.h"
#include "engine/render/Bitmap.h"

namespace Reelmoor {

// Teaches the running game's sprite library "island/HomePort" and "house/Coat Rack".
void RegisterWorldIcons();

// The island in its patch of sea, seen from off its pier.
Bitmap RenderIslandIcon(MapType island);

} // namespace Reelmoor
