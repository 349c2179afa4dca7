/*
 * Appends each event to a file as one line of JSON, opening the file anew every time and first
 * setting it aside if the line would fill it.
 */
#include "platform/local/EventLog.h"

#include "engine/storage/Json.h"

#include <fstream>

namespace Reelmoor {

// An empty folder must leave the path empty, or the bare name would land in the working directory.
// A negative limit becomes 0, since the unsigned member would turn it into a huge one.
EventLog::EventLog(const std::filesystem::path& folder, std::string_view name, int maxBytes)
    : file(folder.empty() ? folder : folder / name), maxBytes(std::max(maxBytes, 0))
{
}

void EventLog::Append(std::string_view event, const AnalyticsParameters& parameters) const
{
    if (file.empty())
        return;

    JsonWriter line;
    line.BeginObject().Key("event").Value(event).Key("params").BeginObject();
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { line.Key(parameter.name).Value(value); }, parameter.value);
    line.EndObject().EndObject();

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // With a limit of 1000, a file of 950 bytes and a line of 50 already cause the renaming. A
    // file that does not exist yet gives an error and skips it.
    if (!error && size + line.Text().size() >= maxBytes)
        std::filesystem::rename(file, std::filesystem::path(file) += ".old", error);
    std::ofstream(file, std::ios::app) << line.Text() << '\n';
}

} // namespace Reelmoor
