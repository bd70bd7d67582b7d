#pragma once
// Runs the stock sqlite3 program, as an administrator would, on a file.
#include <cstdio>
#include <string>

namespace vt::testing {

// The output of a shell command, without its last line breaks.
inline std::string output_of(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// Its output (and error output) for `sql` on `path`.
inline std::string stock_sqlite(const std::string& path, const std::string& sql) {
    return output_of("sqlite3 '" + path + "' \"" + sql + "\" 2>&1");
}

// Its output (and error output) when it reads the script `sql` (a dump) into
// `path`, stopping at the first error.
inline std::string stock_sqlite_script(const std::string& path, const std::string& sql) {
    const std::string script = path + ".script.sql";
    if (FILE* f = fopen(script.c_str(), "wb")) {
        fwrite(sql.data(), 1, sql.size(), f);
        fclose(f);
    }
    const std::string out = output_of("sqlite3 -bail '" + path + "' < '" + script + "' 2>&1");
    std::remove(script.c_str());
    return out;
}

} // namespace vt::testing
