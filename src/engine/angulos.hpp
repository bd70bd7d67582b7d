#pragma once
// Angle constants and the small angle routines shared by the whole program:
// conversions between degrees, radians, revolutions and the packed
// sexagesimal form (d + m/100 + s/10000, the sign carried by the whole
// value), degree trigonometry, reduction to the circle, the split of a
// longitude into sign, degrees, minutes and seconds, and the shorter arc.
// Int() in these formulas is the floor, so a negative packed value does not
// convert to the negated conversion of its magnitude: callers convert the
// magnitude and restore the sign themselves.

namespace vt::engine {

inline constexpr double valor_pi = 3.141592653589793;  // 4·arctan(1)
inline constexpr double rad_a_grad = 180.0 / valor_pi;
inline constexpr double grad_a_rad = valor_pi / 180.0;
inline constexpr double circulo_grados = 360.0;
inline constexpr double segundos_hora = 3600.0;
inline constexpr double dos_pi = valor_pi + valor_pi;
inline constexpr double rad_por_segundo = grad_a_rad / 3600.0;

// Revolutions to radians in [0, 2π): whole turns dropped, a negative value
// giving the complementary fraction.
double revoluciones_a_radianes(const double& x);

// Arc functions by arctan of a quotient. They need −1 < x < 1.
// arco_coseno keeps the constant 1.5708 in place of π/2, so it lies
// 3.67e-6 rad above the true arc cosine; the house cusps depend on it.
double arco_coseno(const double& x);
double arco_seno_casas(const double& x);
double arco_seno(const double& x);

double coseno_grados(const double& x);
double seno_grados(const double& x);

// Degrees to [0, 360).
double reduce_circulo(const double& x);
// A cusp brought into [0, 360] by one turn at most: 360 itself stays, and
// a value more than a turn outside stays outside.
double cuspide_en_circulo(const double& c);

// Packed sexagesimal reading: whole minutes (0.05 absorbs a value lying a
// hair below its digits) and the remaining seconds in hundredths.
double minutos_sexa(const double& x);
double segundos_sexa(const double& x);
double sexa_a_radianes(const double& x);
double sexa_a_decimal(const double& x);

// Packed sexagesimal writing. decimal_a_sexa keeps the half second that
// decimal_a_sexa4 rounds by truncation; a second count rounding to 60 is not
// carried into the minutes (1°00′59.99″ gives 1.006).
double minutos_decimales(const double& x);
double segundos_redondeo(const double& x);
double decimal_a_sexa(const double& x);
double decimal_a_sexa4(const double& x);
// Degrees.minutes, no seconds: 10.5 gives 10.3.
double decimal_a_grados_minutos(const double& x);

// Sign 1..12 (13 for 360) and the truncated degrees, minutes and seconds
// within it.
void separa_grados(const double& longitud, double& signo, double& grados_signo, double& grados,
                   double& minutos, double& segundos);

// Shorter arc in [0, 180] between two longitudes in [0, 360); not reduced.
void distancia_angular(const double& longitud_1, const double& longitud_2, double& distancia);

} // namespace vt::engine
