#pragma once
// The interface texts of the language in use and the body labels. Texts are
// Windows-1252 bytes.
#include <string>

namespace vt::settings {

struct AjustesTextos {
    std::string codigo_idioma;          // "EN"; the profile may replace it
    // Interface texts by number, 0..1800, from the language database.
    std::string textos[1801];
    std::string nombres_cuerpos[27];    // 1..25, fixed-width labels
    std::string cadena_vacia;           // never assigned, always empty
};

AjustesTextos& ajustes_textos();

} // namespace vt::settings
