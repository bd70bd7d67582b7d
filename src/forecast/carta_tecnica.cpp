#include "forecast/carta_tecnica.hpp"

#include "app/calculo.hpp"
#include "app/estado.hpp"
#include "app/registro.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/sujeto.hpp"
#include "forecast/guarda_motor.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

#include <algorithm>
#include <cmath>

namespace vt::forecast {

namespace {

// A whole number's digits, a blank before a single digit (day, month, time).
std::string parte(double v) {
    const long long n = static_cast<long long>(v);
    const std::string s = std::to_string(n);
    return n >= 0 && n < 10 ? " " + s : s;
}

} // namespace

CartaTecnica arranca_N(const std::string& /*nom30*/, std::string& fecha30,
                       const std::string& hora30, const std::string& lat30,
                       const std::string& lon30) {
    GuardaMotor guarda;
    app::calcula_momento(fecha30, hora30, lat30, lon30);
    const auto& m = engine::motor();
    CartaTecnica c;
    std::copy(&m.posiciones[0][0], &m.posiciones[0][0] + 61 * 7, &c.posiciones[0][0]);
    std::copy(std::begin(m.cuspides_calculadas), std::end(m.cuspides_calculadas), c.cuspides);
    std::copy(std::begin(m.ascension_recta), std::end(m.ascension_recta), c.ascension_recta);
    std::copy(std::begin(m.declinacion), std::end(m.declinacion), c.declinacion);
    c.latitud = m.latitud;
    c.ramc = m.ramc;
    c.oblicuidad = m.oblicuidad;
    c.nodo_medio = m.nodo_medio;
    c.fecha = fecha30;
    c.hora = hora30;
    c.lat = lat30;
    c.lon = lon30;
    return c;
}

std::string forma_fecha(double g1, double m1, double s1) {
    const std::string t = parte(g1) + "/" + parte(m1) + "/" +
                          std::to_string(static_cast<long long>(s1));
    app::app().texto_formato = t;
    return t;
}

std::string forma_hora(double jkl) {
    const auto p = app::partes_sexagesimales(jkl);
    const std::string t = parte(p.enteros) + ":" + parte(p.minutos) + ":" + parte(p.segundos);
    app::app().texto_formato = t;
    return t;
}

void dia_mes(double yn) { engine::prepara_dias_mes_anio(yn); }

int dias_del_mes(int mes, double anio) {
    static const int comun[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) return 0;
    return mes == 2 && engine::es_bisiesto_gregoriano(anio) ? 29 : comun[mes];
}

double hora_decimal(const std::string& hora) {
    const auto h = engine::lee_hora(hora);
    return h.horas + h.minutos / 60 + h.segundos / 3600;
}

void lugar_tecnica(std::string& lat, std::string& lon) {
    const auto& a = settings::ajustes_perfil();
    const auto& sj = engine::sujeto();
    const auto& e = app::app();
    if (a.con_relocacion == "S") {
        lat = e.lat_local;
        lon = e.lon_local;
    } else if (a.analisis_eventos != "N" && !a.analisis_eventos.empty()) {
        lat = sj.lat_evento;
        lon = sj.lon_evento;
    } else {
        lat = sj.lat_cli;
        lon = sj.lon_cli;
    }
}

void escribe_carta(const CartaTecnica& c) {
    auto& m = engine::motor();
    std::copy(&c.posiciones[0][0], &c.posiciones[0][0] + 61 * 7, &m.posiciones[0][0]);
    std::copy(std::begin(c.cuspides), std::end(c.cuspides), m.cuspides_calculadas);
    std::copy(std::begin(c.ascension_recta), std::end(c.ascension_recta), m.ascension_recta);
    std::copy(std::begin(c.declinacion), std::end(c.declinacion), m.declinacion);
    m.latitud = c.latitud;
    m.ramc = c.ramc;
    m.oblicuidad = c.oblicuidad;
    m.nodo_medio = c.nodo_medio;
    app::grab_tempN("datos.tmp", c.nombre, c.fecha, c.hora, c.lat, c.lon, c.rotulo);
}

std::string nombre_cuerpo(int fila) {
    static const char* const propios[13] = {"",        "Sun",     "Moon",   "Mercury", "Venus",
                                            "Mars",    "Jupiter", "Saturn", "Uranus",  "Neptune",
                                            "Pluto",   "North Node", "South Node"};
    static const int textos[13] = {0, 701, 702, 835, 836, 837, 838, 703, 0, 0, 0, 0, 0};
    if (fila < 1 || fila > 12) return "body " + std::to_string(fila);
    const auto& a = settings::ajustes_textos();
    if (textos[fila] != 0 && !a.textos[textos[fila]].empty()) return a.textos[textos[fila]];
    return propios[fila];
}

} // namespace vt::forecast
