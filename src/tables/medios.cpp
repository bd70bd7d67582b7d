/*
 * Turns thirteen longitudes into the three midpoint tables as lines of text. calcula_medios first
 * fills arrays in which pair k has its near midpoint at k and the far one at k + 78; the
 * structures and all three tables are then built from those arrays, so the pair loop has to come
 * first. medios_natales feeds it the natal points from the engine, and lineas_medios joins the
 * finished tables under their titles. Index 0 of the point and midpoint arrays is unused, so the
 * loops start at 1.
 */
#include "tables/medios.hpp"

#include "engine/angulos.hpp"
#include "engine/estado.hpp"

#include <cmath>

namespace vt::tables {

namespace {

const char* const etiquetas[14] = {"",   "SU", "MO", "ME", "VE", "MA", "JU",
                                   "SA", "UR", "NE", "PL", "TN", "AC", "MC"};
// Orb in degrees by point, in the order of etiquetas: 2 for SU, MO, AC and MC, 1.5 for the rest.
// The orb is that of the point tested, not of the two points forming the midpoint.
const double orbes[14] = {0, 2, 2, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 2, 2};
const char* const signos_medios[13] = {"",   "AR", "TA", "GE", "CN", "LE", "VI",
                                "LI", "SC", "SG", "CP", "AQ", "PI"};
const char* const aspectos[4] = {"", "co", "sq", "op"};
const double angulos[4] = {0, 0, 90, 180};

std::string dos_digitos(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

} // namespace

// Splits off the whole degrees, then rounds the rest to minutes: 12.345 gives "12" and "21". A
// value such as 29.995 rounds to 60 minutes and comes out as "30" and "00", a case calcula_medios
// has to look for when it works within a sign.
void grados_minutos(double v, std::string& grados, std::string& minutos) {
    int g = static_cast<int>(std::floor(v));
    int m = static_cast<int>(std::floor(60 * (v - g) + 0.5));
    if (m >= 60) {  // 59.5 minutes and more: the next whole degree
        m -= 60;
        g += 1;
    }
    grados = (g < 10 ? " " : "") + std::to_string(g);
    minutos = dos_digitos(m);
}

TablasMedios calcula_medios(const double (&longitudes)[14]) {
    TablasMedios t;
    for (int i = 1; i <= n_puntos_medios; ++i) t.lon[i] = std::fabs(longitudes[i]);

    int k = 0;
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 13; ++b) {
            ++k;
            const double x = t.lon[a], y = t.lon[b];
            double m = (x + y) / 2;
            double o = engine::reduce_circulo(m - 180);
            // The plain mean falls on the long arc when the points are more than 180 apart. For
            // 350 and 20 the mean is 185 and its opposite 5; the swap makes 5 the near midpoint.
            if (std::fabs(x - y) > 180) std::swap(m, o);
            t.medios_lon[k] = m;
            t.medios_lon[k + n_pares] = o;
            // Both halves of the axis carry the same pair code, with a and b recovered later by /
            // 100 and % 100; this works because b stays below 100.
            t.medios_par[k] = t.medios_par[k + n_pares] = 100 * a + b;
            // A midpoint that rounds to the next sign is shown there.
            std::string g, mi;
            int s = static_cast<int>(std::floor(m / 30));
            grados_minutos(m - 30 * s, g, mi);
            // The comparison is with the formatted text, so it catches just the values the
            // rounding carried to 30. The modulo takes the last sign back to the first.
            if (g == "30") {
                s = (s + 1) % 12;
                g = " 0";
            }
            t.medios_signo[k] = s + 1;
            // The far midpoint is six signs on, so it shares the degree and minute texts: s = 0
            // gives sign 1 for the near one and 7 for the far one.
            t.medios_signo[k + n_pares] = ((s + 6) % 12) + 1;
            t.medios_grados[k] = t.medios_grados[k + n_pares] = g;
            t.medios_minutos[k] = t.medios_minutos[k + n_pares] = mi;
        }

    // Structures, in pair order; every one is kept.
    for (int i = 1; i <= n_puntos_medios; ++i) {
        for (int j = 1; j <= n_pares; ++j) {
            const int a = t.medios_par[j] / 100, b = t.medios_par[j] % 100;
            // A point is not tested against a midpoint it helps to form.
            if (a == i || b == i) continue;
            double d = 0;
            // The near midpoint alone stands for the whole axis: a point on the far one is found
            // as "op".
            engine::distancia_angular(t.lon[i], t.medios_lon[j], d);
            for (int x = 1; x <= 3; ++x) {
                // With an orb of 2, a distance of 91.25 lies within 88..92 and is written as "sq"
                // with (1°15). The three ranges cannot overlap at these orbs, so the first hit
                // ends the search.
                if (angulos[x] - orbes[i] <= d && d <= angulos[x] + orbes[i]) {
                    std::string g, mi;
                    grados_minutos(std::fabs(d - angulos[x]), g, mi);
                    if (g[0] == ' ') g.erase(0, 1);
                    t.estructuras[i].push_back(std::string(aspectos[x]) + " " + etiquetas[a] +
                                               "/" + etiquetas[b] + "(" + g + "\xBA" + mi + ")  ");
                    break;
                }
            }
        }
        std::string fila = std::string(etiquetas[i]) + " ";
        const auto& e = t.estructuras[i];
        // The first six structures share the row with the point's label; the others go to the
        // continuation row below.
        for (size_t n = 0; n < e.size() && n < 6; ++n) fila += e[n];
        t.tabla1.push_back(fila);
        if (e.size() >= 6) {
            std::string sigue = "   ";
            for (size_t n = 6; n < e.size(); ++n) sigue += e[n];
            t.tabla1.push_back(sigue);
        }
    }

