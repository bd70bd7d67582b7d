#pragma once
// Calendar dates of the date picker: proleptic Gregorian, 1 January 100 to
// 31 December 9999 (the range of the old platform's date type), no time of
// day. The platform's date value is a count of days from 30 December 1899
// (day 0), fraction = time of day; negative values keep the time in the
// fraction's magnitude, so the day is the value truncated toward zero.
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vt::platform {

struct CalDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    auto operator<=>(const CalDate&) const = default;
};

inline constexpr CalDate kFirstCalDate{100, 1, 1};
inline constexpr CalDate kLastCalDate{9999, 12, 31};
// The platform's zero date, which an empty value stands for.
inline constexpr CalDate kZeroCalDate{1899, 12, 30};

// 29 for February of a Gregorian leap year, 28 for other Februaries, 30 for
// months 4, 6, 9, 11, 31 for every other value of `m`.
int DaysInMonth(int m, int y);

// True for a real date inside the control's range.
bool is_valid_date(const CalDate& d);

// Days from the zero date; inverse of from_serial_day.
std::int64_t serial_day(const CalDate& d);
CalDate from_serial_day(std::int64_t serial);

// The date `days` days after `d`; empty when it leaves the date range.
std::optional<CalDate> add_days(const CalDate& d, std::int64_t days);

// 1 = Sunday .. 7 = Saturday.
int weekday(const CalDate& d);

// Position of `d` in a week that starts on `first` (1..7): 1 for that day.
int week_position(const CalDate& d, int first);

// A platform date value (days from the zero date with a time fraction) as a
// calendar date; empty outside the date range.
std::optional<CalDate> date_from_value(double value);

// A date text "dd/mm/yyyy" (the short-date form the program forces; "-" and
// "." also separate, a time after a blank is ignored). Empty text gives the
// zero date; text that is no date in range gives nothing.
std::optional<CalDate> date_from_text(std::string_view text);

} // namespace vt::platform
