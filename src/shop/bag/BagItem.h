#pragma once

#include "shop/cards/shopItem.h"

namespace Reelmoor {

// A bag card with no behaviour of its own.
class BagItem final : public shopItem {};

} // namespace Reelmoor
