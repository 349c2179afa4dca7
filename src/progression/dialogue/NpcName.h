#pragma once

#include "data/types/QuestTypes.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Reelmoor {

// The story's people are named in the chain table and the other givers in the side table.
enum class QuestTable { Chain, Side };

// The enumeration's name, after a warning, for someone the table does not name.
std::string GetNPCNameFromRawData(QuestTable table, QuestNpc npc);
Sprite PortraitOf(QuestNpc npc);

} // namespace Reelmoor
