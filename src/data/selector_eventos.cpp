/*
 * Reads a group of stored events, turns them into list texts and puts a chosen one into the shared
 * chart subject. Filling the list and choosing from it each read the database again, so the
 * position is the link between them: it is range-checked against the fresh read before
 * indice_evento and the event values are written. Database errors stay inside and show in the
 * results.
 */
#include "data/selector_eventos.hpp"

#include <cstdio>
#include <optional>

#include "data/clientes_tabla.hpp"
#include "data/eventos_estado.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/sujeto.hpp"
#include "platform/errors.hpp"
#include "platform/text.hpp"

namespace vt::data {

EstadoEventos& eventos() {
    static EstadoEventos e;
    return e;
}

namespace {

std::string nombre_de(const std::string& n, FormaNombre forma) {
    return forma == FormaNombre::Mayusculas ? text::to_upper(n) : recorta(n);
}

// "dd/mm/yyyy" of a stored date read by position (day 1-2, month 4-5, the
// year at 7-11 as far as it is a number); none when it reads as no date.
std::optional<std::string> fecha_de(const std::string& f) {
    const double d = engine::campo_numerico(f, 1, 2), m = engine::campo_numerico(f, 4, 2),
                 a = engine::campo_numerico(f, 7, 5);
    // The comparison with the truncated day and month refuses fractions; the year has no such test
    // and is cut to a whole number when printed.
    if (d < 1 || d > 31 || m < 1 || m > 12 || a < 1 || a > 9999 || d != static_cast<int>(d) || m != static_cast<int>(m))
        return std::nullopt;
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", static_cast<int>(d), static_cast<int>(m), static_cast<int>(a));
    return b;
}

} // namespace

void pon_evento_elegido(const EventoLeido& e, FormaNombre forma) {
    engine::SujetoCarta& s = engine::sujeto();
    s.nombre_evento = nombre_de(e.nombre, forma);
    const std::optional<std::string> f = fecha_de(e.fecha);
    // The rebuilt date is exactly ten characters, which puts the calendar letter at position 11:
    // "05/03/1990" and "G" give "05/03/1990G". An empty cale adds nothing.
    s.fecha_evento = f ? *f + e.cale.substr(0, 1) : e.fecha;
    s.hora_evento = e.hora;
    s.gmt_evento = e.gmt;
    s.lat_evento = " " + e.latitud;
    s.lon_evento = e.longitud;
}

ListaSelector llena_selector(const std::string& ruta, const std::string& grupo, FormaNombre forma) {
    ListaSelector r;
    try {
        for (const EventoLeido& e : lee_eventos(ruta, grupo)) r.entradas.push_back(nombre_de(e.nombre, forma));
    } catch (const platform::DatabaseError&) {
        r.leida = false;
    }
    const int i = engine::sujeto().indice_evento;
    // indice_evento may come from another group or a longer list, so an index outside this one
    // leaves the text empty.
    if (i >= 0 && i < static_cast<int>(r.entradas.size())) r.texto = r.entradas[static_cast<std::size_t>(i)];
    eventos().n_eventos = static_cast<int>(r.entradas.size());
    return r;
}

bool elige_evento(const std::string& ruta, const std::string& grupo, int posicion, FormaNombre forma,
                  const std::function<void()>& seguimiento, EventoLeido* leido) {
    std::vector<EventoLeido> ev;
    try {
        ev = lee_eventos(ruta, grupo);
    } catch (const platform::DatabaseError&) {
        if (seguimiento) seguimiento();
        return false;
    }
    if (posicion < 0 || posicion >= static_cast<int>(ev.size())) return false;
    engine::sujeto().indice_evento = posicion;
    pon_evento_elegido(ev[static_cast<std::size_t>(posicion)], forma);
    if (leido) *leido = ev[static_cast<std::size_t>(posicion)];
    if (seguimiento) seguimiento();
    return true;
}

} // namespace vt::data
