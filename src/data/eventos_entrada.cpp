/*
 * Takes an event as typed in the entry boxes through to the database. guarda_evento first has the
 * boxes checked, which also rewrites them in their normal form, then builds the record from them
 * and adds or changes it. The order matters, because forma_evento checks nothing and relies on the
 * rewritten boxes. The entry is changed in place, so the caller sees the corrected or cleared
 * boxes even when nothing was stored.
 */
#include "data/eventos_entrada.hpp"

#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/zona_horaria.hpp"
#include "engine/fechas_validacion.hpp"
#include "platform/dialogs.hpp"
#include "settings/estado_textos.hpp"

namespace vt::data {

namespace {

const char* const aviso_pais_evento = "The country may have at most 25 characters, its code and the hyphen included; nothing was stored.";

std::string texto_idioma_entrada(int n) { return settings::ajustes_textos().textos[n]; }

void avisa_entrada(const std::string& t) { platform::dialogs().message(t, platform::Buttons::Ok, platform::Icon::None, ""); }

// Code "AR" and name "Argentina" give "AR-Argentina"; without a name the result is "*" and the
// code is dropped.
std::string pais_de(const EntradaEvento& e) {
    return e.pais_nombre.empty() ? "*" : e.pais_codigo + "-" + e.pais_nombre;
}

// A trimmed box checked by its validator; a cancelled prompt stops.
std::optional<FalloEvento> valida(std::string& caja, int mensaje, CampoEvento foco,
                                  bool (*v)(std::string&, std::string&)) {
    std::string t = recorta(caja);
    if (t.empty()) return FalloEvento{texto_idioma_entrada(mensaje), foco};
    std::string r;
    if (!v(t, r)) {
        // A refused value is cleared and the message left empty, so guarda_evento shows nothing
        // more and only moves the focus.
        caja.clear();
        return FalloEvento{{}, foco};
    }
    caja = r;
    return std::nullopt;
}

} // namespace

std::optional<FalloEvento> comprueba_evento(EntradaEvento& e) {
    std::string n = recorta(e.nombre);
    if (n.empty()) return FalloEvento{texto_idioma_entrada(1379), CampoEvento::Nombre};
    // Fixes the name at 25 characters: "Ana" gains 22 blanks, and a longer name is cut.
    n.resize(25, ' ');
    e.nombre = n;

    if (e.fecha.empty()) return FalloEvento{texto_idioma_entrada(371), CampoEvento::Fecha};
    {
        std::string t = e.fecha, r;
        if (!engine::verifica_fecha_en_calendario(t, r, e.juliano) || r.empty()) {
            e.fecha.clear();
            return FalloEvento{{}, CampoEvento::Fecha};
        }
        e.fecha = r;
    }
    if (e.hora.empty()) return FalloEvento{texto_idioma_entrada(376), CampoEvento::Hora};
    if (!hora_plausible(e.hora)) return FalloEvento{texto_idioma_entrada(382), CampoEvento::Hora};

    std::optional<FalloEvento> f;
    if ((f = valida(e.gmt, 378, CampoEvento::Gmt, engine::verifica_gmt))) return f;
    e.gmt = zona_escrita(e.gmt);
    if ((f = valida(e.latitud, 379, CampoEvento::Latitud, engine::verifica_latitud))) return f;
    if ((f = valida(e.longitud, 380, CampoEvento::Longitud, engine::verifica_longitud))) return f;
    // 25 is the width of Pais in the group table. A two-letter code and its hyphen leave 22
    // characters for the name.
    if (pais_de(e).size() > 25) return FalloEvento{aviso_pais_evento, CampoEvento::Pais};
    return std::nullopt;
}

Evento forma_evento(const EntradaEvento& e) {
    Evento r;
    r.nombre = e.nombre;
    r.fecha = e.fecha;
    r.hora = hora_escrita(e.hora);
    // Uses r.hora, so the time must have been written in the line before.
    r.juliano = juliano_registro(e.fecha, r.hora);
    // If both flags are set "J" wins; with neither, cale stays empty and the stored field is not
    // written.
    if (e.gregoriano) r.cale = "G";
    if (e.juliano) r.cale = "J";
    r.ciudad = e.ciudad.empty() ? " " : e.ciudad;
    r.pais = pais_de(e);
    r.gmt = suma_zona(e.gmt, e.extra);
    r.latitud = e.latitud;
    r.longitud = e.longitud;
    return r;
}

ResultadoEvento guarda_evento(EntradaEvento& e, const std::string& ruta, const std::string& grupo, int posicion) {
    ResultadoEvento res;
    if (std::optional<FalloEvento> f = comprueba_evento(e)) {
        if (!f->mensaje.empty()) avisa_entrada(f->mensaje);
        res.foco = f->foco;
        return res;
    }
    const Evento ev = forma_evento(e);
    try {
        // A negative position asks for a new event; zero and above name a place in the group's
        // list.
        if (posicion < 0) {
            agrega_evento(ruta, grupo, ev);
            res.guardado = true;
        } else {
            res.guardado = cambia_evento(ruta, grupo, posicion, ev);
            if (!res.guardado) avisa_entrada("The chosen event is no longer in the group; nothing was stored.");
        }
    } catch (const platform::DatabaseError& x) {
        avisa_entrada(std::string("The event was not stored: ") + x.what());
    }
    return res;
}

} // namespace vt::data
