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

// Installs compare_nocase as the connection's NOCASE collation.
bool install_nocase(sqlite3* db);

} // namespace vt::platform
