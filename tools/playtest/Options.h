#pragma once

#include "engine/math/Math.h"
#include "engine/time/Clock.h"

#include <filesystem>
#include <span>
#include <string>

namespace Reelmoor::playtest {

struct Options {
    enum class Task { RunScript, CheckContent, DrawSheets };

    Task task = Task::RunScript;
    std::filesystem::path script; // "-" is standard input
    std::filesystem::path sheetsFolder;
    std::string sheetsFamily;                                     // empty for all
    std::filesystem::path saveFolder, assetsFolder, servicesFile; // empty for the defaults
    bool sound = false;
    std::uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    // Fixed, so that a script gives the same game on any day.
    UtcTime now = std::chrono::sys_days(std::chrono::year(2026) / 3 / 9) + std::chrono::hours(10);
};

extern const char* const Usage;

// Throws std::invalid_argument, saying what is wrong.
Options ParseOptions(std::span<const std::string> arguments);

} // namespace Reelmoor::playtest
