#pragma once
// One body or point of the chart per call, into its row of
// motor().posiciones (columns 1-4) and its code's element of the right
// ascension and declination arrays:
//   0 Sun, 1 Moon, 2-9 Mercury..Pluto (apparent geocentric, with nutation in
//   longitude and light time, daily motions over the 0.01 day before),
//   10/11 true node (11 also the south node in row 12), 12/13 mean node
//   north/south, 14 Midheaven, 15 Ascendant (cusps 10 and 1), 16 Part of
//   Fortune, 17 Part of Spirit, 18 Vertex.
// Column 1 is the longitude in the zodiac of motor().zodiaco in [0, 360),
// negated while the point moves backwards. The instant is the one
// tiempo_sideral just prepared; codes 14-17 need calcula_casas and codes 0
// and 1 before them. A code outside 0..18 writes nothing and throws
// std::out_of_range.
//
// The codes of one instant share what they have in common (the fundamental
// arguments, the Sun, the Moon, the true node, the obliquity's sine and
// cosine): each thread keeps those of the last instant it computed, so the
// codes of a chart compute them once, in whatever order and from whatever
// caller, and every code gives to the bit what it gives on its own.

#include "engine/codigos_cuerpo.hpp"
#include "engine/evaluador.hpp"
#include "engine/zodiaco.hpp"

#include <string>

namespace vt::engine {

// The chart a body is computed into: rows of positions (code + 1, columns
// 1-4), right ascension and declination by code, and what codes 14-18 read
// (cusps 1..12, packed latitude, RAMC) and the zodiac.
struct FilasCarta {
    double (*posiciones)[7];
    double* ascension_recta;
    double* declinacion;
    const double* cuspides;
    double latitud;
    double ramc;
    const Zodiaco* zodiaco;
};

// One code into that chart; motor() is not touched.
void calcula_cuerpo(const FilasCarta& carta, double dia, double mes, double anio, double hora,
                    double juliano_0h, double fraccion_efemerides, int codigo, double nodo_medio,
                    double oblicuidad_positiva, double desplazamiento_sideral,
                    Evaluador evaluador = Evaluador::generado);

void calcula_cuerpo(const double& dia, const double& mes, const double& anio, const double& hora,
                    const double& juliano_0h, const double& fraccion_efemerides,
                    const int& codigo_cuerpo, const double& nodo_medio,
                    double (&ascension_recta)[61], double (&declinacion)[61],
                    const double& oblicuidad_positiva, const double& desplazamiento_sideral);

// Vertex: the western intersection of the prime vertical with the ecliptic,
// in [0, 360). `latitud` packed, south negative; `oblicuidad` in radians,
// either sign (its magnitude is used).
void vertice(const double& latitud, const double& ramc, const double& oblicuidad,
             double& longitud_vertice);

// Line of the true lunar node from the plane through two apparent Moon
// directions 0.1 h apart, into row 11 (column 1 in (90, 270), negated when
// the line moves backwards; column 2 = 0). Touches nothing else.
void nodo_verdadero(const double& dia, const double& mes, const double& anio, const double& hora);

} // namespace vt::engine
