/*
 * Turns the text of declared tuning values into typed ones and back, and checks a declared list.
 * SetDefaultValue parses each default by its entry's type and fills both the entry's text and the
 * dictionary that the manager's getters read. IsValidRemoteConfigList runs the same parse, so an
 * entry it accepts also reaches the dictionary.
 */
#include "services/remote/RemoteConfigData.h"

#include "engine/base/ParseNumber.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <set>

namespace Reelmoor {

namespace {

// Case is ignored, so "TRUE" passes, but "1" gives nothing.
std::optional<RemoteValue> ParseBool(std::string_view text)
{
    if (boost::iequals(text, "true"))
        return true;
    if (boost::iequals(text, "false"))
        return false;
    return std::nullopt;
}

std::optional<RemoteValue> ParseInt(std::string_view text)
{
    // One leading plus is dropped, so "+5" reads as 5. "+-5" keeps its plus, since without it the
    // text would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return ParseNumber<int>(text);
}

} // namespace

std::string RemoteValueText(const RemoteValue& value)
{
    // Handled apart because fmt would write a bool in lower case.
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

void RemoteConfigEntry::SetValue(const RemoteValue& newValue)
{
    value = RemoteValueText(newValue);
}

std::optional<RemoteValue> RemoteConfigEntry::ParseDefault() const
{
    const std::string text = boost::trim_copy(defaultValue);
    if (type == RemoteConfigType::STRING)
        return text;
    return type == RemoteConfigType::BOOL ? ParseBool(text) : ParseInt(text);
}

void RemoteConfigData::SetDefaultValue()
{
    RemoteConfigDict.clear();
    for (RemoteConfigEntry& entry : RemoteConfigList) {
        if (const auto parsed = entry.ParseDefault()) {
            entry.SetValue(*parsed);
            RemoteConfigDict[entry.key] = *parsed;
        }
    }
}

bool RemoteConfigData::IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list, std::string& message)
{
    message.clear();
    std::set<std::string> keys;
    for (std::size_t i = 0; i < list.size() && message.empty(); ++i) {
        // The empty test comes first because a STRING entry parses whatever its text, and so would
        // let a blank default through.
        if (boost::trim_copy(list[i].key).empty() || boost::trim_copy(list[i].defaultValue).empty())
            message = fmt::format("element {} : name or default value MUST NOT EMPTY", i);
        else if (!list[i].IsValidDefaultValue())
            message = fmt::format("element {} : default value IS INVALID", i);
        else if (!keys.insert(list[i].key).second)
            message = fmt::format("element {} : Key is already existed", i);
    }
    return message.empty();
}

} // namespace Reelmoor
