#pragma once
// Runs the stock sqlite3 program, as an administrator would, on a file.
#include <cstdio>
#include <string>

namespace vt::testing {

// Its output (and error output) for `sql` on `path`.
inline std::string stock_sqlite(const std::string& path, const std::string& sql) {
    const std::string command = "sqlite3 '" + path + "' \"" + sql + "\" 2>&1";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

} // namespace vt::testing
