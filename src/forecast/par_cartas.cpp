/*
 * Joins the first lines of two chart files into one record file and selects those two records in
 * the application state. Both are read before the write, so a chart file that cannot be read
 * changes nothing.
 */
#include "forecast/par_cartas.hpp"

#include <vector>

#include "app/estado.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"

namespace vt::forecast {

namespace {

// A read that throws, a file without lines and a blank first line all give nullopt.
std::optional<std::string> primera(const std::string& carpeta, const std::string& nombre) {
    try {
        const std::vector<std::string> l = text::read_lines(platform::file_in_folder(carpeta, nombre));
        if (!l.empty() && !l.front().empty()) return l.front();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> escribe_par(const std::string& carpeta, const std::string& primero,
                                       const std::string& segundo) {
    const std::optional<std::string> a = primera(carpeta, primero), b = primera(carpeta, segundo);
    // Checked in order: when both are missing, the message names `primero`.
    for (const auto& [linea, nombre] : {std::pair{&a, &primero}, std::pair{&b, &segundo}})
        if (!*linea) return "The chart file " + *nombre + " is missing or empty, so the two charts cannot be shown.";
    try {
        text::write_lines(platform::file_in_folder(carpeta, "datos-do.tmp"), {*a, *b});
    } catch (const std::exception& e) {
        return std::string("The two-chart file could not be written: ") + e.what();
    }
    // Set only after the write has succeeded, so a failure keeps the earlier record numbers.
    app::app().cliente_1 = "1";
    app::app().cliente_2 = "2";
    return std::nullopt;
}

} // namespace vt::forecast
