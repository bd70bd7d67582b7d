/*
 * Converts between calendar dates, serial day numbers, weekdays and typed text. Everything goes
 * through a count of days from 1 January 1970, which kZeroDays shifts so that serial 0 is 30
 * December 1899. Conversions from a value or text return no date when the result is not valid.
 */
#include "engine/vtcalendar_fecha.hpp"

#include <cctype>
#include <cmath>
#include <string>

namespace vt::engine {
namespace {

// Days from 1 January 1970 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
    // January and February count with the year before, which puts the leap day last.
    y -= m <= 2;
    // Rounds down for negative years too, so yoe stays in 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CalDate civil_from_days(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Removes the leap days from the day of the 400-year era before dividing, giving a year in
    // 0..399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

const std::int64_t kZeroDays = days_from_civil(1899, 12, 30);

} // namespace

int DaysInMonth(int m, int y) {
    if (m == 2) return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0 ? 29 : 28;
    if (m == 4 || m == 6 || m == 9 || m == 11) return 30;
    return 31;
}

bool is_valid_date(const CalDate& d) {
    // The month is checked first, because DaysInMonth gives 31 for a month outside 1..12.
    return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.month, d.year) &&
           d >= kFirstCalDate && d <= kLastCalDate;
}

std::int64_t serial_day(const CalDate& d) {
    return days_from_civil(d.year, d.month, d.day) - kZeroDays;
}

CalDate from_serial_day(std::int64_t serial) { return civil_from_days(serial + kZeroDays); }

std::optional<CalDate> add_days(const CalDate& d, std::int64_t days) {
    CalDate r = from_serial_day(serial_day(d) + days);
    if (r < kFirstCalDate || r > kLastCalDate) return std::nullopt;
    return r;
}

int weekday(const CalDate& d) {
    const std::int64_t z = days_from_civil(d.year, d.month, d.day);  // 1970-01-01 was a Thursday
    // Sunday is 1 and Saturday 7. The second modulo keeps days before 1970 in range.
    return static_cast<int>(((z + 4) % 7 + 7) % 7) + 1;
}

// Column 1..7 in a week starting on weekday first: with first = 2 (Monday), a Sunday gives (1 - 2
// + 7) % 7 + 1 = 7.
int week_position(const CalDate& d, int first) { return (weekday(d) - first + 7) % 7 + 1; }

std::optional<CalDate> date_from_value(double value) {
    // The limit also keeps the cast to an integer defined. Truncation then drops the time of day.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) return std::nullopt;
    CalDate d = from_serial_day(static_cast<std::int64_t>(std::trunc(value)));
    if (!is_valid_date(d)) return std::nullopt;
    return d;
}

std::optional<CalDate> date_from_text(std::string_view text) {
    std::size_t i = 0;
    auto skip_blanks = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    skip_blanks();
    // Blank text is a result of its own, kZeroCalDate, not a failure.
    if (i == text.size()) return kZeroCalDate;
    int parts[3] = {};
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            if (i == text.size() || (text[i] != '/' && text[i] != '-' && text[i] != '.'))
                return std::nullopt;
            ++i;
        }
        std::size_t start = i;
        long v = 0;
        // At most five digits are taken per part, so v cannot overflow.
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 5)
            v = v * 10 + (text[i++] - '0');
        if (i == start) return std::nullopt;
        parts[k] = static_cast<int>(v);
    }
    skip_blanks();
    // Text after a blank is ignored: "1/2/2000 10:30" passes, "1/2/2000x" does not.
    if (i < text.size() && text[i - 1] != ' ') return std::nullopt;  // trailing junk on the year
    // The text runs day, month, year.
    CalDate d{parts[2], parts[1], parts[0]};
    if (!is_valid_date(d)) return std::nullopt;
    return d;
}

} // namespace vt::engine
