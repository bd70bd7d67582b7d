/*
 * Orders UTF-8 texts for SQLite and for direct callers. Once install_nocase has registered it,
 * SQLite calls collate, which hands both byte ranges to compare_nocase. Pure ASCII pairs are
 * compared in place; other pairs are decoded and folded into code point keys, first by base
 * letter, then with accents kept to break ties.
 */
#include "platform/collation.hpp"

#include <sqlite3.h>

#include <string>

namespace vt::platform {
namespace {

// Advances `i` by at least one byte, so the caller's loop ends even on malformed input. The bytes
// C3 A9 give (0x03 << 6) | 0x29 = 0xE9.
char32_t next_code_point(std::string_view s, size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    // A sequence cut off by the end of the text is taken as a single byte; otherwise the loop
    // below would read past the view.
    if (i + len > s.size()) len = 1;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return cp;
}

char32_t lower(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 32;
    // 0xD7 is the multiplication sign, which has no lower case.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
    switch (cp) {
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    case 0x178: return 0xFF;
    default: return cp;
    }
}

// The base letters of a lower-case letter: one or two code points.
std::u32string_view base(char32_t cp, char32_t (&buf)[2]) {
    const char* b = nullptr;
    if (cp >= 0xE0 && cp <= 0xFF) {
        static const char* const kLatin1[32] = {
            "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
            "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", nullptr, "y"};
        b = kLatin1[cp - 0xE0];
    } else if (cp == 0xDF) {
        b = "ss";
    } else if (cp == 0x161) {
        b = "s";
    } else if (cp == 0x17E) {
        b = "z";
    } else if (cp == 0x153) {
        b = "oe";
    }
    // No base letter: the code point stands for itself. The returned view points into `buf`, so it
    // is valid only as long as the caller's array.
    if (!b) {
        buf[0] = cp;
        return {buf, 1};
    }
    size_t n = 0;
    for (; b[n]; ++n) buf[n] = static_cast<char32_t>(b[n]);
    return {buf, n};
}

std::u32string key(std::string_view s, bool primary) {
    std::u32string k;
    k.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const char32_t cp = lower(next_code_point(s, i));
        if (primary) {
            char32_t buf[2];
            k += base(cp, buf);
        } else {
            k += cp;
        }
    }
    return k;
}

bool ascii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

int collate(void*, int n1, const void* p1, int n2, const void* p2) {
    return compare_nocase({static_cast<const char*>(p1), static_cast<size_t>(n1)},
                          {static_cast<const char*>(p2), static_cast<size_t>(n2)});
}

} // namespace

int compare_nocase(std::string_view a, std::string_view b) {
    // For ASCII both keys would be just the lower-case text, so this shortcut must give the same
    // order as the keys below.
    if (ascii(a) && ascii(b)) {
        const size_t n = a.size() < b.size() ? a.size() : b.size();
        for (size_t i = 0; i < n; ++i) {
            const int ca = static_cast<int>(lower(static_cast<unsigned char>(a[i])));
            const int cb = static_cast<int>(lower(static_cast<unsigned char>(b[i])));
            if (ca != cb) return ca < cb ? -1 : 1;
        }
        return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
    }
    const int primary = key(a, true).compare(key(b, true));
    // "Jos\xE9" against "Josf" is settled here, e before f; against "Jose" both keys are "jose",
    // and the accented keys decide.
    if (primary != 0) return primary;
    return key(a, false).compare(key(b, false));
}

bool install_nocase(sqlite3* db, bool as_nocase) {
    if (sqlite3_create_collation(db, kTextOrder, SQLITE_UTF8, nullptr, collate) != SQLITE_OK) return false;
    return !as_nocase || sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, collate) == SQLITE_OK;
}

} // namespace vt::platform
