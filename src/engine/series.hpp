#pragma once
// Positions from the low-precision series of Van Flandern and Pulkkinen
// (1979), coefficients generated from data/ephemeris/vfp79-series.tsv: the
// Sun (geocentric), the Moon (geocentric), Mercury to Neptune
// (heliocentric). Pluto comes from Keplerian elements with corrections that
// apply only from 1900.0 to 2000.0 (T in [0, 1]); outside those years its
// bare orbit drifts by up to about half a degree.
//
// All take the arguments of the instant (radians) and T, Julian centuries
// from 1900.0. Angles are radians, distances AU. Nothing is kept.
#include "engine/argumentos.hpp"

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
// Pluto's heliocentric vector, corrections included where they apply.
Vector3 posicion_pluton(double t);
// The correction vector (AU) that Pluto takes while 0 ≤ T ≤ 1.
Vector3 correccion_pluton(double t);

Vector3 a_vector(const Esfericas& p);

} // namespace vt::engine
