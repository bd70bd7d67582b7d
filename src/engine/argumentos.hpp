#pragma once
// Fundamental arguments of the low-precision series of Van Flandern and
// Pulkkinen (1979): mean longitudes L, mean anomalies G and mean arguments of
// latitude F of the Moon, the Sun and the planets, the Moon's elongation D
// and node N. Evaluated per instant from the epoch values (revolutions at
// JDE 2451545.0) and daily rates below.

namespace vt::engine {

// Rows of `argumentos_fundamentales` (row 0, 6 and 30 are unused; rows 4 and
// 5 are derived: D = L_Mo − L_Su, N = L_Mo − F_Mo).
enum Argumento : int {
    L_Mo = 1, G_Mo = 2, F_Mo = 3, D_Mo = 4, N_Mo = 5,
    L_Su = 7, G_Su = 8,
    L_Me = 9, G_Me = 10, F_Me = 11,
    L_Ve = 12, G_Ve = 13, F_Ve = 14,
    L_Ma = 15, G_Ma = 16, F_Ma = 17,
    L_Ju = 18, G_Ju = 19, F_Ju = 20,
    L_Sa = 21, G_Sa = 22, F_Sa = 23,
    L_Ur = 24, G_Ur = 25, F_Ur = 26,
    L_Ne = 27, G_Ne = 28, F_Ne = 29,
    L_Pl = 31, G_Pl = 32, F_Pl = 33,
};

inline constexpr int n_argumentos = 34;

// (k, 1) value at the epoch in revolutions, (k, 2) rate in revolutions/day.
inline constexpr double argumentos_fundamentales[n_argumentos][3] = {
    {0, 0, 0},
    {0, 0.606434, 0.03660110129},
    {0, 0.374897, 0.03629164709},
    {0, 0.259091, 0.0367481952},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0, 0},
    {0, 0.779072, 0.00273790931},
    {0, 0.993126, 0.0027377785},
    {0, 0.700695, 0.011367714},
    {0, 0.485541, 0.01136759566},
    {0, 0.566441, 0.01136762384},
    {0, 0.505498, 0.00445046867},
    {0, 0.140023, 0.00445036173},
    {0, 0.292498, 0.00445040017},
    {0, 0.987353, 0.00145575328},
    {0, 0.053856, 0.00145561327},
    {0, 0.849694, 0.00145569465},
    {0, 0.089608, 0.00023080893},
    {0, 0.056531, 0.00023080893},
    {0, 0.814794, 0.00023080893},
    {0, 0.133295, 0.00009294371},
    {0, 0.882987, 0.00009294371},
    {0, 0.821218, 0.00009294371},
    {0, 0.870169, 0.00003269438},
    {0, 0.400589, 0.00003269438},
    {0, 0.664614, 0.00003265562},
    {0, 0.846912, 0.00001672092},
    {0, 0.725368, 0.00001672092},
    {0, 0.480856, 0.00001663715},
    {0, 0, 0},
    {0, 0.663854, 0.00001115482},
    {0, 0.04102, 0.00001104864},
    {0, 0.357355, 0.00001104864},
};

// The arguments of one instant, in radians in [0, 2π).
struct ArgumentosInstante {
    double a[n_argumentos] = {};
    double operator[](int k) const { return a[k]; }
};

// `d` in days from JDE 2451545.0.
ArgumentosInstante evalua_argumentos(double d);

// Full-circle angle of (x, y) in radians, [0, 2π); never divides by x = 0.
double angulo_completo(double x, double y);

} // namespace vt::engine
