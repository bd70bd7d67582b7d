/*
 * Turns a date into the signed longitudes of eleven bodies, searches one longitude at a time for
 * contacts with the radix points, and writes or reads those contacts as plain numbers. A negative
 * longitude marks retrograde motion, so the search drops the sign, while the table text takes the
 * motion as a separate flag. The functions share no state. The radix moved by the time panel is
 * the one argument changed in place.
 */
#include "forecast/transitos.hpp"

#include "charts/espacio_casas.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/tablas_carta.hpp"
#include "engine/angulos.hpp"
#include "engine/cuerpos.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/tiempo.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"

#include <cmath>
#include <cstdlib>

namespace vt::forecast {

namespace {

// Positions count from 0. A field starting at or past the end reads as 0, because substr would
// throw beyond it: in "14" the minutes at position 2 give 0.
double numero(const std::string& t, size_t desde, size_t n) {
    return t.size() > desde ? text::val(t.substr(desde, n)) : 0;
}

} // namespace

LongitudesTransito longitudes_transito(const EntradaTransito& e) {
    const double dia = e.dia, mes = e.mes, anio = e.anio, hora = e.hora;
    const auto f = engine::marco_tiempo(dia, mes, anio, hora, 0);
    // The rows belong to this call, so a transit never overwrites those of a chart already
    // computed.
    double filas[21][7] = {};
    double ar[61] = {}, de[61] = {}, cuspides[21] = {};
    const engine::FilasCarta carta{filas, ar, de, cuspides, 0, f.ramc, &e.zodiaco};
    LongitudesTransito l{};
    for (int k = 1; k <= n_transitos; ++k) {
        // Body code k - 1 fills row k, whose column 1 is the longitude.
        engine::calcula_cuerpo(carta, dia, mes, anio, hora, f.juliano_0h, f.fraccion_efemerides, k - 1,
                               f.nodo_medio, f.oblicuidad_positiva, f.desplazamiento_sideral);
        l[size_t(k)] = filas[k][1];
    }
    return l;
}

double hora_de_registro(const std::string& hora_carta) {
    // "143059" gives 14 + 30 / 60 = 14.5.
    return numero(hora_carta, 0, 2) + numero(hora_carta, 2, 2) / 60;
}

std::vector<drawing::Contacto> busca_aspectos_transito(const double* radix, double longitud, double orbe,
                                                       const double (*tabla_aspectos)[4], int n_aspectos,
                                                       const double (*tabla_cuerpos)[4]) {
    // Points count from 1, so slot 0 is only a filler.
    const double transito[2] = {0, std::fabs(longitud)};
    const drawing::BusquedaContactos b{{transito, nullptr, 1, false}, {radix, nullptr, 18}, {drawing::ReglaOrbe::Orbe::fijo, orbe}};
    return drawing::busca_contactos(b, {tabla_aspectos, tabla_cuerpos, nullptr, n_aspectos});
}

std::string linea_salida_t(const drawing::Contacto& a) {
    std::string l;
    for (double v : {double(a.punto_1), a.angulo, double(a.punto_2), double(a.desviacion), double(a.pos_1),
                     double(a.pos_2)})
        l += text::str_double_field(v);
    return l;
}

void escribe_salida_t(const std::string& ruta, const std::vector<drawing::Contacto>& aspectos) {
    std::string bytes;
    for (const auto& a : aspectos) bytes += linea_salida_t(a) + "\r\n";
    text::write_file(ruta, bytes);
}

std::vector<std::array<double, 6>> lee_salida_t(const std::string& ruta) {
    std::vector<std::array<double, 6>> r;
    text::FieldReader f(text::read_file(ruta, text::settings_file_limit));
    try {
        while (!f.eof()) {
            // The record is stored only after its six reads succeed, so an exception never leaves
            // a half-filled one in the result.
            std::array<double, 6> l{};
            for (double& x : l) x = f.number();
            r.push_back(l);
        }
    } catch (const std::exception&) {
        // A short last line: what was read whole stays.
    }
    return r;
}

std::string texto_transito(double longitud, bool retrogrado) {
    double s = 0, g = 0, d = 0, m = 0, c = 0;
    engine::separa_grados(longitud, s, g, d, m, c);
    using drawing::dos_caracteres;
    // c / 6 turns sixtieths of a minute into tenths. They are cut, not rounded, so 59 shows as .9
    // and never has to carry into the minutes.
    return dos_caracteres(long(d)) + " " + dos_caracteres(long(m)) + "." + std::to_string(long(std::floor(c / 6))) + (retrogrado ? "R" : " ");
}

agepoint::Fecha paso_fecha(const agepoint::Fecha& f, double dias) {
    agepoint::Fecha r;
    // Each engine function is given a positive count, hence the sign change for a step back.
    if (dias >= 0) engine::suma_dias(f.dia, f.mes, f.anio, dias, r.dia, r.mes, r.anio);
    else engine::resta_dias(f.dia, f.mes, f.anio, -dias, r.dia, r.mes, r.anio);
    return r;
}

agepoint::MomentoPe momento_de_registro(const std::string& fecha_carta, const std::string& hora_carta) {
    agepoint::MomentoPe m;
    m.anio = numero(fecha_carta, 0, 4);
    m.mes = numero(fecha_carta, 4, 2);
    m.dia = numero(fecha_carta, 6, 2);
    m.hora = numero(hora_carta, 0, 2);
    m.minuto = numero(hora_carta, 2, 2);
    return m;
}

bool desplaza_radix(RadixTransito& r, double minutos) {
    // This test comes first so that a refused shift leaves the cusps, Sun and Moon in step with
    // the unchanged moment.
    if (!agepoint::desplaza_minutos(r.momento, minutos)) return false;
    // The sky turns one degree in four minutes. A cusp at 359 moved by 60 minutes reaches 374 and
    // is brought back to 14.
    for (int i = 1; i <= 12; ++i) r.cuspides[i] = charts::en_circulo(r.cuspides[i] + minutos / 4);
    r.sol = charts::en_circulo(r.sol + minutos / 1440);
    r.luna = charts::en_circulo(r.luna + minutos * 30 / 2880);
    return true;
}

std::string rotulo_hora_transito(const agepoint::MomentoPe& m) {
    using text::str_single;
    return str_single(m.dia) + "/" + str_single(m.mes) + "/" + str_single(m.anio) + "   " + str_single(m.hora) +
           ":" + str_single(m.minuto);
}

} // namespace vt::forecast
