/*
 * Joins two charts for a two-chart window by copying the first line of each chart file into
 * datos-do.tmp. The reading goes through primera, which turns a missing file, an empty one and an
 * empty first line alike into no value. guarda_registro_tecnica fills the technique files from
 * datos.tmp, par_disponible tells whether a pair can be offered, and escribe_par writes the pair
 * chosen.
 */
#include "app/par_cartas.hpp"

#include <filesystem>
#include <vector>

#include "app/estado.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"

namespace vt::app {

namespace {

std::optional<std::string> primera(const std::string& carpeta, const std::string& nombre) {
    try {
        const std::vector<std::string> l = text::read_lines(platform::file_in_folder(carpeta, nombre));
        if (!l.empty() && !l.front().empty()) return l.front();
    } catch (const std::exception&) {
        // No such chart yet: the pair is not offered.
    }
    return std::nullopt;
}

} // namespace

// Radix-Return pairs datossn.tmp, not the datosn.tmp that the other Radix entries use.
const ParCartas pares_cartas[15] = {
    {"Radix-SolarD", "datosn.tmp", "datossd.tmp"},   {"Radix-SolarC", "datosn.tmp", "datossc.tmp"},
    {"Radix-LunarD", "datosn.tmp", "datosld.tmp"},   {"Radix-LunarC", "datosn.tmp", "datoslc.tmp"},
    {"Radix-Daily", "datosn.tmp", "datosdi.tmp"},    {"Radix-Horary", "datosn.tmp", "datosho.tmp"},
    {"Radix-Return", "datossn.tmp", "datosrv.tmp"},  {"SolarD-LunarD", "datossd.tmp", "datosld.tmp"},
    {"SolarD-LunarC", "datossd.tmp", "datoslc.tmp"}, {"SolarD-Daily", "datossd.tmp", "datosdi.tmp"},
    {"SolarC-LunarD", "datossc.tmp", "datosld.tmp"}, {"SolarC-LunarC", "datossc.tmp", "datoslc.tmp"},
    {"SolarC-Daily", "datossc.tmp", "datosdi.tmp"},  {"LunarD-Daily", "datosld.tmp", "datosdi.tmp"},
    {"LunarC-Daily", "datoslc.tmp", "datosdi.tmp"}};

std::optional<std::string> escribe_par(const std::string& carpeta, const std::string& primero,
                                       const std::string& segundo) {
    // Both lines are read before anything is written, so a missing second file cannot leave a
    // half-made pair behind.
    const std::optional<std::string> a = primera(carpeta, primero), b = primera(carpeta, segundo);
    for (const auto& [linea, nombre] : {std::pair{&a, &primero}, std::pair{&b, &segundo}})
        if (!*linea) return "The chart file " + *nombre + " is missing or empty, so the two charts cannot be shown.";
    try {
        text::write_lines(platform::file_in_folder(carpeta, "datos-do.tmp"), {*a, *b});
    } catch (const std::exception& e) {
        return std::string("The two-chart file could not be written: ") + e.what();
    }
    // The client numbers change only once the file is written; after a failure they still belong
    // to the previous pair.
    app().cliente_1 = "1";
    app().cliente_2 = "2";
    return std::nullopt;
}

bool par_disponible(const std::string& carpeta, const ParCartas& p) {
    // Only existence is tested: an empty file passes here, and escribe_par is what reports it.
    return std::filesystem::exists(platform::file_in_folder(carpeta, p.primero)) &&
           std::filesystem::exists(platform::file_in_folder(carpeta, p.segundo));
}

void guarda_registro_tecnica(const std::string& carpeta, const char* archivo) {
    if (const std::optional<std::string> r = primera(carpeta, "datos.tmp")) {
        try {
            text::write_lines(platform::file_in_folder(carpeta, archivo), {*r});
        } catch (const std::exception&) {
            // The pair menu then leaves that entry off.
        }
    }
}

void borra_registros_tecnica(const std::string& carpeta) {
    std::error_code e;
    // The error code keeps a file that is not there from stopping the loop. datosn.tmp is not in
    // the list, so the radix itself stays.
    for (const char* a : archivos_tecnica) std::filesystem::remove(platform::file_in_folder(carpeta, a), e);
}

} // namespace vt::app
