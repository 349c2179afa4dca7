#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Reelmoor::playtest {

class Driver;

// On one line, and at once: whoever feeds the script may be waiting for it.
void Print(Driver& driver, const nlohmann::json& value);

} // namespace Reelmoor::playtest
