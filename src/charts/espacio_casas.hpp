#pragma once
// The two derived frames of the Huber charts, shared by every window that
// draws them (house and nodal charts, their age-point progressions, the
// double, triple and synastry presentations, the pocket wheel):
//
// House space. Every house is drawn 30 degrees wide whatever its size in the
// zodiac: cusp h lies at 30 (h - 1) and a longitude d degrees past the cusp of
// its house h (of size s) at 30 (h - 1) + 30 d / s.
//     EspacioCasas e = espacio_casas(L);          // L: zodiacal cusps 1..12
//     double x = e.posicion(lon, casa_guardada);   // 0 = no stored house
//     e.cuspides, e.signos_en_casas                // the wheel's cusps and sign ring
// To re-project new cusps without stored houses, pass 0 as the house.
//
// Nodal frame. The bodies keep their longitudes, point 11 takes the radix
// Ascendant, cusp 1 the node and each next cusp lies 30 degrees back:
//     MarcoNodal n = marco_nodal(lon, n_puntos, ascendente);  // lon 1..n
//
// Nodal chart in wheel space (the clicks charts, where every house is 30
// degrees and cusp 1 lies at 0): the zodiac mirrored about the node,
// point i at 360 - (lon - node), point 11 the Ascendant's place:
//     NodalRueda n = nodal_en_rueda(lon, nodo, ascendente);  // lon 1..10
//
// Arrays are indexed from 1; the results are values, nothing shared is written.
namespace vt::charts {

struct EspacioCasas {
    double zodiaco[13] = {};          // the zodiacal cusps L(1..12) as given
    double cuspides[13] = {};         // house space: 0, 30, ..., 330
    double tamanio_casa_cs[13] = {};  // L(h + 1) - L(h) into 0..360, not folded
    double escala_casa[13] = {};      // size / 30
    int casa_inicio_signo[13] = {};   // house in which sign k begins
    double signos_en_casas[13] = {};  // house-space longitude where sign k begins

    // House 1..12 whose arc, from its cusp up to the next (excluded),
    // holds the longitude; 12 when cusps out of order leave it in none.
    int casa_de(double longitud) const;
    // House-space longitude, 0 to 360 (the very end of house 12 is 360).
    // The stored house is used when it holds the longitude (its end
    // included); otherwise, or when it is outside 1..12, the house that
    // holds it. A house of size 0 puts its points on its cusp.
    double posicion(double longitud, int casa_guardada = 0) const;
};

EspacioCasas espacio_casas(const double* cuspides_zodiaco);

struct MarcoNodal {
    double pos_planetas[61] = {};
    double cuspides[13] = {};  // each in [0, 360), 30 degrees back from the one before
};

// lon: record longitudes 1..n_puntos (n_puntos up to 60; body 11 the node).
MarcoNodal marco_nodal(const double* lon, int n_puntos, double ascendente);

struct NodalRueda {
    double pos_planetas[12] = {};     // 1..11, in (0, 360]: a point on the node is 360
    double cuspides[13] = {};         // 0, 30, ..., 330
    // Border k, node - 30 k + 210 in 0..360: the arc from border k up to
    // border k + 1 (330 degrees) has the middle of sign k at its middle.
    double signos_en_casas[13] = {};
};

NodalRueda nodal_en_rueda(const double* lon, double nodo, double ascendente);

// Into [0, 360).
double en_circulo(double grados);

} // namespace vt::charts
