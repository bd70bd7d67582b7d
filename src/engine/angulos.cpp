/*
 * Converts angles between degrees, radians, revolutions and packed sexagesimal values, and
 * reduces, splits and compares them. The functions keep no state. Packed reading takes the minutes
 * first and derives the seconds from them, and packed writing builds on minutos_decimales in the
 * same way, so a change to either minute routine shifts the seconds too.
 */
#include "engine/angulos.hpp"

#include <cmath>

namespace vt::engine {

double revoluciones_a_radianes(const double& x) { return (x - std::floor(x)) * dos_pi; }

double arco_coseno(const double& x) { return std::atan(-x / std::sqrt(1 - x * x)) + 1.5708; }

double arco_seno_casas(const double& x) { return std::atan(x / std::sqrt(1 - x * x)); }

double arco_seno(const double& x) { return std::atan(x / std::sqrt(1 - x * x)); }

double coseno_grados(const double& x) { return std::cos(x * grad_a_rad); }

double seno_grados(const double& x) { return std::sin(valor_pi * x / 180); }

double reduce_circulo(const double& x) {
    // The floor handles negatives as well: -30 gives -30 + 360 = 330.
    return x - std::floor(x / circulo_grados) * circulo_grados;
}

double cuspide_en_circulo(const double& c) {
    double x = c;
    if (x > 360) x -= 360;
    if (x < 0) x += 360;
    return x;
}

double minutos_sexa(const double& x) { return std::floor((x - std::floor(x)) * 100 + 0.05); }

double segundos_sexa(const double& x) { return 100 * x - minutos_sexa(x) - 100 * std::floor(x); }

double sexa_a_radianes(const double& x) {
    // The seconds arrive in hundredths, hence 36 and not 3600: 12.3045 reads as 30 minutes and
    // 0.45, and 0.45 / 36 equals 45 / 3600 of a degree.
    return valor_pi * (std::floor(x) + minutos_sexa(x) / 60 + segundos_sexa(x) / 36) / 180;
}

double sexa_a_decimal(const double& x) {
    return std::floor(x) + minutos_sexa(x) / 60 + segundos_sexa(x) / 36;
}

double minutos_decimales(const double& x) { return (x - std::floor(x)) * 60; }

double segundos_redondeo(const double& x) {
    const double m = minutos_decimales(x);
    return 60 * (m - std::floor(m)) + 0.5;
}

double decimal_a_sexa(const double& x) {
    // 12.5125 has 30.75 minutes, so the seconds come to 45.5 with the half added and the result is
    // 12.30455; decimal_a_sexa4 cuts that to 12.3045.
    return std::floor(x) + std::floor(minutos_decimales(x)) / 100 + segundos_redondeo(x) / 10000;
}

double decimal_a_sexa4(const double& x) { return std::floor(10000 * decimal_a_sexa(x)) / 10000; }

double decimal_a_grados_minutos(const double& x) {
    return std::floor(x) + (x - std::floor(x)) * 0.6;
}

void separa_grados(const double& longitud, double& signo, double& grados_signo, double& grados,
                   double& minutos, double& segundos) {
    const double lon = longitud;  // the caller may pass one of the outputs
    // 95.0625 gives sign 4, 5.0625 degrees within it, then 5 degrees, 3 minutes and 45 seconds.
    signo = std::floor(lon / 30) + 1;
    grados_signo = lon - 30 * (signo - 1);
    grados = std::floor(grados_signo);
    minutos = std::floor(60 * (grados_signo - grados));
    segundos = std::floor(60 * (60 * (grados_signo - grados) - minutos));
}

void distancia_angular(const double& longitud_1, const double& longitud_2, double& distancia) {
    const double d = std::fabs(longitud_1 - longitud_2);
    // 350 and 10 differ by 340, so the arc is 20.
    distancia = d >= 180 ? 360 - d : d;
}

} // namespace vt::engine
