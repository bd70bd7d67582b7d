#pragma once
// Positions from the low-precision series of Van Flandern and Pulkkinen
// (1979), coefficients generated from data/ephemeris/vfp79-series.tsv: the
// Sun (geocentric), the Moon (geocentric), Mercury to Neptune
// (heliocentric). Pluto comes from Keplerian elements with corrections from
// 1900.0 to 2000.0 (T in [0, 1]), the positions charts of those years were
// always given; every other date from the periodic terms of Meeus's Pluto
// theory (Astronomical Algorithms, ch. 37), generated from
// data/ephemeris/pluto-meeus37.tsv, good from 1885 to 2099 and evaluated as
// it stands beyond them.
//
// All take the arguments of the instant (radians) and T, Julian centuries
// from 1900.0. Angles are radians, distances AU. Nothing is kept.
#include "engine/argumentos.hpp"

#include <cstdint>

namespace vt::engine {

struct Vector3 {
    double x = 0, y = 0, z = 0;
};

struct Esfericas {
    double longitud = 0;  // radians
    double latitud = 0;   // radians
    double distancia = 0; // AU
};

// Sun: geocentric longitude and distance (latitude 0).
Esfericas serie_sol(const ArgumentosInstante& a, double t);
// Moon: geocentric longitude, latitude, distance.
Esfericas serie_luna(const ArgumentosInstante& a, double t);
// Mercury (code 2) to Neptune (code 8): heliocentric spherical position.
Esfericas serie_planeta(int codigo, const ArgumentosInstante& a, double t);
// Pluto's heliocentric vector at T referred to the mean equinox of date: the
// corrected orbit when the chart's own instant `t_carta` lies in 0 ≤ T ≤ 1,
// the periodic theory otherwise. Both instants of one position take the
// model of the chart's instant, so that its motion never spans the seam.
Vector3 posicion_pluton(double t, double t_carta);
Vector3 posicion_pluton(double t);
// The two: the Keplerian orbit with its corrections, and the theory
// precessed to the date.
Vector3 orbita_pluton(double t);
Vector3 teoria_pluton(double t);
// The theory's heliocentric position referred to the ecliptic and equinox
// of J2000.0, geometric.
Esfericas pluton_j2000(double t);
// A vector on the J2000.0 ecliptic and equinox turned to the mean ecliptic
// and equinox of the date T (centuries from 1900.0).
Vector3 precesion_desde_j2000(const Vector3& v, double t);
// The correction vector (AU) that Pluto takes while 0 ≤ T ≤ 1.
Vector3 correccion_pluton(double t);

Vector3 a_vector(const Esfericas& p);

// Cosine and sine of the fundamental arguments of one instant. Only the rows
// a series reads (filas_serie) need be filled.
struct Giros {
    double c[n_argumentos];
    double s[n_argumentos];
};

// The same series of code 0 (Sun), 1 (Moon) or 2..8 (Mercury..Neptune) as
// generated straight-line code: one sine and cosine per fundamental
// argument instead of one per term, the same terms added in the same order.
// `longitud_media` is the body's mean longitude of that instant (radians).
Esfericas serie_generada(int codigo, const Giros& g, double longitud_media, double t);
// Bit k set: the series of that code reads row k of the arguments.
std::uint64_t filas_serie(int codigo);
// Row of the mean longitude code 0..8 adds to its series.
int fila_longitud_media(int codigo);

} // namespace vt::engine
