#pragma once

#include "platform/IAnalyticsService.h"

#include <filesystem>

namespace Reelmoor {

// A file of events, one JSON object a line. At its size limit it becomes NAME.old and a new one begins.
// A file that cannot be written loses its events and nothing else.
class EventLog {
public:
    // With an empty folder nothing is written.
    EventLog(const std::filesystem::path& folder, std::string_view name, int maxBytes);

    void Append(std::string_view event, const AnalyticsParameters& parameters = {}) const;

private:
    std::filesystem::path file;
    std::uintmax_t maxBytes;
};

} // namespace Reelmoor
