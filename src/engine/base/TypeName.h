#pragma once

#include <string>
#include <typeinfo>

namespace Reelmoor {

// A type as it is written in the source, without namespaces: "GameplayPanel".
const std::string& TypeName(const std::type_info& type);

} // namespace Reelmoor
