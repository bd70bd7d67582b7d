/*
 * Turns the texts of a local birth into a universal moment, shifts that moment by minutes and
 * casts the house cusps for it. The shift carries from minutes into hours and from hours into the
 * date. For the cusps the date goes back through its text form, so that the calendar letter
 * reaches the engine. No state is kept between calls; a shift changes the moment passed in.
 */
#include "agepoint/hora_pe.hpp"

#include "engine/angulos.hpp"
#include "engine/carta.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_calendario.hpp"
#include "engine/fechas_universal.hpp"
#include "platform/text.hpp"

#include <cmath>
#include <cstdio>

namespace vt::agepoint {

MomentoPe momento_universal(const std::string& fecha_cli, const std::string& hora_cli,
                            const std::string& gmt_cli) {
    std::string fecha = fecha_cli, hora = hora_cli, gmt = gmt_cli, fu, hu;
    engine::hora_universal(fecha, hora, gmt, fu, hu);
    MomentoPe m;
    auto parte = [](const std::string& t, size_t desde, size_t largo) {
        // The size test keeps substr from throwing on a short text; an absent part, such as the
        // seconds, counts as 0.
        return t.size() > desde ? text::val(t.substr(desde, largo)) : 0.0;
    };
    m.dia = parte(fu, 0, 2);
    m.mes = parte(fu, 3, 2);
    m.anio = parte(fu, 6, 4);
    m.letra = fu.size() > 10 ? fu[10] : ' ';
    m.hora = parte(hu, 0, 2);
    m.minuto = parte(hu, 3, 2) + parte(hu, 6, 2) / 60;
    return m;
}

bool desplazamiento_valido(double n) { return std::isfinite(n) && std::fabs(n) <= max_minutos_pe; }

bool desplaza_minutos(MomentoPe& m, double n) {
    if (!desplazamiento_valido(n)) return false;
    double minuto = m.minuto + n;
    // Rounding down keeps the remainder positive for backward shifts: 0:10 less 20 minutes gives
    // minute -10, so -1 hour and minute 50; hour -1 then gives -1 day and hour 23.
    const double horas = std::floor(minuto / 60);
    minuto -= 60 * horas;
    if (minuto >= 60) minuto = 0;  // a fraction's rounding
    double hora = m.hora + horas;
    const double dias = std::floor(hora / 24);
    hora -= 24 * dias;
    if (dias != 0) engine::suma_dias(m.dia, m.mes, m.anio, dias, m.dia, m.mes, m.anio);
    m.hora = hora;
    m.minuto = minuto;
    return true;
}

std::string fecha_momento(const MomentoPe& m) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", int(m.dia), int(m.mes), int(m.anio));
    std::string f = buf;
    // A blank letter adds nothing, leaving the plain ten characters for a four-digit year.
    if (m.letra == 'G' || m.letra == 'J') f += m.letra;
    return f;
}

engine::Carta cuspides_momento(const EntradaCuspidesPe& entrada) {
    const MomentoPe& m = entrada.momento;
    engine::EntradaCarta e;
    engine::convierte_coordenadas(entrada.lat, entrada.lon, e.latitud, e.longitud);
    std::string fecha = fecha_momento(m);
    const auto f = engine::prepara_fecha_carta(fecha);
    e.dia = f.dia;
    e.mes = f.mes;
    e.anio = f.anio;
    e.hora = m.hora + m.minuto / 60;
    engine::Carta c = engine::calcula_cuspides(e, entrada.sistema_casas, entrada.zodiaco);
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = engine::cuspide_en_circulo(c.cuspides[h]);
    return c;
}

std::string texto_hora_pe(const MomentoPe& m) {
    return text::str_single(m.hora) + ":" + text::str_single(std::floor(10 * m.minuto) / 10);
}

} // namespace vt::agepoint
