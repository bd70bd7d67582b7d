/*
 * Projects zodiacal longitudes into house space and into the two nodal frames. espacio_casas
 * prepares sizes, scales and sign beginnings from the cusps, and posicion then relies on them for
 * each longitude; the nodal functions need only longitudes, node and Ascendant.
 */
#include "charts/espacio_casas.hpp"

#include "engine/angulos.hpp"
#include "engine/casas.hpp"

#include <algorithm>
#include <cmath>

namespace vt::charts {
namespace {

int siguiente(int h) { return h == 12 ? 1 : h + 1; }

} // namespace

double en_circulo(double g) {
    g = std::fmod(g, 360.0);
    if (g < 0) g += 360;
    // A tiny negative value plus 360 can round to 360 itself, which must read as 0.
    return g >= 360 ? 0 : g;
}

EspacioCasas espacio_casas(const double* L) {
    EspacioCasas e;
    for (int h = 1; h <= 12; ++h) {
        e.zodiaco[h] = L[h];
        e.cuspides[h] = 30.0 * (h - 1);
    }
    for (int h = 1; h <= 12; ++h) {
        const double t = engine::tamanio_casa(L, h);
        e.tamanio_casa_cs[h] = t;
        e.escala_casa[h] = t / 30;
    }
    // Each sign beginning: in pass A the part of a house across 0 before
    // 360, in pass B the part after 0.
    for (int k = 1; k <= 12; ++k) {
        // With cusp 12 at 340 and cusp 1 at 20, sign 1 begins at 0: only pass B finds it, in house
        // 12. That house is 40 wide, scale 4/3, so 20 degrees past its cusp become 15 and the sign
        // begins at 345.
        const double b = 30.0 * (k - 1);
        for (int i = 1; i <= 12; ++i) {
            const int j = siguiente(i);
            const double hasta = L[i] > L[j] ? L[j] + 360 : L[j];
            if (L[i] <= b && b < hasta) e.casa_inicio_signo[k] = i;
        }
        for (int i = 1; i <= 12; ++i) {
            const int j = siguiente(i);
            const double desde = L[i] > L[j] ? L[i] - 360 : L[i];
            if (desde <= b && b < L[j]) e.casa_inicio_signo[k] = i;
        }
        if (e.casa_inicio_signo[k] == 0) e.casa_inicio_signo[k] = 12;
        const int h = e.casa_inicio_signo[k];
        const double d = engine::reduce_circulo(b - L[h]);
        e.signos_en_casas[k] = e.escala_casa[h] > 0 ? 30.0 * (h - 1) + d / e.escala_casa[h] : 30.0 * (h - 1);
    }
    return e;
}

int EspacioCasas::casa_de(double lon) const {
    for (int i = 1; i <= 12; ++i) {
        const int j = siguiente(i);
        const double a = zodiaco[i], b = zodiaco[j];
        // A house across 0 needs either condition, the others both. A house of size 0 matches
        // nothing.
        if (b < a ? (a <= lon || lon < b) : (a <= lon && lon < b)) return i;
    }
    return 12;
}

double EspacioCasas::posicion(double lon, int casa) const {
    auto distancia = [&](int h) {
        double d = lon - zodiaco[h];
        if (d < 0) d += 360;
        return d;
    };
    // The strict comparison lets a stored house keep a point on its end: in house 12 that gives
    // 360, not 0.
    if (casa < 1 || casa > 12 || distancia(casa) > tamanio_casa_cs[casa]) casa = casa_de(lon);
    const double t = tamanio_casa_cs[casa];
    double p = 30.0 * (casa - 1) + (t > 0 ? 30 * distancia(casa) / t : 0);
    if (p > 360) p -= 360;
    return p;
}

MarcoNodal marco_nodal(const double* lon, int n, double ascendente) {
    MarcoNodal m;
    n = std::clamp(n, 0, 60);
    for (int i = 1; i <= n; ++i) m.pos_planetas[i] = lon[i];
    m.pos_planetas[11] = ascendente;
    // Taken from lon, because slot 11 of the result already holds the Ascendant; lon therefore
    // needs entry 11 whatever n is.
    m.cuspides[1] = en_circulo(lon[11]);
    for (int i = 1; i <= 11; ++i) m.cuspides[i + 1] = engine::reduce_circulo(m.cuspides[i] - 30);
    return m;
}

NodalRueda nodal_en_rueda(const double* lon, double nodo, double ascendente) {
    // One turn in either direction; 0 and 360 themselves stay.
    auto envuelve = [](double g) { return g < 0 ? g + 360 : (g > 360 ? g - 360 : g); };
    NodalRueda n;
    // With the node at 100, a body at 130 comes to 330 and one at 100 to 360.
    for (int i = 1; i <= 10; ++i) n.pos_planetas[i] = envuelve(360 - (lon[i] - nodo));
    n.pos_planetas[11] = envuelve(360 - (ascendente - nodo));
    const double sigma = envuelve(150 - nodo);
    for (int h = 1; h <= 12; ++h) n.cuspides[h] = 30.0 * (h - 1);
    for (int k = 1; k <= 12; ++k)
        n.signos_en_casas[k] = engine::reduce_circulo(n.cuspides[13 - k] - sigma);
    return n;
}

} // namespace vt::charts
