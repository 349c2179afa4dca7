#pragma once

#include "art/theme/Theme.h"

namespace Reelmoor {

class FishGridPanel;

// Fills a well with the panel's scrolling grid of fish.
void BuildFishGrid(FishGridPanel& panel, const theme::NodeBase& well);
// What stands in the middle of a list with nothing in it.
theme::Node BuildEmptyNote(const theme::NodeBase& well, Sprite icon, std::string heading, std::string hint);

} // namespace Reelmoor
