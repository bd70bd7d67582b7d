#pragma once
// Two-chart computations of the comparison windows: the inner and outer
// midpoint composite of two charts with equal houses from the composite
// Midheaven, and the draconic form of a radix for the radix-draconic
// comparison. Plain values; the windows copy them into the wheel arrays.
#include <string>

namespace vt::charts {

// One chart kept for the composite: bodies 1..n_cuerpos, cusps 1..12,
// motion marks ("d", "r", "s") and the three numbers per body.
struct CartaGuardada {
    double planetas[61] = {};
    double cuspides[13] = {};
    std::string marcas[61];
    double lat_vel[61][4] = {};
};

struct Compuesta {
    double planetas_interior[61] = {};
    double planetas_exterior[61] = {};
    double cuspides_interior[13] = {};
    double cuspides_exterior[13] = {};
};

// The midpoint of the shorter arc (inner) and of the longer (outer); a
// difference of exactly 180 takes the plain mean. 360 stays 360.
void punto_medio(double a, double c, double& interior, double& exterior);

// Cusps 1..12 of equal houses with cusp 10 at mc: each into 0..360, an
// exact 0 or 360 kept.
void casas_iguales(double mc, double* cuspides);

Compuesta calcula_compuesta(const CartaGuardada& c1, const CartaGuardada& c2, int n_cuerpos);

// A composite value of exactly 360 is shown, placed and listed as 0 Aries.
inline double en_pantalla(double v) { return v >= 360 ? v - 360 : v; }

// The radix measured from its true node N: cusps and points minus N into
// 0..360; the node point at 0, where the transform puts it.
struct Draconica {
    double planetas[61] = {};
    double cuspides[13] = {};
};
Draconica calcula_draconica(const double* planetas, const double* cuspides, int n_cuerpos, double nodo);

} // namespace vt::charts
