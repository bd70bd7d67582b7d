#pragma once
// The text order of the databases: letters compare without regard to case,
// and an accented letter sorts with its base letter ("\xE9" with "e", "\xDF"
// as "ss"); only texts equal in that order compare by accent, so "Jose" and
// "JOSE" are equal while "Jos\xE9" follows them. Works on UTF-8, the text
// form inside the database files.
#include <string_view>

struct sqlite3;

namespace vt::platform {

// <0, 0 or >0 as `a` sorts before, with or after `b`.
int compare_nocase(std::string_view a_utf8, std::string_view b_utf8);

// The collation name of that order on the program's connections, named in
// its statements (database.hpp, in_text_order), never in a file's
// declarations: a file declares SQLite's NOCASE (letters A-Z only), which
// every SQLite tool has, so its indexes are in the order any tool expects.
inline constexpr const char* kTextOrder = "VT_NOCASE";

// Installs compare_nocase as the connection's kTextOrder collation; with
// `as_nocase` also in place of SQLite's NOCASE (for a file of the first
// form, whose NOCASE indexes were built in this order, that cannot be
// upgraded).
bool install_nocase(sqlite3* db, bool as_nocase = false);

} // namespace vt::platform
