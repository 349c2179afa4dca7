#include "engine/base/TypeName.h"

#include <boost/core/demangle.hpp>

#include <unordered_map>

namespace Reelmoor {

const std::string& TypeName(const std::type_info& type)
{
    // By address: hashing a type_index reads its whole name every time.
    static std::unordered_map<const std::type_info*, std::string> names;
    const auto [entry, isNew] = names.try_emplace(&type);
    if (isNew) {
        const std::string full = boost::core::demangle(type.name());
        const std::size_t scope = full.rfind("::", full.find('<'));
        entry->second = scope == std::string::npos ? full : full.substr(scope + 2);
    }
    return entry->second;
}

} // namespace Reelmoor
