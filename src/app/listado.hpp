#pragma once
// The calculation window's text listing of a chart: one line per house cusp
// (convierte_3) and one per body (convierte_4), written on the listing
// surface in the text font with sign and body glyphs of the symbol font,
// coloured by element.
#include "engine/casas.hpp"

#include <string>

namespace vt::platform { class Surface; }
namespace vt::engine { enum class ReglaCasas; }

namespace vt::app {

struct Listado {
    vt::platform::Surface* superficie = nullptr;  // the listing picture (pic_activo)
    double ancho_marco = 0;                       // width of its frame, pixels
};

// The listing in force (the calculation window points it at its picture).
Listado& listado();

// Position text of a longitude: degrees in the sign, "\xB0", minutes, "'",
// seconds, each two characters and cut, then "R" when negative or a blank.
// `signo` receives 1..12. Values of 360 or more in magnitude have no sign:
// the text is empty and `signo` 0.
std::string texto_posicion(double x, int& signo);

// Element colour of a sign or house 1..12.
long color_elemento(int n);

// The listing font size: 0.04 x the frame width x twips per pixel / 15.
void tamanio_fuente_listado(vt::platform::Surface& s, double ancho_marco);

// A cusp line: " " label " " position, sign glyph. A three-character
// label loses its first character.
void convierte_3(std::string& etiqueta, double valor);
// A body line: body glyph (or its code characters), position, sign glyph,
// house number in three characters (among `cuspides` by `regla`).
void convierte_4(int b, double valor, const double* cuspides, engine::ReglaCasas regla);

} // namespace vt::app
