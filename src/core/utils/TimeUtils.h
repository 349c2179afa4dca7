#pragma once

#include "engine/time/Clock.h"

#include <string>
#include <string_view>

// Times as whole seconds of the local wall clock since the start of 2015.
namespace Reelmoor::TimeUtils {

inline constexpr LocalTime Jan1st2015 = std::chrono::local_days(std::chrono::year(2015) / 1 / 1);
inline constexpr std::string_view dateFormat = "dd/MMM/yyyy", timeFormat = "HH:mm:ss";
inline constexpr int secondsPerDay = 86400, secondsPerMinute = 60, secondsPerHour = 3600, secondPerWeek = 604800;

// 0 for a time before 2015.
std::uint64_t ConvertToTimeInSecond(LocalTime time);
std::int64_t ConvertToTimeInSecondLong(LocalTime time);
LocalTime ConvertToDateTime(int timeSecond);
// Throws std::out_of_range beyond ten thousand years.
LocalTime ConvertToDateTimeLong(std::int64_t timeSecond);

// From here on, the current time below is the device's plus its difference to this server time.
void Setup(int currentTimeServer);
int GetCurrentTimeInSecond();
std::int64_t GetCurrentTimeInMilisecond();
LocalTime GetCurrentDateTime();

std::uint64_t GetTodayMidnightTimeInSecond();
std::uint64_t GetMidnightTimeOfDate(LocalTime date);

std::string GetDateTimeFormat();
// Sunday is 0. Empty for any number but 0 to 6.
std::string_view GetDayOfWeekName(int day);
// The two largest units: "2m 5s", "1h:2m", "1d:1h". With only one, its separator stays: "1h:".
std::string FormatTime(std::int64_t timeInSeconds);

// 1 to 7 days after `from`.
LocalTime NextDayOfWeek(LocalTime from, std::chrono::weekday dayOfWeek);
// Within the date's week of Monday to Sunday, except that Sunday means the one before that week.
LocalTime GetThisWeekDay(LocalTime currentDate, std::chrono::weekday dow);
LocalTime GetNextWeekDay(LocalTime currentDate, std::chrono::weekday dow);
LocalTime GetPreviousWeekDay(LocalTime currentDate, std::chrono::weekday dow);
// At midnight.
LocalTime StartOfWeek(LocalTime date, std::chrono::weekday startOfWeek);

} // namespace Reelmoor::TimeUtils
