#pragma once

#include "data/check/ContentReport.h"

namespace Reelmoor {

// Reads everything under assets/ and reports all that is wrong with it. Needs no running game.
ContentReport CheckContent();

} // namespace Reelmoor
