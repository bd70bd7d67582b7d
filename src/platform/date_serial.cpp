/*
 * Converts between calendar dates, serial day numbers and their text forms. Both directions pass
 * through whole days counted from 01/01/1970, shifted by kEpoch to the serial's own zero day.
 * date_text() formats what date_parts() gives, while parse_date_text() checks the text with the
 * small readers before handing the parts to date_serial(), which checks nothing itself.
 */
#include "platform/date_serial.hpp"

#include "platform/text.hpp"

#include <algorithm>

#include <cmath>
#include <cstdio>

namespace vt::platform {

// Days since 01/01/1970 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil).
long long days_from_civil(long long y, int m, int d) {
    // The year is counted from March, so a leap day comes last in it and shifts no other month.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are lowered by 399 first: year -1 falls
    // in era -1, not 0.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civil_from_days(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The corrections take out the leap days passed, keeping an era's last day in its last year:
    // (146096 - 100 + 4 - 1) / 365 gives 399, not 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

namespace {

// Comes to -25569.
const long long kEpoch = days_from_civil(1899, 12, 30);

int days_in_month(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// Reads up to `max_digits` digits (at least one) into `out`.
bool read_number(std::string_view s, size_t& i, int max_digits, int& out) {
    // Digits beyond the limit stay unread and fail at the caller's next check: "123:00" reads 12,
    // then finds 3 where the colon must be.
    int n = 0, digits = 0;
    while (i < s.size() && digits < max_digits && s[i] >= '0' && s[i] <= '9') {
        n = n * 10 + (s[i] - '0');
        ++i;
        ++digits;
    }
    out = n;
    return digits > 0;
}

bool read_time(std::string_view s, size_t& i, DateParts& p) {
    if (!read_number(s, i, 2, p.hour) || i >= s.size() || s[i] != ':') return false;
    ++i;
    if (!read_number(s, i, 2, p.minute)) return false;
    p.second = 0;
    if (i < s.size() && s[i] == ':') {
        ++i;
        if (!read_number(s, i, 2, p.second)) return false;
    }
    return p.hour < 24 && p.minute < 60 && p.second < 60;
}

bool read_date(std::string_view s, size_t& i, DateParts& p) {
    if (!read_number(s, i, 2, p.day) || i >= s.size() || s[i] != '/') return false;
    ++i;
    if (!read_number(s, i, 2, p.month) || i >= s.size() || s[i] != '/') return false;
    ++i;
    if (!read_number(s, i, 4, p.year)) return false;
    // The month is tested before the day because days_in_month() indexes its table with it. A
    // two-digit year is refused, not given a century.
    return p.year >= 100 && p.month >= 1 && p.month <= 12 && p.day >= 1 &&
           p.day <= days_in_month(p.year, p.month);
}

} // namespace

double date_serial(const DateParts& p) {
    const double days = static_cast<double>(days_from_civil(p.year, p.month, p.day) - kEpoch);
    const double time = (p.hour * 3600.0 + p.minute * 60.0 + p.second) / 86400.0;
    return days < 0 ? days - time : days + time;
}

namespace {

double lowest_serial() { return static_cast<double>(days_from_civil(100, 1, 1) - kEpoch) - 0.999988; }
double highest_serial() { return static_cast<double>(days_from_civil(9999, 12, 31) - kEpoch) + 0.999988; }

} // namespace

bool serial_in_range(double serial) { return serial >= lowest_serial() && serial <= highest_serial(); }

DateParts date_parts(double serial) {
    // Must come before the clamp, which would let NaN through to the integer conversion.
    if (std::isnan(serial)) serial = 0;
    serial = std::clamp(serial, lowest_serial(), highest_serial());
    long long days = static_cast<long long>(std::trunc(serial));
    long long seconds = std::llround(std::fabs(serial - static_cast<double>(days)) * 86400.0);
    // Rounding can fill the day: 0.999999 gives 86400 seconds, which becomes 31/12/1899 00:00:00.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }
    DateParts p;
    civil_from_days(days + kEpoch, p.year, p.month, p.day);
    p.hour = static_cast<int>(seconds / 3600);
    p.minute = static_cast<int>(seconds / 60 % 60);
    p.second = static_cast<int>(seconds % 60);
    return p;
}

std::string date_text(double serial) {
    const DateParts p = date_parts(serial);
    std::string r;
    r.reserve(19);
    const bool time_only = p.year == 1899 && p.month == 12 && p.day == 30;
    if (!time_only) {
        text::append_padded(r, p.day, 2);
        r += '/';
        text::append_padded(r, p.month, 2);
        r += '/';
        text::append_padded(r, p.year, 4);
        if (p.hour == 0 && p.minute == 0 && p.second == 0) return r;
        r += ' ';
    }
    text::append_padded(r, p.hour, 2);
    r += ':';
    text::append_padded(r, p.minute, 2);
    r += ':';
    text::append_padded(r, p.second, 2);
    return r;
}

std::optional<double> parse_date_text(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // The default date is serial 0, so a time alone yields just its fraction.
    DateParts p;
    size_t i = 0;
    if (text.find('/') != std::string_view::npos) {
        if (!read_date(text, i, p)) return std::nullopt;
        if (i < text.size()) {
            if (text[i] != ' ') return std::nullopt;
            while (i < text.size() && text[i] == ' ') ++i;
            if (!read_time(text, i, p)) return std::nullopt;
        }
    } else if (!read_time(text, i, p)) {
        return std::nullopt;
    }
    // Refuses leftovers such as the " pm" of "12:30 pm".
    if (i != text.size()) return std::nullopt;
    return date_serial(p);
}

} // namespace vt::platform
