#pragma once
// The record file of a two-chart window, datos-do.tmp: record 1 the first
// line of one chart file, record 2 the first line of another, both in the
// working folder, and the record numbers "1" and "2". Also the technique
// charts' own record files that the chart-pair menu pairs, which a new
// radix makes void.
#include <optional>
#include <string>

namespace vt::app {

// Writes datos-do.tmp in `carpeta` from `primero` and `segundo`. A missing
// or empty file is named in the message returned, and datos-do.tmp is left
// as it was.
std::optional<std::string> escribe_par(const std::string& carpeta, const std::string& primero,
                                       const std::string& segundo);

// The chart-pair menu's entries.
struct ParCartas {
    const char* caption;
    const char* primero;
    const char* segundo;
};
extern const ParCartas pares_cartas[15];

// Whether both files of an entry are there.
bool par_disponible(const std::string& carpeta, const ParCartas& p);

// The technique record files.
inline constexpr const char* archivos_tecnica[] = {"datossd.tmp", "datossc.tmp", "datosld.tmp", "datoslc.tmp",
                                                   "datosdi.tmp", "datosho.tmp", "datossn.tmp", "datosrv.tmp"};
// Record 1 of datos.tmp copied to the technique's own file `archivo`.
void guarda_registro_tecnica(const std::string& carpeta, const char* archivo);
// Deletes them all (a new radix).
void borra_registros_tecnica(const std::string& carpeta);

} // namespace vt::app
