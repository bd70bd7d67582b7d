/*
 * Turns the chart subject's birth data into a radix or a relocated chart through the engine. A
 * radix travels as one value: calcula_radix fills it from the subject and motor(), publica_radix
 * copies it into motor(), lista_radix prints it and escribe_radix writes its record. Publishing
 * has to come before writing, since the record writer is handed no chart and relies on motor()
 * holding it. Carta_Local publishes and writes in one go, with a relocation place that app() keeps
 * between calls.
 */
#include "app/calculo.hpp"

#include "app/par_cartas.hpp"
#include "drawing/tipo_carta.hpp"
#include "platform/folders.hpp"

#include "app/estado.hpp"
#include "app/listado.hpp"
#include "app/registro.hpp"
#include "engine/angulos.hpp"
#include "engine/carta.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_calendario.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <cmath>

namespace vt::app {

namespace {

using engine::motor;

// Daily motion of the Midheaven (row 15): its longitude the day before,
// taken from that day's own cusps, less today's, folded into (-180, 180] so
// that a pass through 0 degrees does not show as a whole turn.
double movimiento_medio_cielo(const engine::EntradaCarta& hoy, const engine::Carta& carta,
                              engine::SistemaCasas sistema_casas, engine::Zodiaco zodiaco) {
    engine::EntradaCarta ayer = hoy;
    ayer.dia = hoy.dia - 1;
    const double anterior =
        std::fabs(engine::calcula_cuspides(ayer, sistema_casas, zodiaco).cuspides[10]);
    double d = anterior - std::fabs(carta.posiciones[15][1]);
    // Yesterday 359.5 and today 0.5 differ by 359, which folds to -1; the other way round, -359
    // folds to 1. Yesterday comes first, so a forward motion is negative.
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Rows of the chart the orb table asks for.
int filas_calculadas() {
    // Capped at the engine's number of body codes, so a larger count in the orb table asks for no
    // row beyond them.
    return std::min(settings::ajustes_orbes().n_cuerpos, engine::n_codigos_cuerpo);
}

void linea(platform::Surface* s, const std::string& texto) {
    if (s) s->print(texto);
}

// Record 1 of a working file; empty when there is none.
std::string primer_registro(const std::string& ruta) {
    try {
        const std::vector<std::string> l = text::read_lines(ruta);
        return l.empty() ? std::string() : l.front();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

engine::Carta carta_momento(std::string& fecha30, const std::string& hora30,
                            const std::string& lat30, const std::string& lon30) {
    const auto& m = motor();
    return carta_momento(fecha30, hora30, lat30, lon30, m.sistema_casas, m.zodiaco, filas_calculadas());
}

engine::Carta carta_momento(std::string& fecha30, const std::string& hora30, const std::string& lat30,
                            const std::string& lon30, engine::SistemaCasas sistema_casas,
                            engine::Zodiaco zodiaco, int filas) {
    const engine::EntradaCarta t = engine::entrada_carta(fecha30, hora30, lat30, lon30);
    engine::Carta carta = engine::calcula_carta(t, sistema_casas, zodiaco);
    // Row 15 costs a second cusp computation, for the day before, so it is done only when that row
    // is wanted.
    if (filas >= 15) carta.posiciones[15][3] = movimiento_medio_cielo(t, carta, sistema_casas, zodiaco);
    return carta;
}

void publica_momento(const engine::Carta& carta) {
    const int filas = filas_calculadas();
    engine::publica_carta(carta, filas);
    // Written after publica_carta, so the motion stands whatever that call leaves in the cell.
    if (filas >= 15) motor().posiciones[15][3] = carta.posiciones[15][3];
}

void calcula_momento(std::string& fecha30, const std::string& hora30, const std::string& lat30,
                     const std::string& lon30) {
    publica_momento(carta_momento(fecha30, hora30, lat30, lon30));
}

void momento_universal(std::string& fecha_ut, std::string& hora_ut) {
    auto& sj = engine::sujeto();
    // The conversion works on copies, so the subject's own texts cannot change under it.
    std::string fecha = sj.fecha_cli, hora = sj.hora_cli, zona = sj.gmt_cli;
    engine::hora_universal(fecha, hora, zona, fecha_ut, hora_ut);
}

Radix calcula_radix() {
    const auto& m = motor();
    const auto& sj = engine::sujeto();
    Radix r;
    r.nombre = sj.nombre_cli;
    momento_universal(r.fecha_dada, r.hora);
    r.lat = sj.lat_cli;
    r.lon = sj.lon_cli;
    r.rotulo = sj.rotulo_natal;
    r.sistema_casas = m.sistema_casas;
    // The caption is taken as it stands, not derived from zodiaco: refresca_zodiaco has to run
    // after a change of zodiac for the two to agree.
    r.texto_zodiaco = m.texto_zodiaco;
    // The record carries the date as the computation's calendar left it.
    r.fecha = r.fecha_dada;
    r.carta = carta_momento(r.fecha, r.hora, r.lat, r.lon, m.sistema_casas, m.zodiaco, filas_calculadas());
    return r;
}

void publica_radix(const Radix& r) {
    auto& m = motor();
    publica_momento(r.carta);
    // The natal copies are taken from motor(), so they must follow publica_momento. Rows past the
    // orb table's count keep what they held.
    for (int i = 1; i <= settings::ajustes_orbes().n_cuerpos && i <= 60; ++i)
        for (int c = 1; c <= 4; ++c) m.posiciones_natal[i][c] = m.posiciones[i][c];
    for (int i = 1; i <= 12; ++i) m.cuspides_natal[i] = m.cuspides_calculadas[i];
}

void escribe_radix(const Radix& r, bool para_ventanas) {
    const engine::ReglaCasas regla = drawing::regla_casas(drawing::TipoCarta::Radix);
    // Read before the next call overwrites the file, as the old record is needed for the
    // comparison below. With no earlier file this is empty, and a first record with text then
    // counts as another radix.
    const std::string antes = primer_registro(ruta_trabajo("datosn.tmp"));
    grab_tempN("datosn.tmp", r.nombre, r.fecha, r.hora, r.lat, r.lon, r.rotulo, regla);
    // The technique charts of another radix no longer pair with this one;
    // the same radix computed again keeps them.
    if (primer_registro(ruta_trabajo("datosn.tmp")) != antes) borra_registros_tecnica(platform::folders().temp_folder);
    if (para_ventanas) grab_tempN("datos.tmp", r.nombre, r.fecha, r.hora, r.lat, r.lon, r.rotulo, regla);
}

// Prints from the Radix value for the chart itself; only the fonts, the frame width and the choice
// of bodies come from shared settings. For the polar check the latitude goes from sexagesimal to
// decimal degrees and the obliquity from radians to degrees, so both arrive in the same unit.
void lista_radix(const Radix& r) {
    const auto& c = r.carta;
    const auto& a = settings::ajustes_orbes();
    const auto& fuentes = settings::ajustes_fuentes();
    platform::Surface* s = listado().superficie;
    if (!s) return;
    s->set_font_name(fuentes.fuente_texto);
    tamanio_fuente_listado(*s, listado().ancho_marco);
    s->set_fore_color(platform::rgb(0, 0, 0));
    s->clear();
    linea(s, " " + r.nombre);
    linea(s, " Date     = " + r.fecha_dada);
    linea(s, " GMT      = " + r.hora);
    linea(s, " Latitude = " + r.lat);
    linea(s, " Longitude= " + r.lon);
    // Fifteen degrees of right ascension make one hour: a ramc of 270 is listed as 18 hours.
    linea(s, " Sid Time = " + texto_grados(c.ramc / 15));
    linea(s, "");
    linea(s, std::string(" ") + engine::nombre_sistema_casas(r.sistema_casas));
    for (int i = 1; i <= 12; ++i) {
        std::string etiqueta = text::str_single(i);
        convierte_3(etiqueta, c.cuspides[i]);
    }
    // Beyond the polar circles the cusps are the held limits: said once, in
    // lines short enough for the listing's frame.
    if (engine::cuspides_son_limites(r.sistema_casas, engine::sexa_a_decimal(c.latitud),
                                     std::fabs(c.oblicuidad) * engine::rad_a_grad)) {
        linea(s, " Cusps not defined at");
        linea(s, " this latitude: limits");
    }
    linea(s, "");
    linea(s, " " + r.texto_zodiaco);
    const engine::ReglaCasas regla = drawing::regla_casas(drawing::TipoCarta::Radix);
    // A body is listed only when column 0 of its orb table row is 1; the second bound keeps the
    // index within the engine's codes.
    for (int i = 1; i <= a.n_cuerpos && i <= engine::n_codigos_cuerpo; ++i)
        if (a.tabla_cuerpos[i][0] == 1) convierte_4(i, c.posiciones[i][1], c.cuspides, regla);
}

void natal() {
    const Radix r = calcula_radix();
    publica_radix(r);
    lista_radix(r);
    escribe_radix(r, false);
}

double ramc_local(double longitud) {
    // East is negative, so 30 east comes in as -30 and gives 30, while 75 west gives -75 and then
    // 285. One turn is added at most, which is enough for longitudes within 180 degrees either
    // way.
    double r = -longitud;
    if (r < 0) r += 360;
    return r;
}

namespace {

std::string nro_sujeto() { return text::str_double(engine::sujeto().nro_natal); }

// One comparable text of the birth data, which shows an edit made under an unchanged client
// number.
std::string datos_sujeto() {
    const auto& sj = engine::sujeto();
    return sj.nombre_cli + '|' + sj.fecha_cli + '|' + sj.hora_cli + '|' + sj.gmt_cli + '|' + sj.lat_cli + '|' +
           sj.lon_cli;
}

} // namespace

// Only the client number is compared, so a chosen place survives a change of birth time made
// through cambia_hora_carta.
bool lugar_elegido_para_sujeto() { return app().local_elegido && app().local_nro == nro_sujeto(); }

void elige_lugar_local(const std::string& lugar, const std::string& lat, const std::string& lon) {
    auto& e = app();
    e.lugar_actual = lugar;
    e.lat_local = lat;
    e.lon_local = lon;
    e.local_elegido = true;
    e.local_nro = nro_sujeto();
    e.local_datos = datos_sujeto();
}

void Carta_Local() {
    auto& sj = engine::sujeto();
    auto& e = app();
    std::string fecha_ut, hora_ut;
    momento_universal(fecha_ut, hora_ut);
    const std::string nro = nro_sujeto(), datos = datos_sujeto();
    // A place chosen for client 7 is dropped once client 8 is the subject. A place merely filled
    // in from the birth data is dropped on an edit of that data too, and the lines below fill it
    // in again.
    if (!lugar_elegido_para_sujeto() && (e.local_nro != nro || e.local_datos != datos)) {
        e.lat_local.clear();
        e.lon_local.clear();
        if (e.local_elegido) e.lugar_actual = "NATAL LOCATION";
        e.local_elegido = false;
    }
    e.local_nro = nro;
    e.local_datos = datos;
    if (e.lat_local.empty()) e.lat_local = sj.lat_cli;
    if (e.lon_local.empty()) e.lon_local = sj.lon_cli;

    engine::EntradaCarta t = engine::entrada_carta(fecha_ut, hora_ut, e.lat_local, e.lon_local);
    // Set after entrada_carta, because it needs the relocation longitude in decimal degrees.
    t.ramc_casas = ramc_local(t.longitud);

    engine::publica_carta(engine::calcula_carta(t), filas_calculadas());
    grab_tempN("datos.tmp", sj.nombre_cli, fecha_ut, hora_ut, sj.lat_cli, sj.lon_cli,
               sj.rotulo_natal, drawing::regla_casas(drawing::TipoCarta::Local));
}

bool pide_hora_carta() {
    auto& sj = engine::sujeto();
    auto& d = platform::dialogs();
    d.message(aviso_hora_carta, platform::Buttons::Ok, platform::Icon::None, "");
    std::string respuesta = d.input("<hh:mm:ss>", titulo_hora_carta, sj.hora_cli);
    if (respuesta.empty()) return false;
    std::string hora;
    // The check writes to a separate text, so a rejected time leaves hora_cli as it was.
    if (!engine::verifica_hora(respuesta, hora) || hora.empty()) return false;
    sj.hora_cli = hora;
    return true;
}

bool cambia_hora_carta() {
    if (!pide_hora_carta()) return false;
    natal();
    return true;
}

} // namespace vt::app
