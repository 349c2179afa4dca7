#pragma once

#include "engine/base/Enum.h"

#include <boost/describe/class.hpp>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Reelmoor {

BOOST_DEFINE_ENUM_CLASS(RemoteConfigType, BOOL, INT, STRING)

using RemoteValue = std::variant<bool, int, std::string>;

struct RemoteConfigEntry {
    std::string key;
    RemoteConfigType type = RemoteConfigType::BOOL;
    std::string defaultValue;
    std::string value; // the value in force, as text

    void SetValue(const RemoteValue& newValue);
    // Nothing when the text is not of the entry's type.
    std::optional<RemoteValue> ParseDefault() const;
    bool IsValidDefaultValue() const { return ParseDefault().has_value(); }
};
BOOST_DESCRIBE_STRUCT(RemoteConfigEntry, (), (key, type, defaultValue))

// The tuning values that the game declares, with their defaults.
struct RemoteConfigData {
    bool isGetRemoteConfig = false; // when false, only the defaults are used
    std::vector<RemoteConfigEntry> RemoteConfigList;
    std::map<std::string, RemoteValue> RemoteConfigDict;

    // Fills the table from the defaults, leaving out any that does not parse.
    void SetDefaultValue();
    // `message` says what is wrong with the first bad entry.
    static bool IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list, std::string& message);
};
BOOST_DESCRIBE_STRUCT(RemoteConfigData, (), (isGetRemoteConfig, RemoteConfigList))

// "True" or "False", a decimal number, or the text itself.
std::string RemoteValueText(const RemoteValue& value);

} // namespace Reelmoor
