#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Reelmoor {

// Lists of ints and 64-bit numbers, kept in the store as decimal text.
class KeyValueStoreExtension {
public:
    // "1,0,4"
    static void SetListInt(std::string_view key, const std::vector<int>& list);
    // Nothing for a missing key or an empty text. A piece that is no int is logged and skipped.
    static std::optional<std::vector<int>> GetListInt(std::string_view key);

    static void SetLong(std::string_view key, std::int64_t value);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
};

} // namespace Reelmoor
