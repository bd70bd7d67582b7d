/*
 * Shifts a date between calendars by moving its day and carrying the excess into neighbouring
 * months. prepara_fecha_carta decides from letter and date whether a shift is due, and both
 * directions then go through desplaza. The date is parsed before the result is written, so one
 * string can serve as both.
 */
#include "engine/fechas_calendario.hpp"

#include "engine/fechas_aritmetica.hpp"
#include "engine/sujeto.hpp"

#include <cmath>

namespace vt::engine {

namespace {
void desplaza(const std::string& fecha, std::string& resultado, bool hacia_juliano) {
    const FechaNumeros f = lee_fecha(fecha);
    EstadoFechas& estado = fechas();
    for (int k = 1; k <= 12; ++k) estado.dias_mes_anio[k] = dias_del_mes(k, f.anio, hacia_juliano);

    const double s = desfase_calendarios(f.mes, f.anio);
    double dia = f.dia + (hacia_juliano ? -s : s), mes = f.mes, anio = f.anio;
    // Carried by the target calendar's February: Julian 29/2/1900 becomes day 41, and less 28 that
    // is 13 March.
    lleva_dias(dia, mes, anio, hacia_juliano);
    resultado = dos_con_blanco(dia) + "/" + dos_con_blanco(mes) + "/" + con_ceros(anio, 1);
}

bool antes_de_la_reforma(const FechaNumeros& f) {
    if (f.anio != 1582) return f.anio < 1582;
    if (f.mes != 10) return f.mes < 10;
    return f.dia < 15;
}
} // namespace

double desfase_calendarios(double mes, double anio) {
    const double y = mes <= 2 ? anio - 1 : anio;
    return std::floor(y / 100) - std::floor(y / 400) - 2;
}

void juliana_a_gregoriana(const std::string& fecha, std::string& resultado) {
    desplaza(fecha, resultado, false);
}

void gregoriana_a_juliana(const std::string& fecha, std::string& resultado) {
    desplaza(fecha, resultado, true);
}

FechaNumeros prepara_fecha_carta(std::string& fecha) {
    // Read before any conversion, which drops the letter; without a letter a second call changes
    // nothing.
    const char letra = letra_calendario(fecha);
    const bool antes = antes_de_la_reforma(lee_fecha(fecha));
    if (letra == 'J' && !antes) juliana_a_gregoriana(fecha, fecha);
    else if (letra == 'G' && antes) gregoriana_a_juliana(fecha, fecha);
    return lee_fecha(fecha);
}

} // namespace vt::engine
