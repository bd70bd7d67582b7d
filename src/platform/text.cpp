/*
 * Converts between Windows-1252 bytes and UTF-8, turns numbers into file text and back, and folds
 * letter case byte by byte. Both directions of conversion share the table for bytes 0x80-0x9F:
 * cp1252_to_utf8 indexes it and byte_for searches it. outside_cp1252 and path_field find losses by
 * running text through these same conversions, so changing what becomes "?" changes them too.
 * basic_str does the work behind the str_ functions. No function keeps state between calls.
 */
#include "platform/text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vt::text {
namespace {

// Code points of bytes 0x80-0x9F; the rest of Windows-1252 is Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Uses the shortest UTF-8 form, with six bits in each byte after the first: 0x20AC goes out as E2
// 82 AC.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char byte_for(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // The index plus 0x80 is the byte: 0x0178 sits at index 31 and gives 0x9F.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

// Formats with up to `digits` significant digits in the old runtime's form.
std::string basic_str(double value, int digits) {
    if (std::isnan(value)) return " NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : " Inf";
    const bool negative = std::signbit(value) && value != 0.0;
    double mag = std::fabs(value);
    if (mag == 0.0) return " 0";

    // to_chars ignores the locale: a decimal-comma environment must not
    // change what the files hold.
    char buf[64];
    // One digit before the point and digits - 1 after it make `digits` significant ones. The
    // exponent is read after this rounding, so a carry is already in it: 0.99999999 at 7 digits
    // becomes 1.000000e+00 and prints " 1".
    const auto res = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, digits - 1);
    // buf = d.ddddde[+-]XX
    std::string s(buf, res.ptr);
    const auto epos = s.find('e');
    int exponent = std::atoi(s.c_str() + epos + 1);
    std::string mantissa;
    for (char c : s.substr(0, epos))
        if (c != '.') mantissa += c;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    std::string body;
    // At 15 digits 1E+14 is still written out and 1E+15 is not; at the small end 1.5E-05 still
    // prints as ".000015".
    if (exponent >= digits || exponent < -5) {
        body = mantissa.substr(0, 1);
        if (mantissa.size() > 1) body += "." + mantissa.substr(1);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        body += ebuf;
    } else if (exponent < 0) {
        body = "." + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    } else {
        const size_t int_digits = static_cast<size_t>(exponent) + 1;
        // The mantissa has lost its trailing zeros, so whole numbers get them back: 1200 arrives
        // as "12" with exponent 3 and needs two zeros to fill four places.
        if (mantissa.size() <= int_digits) {
            body = mantissa + std::string(int_digits - mantissa.size(), '0');
        } else {
            body = mantissa.substr(0, int_digits) + "." + mantissa.substr(int_digits);
        }
    }
    return (negative ? "-" : " ") + body;
}

} // namespace

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (unsigned char b : bytes) {
        if (b >= 0x80 && b < 0xA0) append_utf8(out, kHigh[b - 0x80]);
        else append_utf8(out, b);
    }
    return out;
}

std::string utf8_to_cp1252(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        char32_t cp;
        size_t len;
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; len = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; len = 3; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; len = 4; }
        else { out += '?'; ++i; continue; }
        // A lead byte that promises more bytes than are left gives one "?" and ends the
        // conversion. The test also keeps in[i + k] below within bounds.
        if (i + len > in.size()) { out += '?'; break; }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char cc = static_cast<unsigned char>(in[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is given up; the byte that broke the sequence is read again as a
        // start of its own, so C3 41 becomes "?A".
        if (!ok) { out += '?'; ++i; continue; }
        out += byte_for(cp);
        i += len;
    }
    return out;
}

std::string outside_cp1252(std::string_view in) {
    std::string out;
    size_t i = 0;
    while (i < in.size()) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        const size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        const std::string_view ch = in.substr(i, len);
        i += len;
        // Each character is converted alone, so a lone "?" as result marks one that did not
        // convert. A real "?" converts to itself and must be passed over first.
        if (ch == "?" || utf8_to_cp1252(ch) != "?") continue;
        // The shifted mask strips the length bits of the lead byte: 0x1F, 0x0F and 0x07 for
        // lengths 2, 3 and 4. C5 99 gives 5, then 5 * 64 + 0x19 = 0x159.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < ch.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
        char code_name[16];
        std::snprintf(code_name, sizeof code_name, "U+%04X", static_cast<unsigned>(cp));
        // Blanks on both sides make the search match whole names, so U+1F60 is not taken as listed
        // because U+1F600 is.
        if ((" " + out + " ").find(std::string(" ") + code_name + " ") != std::string::npos) continue;
        if (!out.empty()) out += ' ';
        out += code_name;
    }
    return out;
}

