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
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Rows of the chart the orb table asks for.
int filas_calculadas() {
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
    if (filas >= 15) carta.posiciones[15][3] = movimiento_medio_cielo(t, carta, sistema_casas, zodiaco);
    return carta;
}

void publica_momento(const engine::Carta& carta) {
    const int filas = filas_calculadas();
    engine::publica_carta(carta, filas);
    if (filas >= 15) motor().posiciones[15][3] = carta.posiciones[15][3];
}

void calcula_momento(std::string& fecha30, const std::string& hora30, const std::string& lat30,
                     const std::string& lon30) {
    publica_momento(carta_momento(fecha30, hora30, lat30, lon30));
}

void arranca(const std::string& nom30, std::string& fecha30, const std::string& hora30,
             const std::string& lat30, const std::string& lon30) {
    auto& m = motor();
    const auto& a = settings::ajustes_orbes();
    const auto& fuentes = settings::ajustes_fuentes();
    platform::Surface* s = listado().superficie;
    if (s) {
        s->set_font_name(fuentes.fuente_texto);
        tamanio_fuente_listado(*s, listado().ancho_marco);
        s->set_fore_color(platform::rgb(0, 0, 0));
        s->clear();
    }
    linea(s, " " + nom30);
    linea(s, " Date     = " + fecha30);
    linea(s, " GMT      = " + hora30);
    linea(s, " Latitude = " + lat30);
    linea(s, " Longitude= " + lon30);

    calcula_momento(fecha30, hora30, lat30, lon30);

    linea(s, " Sid Time = " + texto_grados(m.ramc / 15));
    linea(s, "");
    linea(s, std::string(" ") + engine::nombre_sistema_casas(m.sistema_casas));
    for (int i = 1; i <= 12; ++i) {
        std::string etiqueta = text::str_single(i);
        convierte_3(etiqueta, m.cuspides_calculadas[i]);
    }
    // Beyond the polar circles the cusps are the held limits: said once, in
    // lines short enough for the listing's frame.
    if (engine::cuspides_son_limites(m.sistema_casas, engine::sexa_a_decimal(m.latitud),
                                     std::fabs(m.oblicuidad) * engine::rad_a_grad)) {
        linea(s, " Cusps not defined at");
        linea(s, " this latitude: limits");
    }
    linea(s, "");
    linea(s, " " + m.texto_zodiaco);
    for (int i = 1; i <= a.n_cuerpos && i <= engine::n_codigos_cuerpo; ++i)
        if (a.tabla_cuerpos[i][0] == 1)
            convierte_4(i, m.posiciones[i][1], m.cuspides_calculadas, drawing::regla_en_pantalla());
}

void momento_universal(std::string& fecha_ut, std::string& hora_ut) {
    auto& sj = engine::sujeto();
    std::string fecha = sj.fecha_cli, hora = sj.hora_cli, zona = sj.gmt_cli;
    engine::hora_universal(fecha, hora, zona, fecha_ut, hora_ut);
}

void natal() {
    auto& m = motor();
    const auto& sj = engine::sujeto();
    std::string fecha_ut, hora_ut;
    momento_universal(fecha_ut, hora_ut);
    // The record carries the date as the computation's calendar left it.
    arranca(sj.nombre_cli, fecha_ut, hora_ut, sj.lat_cli, sj.lon_cli);
    for (int i = 1; i <= settings::ajustes_orbes().n_cuerpos && i <= 60; ++i)
        for (int c = 1; c <= 4; ++c) m.posiciones_natal[i][c] = m.posiciones[i][c];
    for (int i = 1; i <= 12; ++i) m.cuspides_natal[i] = m.cuspides_calculadas[i];
    const std::string antes = primer_registro(ruta_trabajo("datosn.tmp"));
    grab_tempN("datosn.tmp", sj.nombre_cli, fecha_ut, hora_ut, sj.lat_cli, sj.lon_cli,
               sj.rotulo_natal);
    // The technique charts of another radix no longer pair with this one;
    // the same radix computed again keeps them.
    if (primer_registro(ruta_trabajo("datosn.tmp")) != antes) borra_registros_tecnica(platform::folders().temp_folder);
}

double ramc_local(double longitud) {
    double r = -longitud;
    if (r < 0) r += 360;
    return r;
}

namespace {

std::string nro_sujeto() { return text::str_double(engine::sujeto().nro_natal); }

std::string datos_sujeto() {
    const auto& sj = engine::sujeto();
    return sj.nombre_cli + '|' + sj.fecha_cli + '|' + sj.hora_cli + '|' + sj.gmt_cli + '|' + sj.lat_cli + '|' +
           sj.lon_cli;
}

} // namespace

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
    t.ramc_casas = ramc_local(t.longitud);

    engine::publica_carta(engine::calcula_carta(t), filas_calculadas());
    drawing::publica_tipo_carta(drawing::TipoCarta::Local);
    grab_tempN("datos.tmp", sj.nombre_cli, fecha_ut, hora_ut, sj.lat_cli, sj.lon_cli,
               sj.rotulo_natal);
}

bool cambia_hora_carta() {
    auto& sj = engine::sujeto();
    auto& d = platform::dialogs();
    d.message(aviso_hora_carta, platform::Buttons::Ok, platform::Icon::None, "");
    std::string respuesta = d.input("<hh:mm:ss>", titulo_hora_carta, sj.hora_cli);
    if (respuesta.empty()) return false;
    std::string hora;
    if (!engine::verifica_hora(respuesta, hora) || hora.empty()) return false;
    sj.hora_cli = hora;
    natal();
    return true;
}

} // namespace vt::app
