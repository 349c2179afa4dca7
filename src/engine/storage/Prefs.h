#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Reelmoor {

using PrefValue = std::variant<std::int64_t, double, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// The key-value store that everything the player owns is saved in. Reads come from memory, and a value
// of the wrong type, or too large for the type asked for, reads as the fallback.
// Until Open is called the store lives in memory only.
class Prefs {
public:
    // Loads save.db from the folder, making both if need be. Throws a StartupError when another game has it open.
    static void Open(const std::filesystem::path& folder);
    // Empty until opened.
    static const std::filesystem::path& Folder();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    // Stored as 1 and 0; only 1 is true.
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }
    static const PrefValues& All();

    static void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    static void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value); }
    static void Set(std::string_view key, PrefValue value);
    static void DeleteKey(std::string_view key);

    // Asks for a commit at the end of this frame. It holds every change made by then, in one transaction.
    static void Flush();
    // For the frame loop, when there may be no end of frame to wait for.
    static void CommitNow();
    // From a commit that fails, or an Open that could only read the file, until the file takes a commit again.
    // Meanwhile changes are kept and retried every second.
    static bool IsFailing();
};

} // namespace Reelmoor
