/*
 * Works out the figures of the radix data and speculum tables. tabla_especulo takes its rows from
 * forecast::speculum and turns decimal degrees into packed ones through sexa_acarreo; numero_tabla
 * gives a number its printed form.
 */
#include "tables/datos_radix.hpp"

#include "engine/angulos.hpp"
#include "platform/text.hpp"

#include <cmath>

namespace vt::tables {

double antiscio(double longitud) { return engine::reduce_circulo(180 - std::fabs(longitud)); }

const char* movimiento_medio(int fila) {
    static const char* const t[11] = {"",         "00\xBA" "59'08", "13\xBA" "58'00",
                                      "01\xBA" "19'00", "01\xBA" "15'00", "00\xBA" "38'00",
                                      "00\xBA" "04'50", "00\xBA" "03'49", "00\xBA" "03'00",
                                      "00\xBA" "01'40", "00\xBA" "00'45"};
    return fila >= 1 && fila <= 10 ? t[fila] : "";
}

double sexa_acarreo(double grados) {
    const double a = std::fabs(grados);
    // Rounding the whole angle to seconds before splitting it makes the carry come out by itself:
    // 29°59'59.6" is 107999.6 seconds, becomes 108000 and splits into 30, 0 and 0.
    double total = std::floor(a * 3600 + 0.5);  // whole seconds, rounded
    const double d = std::floor(total / 3600);
    total -= d * 3600;
    const double m = std::floor(total / 60);
    const double s = total - m * 60;
    const double r = d + m / 100 + s / 10000;
    return grados < 0 ? -r : r;
}

TablaEspeculo tabla_especulo(double latitud, double ramc, const double (&ascension_recta)[61],
                             const double (&declinacion)[61]) {
    TablaEspeculo t;
    t.mcra = engine::decimal_a_sexa4(ramc);
    t.latitud = latitud;
    // Only the rows are read, not the failure's message.
    const forecast::Speculum s = forecast::speculum(latitud, ramc, ascension_recta, declinacion, nullptr);
    for (int i = 1; i <= 12; ++i) {
        FilaEspeculo& f = t.filas[i];
        const forecast::FilaSpeculum& e = s.filas[i];
        // Rows count from 1 but the two input arrays from 0, so row i takes element i - 1.
        f.col_ar = sexa_acarreo(ascension_recta[i - 1]);
        f.col_declinacion = sexa_acarreo(declinacion[i - 1]);
        f.definida = e.definida;
        // An undefined row keeps its right ascension and declination; the other columns stay 0 and
        // the division by semiarco below is not reached.
        if (!f.definida) continue;
        double oa = std::fmod(e.ascension_oblicua, 360.0);
        // fmod keeps the sign of its argument, so -30 has to be turned into 330.
        if (oa < 0) oa += 360;
        f.ascension_oblicua = oa;
        f.altura_polo = e.tangente_polo;
        f.col_oa = sexa_acarreo(oa);
        // The distance is shown as a share of the semi-arc scaled to 90: 30 in a semi-arc of 120
        // gives 22.5, packed as 22.3.
        f.col_mdo = sexa_acarreo(e.distancia_meridiano / e.semiarco * 90);
        f.col_polo = sexa_acarreo(e.polo);
    }
    return t;
}

std::string numero_tabla(double v) {
    // The tiny push away from zero keeps a product such as 11234.9999999999 from being cut to
    // 1.1234 when 1.1235 is meant.
    const double c = std::trunc(v * 10000 + std::copysign(1e-7, v)) / 10000;
    return text::str_double(c) + " ";
}

} // namespace vt::tables
