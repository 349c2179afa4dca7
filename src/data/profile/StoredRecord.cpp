/*
 * Reads values from Prefs and puts a fallback in place of unusable ones, so that callers need no
 * checks of their own. Only ReadJson changes the store, when it sets a broken record aside.
 */
#include "data/profile/StoredRecord.h"

#include "engine/base/Log.h"

#include <cmath>

namespace Reelmoor::stored {

bool ReadJson(std::string_view key, const std::function<void(const JsonNode&)>& read)
{
    const auto entry = Prefs::All().find(key);
    // An empty string counts as no record, which is no failure.
    if (entry == Prefs::All().end() || entry->second == PrefValue(std::string()))
        return true;
    try {
        read(JsonNode::Parse(Prefs::GetString(key), std::string(key)));
        return true;
    } catch (const ContentError& error) {
        const std::string refuge = fmt::format("{}_unreadable", key);
        Log::Alert(fmt::format("a saved record cannot be read and starts empty; it is kept as \"{}\" ({})", refuge,
                               error.what()));
        // Copied before the key is deleted, since the entry goes with it.
        Prefs::Set(refuge, entry->second);
        Prefs::DeleteKey(key);
        Prefs::Flush();
        return false;
    }
}

int Int(std::string_view key, int fallback, int least, int most)
{
    const int value = Prefs::GetInt(key, fallback);
    // Out of range gives the fallback, not the nearest limit.
    return value >= least && value <= most ? value : fallback;
}

float Bonus(std::string_view key)
{
    const float value = Prefs::GetFloat(key);
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace Reelmoor::stored
