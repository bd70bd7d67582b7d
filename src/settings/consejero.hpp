#pragma once
// The counsellor lines: four short lines printed on pages when
// muestra_consejero is on, kept in `nombre.nom` in the program folder (one
// line each, Windows-1252, CR LF). The counsellor window writes them through
// `nombre.tmp` in the working folder.
#include <array>
#include <string>

namespace vt::settings {

// Reads the lines of `ruta` into lineas_consejero 1..4, each cut to 25
// characters; further lines are ignored, a missing file changes nothing.
void lee_consejero(const std::string& ruta);

// Writes the four lines to temp_folder + "nombre.tmp", copies it over
// program_folder + "nombre.nom" and reads that back into lineas_consejero.
// Throws vt::platform::FileError when a file cannot be written.
void graba_consejero(const std::array<std::string, 4>& lineas);

} // namespace vt::settings
