/*
 * Gives energy values for positions in signs, houses and quadrants, and formats positions as text.
 * The three curves first bring their argument into one span with en_tramo. posiciones_casas
 * converts longitudes to house space.
 */
#include "energy/energias.hpp"

#include "charts/espacio_casas.hpp"
#include "platform/text.hpp"

#include <cmath>
#include <cstdio>

namespace vt::energy {

// Whole spans go in one step and the loop takes off the last: 65 with w = 30 becomes 35, then 5.
// Exact multiples end at w, not 0, and negative values pass unchanged.
double en_tramo(double x, double w) {
    if (x > w) x -= w * std::floor((x - w) / w);
    while (x > w) x -= w;
    return x;
}

// Later tests overwrite earlier ones, so the highest threshold reached decides and their order
// must stay ascending.
double energia_signo(double longitud) {
    const double x = en_tramo(longitud, 30);
    double e = 0.1624999 * x * x + 0.3475003 * x - 0.002500176;
    if (x >= 3) e = x - 0.5;
    if (x >= 8) e = 3.775664 * x - 12.67201 - 0.1567868 * x * x;
    if (x >= 11.46) e = 1.086902 * x + 4.103354 - 0.04991626 * x * x;
    if (x >= 18) e = 17.5 - 0.5556 * x;
    if (x >= 27) e = 0.1663515 * x * x - 10.31922 * x + 159.8601;
    return e;
}

double energia_casa(double posicion) {
    const double x = en_tramo(posicion, 30);
    double e = 10 - 0.4046 * x;
    if (x >= 6.18) e = 11.95164 - 0.5139672 * x - 0.04650445 * x * x + 0.002128593 * x * x * x;
    if (x >= 18.54) e = 50.02511 - 6.487126 * x + 0.2493864 * x * x - 0.002431127 * x * x * x;
    if (x >= 26.16) e = 0.6544 * x - 9.6338;
    return e;
}

double energia_cuadrante(double posicion) {
    const double y = en_tramo(posicion, 90);
    return 6 + 4 * std::cos(4 * y / grados_por_radian_energia);
}

std::string texto_energia(double e) { return text::str_single_field(std::floor(10 * e) / 10); }

std::string texto_numero(double v) {
    std::string t = text::str_single(v);
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    return t;
}

// Clamped, so 360 gives 12 instead of 13.
int numero_signo(double p) {
    const int s = int(std::floor(p / 30)) + 1;
    return s < 1 ? 1 : s > 12 ? 12 : s;
}

// Cuts instead of rounding; S / 6 turns seconds into tenths of a minute, so 45.7625 prints 15
// 45.7.
std::string texto_posicion(double p, bool retrograda) {
    const int signo = int(std::floor(p / 30)) + 1;
    const double d = p - 30.0 * (signo - 1);
    const int D = int(std::floor(d));
    const int M = int(std::floor(60 * (d - D)));
    const int S = int(std::floor(60 * (60 * (d - D) - M)));
    char b[32];
    std::snprintf(b, sizeof b, "%2d %2d.%d%s", D, M, S / 6, retrograda ? "R" : " ");
    return b;
}

void posiciones_casas(const double* lon, const double* casas, int n, const double* cuspides,
                      double* pos) {
    const charts::EspacioCasas e = charts::espacio_casas(cuspides);
    for (int i = 1; i <= n; ++i) pos[i] = e.posicion(lon[i], int(casas[i]));
}

} // namespace vt::energy
