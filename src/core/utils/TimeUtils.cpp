/*
 * Converts between wall-clock times and seconds since Jan1st2015, and does arithmetic on days and
 * weeks. Setup stores the offset to the server in ServerClock; GetCurrentDateTime adds it to the
 * device time, and the other current-time functions build on that. Until Setup runs, the offset is
 * zero and they give plain device time. If the device clock is changed afterwards, their results
 * move with it until the next Setup.
 */
#include "core/utils/TimeUtils.h"

#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"

#include <fmt/format.h>

#include <algorithm>

namespace Reelmoor::TimeUtils {

using namespace std::chrono;

namespace {

struct ServerClock : System {
    seconds deltaSecondsWithServer{};
};

weekday DayOfWeek(LocalTime time)
{
    return weekday(floor<days>(time));
}

} // namespace

std::uint64_t ConvertToTimeInSecond(LocalTime time)
{
    // Clamped while still signed; a negative number would wrap to a huge unsigned one.
    return std::uint64_t(std::max<std::int64_t>(ConvertToTimeInSecondLong(time), 0));
}

std::int64_t ConvertToTimeInSecondLong(LocalTime time)
{
    // The cast cuts toward zero, so half a second before 2015 gives 0, not -1.
    return duration_cast<seconds>(time - Jan1st2015).count();
}

LocalTime ConvertToDateTime(int timeSecond)
{
    return ConvertToDateTimeLong(timeSecond);
}

LocalTime ConvertToDateTimeLong(std::int64_t timeSecond)
{
    constexpr seconds farthest = years(10'000);
    // Tested before the sum below, which extreme input could overflow.
    if (timeSecond > farthest.count() || timeSecond < -farthest.count())
        throw std::out_of_range(fmt::format("{} seconds is no date", timeSecond));
    return Jan1st2015 + seconds(timeSecond);
}

void Setup(int currentTimeServer)
{
    // Measured against the raw device time, so another Setup replaces the offset instead of adding
    // to it. Server 1000 and device 940 store 60.
    Runtime::Get<ServerClock>().deltaSecondsWithServer =
        seconds(currentTimeServer - ConvertToTimeInSecondLong(Time::LocalNow()));
}

int GetCurrentTimeInSecond()
{
    return int(ConvertToTimeInSecondLong(GetCurrentDateTime()));
}

std::int64_t GetCurrentTimeInMilisecond()
{
    return duration_cast<milliseconds>(GetCurrentDateTime() - Jan1st2015).count();
}

LocalTime GetCurrentDateTime()
{
    return Time::LocalNow() + Runtime::Get<ServerClock>().deltaSecondsWithServer;
}

std::uint64_t GetTodayMidnightTimeInSecond()
{
    return GetMidnightTimeOfDate(GetCurrentDateTime());
}

std::uint64_t GetMidnightTimeOfDate(LocalTime date)
{
    return ConvertToTimeInSecond(floor<days>(date));
}

std::string GetDateTimeFormat()
{
    return fmt::format("{} {}", dateFormat, timeFormat);
}

std::string_view GetDayOfWeekName(int day)
{
    constexpr std::string_view names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return day >= 0 && day < std::ssize(names) ? names[day] : "";
}

std::string FormatTime(std::int64_t timeInSeconds)
{
    if (timeInSeconds <= 0)
        return "0s";
    const struct {
        std::int64_t count;
        char letter;
        std::string_view separator;
    } units[] = {{timeInSeconds / secondsPerDay, 'd', ":"},
                 {timeInSeconds % secondsPerDay / secondsPerHour, 'h', ":"},
                 {timeInSeconds % secondsPerHour / secondsPerMinute, 'm', " "},
                 {timeInSeconds % secondsPerMinute, 's', ""}};
    std::string text;
    // Units that are zero are skipped: 3605 seconds become "1h:5s", and 3725 become "1h:2m" with
    // the seconds dropped.
    for (const auto& unit : units) {
        if (unit.count > 0 && !text.empty())
            return fmt::format("{}{}{}", text, unit.count, unit.letter);
        if (unit.count > 0)
            text = fmt::format("{}{}{}", unit.count, unit.letter, unit.separator);
    }
    return text;
}

LocalTime NextDayOfWeek(LocalTime from, weekday dayOfWeek)
{
    // Weekday subtraction wraps to 0 to 6 days: Wednesday to Monday is 5. The same day gives 0 and
    // is moved a full week on.
    const days ahead = dayOfWeek - DayOfWeek(from);
    return from + (ahead == days(0) ? days(7) : ahead);
}

LocalTime GetThisWeekDay(LocalTime currentDate, weekday dow)
{
    // Sunday is 0 in the first encoding and 7 in the second. From a Wednesday, Monday is -2 and
    // Sunday -3; from a Sunday, Monday is -6. The time of day is kept.
    return currentDate + days(int(dow.c_encoding()) - int(DayOfWeek(currentDate).iso_encoding()));
}

LocalTime GetNextWeekDay(LocalTime currentDate, weekday dow)
{
    return GetThisWeekDay(currentDate, dow) + weeks(1);
}

LocalTime GetPreviousWeekDay(LocalTime currentDate, weekday dow)
{
    return GetThisWeekDay(currentDate, dow) - weeks(1);
}

LocalTime StartOfWeek(LocalTime date, weekday startOfWeek)
{
    // Goes back 0 to 6 days, so the result is never after the date: a Wednesday with weeks
    // starting on Sunday goes back 3.
    return floor<days>(date) - (DayOfWeek(date) - startOfWeek);
}

} // namespace Reelmoor::TimeUtils
