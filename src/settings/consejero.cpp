/*
 * Moves the counsellor lines between nombre.nom and the settings; the writer ends by calling the
 * reader, so both take the same path into memory.
 */
#include "settings/consejero.hpp"

#include <vector>

#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/archivo_texto.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::settings {

void lee_consejero(const std::string& ruta) {
    auto bytes = archivo::lee(ruta);
    if (!bytes) return;
    std::vector<std::string> lineas = text::split_lines(*bytes);
    // File line k - 1 goes to element k: a file split into two lines sets elements 1 and 2 and
    // leaves 3 and 4 as they were.
    for (std::size_t k = 1; k <= 4 && k <= lineas.size(); ++k)
        ajustes_perfil().lineas_consejero[k] = lineas[k - 1].substr(0, 25);
}

void graba_consejero(const std::array<std::string, 4>& lineas) {
    
    std::string tmp = platform::file_in_folder(platform::folders().temp_folder, "nombre.tmp");
    std::string nom = platform::file_in_folder(platform::folders().program_folder, "nombre.nom");
    text::write_lines(tmp, {lineas.begin(), lineas.end()});
    text::write_file(nom, text::read_file(tmp));
    // Reading back applies the 25-character cut in memory; nombre.nom keeps the full lines.
    lee_consejero(nom);
}

} // namespace vt::settings
