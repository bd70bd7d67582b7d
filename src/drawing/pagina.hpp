#pragma once
// The page frame: the footer "Prepared with Vantorell <version>", the
// counsellor's four lines, the "Huber" / "Method" signature, and the split of
// a chart header into its lines.
//   pie_pagina, firma_metodo    on a window
//   pie_pagina_pr               a page, standard layout
//   pie_pagina_pr_doble         the same for the double-clicks pages
//   pie_pagina_pr_informe       the same for report and grid pages
//   pie_pagina_pr_lista         the report frame's footer line alone, for
//                               lists that fill the page's width from its top
// Positions are fractions of the surface's scale width and height, or
// multiples of the font size read back from it; on paper one unit is a twip.
// The signature is left off when modo_huber is off and when the caption
// of the window drawing or printing (`titulo`) begins "Composite Radix
// Chart" (exact case). Each takes the surface it draws on.
#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::drawing {

void pie_pagina(vt::platform::Surface& s);
// The window footer's top line, for a drawing area `alto` high: what the
// window lays out above it stays clear of the footer.
inline double tope_pie_pagina(double alto) { return 0.975 * alto; }
void firma_metodo(vt::platform::Surface& s, const std::string& titulo);
void pie_pagina_pr(vt::platform::Surface& s, const std::string& titulo);
// Where pie_pagina_pr puts the signature: this fraction of the page's width.
inline constexpr double firma_x_pagina = 0.88;
void pie_pagina_pr_doble(vt::platform::Surface& s, const std::string& titulo);
// firma_x: where the signature stands, a fraction of the width (further
// right where the page's own titles reach past the middle).
inline constexpr double firma_x_informe = 0.7;
void pie_pagina_pr_informe(vt::platform::Surface& s, const std::string& titulo, double firma_x = firma_x_informe);
void pie_pagina_pr_lista(vt::platform::Surface& s);

// Splits `texto` at its first three carriage returns (CR alone): linea1
// before the first, linea2 and linea3 between, linea4 all after the third.
// A line whose carriage return is missing keeps what the caller passed;
// linea1 is then cut to 27 characters in every case.
void separa_encabezado(const std::string& texto, std::string& linea1, std::string& linea2,
                       std::string& linea3, std::string& linea4);

// The header's first line, the chart's name, whole (the split cuts it);
// empty when `texto` holds no carriage return.
std::string nombre_encabezado(const std::string& texto);
// The name imprime_encabezado prints first: the header's first line, or the
// whole of a caption of one line (a harmonic ring's, a client's name alone).
std::string nombre_de_cabecera(const std::string& texto);

// The four header lines of `texto` one under another, each at x, from the
// surface's current line on, in its current font. The first line, the
// chart's name, is printed whole (the split cuts it), also a text of that
// one line alone: wider than `ancho` (0: no limit) it breaks at blanks onto
// more lines, and what follows moves down. A block with fixed lines below
// it gives the name at most `lineas` lines (0: as many as it takes), the
// last cut at a blank with an ellipsis.
void imprime_encabezado(vt::platform::Surface& s, const std::string& texto, double x, double ancho = 0,
                        int lineas = 0);

// `texto` as it fits `ancho` on one line in the surface's current font:
// whole, or cut after its last word that fits, with an ellipsis ("\x85")
// after it; a first word wider than that is cut inside it, with the
// ellipsis (platform/line_break, the rule the windows' headers follow).
std::string corta_en_ancho(vt::platform::Surface& s, const std::string& texto, double ancho);

// Prints the text from the current y at x, breaking it at blanks onto the
// next lines so that no line is wider than `ancho` (a word wider than that
// takes a line of its own, cut inside it with an ellipsis).
void imprime_en_ancho(vt::platform::Surface& s, const std::string& texto, double x, double ancho);
// The lines imprime_en_ancho prints, in the surface's current font; at
// most `lineas` of them (0: all), the last cut at a blank with an ellipsis
// (corta_en_ancho).
std::vector<std::string> lineas_en_ancho(vt::platform::Surface& s, const std::string& texto, double ancho,
                                         int lineas = 0);

// A list shown on a window at the size the window gives it: the largest
// font size from `minimo` to `maximo` (points, quarter steps) at which every
// row fits `ancho` and the rows, each `paso` text lines apart, fit `alto`
// (scale units of s). The surface takes that size; it is returned.
double ajusta_letra_filas(vt::platform::Surface& s, const std::vector<std::string>& filas, double ancho,
                          double alto, double paso, double minimo, double maximo);

} // namespace vt::drawing
