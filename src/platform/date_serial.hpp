#pragma once
// Date/time values as the old database engine kept them, and as the database
// layer stores them: a double counting days from 30/12/1899 00:00, the time
// of day as the fraction (0.5 = 12:00:00, 2.25 = 01/01/1900 06:00:00). Before
// 1899 the whole part is negative and the fraction still adds time forwards
// in magnitude: -1.25 is 29/12/1899 06:00:00. A time of day alone is a value
// from 0 to 1. Proleptic Gregorian calendar, years 100 to 9999.
#include <optional>
#include <string>
#include <string_view>

namespace vt::platform {

struct DateParts {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0;
};

// Proleptic Gregorian day numbers: days since 01/01/1970 and back.
long long days_from_civil(long long y, int m, int d);
void civil_from_days(long long z, int& y, int& m, int& d);

double date_serial(const DateParts& parts);
// True for a finite serial within years 100 to 9999; anything else read
// from a file or a database is a damaged value.
bool serial_in_range(double serial);
// Rounded to the nearest second. A serial out of range is taken at the
// nearest end of the range (NaN as 0), never converted past it.
DateParts date_parts(double serial);

// Text forms: "hh:mm:ss" for a time of day alone (whole part 0),
// "dd/mm/yyyy" for a date at 00:00:00, else "dd/mm/yyyy hh:mm:ss".
std::string date_text(double serial);
// Reads those three forms ("hh:mm" and one-digit parts accepted); nullopt
// when the text is none of them or names an impossible date or time.
std::optional<double> parse_date_text(std::string_view text);

} // namespace vt::platform
