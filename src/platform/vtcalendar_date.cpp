/*
 * Converts between calendar dates, day counts from 30 December 1899, and text. Date steps are
 * integer additions on the day count, followed by a range check. The conversions that return an
 * optional give an empty one for a bad or out-of-range result; they do not clamp.
 */
#include "platform/vtcalendar_date.hpp"

#include "platform/date_serial.hpp"

#include <cctype>
#include <cmath>
#include <string>

namespace vt::platform {
namespace {

using vt::platform::days_from_civil;

CalDate civil_from_days(std::int64_t z) {
    CalDate d;
    vt::platform::civil_from_days(z, d.year, d.month, d.day);
    return d;
}

const std::int64_t kZeroDays = days_from_civil(1899, 12, 30);

} // namespace

int DaysInMonth(int m, int y) {
    if (m == 2) return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0 ? 29 : 28;
    if (m == 4 || m == 6 || m == 9 || m == 11) return 30;
    return 31;
}

bool is_valid_date(const CalDate& d) {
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
    // The remainder is negative before 1970, so 7 is added and the remainder taken again: 31
    // December 1969 has z = -1, which gives 3 and then 4, Wednesday.
    return static_cast<int>(((z + 4) % 7 + 7) % 7) + 1;
}

int week_position(const CalDate& d, int first) { return (weekday(d) - first + 7) % 7 + 1; }

std::optional<CalDate> date_from_value(double value) {
    // Bounds the value before the cast to an integer, which is undefined for NaN or huge numbers;
    // the last date, day 2958465, still fits.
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
        // At most five digits are read, so v cannot overflow; a sixth digit then fails as a
        // missing separator or as junk after the year.
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 5)
            v = v * 10 + (text[i++] - '0');
        if (i == start) return std::nullopt;
        parts[k] = static_cast<int>(v);
    }
    skip_blanks();
    if (i < text.size() && text[i - 1] != ' ') return std::nullopt;  // trailing junk on the year
    CalDate d{parts[2], parts[1], parts[0]};
    if (!is_valid_date(d)) return std::nullopt;
    return d;
}

} // namespace vt::platform
