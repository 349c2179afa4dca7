#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Reelmoor {

enum class LogLevel { Info, Warning, Error };

// The diagnostic log. It goes to standard error unless a sink takes it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, const Args&... args)
    {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, const Args&... args)
    {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, const Args&... args)
    {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    // A line the player must get even with the log switched off: a damaged save, a failed callback.
    static void Alert(std::string_view message);

    static void SetEnabled(bool enabled);
    static void SetMinimumLevel(LogLevel level);
    // A sink hears every line, whatever the switch and the level say. An empty one restores standard error.
    static void SetSink(Sink sink);

    static bool IsEnabled();
    static LogLevel MinimumLevel();

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

} // namespace Reelmoor
