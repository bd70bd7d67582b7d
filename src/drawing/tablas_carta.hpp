#pragma once
// The side tables of a single-chart wheel, listing exactly the longitudes
// the wheel was drawn with (the chart's pos_planetas and cuspides):
//   tabla_posiciones   bodies and cusps into the window's boxes pic_pos and
//                      pic_cas (of the drawing it is handed), cleared first
//   tabla_zonas_casas  Invert and Low Points into the box pic_datos
//   pr_tablas          all of them onto the landscape page being printed,
//                      after the print wheel, in the unit of its geometry
// Text in fuente_texto; body and sign glyphs are characters of the symbol
// font (body i: 191 + i, sign s: 239 + s) in their palette and element
// colours. The positions tables set num_puntos (11 in the Huber mode, else
// n_cuerpos) and the chart's casa_planetas of every listed body; the
// houses follow the chart's kind, the headings its zodiac (a draconic
// chart's is "DRACONIC") and house system, the "R" its motion marks.
#include "drawing/rueda_geometria.hpp"
#include "engine/regla_casas.hpp"

#include <string>

namespace vt::platform { class Surface; }

namespace vt::drawing {

struct Dibujo;
struct EstadoCarta;

// " 9", "10": a whole number in two characters.
std::string dos_caracteres(long n);
// Degrees, minutes and seconds within the sign, truncated: "15° 5' 9".
std::string texto_posicion(double longitud);

// Pieces of a table line at the surface's print position: a body's label
// (its glyph in its palette colour, or its abbreviation), the sign glyph of
// a longitude in its element colour followed by `despues` (then the text
// font in black, at the sizes given when not 0), a house number in two
// characters in its element colour.
void rotulo_cuerpo(platform::Surface& s, int i);
void glifo_signo(platform::Surface& s, double lon, const std::string& despues, double tam_glifo = 0,
                 double tam_texto = 0);
void casa_en_color(platform::Surface& s, int casa);
// The fore colour of sign or house n (1..12) by its element.
void color_elemento(platform::Surface& s, int n);

// Rows escala_y * 10 apart, with the scales of the window's wheel (its
// drawing's geometry).
void tabla_posiciones(const Dibujo& dibujo, EstadoCarta& c);
// The same for points 1..n only, whatever the mode, with the houses found
// by the rule given rather than by the chart's kind, and the rows spaced by
// the caller's escala_y.
void tabla_posiciones(const Dibujo& dibujo, EstadoCarta& c, int n, engine::ReglaCasas regla, double escala_y);
void tabla_zonas_casas(const Dibujo& dibujo, const EstadoCarta& c);
// `desde`: the page heading's bottom (0: none); the tables start below it.
void pr_tablas(platform::Surface& s, const GeometriaCarta& g, EstadoCarta& c, double desde = 0);

} // namespace vt::drawing
