#pragma once
// The pocket page's two positions tables of a chart right of the wheel: every body
// switched on, then the Ascendant and the Midheaven, each with its radix
// position, sign and house and its position in the 30-degree house chart;
// below, cusps 1, 2, 3, 11 and 12 with each house's Invert and Low Point.
//   e_posiciones     the window it is given
//   pr_e_posiciones  the page it is given
#include <string>

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::charts {

// Degrees, minutes, seconds within the sign of |v|, truncated, each two
// characters wide (" 5°15'45"); sign 1..12 in `signo`, 0 when |v| >= 360
// (the text is then empty).
std::string texto_grados(double v, int& signo);

// The row writers (pen left after the row, or at the next line for cells);
// a body's row marks it "R" by the chart's motion marks and finds its house
// among its cusps by its kind.
void fila_cuerpo(platform::Surface& s, const drawing::EstadoCarta& c, bool papel, double x, double y, int b,
                 double longitud);
void celda_casa(platform::Surface& s, double x, double y, double valor);
void celda_signo(platform::Surface& s, double x, double y, std::string etiqueta, double valor);

void e_posiciones(platform::Surface& s, drawing::EstadoCarta& c);
void pr_e_posiciones(platform::Surface& s, drawing::EstadoCarta& c);

} // namespace vt::charts
