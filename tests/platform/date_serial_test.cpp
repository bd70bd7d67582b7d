/*
 * Checks the conversions between calendar fields, a fractional day count and day-first text. The
 * first test takes each case through all four conversions, so a sign or rounding error in one
 * direction cannot hide behind the other. The rest cover zero padding, rejected text and numbers
 * outside the supported years.
 */
#include "platform/date_serial.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace vt::platform;

TEST(DateSerial, DayCountFrom30December1899) {
    struct Case { DateParts p; double serial; const char* text; };
    // The whole part counts days from 30/12/1899 and the fraction is time of day, added forward
    // even when the serial is negative: -1.25 is one day back, then 0.25 of a day on, giving
    // 29/12/1899 06:00, not 28/12 18:00.
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0, "00:00:00"},
        {{1899, 12, 30, 14, 30, 0}, 14.5 / 24, "14:30:00"},
        {{1900, 1, 1, 6, 0, 0}, 2.25, "01/01/1900 06:00:00"},
        {{1899, 12, 29, 6, 0, 0}, -1.25, "29/12/1899 06:00:00"},
        {{2000, 2, 29, 0, 0, 0}, 36585, "29/02/2000"},
        {{1582, 10, 15, 23, 59, 59}, -115858 - 86399.0 / 86400, "15/10/1582 23:59:59"},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(date_serial(c.p), c.serial, 1e-9) << c.text;
        const DateParts back = date_parts(c.serial);
        EXPECT_EQ(back.year * 10000 + back.month * 100 + back.day, c.p.year * 10000 + c.p.month * 100 + c.p.day);
        // Exact equality needs rounding to the nearest second, since fractions such as 14.5 / 24
        // have no exact binary form.
        EXPECT_EQ(back.hour * 3600 + back.minute * 60 + back.second, c.p.hour * 3600 + c.p.minute * 60 + c.p.second);
        // Text drops the date on day zero and the time at midnight; serial 0, which is both,
        // prints as 00:00:00.
        EXPECT_EQ(date_text(c.serial), c.text);
        EXPECT_NEAR(*parse_date_text(c.text), c.serial, 1e-9) << c.text;
    }
    // A time a hair below midnight rounds into the next day, not to 24:00:00.
    EXPECT_EQ(date_text(0.9999999999), "31/12/1899");
}

TEST(DateSerial, TextPadsEveryFieldWithZeros) {
    const struct {
        DateParts p;
        const char* text;
    } cases[] = {
        {{100, 3, 5, 0, 0, 0}, "05/03/0100"},  // the first year a date holds
        {{999, 12, 31, 9, 5, 7}, "31/12/0999 09:05:07"},
        {{1000, 1, 1, 0, 0, 1}, "01/01/1000 00:00:01"},
        {{9999, 12, 31, 23, 59, 59}, "31/12/9999 23:59:59"},
        {{1899, 12, 30, 0, 7, 0}, "00:07:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(date_text(date_serial(c.p)), c.text);
}

TEST(DateSerial, ParseRefusesImpossibleDatesAndTimes) {
    EXPECT_NEAR(*parse_date_text("9:05"), (9 * 60 + 5) / 1440.0, 1e-12);
    // Day comes first, so this is 1 February; outer spaces and missing leading zeros are accepted.
    EXPECT_NEAR(*parse_date_text(" 1/2/2001 "), date_serial({2001, 2, 1}), 1e-12);
    // 29/02/1900 fails because century years are leap only when divisible by 400.
    for (const char* bad : {"", "31/02/2001", "29/02/1900", "24:00", "12:60", "1/13/2000", "abc", "12:30 x",
                            "01/01/2000 25:00"})
        EXPECT_FALSE(parse_date_text(bad)) << bad;
}

namespace {

TEST(DateSerial, ValuesBeyondTheDatesAreOutOfRangeAndConvertSafely) {
    using vt::platform::date_parts;
    using vt::platform::serial_in_range;
    for (double s : {0.0, 0.5, -1.25, 2958465.5, -657434.0}) EXPECT_TRUE(serial_in_range(s)) << s;
    // These values don't fit a 32-bit day count, and NaN fails every ordered comparison, so range
    // checks must account for it.
    for (double s : {1e300, -1e300, 4294967296.0 * 1000, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(serial_in_range(s)) << s;
        const vt::platform::DateParts p = date_parts(s);  // clamped, never past the range
        EXPECT_GE(p.year, 100);
        EXPECT_LE(p.year, 9999);
        EXPECT_GE(p.minute, 0);
        EXPECT_GE(p.second, 0);
    }
}

} // namespace
