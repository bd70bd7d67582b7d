#pragma once
// The one writer of a table position on a surface: the text in the text
// font, the sign glyph in the symbol font in its element colour, then the
// house number, coloured by its element on screen and black on paper. The
// surface and the target's form come from the caller.
#include "tables/posiciones.hpp"

#include <optional>
#include <string>

namespace vt::platform { class Surface; }

namespace vt::tables {

struct FormaEscritura {
    std::string tras_glifo;               // blanks written after the glyph
    bool con_casa = true;                 // write the house number
    bool casa_coloreada = true;           // false on paper for the Arabic parts
    double avance_casa = 0;               // moved right before the house number
    std::optional<double> tamanio_glifo;  // symbol font size; none keeps the size in force
    std::optional<double> tamanio_texto;  // text font size restored after the glyph
};

// Writes on the current line without ending it; a position with no sign
// (360 or more) writes nothing. The colour is black afterwards.
void escribe_posicion(platform::Surface& s, const TextoPosicion& t, const FormaEscritura& f);

} // namespace vt::tables
