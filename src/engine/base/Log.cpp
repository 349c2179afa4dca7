/*
 * Sends each line either to the sink or to standard error, using settings shared by the whole
 * program. Write obeys the switch and the minimum level only when no sink is set, and Alert
 * ignores both.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace Reelmoor {
namespace {

bool logEnabled = true;
LogLevel minimumLevel = LogLevel::Info;
Log::Sink logSink;

constexpr std::string_view Prefix(LogLevel level)
{
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

// Not fmt::print, which throws when standard error is closed or the disk is full.
void PrintLine(std::string_view prefix, std::string_view message)
{
    std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
}

} // namespace

void Log::Alert(std::string_view message)
{
    // The sink gets the bare message, as the prefix belongs to standard error alone.
    if (logSink)
        logSink(LogLevel::Error, message);
    else
        PrintLine("reelmoor: ", message);
}

void Log::SetEnabled(bool enabled)
{
    logEnabled = enabled;
}

void Log::SetMinimumLevel(LogLevel level)
{
    minimumLevel = level;
}

void Log::SetSink(Sink sink)
{
    logSink = std::move(sink);
}

bool Log::IsEnabled()
{
    return logEnabled;
}

LogLevel Log::MinimumLevel()
{
    return minimumLevel;
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    // Formatting waits until the line has somewhere to go, so a filtered line costs little.
    if (logSink)
        logSink(level, fmt::vformat(format, args));
    else if (logEnabled && level >= minimumLevel)
        PrintLine(Prefix(level), fmt::vformat(format, args));
}

} // namespace Reelmoor
