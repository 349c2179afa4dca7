#pragma once

#include "engine/time/Time.h"

namespace Reelmoor {

// The local date as the calendar and the missions save it: "20260309".
inline std::string TodayStamp()
{
    std::string date = FormatDate(Time::Today());
    std::erase(date, '-');
    return date;
}

inline bool IsDateStamp(const std::string& text)
{
    return text.size() == 8 && ParseDateTime(text.substr(0, 4) + '-' + text.substr(4, 2) + '-' + text.substr(6));
}

} // namespace Reelmoor
