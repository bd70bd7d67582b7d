/*
 * Turns stored date and time fields, whether numbers or typed text, into one serial number, and
 * prints such a number as a clock time or a calendar date. Reading and printing are separate
 * steps: the readers answer nullopt for what is no date, so a caller settles its own fallback
 * before it calls the printers, which take a plain double and cannot report failure.
 */
#include "data/campos_fecha.hpp"

#include <cstdio>

#include "data/clientes_tabla.hpp"
#include "platform/date_serial.hpp"

namespace vt::data {

std::optional<double> serial_de_texto(std::string_view texto) { return platform::parse_date_text(recorta(texto)); }

std::optional<double> serial_de(const platform::Value& v) {
    // Text and null leave first, so as_real is asked of the remaining kinds alone.
    if (v.kind() == platform::Value::Kind::Text) return serial_de_texto(v.as_text());
    if (v.is_null()) return std::nullopt;
    const double s = v.as_real();
    if (!platform::serial_in_range(s)) return std::nullopt;  // damaged: no date
    return s;
}

std::string hhmmss(double serial) {
    const platform::DateParts p = platform::date_parts(serial);
    // Written by hand: the cusp batch converts every record's time.
    if (p.hour >= 0 && p.hour < 100 && p.minute >= 0 && p.minute < 100 && p.second >= 0 && p.second < 100) {
        // Quotient and remainder by ten give the two digits: hour 9 becomes '0' and '9'. The array
        // has no closing zero, hence the explicit length 8 below.
        const char t[8] = {static_cast<char>('0' + p.hour / 10),   static_cast<char>('0' + p.hour % 10),   ':',
                           static_cast<char>('0' + p.minute / 10), static_cast<char>('0' + p.minute % 10), ':',
                           static_cast<char>('0' + p.second / 10), static_cast<char>('0' + p.second % 10)};
        return std::string(t, 8);
    }
    // Parts outside 0 to 99 do not fit one digit a place, so they take the general formatter,
    // which cuts at the 15 characters the buffer can hold.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    return buf;
}

std::string ddmmyyyy(double serial) {
    const platform::DateParts p = platform::date_parts(serial);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", p.day, p.month, p.year);
    return buf;
}

} // namespace vt::data
