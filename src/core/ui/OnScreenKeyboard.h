#pragma once

#include "engine/input/TextEntry.h"

namespace Reelmoor {

// Asks for a line of text in a bar over the screen, with the device's keyboard where there is one.
// Wait while the entry IsActive, then read its Status and Text.
std::shared_ptr<TextEntry> OpenOnScreenKeyboard(std::string title, std::string text);

} // namespace Reelmoor
