/*
 * Reaches the clock of the current runtime, and converts local dates and times to and from text.
 * Parsing checks the shape of the text first, so that numbers are read from digits only.
 */
#include "engine/time/Time.h"

#include "engine/scene/Runtime.h"

#include <fmt/format.h>

#include <cctype>

namespace Reelmoor {

using namespace std::chrono;

namespace {

// In a pattern, 0 stands for a digit and T also accepts a space. Lengths must agree too, so a
// trailing zone or fraction is refused.
bool Fits(std::string_view text, std::string_view pattern)
{
    return std::ranges::equal(text, pattern, [](unsigned char letter, char wanted) {
        return wanted == '0' ? std::isdigit(letter) != 0 : letter == wanted || (wanted == 'T' && letter == ' ');
    });
}

} // namespace

Clock& Time::Source()
{
    return Runtime::Current().GameClock();
}

std::string FormatDateTime(LocalTime time)
{
    const auto day = floor<days>(time);
    const hh_mm_ss clock(floor<seconds>(time - day));
    return fmt::format("{}T{:02}:{:02}:{:02}", FormatDate(day), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::string FormatDate(local_days day)
{
    const year_month_day date(day);
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::optional<LocalTime> ParseDateTime(std::string_view text)
{
    const bool hasTime = Fits(text, "0000-00-00T00:00:00");
    if (!hasTime && !Fits(text, "0000-00-00"))
        return std::nullopt;
    const auto number = [text](std::size_t at, std::size_t digits) {
        // A date alone has 10 characters, so the hour at 11 and what follows read as 0, which
        // means midnight.
        return at < text.size() ? std::stoi(std::string(text.substr(at, digits))) : 0;
    };
    const year_month_day date = year(number(0, 4)) / number(5, 2) / number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // The shape alone would let 30 February or hour 24 through.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return local_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace Reelmoor
