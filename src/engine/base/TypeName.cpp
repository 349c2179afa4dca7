#include "engine/base/TypeName.h"

#include <boost/core/demangle.hpp>

#include <typeindex>
#include <unordered_map>

namespace Reelmoor {

const std::string& TypeName(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        const std::string full = boost::core::demangle(type.name());
        const std::size_t scope = full.rfind("::", full.find('<'));
        entry->second = scope == std::string::npos ? full : full.substr(scope + 2);
    }
    return entry->second;
}

} // namespace Reelmoor