std::string shown_path(std::string_view path) { return utf8_to_cp1252(path); }

std::optional<std::string> path_field(std::string_view path) {
    std::string field = utf8_to_cp1252(path);
    // A "?" the path did not hold stands for a letter the file cannot keep,
    // or for bytes that are no UTF-8.
    if (cp1252_to_utf8(field) != path) return std::nullopt;
    return field;
}

std::string path_from_field(std::string_view field) { return cp1252_to_utf8(field); }

// The cast rounds to what a single can hold before seven digits are printed.
std::string str_single(double value) { return basic_str(static_cast<float>(value), 7); }
std::string str_double(double value) { return basic_str(value, 15); }
std::string str_single_field(double value) { return str_single(value) + " "; }
std::string str_double_field(double value) { return str_double(value) + " "; }

double val(std::string_view field) {
    // Blanks and a few digits (the stored position fields): read directly.
    {
        long long n = 0;
        // Fifteen digits stay below 10^15, which long long and double both hold exactly. An empty
        // or blank field is plain too and reads 0; another character makes the general path below
        // start over.
        bool plain = field.size() <= 15;
        for (size_t k = 0; plain && k < field.size(); ++k) {
            const char c = field[k];
            if (c >= '0' && c <= '9') { n = n * 10 + (c - '0'); }
            else plain = c == ' ' || c == '\t';
        }
        if (plain) return static_cast<double>(n);
    }
    std::string compact;
    for (char c : field)
        if (c != ' ' && c != '\t') compact += c;
    size_t i = 0;
    bool negative = false;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        negative = compact[i] == '-';
        ++i;
    }
    std::string number;
    bool seen_point = false, seen_digit = false;
    for (; i < compact.size(); ++i) {
        const char c = compact[i];
        if (c >= '0' && c <= '9') { number += c; seen_digit = true; }
        else if (c == '.' && !seen_point) { number += c; seen_point = true; }
        else break;
    }
    if (!seen_digit) return 0.0;
    double v = 0;
    // from_chars takes "." as the point whatever the locale. `number` holds just digits and at
    // most one point, so the sign is applied afterwards.
    std::from_chars(number.data(), number.data() + number.size(), v);
    return negative ? -v : v;
}

} // namespace vt::text

namespace vt::text {
namespace {

unsigned char lower_byte(unsigned char b) {
    if (b >= 'A' && b <= 'Z') return b + 32;
    // 0xD7 and 0xF7 are the multiplication and division signs, 0x20 apart like a letter pair, and
    // must not be folded into each other.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return b + 0x20;
    switch (b) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return b;
    }
}

unsigned char upper_byte(unsigned char b) {
    if (b >= 'a' && b <= 'z') return b - 32;
    // The range stops at 0xFE because 0xFF pairs with 0x9F, not with 0xDF, which neither function
    // changes.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return b - 0x20;
    switch (b) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return b;
    }
}

} // namespace

std::string to_lower(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out) c = static_cast<char>(lower_byte(static_cast<unsigned char>(c)));
    return out;
}

bool same_but_case(std::string_view a, std::string_view b) {
    // Folding maps one byte to one byte, so texts of different length cannot match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && lower_byte(static_cast<unsigned char>(a[i])) != lower_byte(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void append_padded(std::string& out, long value, int width, char fill) {
    if (value < 0) {
        char b[32];
        std::snprintf(b, sizeof b, fill == '0' ? "%0*ld" : "%*ld", width, value);
        out += b;
        return;
    }
    // Twenty places hold the 19 digits of the largest 64-bit long. The digits come out lowest
    // first and are copied backwards; the do-while gives 0 its one digit.
    char cifras[20];
    int k = 0;
    do {
        cifras[k++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = k; i < width; ++i) out += fill;
    while (k > 0) out += cifras[--k];
}

std::string to_upper(std::string_view bytes) {
    std::string out(bytes);
    for (char& c : out) c = static_cast<char>(upper_byte(static_cast<unsigned char>(c)));
    return out;
}

} // namespace vt::text
