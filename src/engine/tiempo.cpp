/*
 * Turns a calendar date and a decimal hour into a day number and, from it, the quantities that
 * depend on time. numero_dia feeds all the public functions; marco_tiempo adds delta T and derives
 * the rest, and tiempo_sideral copies its result into the caller's slots.
 */
#include "engine/tiempo.hpp"

#include "engine/angulos.hpp"

#include <cmath>

namespace vt::engine {
namespace {

// Day number of a date; Julian reckoning below 2299171 (15 October 1582 read
// as Julian), Gregorian from there on. The comparison is made in single
// precision as the stored records were; exact below 2^24.
double numero_dia(double dia, double mes, double anio) {
    // Months counted from March, so that the leap day ends the counting year. For 1 January 2000 m
    // is 81598, the Julian number 2451558, and the Gregorian step adds 16 - 67 + 38 = -13, giving
    // 2451545.
    const double m = (anio + 4800) * 12 + mes - 3;
    double n = std::floor(((m - 12 * std::floor(m / 12)) * 2 + 7 + 365 * m) / 12) + dia +
               std::floor(m / 48) - 32083;
    if (static_cast<float>(n) >= 2299171.0f)
        n = n + std::floor(m / 4800) - std::floor(m / 1200) + 38;
    return n;
}

// Seconds for w days since day number 2415020; about 61 at w = 36525.
double delta_t_segundos(double w) {
    if (w < 0) return 0;
    return -4.98 + 0.005517066 * w - 4.206796e-7 * w * w + 1.528345e-11 * w * w * w -
           1.792437e-16 * w * w * w * w;
}

} // namespace

void dia_juliano(const double& dia, const double& mes, const double& anio, const double& hora,
                 double& fecha_juliana) {
    fecha_juliana = numero_dia(dia, mes, anio) - 0.5 + hora / 24;
}

void dia_juliano_0h(const double& dia, const double& mes, const double& anio,
                    double& fecha_juliana) {
    fecha_juliana = numero_dia(dia, mes, anio) - 0.5;
}

double dia_juliano(double dia, double mes, double anio, double hora) {
    double j = 0;
    dia_juliano(dia, mes, anio, hora, j);
    return j;
}

double dia_juliano_0h(double dia, double mes, double anio) {
    double j = 0;
    dia_juliano_0h(dia, mes, anio, j);
    return j;
}

MarcoTiempo marco_tiempo(double dia, double mes, double anio, double hora, double longitud) {
    MarcoTiempo f;
    const double n = numero_dia(dia, mes, anio);
    // Whole days, without the hour: delta T and the sidereal offset stay constant through a date.
    const double w = n - 2415020;
    const double delta_t = delta_t_segundos(w);

    const double u = (n - 0.5 - 2415020) + hora / 24;
    const double t_u = u / 36525;
    const double t = (u + delta_t / 86400) / 36525;

    // Hours times 15 give degrees. The clock hour enters directly, while t_u supplies the sidereal
    // gain of about 3.94 minutes a day. Subtracting the longitude adds for places east, which are
    // negative.
    const double theta = reduce_circulo(
        ((6.64606561 + 2400.05131 * t_u + 0.0000258 * t_u * t_u) + hora) * 15 - longitud);
    f.ramc = theta;
    f.tiempo_sideral_horas = theta / 15;

    f.nodo_medio = reduce_circulo(259.1833 - 1934.14191 * t);
    const double sol_medio = reduce_circulo(279.6967 + 36000.76 * t);

    // Arcseconds: a mean value of about 23.45 degrees at t = 0, plus nutation terms that need
    // nodo_medio computed first.
    const double eps_segundos = 84428.26 - 46.845 * t - 0.0059 * t * t + 0.00181 * t * t * t +
                                9.21 * std::cos(f.nodo_medio * grad_a_rad) +
                                0.552 * std::cos(2 * sol_medio * grad_a_rad);
    const double eps = eps_segundos / segundos_hora * grad_a_rad;
    f.oblicuidad_positiva = eps;
    f.oblicuidad = -eps;

    f.desplazamiento_sideral = 336.65291 - 3.814026e-5 * w + 1.934836e-12 * w * w;
    f.juliano_0h = n - 0.5;
    f.fraccion_efemerides = hora / 24 + delta_t / 86400;
    return f;
}

double fecha_efemerides(double dia, double mes, double anio, double hora) {
    const double n = numero_dia(dia, mes, anio);
    // Grouped like juliano_0h + fraccion_efemerides, so that rounding agrees with the frame's own
    // sum.
    return (n - 0.5) + (hora / 24 + delta_t_segundos(n - 2415020) / 86400);
}

void tiempo_sideral(const double& dia, const double& mes, const double& anio, const double& hora,
                    const double& longitud, const double& /*latitud*/, double& oblicuidad,
                    double& ramc, double& juliano_0h, double& fraccion_efemerides,
                    double& nodo_medio, double& oblicuidad_positiva,
                    double& tiempo_sideral_horas, double& desplazamiento_sideral) {
    // The frame is complete before any slot is written, so a result slot may share storage with an
    // input.
    const MarcoTiempo f = marco_tiempo(dia, mes, anio, hora, longitud);
    oblicuidad = f.oblicuidad;
    ramc = f.ramc;
    juliano_0h = f.juliano_0h;
    fraccion_efemerides = f.fraccion_efemerides;
    nodo_medio = f.nodo_medio;
    oblicuidad_positiva = f.oblicuidad_positiva;
    tiempo_sideral_horas = f.tiempo_sideral_horas;
    desplazamiento_sideral = f.desplazamiento_sideral;
}

} // namespace vt::engine
