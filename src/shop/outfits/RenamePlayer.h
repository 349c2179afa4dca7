#pragma once

#include "engine/time/Routine.h"

namespace Reelmoor {

// Asks for a new name on the on-screen keyboard. One that is taken raises PlayerNameChangedEvent.
Routine RenamePlayer();

} // namespace Reelmoor