    // Table 2: pairs column by column.
    for (int c = 1; c <= 16; ++c) {
        std::string linea;
        for (int r = 0; r <= 4; ++r) {
            const int p = c + 16 * r;
            if (p > n_pares) break;
            const int a = t.medios_par[p] / 100, b = t.medios_par[p] % 100;
            // The first point is named at the start of its run of pairs (b is a + 1) and again at
            // the top of each column; elsewhere blanks keep the width.
            std::string e = (c == 1 || b == a + 1) ? etiquetas[a] : "  ";
            e += std::string("/") + etiquetas[b] + " " + t.medios_grados[p] + "." +
                 t.medios_minutos[p] + " " + signos_medios[t.medios_signo[p]] + "-" +
                 signos_medios[t.medios_signo[p + n_pares]];
            if (r > 0) linea += "   ";
            linea += e;
        }
        t.tabla2.push_back(linea);
    }

    // Table 3: the exact Shell sort, carrying the order along.
    double lon[157];
    for (int q = 1; q <= 156; ++q) {
        lon[q] = t.medios_lon[q];
        t.medios_orden[q] = q;
    }
    // The gaps run 78, 39, 19, 9, 4, 2, 1. An element is moved back by whole gaps until its
    // predecessor is not larger; equal values are not swapped. Longitude and order must be swapped
    // together, or medios_orden would no longer point at the right midpoint.
    for (int salto = 156 / 2; salto > 0; salto /= 2)
        for (int s = 1; s <= 156 - salto; ++s)
            for (int i = s; i >= 1; i -= salto) {
                const int j = i + salto;
                if (lon[i] <= lon[j]) break;
                std::swap(lon[i], lon[j]);
                std::swap(t.medios_orden[i], t.medios_orden[j]);
            }
    // Marks the entries whose sign differs from that of the entry before in sorted order, so that
    // the sign is written there and at the top of each column.
    bool marca[157] = {};
    for (int p = 1; p <= 156; ++p)
        marca[p] = p == 1 || t.medios_signo[t.medios_orden[p]] != t.medios_signo[t.medios_orden[p - 1]];
    for (int c = 1; c <= 23; ++c) {
        std::string linea;
        for (int r = 0; r <= 6; ++r) {
            const int p = c + 23 * r;
            if (p > 156) break;
            const int q = t.medios_orden[p];
            const int a = t.medios_par[q] / 100, b = t.medios_par[q] % 100;
            std::string e = std::string(etiquetas[a]) + "/" + etiquetas[b] + " " +
                            t.medios_grados[q] +
                            ((c == 1 || marca[p]) ? signos_medios[t.medios_signo[q]] : "  ") +
                            t.medios_minutos[q];
            if (r > 0) linea += "  ";
            linea += e;
        }
        t.tabla3.push_back(linea);
    }
    return t;
}

// Rows 1 to 11 go to points 1 to 11, cusp 1 to point 12 (AC) and cusp 10 to point 13 (MC),
// matching the order of etiquetas and orbes.
TablasMedios medios_natales() {
    const auto& m = engine::motor();
    double l[14] = {};
    for (int i = 1; i <= 11; ++i) l[i] = m.posiciones_natal[i][1];
    l[12] = m.cuspides_natal[1];
    l[13] = m.cuspides_natal[10];
    return calcula_medios(l);
}

std::vector<std::string> lineas_medios(const TablasMedios& t, bool papel) {
    std::vector<std::string> l;
    l.push_back(papel ? "TABLE 1: MIDPOINTS STRUCTURES" : "TABLE 1: MIDPOINT STRUCTURES");
    l.insert(l.end(), t.tabla1.begin(), t.tabla1.end());
    l.push_back("");
    l.push_back(papel ? "TABLE 2: MIDPOINTS SORTED BY PLANET" : "TABLE 2: MIDPOINTS SORTED BY PLANETS");
    l.insert(l.end(), t.tabla2.begin(), t.tabla2.end());
    l.push_back("");
    l.push_back("TABLE 3: MIDPOINTS IN ZODIACAL ORDER");
    l.insert(l.end(), t.tabla3.begin(), t.tabla3.end());
    return l;
}

} // namespace vt::tables
