#pragma once
// The fonts and glyph style in use (the start routine and the profile set
// them; settings/fuentes.hpp installs the font files).
#include <string>

namespace vt::settings {

struct AjustesFuentes {
    std::string fuente_texto;           // "Lucida Sans Typewriter" or "Letter Gothic"
    std::string fuente_simbolos;        // "Zodgly"
    bool planetas_negrita = false;
    std::string estilo_glifos;          // "std" or "hub" (compared exactly)
};

AjustesFuentes& ajustes_fuentes();

} // namespace vt::settings
