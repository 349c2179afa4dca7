#pragma once

#include "engine/scene/Component.h"

namespace Reelmoor::theme {

// On a popup's plain way out: the button that closes it, or takes what it offers, without an ad or a purchase.
class DismissMark final : public Component {};

} // namespace Reelmoor::theme
