/*
 * Connects the forecast calculations to the program's state. Each entry point copies the current
 * subject, engine state and settings into an input struct, runs the calculation on it, and writes
 * the resulting chart for the rest of the program. Most results are then also saved to a file of
 * the technique's own. instala_ganchos_tecnicas puts these functions into the data layer's hooks,
 * through which they are called.
 */
#include "forecast/tecnicas.hpp"

#include "app/estado.hpp"
#include "app/par_cartas.hpp"
#include "charts/estado.hpp"
#include "data/peticion.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "forecast/diaria.hpp"
#include "forecast/direcciones.hpp"
#include "forecast/retornos.hpp"
#include "platform/errors.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

#include <algorithm>

namespace vt::forecast {

namespace {

bool eventos_activos() {
    return settings::ajustes_perfil().analisis_eventos;
}

// Runs the writing and turns a FileError into a reason with `hecho` left unset. Other exceptions
// pass through to the caller.
template <class F>
data::ResultadoTecnica escribe(F&& escritura) {
    data::ResultadoTecnica r;
    try {
        escritura();
        r.hecho = true;
    } catch (const platform::FileError& e) {
        r.motivo = e.what();
    }
    return r;
}

// The chart found, into the shared state and datos.tmp.
void publica(const ResultadoCarta& c) {
    // The years are optional and touch the shared state only when the calculation set them. They
    // go in before the chart is written, so a failed write does not take them back.
    if (c.anio_meses) dia_mes(*c.anio_meses);
    if (c.anio_nac) engine::fechas().anio_nac = *c.anio_nac;
    escribe_carta(c.carta);
}

data::ResultadoTecnica escribe_resultado(const ResultadoCarta& c) {
    // A failed search stops here with its reason, before shared state or files are touched.
    if (!c.ok()) return {false, c.motivo};
    return escribe([&] { publica(c); });
}

// The chart written also goes to the technique's own file, which the
// chart-pair menu pairs.
data::ResultadoTecnica con_archivo(data::ResultadoTecnica r, const char* archivo) {
    // Only after a successful write; otherwise the technique's file would receive the record of an
    // earlier chart.
    if (r.hecho) app::guarda_registro_tecnica(platform::folders().temp_folder, archivo);
    return r;
}

EntradaDiaria entrada_diaria(const data::OpcionesTecnica& o, const data::MomentoTecnica& m) {
    EntradaDiaria e;
    // Assigns the inherited part alone; the fields EntradaDiaria adds are filled below. The other
    // entry points build their inputs the same way.
    static_cast<EntradaTecnica&>(e) = entrada_actual(o, m);
    e.fecha = m.fecha;
    e.hora = m.hora;
    e.gmt = m.gmt;
    return e;
}

} // namespace

// Takes a copy of everything the calculations need, so what they do to the shared state cannot
// alter their own input. The cusps are copied with index 0 included, 13 values for houses 1..12.
EntradaTecnica entrada_actual(const data::OpcionesTecnica& o) {
    EntradaTecnica e;
    const engine::SujetoCarta& sj = engine::sujeto();
    const engine::EstadoMotor& m = engine::motor();
    NatalTecnica& n = e.natal;
    n.nombre = sj.nombre_cli;
    n.fecha = sj.fecha_cli;
    n.hora = sj.hora_cli;
    n.gmt = sj.gmt_cli;
    n.lat = sj.lat_cli;
    n.lon = sj.lon_cli;
    n.rotulo = sj.rotulo_natal;
    // A flat copy sized by the destination: the source needs the same row width and at least as
    // many rows, or the positions would land in the wrong cells.
    std::copy(&m.posiciones_natal[0][0], &m.posiciones_natal[0][0] + sizeof n.posiciones / sizeof(double),
              &n.posiciones[0][0]);
    std::copy(m.cuspides_natal, m.cuspides_natal + 13, n.cuspides);
    // The body count is capped at the number of body codes the engine has, even if the orb table
    // lists more.
    e.forma = {m.sistema_casas, m.zodiaco, std::min(settings::ajustes_orbes().n_cuerpos, engine::n_codigos_cuerpo)};
    // The order sets the priority of the place: relocation first, then the event's place when
    // events are active, then the birth place.
    if (o.relocacion) {
        e.lat = app::app().lat_local;
        e.lon = app::app().lon_local;
    } else if (eventos_activos()) {
        e.lat = sj.lat_evento;
        e.lon = sj.lon_evento;
    } else {
        e.lat = sj.lat_cli;
        e.lon = sj.lon_cli;
    }
    e.conversa = o.conversa;
    e.precesion = o.precesion;
    e.textos = settings::ajustes_textos().textos;
    return e;
}

EntradaTecnica entrada_actual(const data::OpcionesTecnica& o, const data::MomentoTecnica& momento) {
    EntradaTecnica e = entrada_actual(o);
    // With events active the place of the moment replaces whichever one was chosen above, the
    // relocation place included.
    if (eventos_activos()) {
        e.lat = momento.lat;
        e.lon = momento.lon;
    }
    return e;
}

data::ResultadoTecnica solar(const data::OpcionesTecnica& o, int edad) {
    EntradaSolar e;
    static_cast<EntradaTecnica&>(e) = entrada_actual(o);
    e.edad = edad;
    // The sign of `edad` picks the file: -30 goes to datossc.tmp, 0 and above to datossd.tmp.
    return con_archivo(escribe_resultado(calcula_solar(e)), edad < 0 ? "datossc.tmp" : "datossd.tmp");
}

data::ResultadoTecnica lunar(const data::OpcionesTecnica& o, const std::string& fechalun) {
    EntradaLunar e;
    static_cast<EntradaTecnica&>(e) = entrada_actual(o);
    e.fecha = fechalun;
    // Here `conversa` picks the file, because a lunar request has no signed age.
    return con_archivo(escribe_resultado(calcula_lunar(e)), o.conversa ? "datoslc.tmp" : "datosld.tmp");
}

data::ResultadoTecnica revolucion(const data::OpcionesTecnica& o, int m, const std::string& fecharev) {
    EntradaRevolucion e;
    static_cast<EntradaTecnica&>(e) = entrada_actual(o);
    e.cuerpo = m;
    e.fecha = fecharev;
    // The test only protects the table lookup. A body other than 3..5 is turned down later by
    // calcula_revolucion, with a reason.
    if (m >= 0 && m <= 60) e.codigo = settings::ajustes_orbes().codigos_cuerpos[m][1];
    const data::ResultadoTecnica r = con_archivo(escribe_resultado(calcula_revolucion(e)), "datosrv.tmp");
    // The planetary return pairs with the radix it was computed from.
    if (r.hecho) {
        try {
            const std::string c = platform::folders().temp_folder;
            text::write_lines(platform::file_in_folder(c, "datossn.tmp"),
                              text::read_lines(platform::file_in_folder(c, "datosn.tmp")));
        } catch (const std::exception&) {
            // The pair menu then leaves Radix-Return off; the return itself stands.
        }
    }
    return r;
}

data::ResultadoTecnica secundarias(const data::OpcionesTecnica& o, int indice, const std::string& fecha) {
    EntradaSecundarias e;
    static_cast<EntradaTecnica&>(e) = entrada_actual(o);
    e.indice = indice;
    e.fecha = fecha;
    // Unlike the returns, this chart gets no file of its own; the same holds for dire.
    return escribe_resultado(calcula_secundarias(e));
}

data::ResultadoTecnica dire(const data::OpcionesTecnica& o, const std::string& fecha) {
    EntradaDirecciones e;
    static_cast<EntradaTecnica&>(e) = entrada_actual(o);
    e.fecha = fecha;
    return escribe_resultado(calcula_dire(e));
}

data::ResultadoTecnica diaria_escrita(const data::OpcionesTecnica& o, const data::MomentoTecnica& m) {
    const EntradaDiaria e = entrada_diaria(o, m);
    // The calculation runs inside escribe, so a FileError it throws also comes back as a reason.
    // There is no search here that could fail, hence no ok() test.
    return con_archivo(escribe([&] { escribe_carta(calcula_diaria(e)); }), "datosdi.tmp");
}

data::ResultadoTecnica horaria_escrita(const data::OpcionesTecnica& o, const data::MomentoTecnica& m) {
    const EntradaDiaria e = entrada_diaria(o, m);
    return con_archivo(escribe([&] {
                           const Horaria h = calcula_horaria(e);
                           auto& f = engine::fechas();
                           // The interest date is set before the chart is written and the five
                           // lines after it: a failed write leaves the new date but keeps the old
                           // lines.
                           f.dia_interes = h.dia_interes;
                           f.mes_interes = h.mes_interes;
                           f.anio_interes = h.anio_interes;
                           escribe_carta(h.carta);
                           auto& v = charts::ventanas_carta();
                           for (int i = 0; i <= 4; ++i) v.lineas_entra_sale[i] = h.lineas[i];
                       }),
                       "datosho.tmp");
}

// Has to run before the data layer calls a hook; running it again just assigns the same functions.
void instala_ganchos_tecnicas() {
    auto& g = data::ganchos_tecnicas();
    g.solar = solar;
    g.lunar = lunar;
    g.revolucion = revolucion;
    g.secundarias = secundarias;
    g.dire = dire;
    g.diaria = diaria_escrita;
    g.horaria = horaria_escrita;
    // The typed place of a relocated request becomes the relocation place.
    data::ganchos_peticion().reubica = [](const std::string& lat, const std::string& lon) {
        // entrada_actual reads these two when `relocacion` is set, so the hook has to be called
        // before the technique itself.
        app::app().lat_local = lat;
        app::app().lon_local = lon;
    };
}

} // namespace vt::forecast
