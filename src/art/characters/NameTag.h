#pragma once

#include "engine/ui/Label.h"

namespace Reelmoor {

// Makes `tag` the name over a person's head. The text is shown as it is, since a player may have typed it.
Label& AddNameTag(SceneObject& tag);

} // namespace Reelmoor
