/*
 * Finds the natal bodies in aspect to the Moon under a separate aspect set and writes, for each
 * hit, the orb, its equivalent in days and two dates. mensaje_luna calls busca_mensajes, which
 * swaps the orb tables in the shared settings, runs aspectos_luna while they are swapped, restores
 * them and passes the hits through a working file. fechas_mensaje then turns each hit into days
 * and dates counted from the birth date.
 */
#include "tables/mensajes_luna.hpp"

#include "drawing/aspectos.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado.hpp"
#include "settings/orbes.hpp"
#include "tables/pagina_tabla.hpp"

#include <cmath>
#include <exception>
#include <filesystem>

namespace vt::tables {

namespace {

constexpr double unidad_mensajes_luna = 25;

std::string campo_luna(double v) { return text::str_single_field(v); }

// Pads a field to 14 characters so that the working file has fixed columns; a longer text is kept
// whole.
std::string zona(std::string t) {
    if (t.size() < 14) t.resize(14, ' ');
    return t;
}

std::string fecha(double d, double m, double a) {
    return std::to_string(long(d)) + "/" + std::to_string(long(m)) + "/" + std::to_string(long(a));
}

} // namespace

// Works on whatever orb tables are in force at the call, so busca_mensajes has to load its set
// first. A body is listed once for every aspect it fits, in body order and then aspect order.
std::vector<MensajeLuna> aspectos_luna(const double (&p)[61][7]) {
    const auto& a = settings::ajustes();
    std::vector<MensajeLuna> r;
    const double luna = std::fabs(p[2][1]);
    for (int i = 1; i <= a.n_cuerpos && i <= 60; ++i) {
        if (i == 2 || a.tabla_cuerpos[i][0] == 0) continue;
        for (int j = 1; j <= a.n_aspectos && j <= 18; ++j) {
            if (a.tabla_aspectos[j][0] != 1) continue;
            // The orb is taken from row 2, the Moon's, whichever body is tested. It is also left
            // in the shared drawing state, which keeps the value of the last aspect tried.
            const double orbe = a.tabla_orbes[2][j];
            drawing::aspectos().orbe_actual = orbe;
            double sep = std::fabs(std::fabs(p[i][1]) - luna);
            // Past the opposition and its orb, the shorter way round is taken: longitudes 350 and
            // 20 differ by 330, which becomes 30. Within the orb beyond 180 the value is left, as
            // its distance from 180 is the same either way.
            if (sep >= 180 + orbe) sep = std::fabs(sep - 360);
            const double angulo = a.tabla_aspectos[j][1];
            const double desvio = std::fabs(sep - angulo);
            // The small addend keeps a product that lands just under a whole number from being cut
            // one too low: 100 * 0.29 is slightly below 29 in binary and would give 28.
            if (desvio <= orbe) r.push_back({angulo, i, long(std::floor(100 * desvio + 1e-9))});
        }
    }
    return r;
}

bool busca_mensajes(std::vector<MensajeLuna>& mensajes, std::string& error) {
    auto& a = settings::ajustes();
    mensajes.clear();
    drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    // A full copy of the settings, taken before the orb tables are replaced; it is the fallback if
    // the user's orb file cannot be copied or read back.
    const settings::EstadoAjustes antes = a;
    try {
        settings::lee_orbes_corto(a.program_folder + "mlunar.dm");
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // Has to run between the two table loads, while the supplied aspect set is in force.
    const std::vector<MensajeLuna> hallados = aspectos_luna(engine::motor().posiciones_natal);

    // The user's own orb file in force again, whatever happens below.
    const std::string propio = a.program_folder + a.archivo_orbes + ".orb";
    const std::string copia = a.program_folder + "orbe.dm";
    std::error_code ec;
    std::filesystem::copy_file(propio, copia, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec || !settings::lee_orbes(copia)) a = antes;

    const std::string salida = a.temp_folder + "sali_men.d";
    std::vector<std::string> lineas;
    for (const MensajeLuna& m : hallados) lineas.push_back(zona(campo_luna(m.angulo)) + zona(campo_luna(m.cuerpo)) + campo_luna(m.valor));
    // If the working file cannot be written, the hits in memory are handed over as they are. The
    // result is still true with `error` filled, and mensaje_luna shows a message only on false.
    try {
        text::write_lines(salida, lineas);
    } catch (const std::exception& e) {
        error = e.what();
        mensajes = hallados;
        return true;
    }
    for (const std::string& l : text::read_lines(salida)) {
        std::vector<double> v;
        std::string t;
        // The added blank closes the last field of the line. Lines with fewer than three fields
        // are dropped.
        for (char c : l + " ") {
            if (c == ' ' || c == ',' || c == '\t') {
                if (!t.empty()) v.push_back(text::val(t));
                t.clear();
            } else {
                t += c;
            }
        }
        if (v.size() >= 3) mensajes.push_back({v[0], int(v[1]), long(v[2])});
    }
    return true;
}

FechasMensaje fechas_mensaje(const MensajeLuna& m, double dia, double mes, double anio) {
    FechasMensaje f;
    f.orbe = m.valor / 100.0;
    // The days are cut, not rounded: a valor of 150 is an orb of 1.5, 365.24 * 1.5 is 547.86, and
    // 547 days are counted forwards for `directa` and backwards for `conversa`.
    f.dias = long(std::floor(365.24 * f.orbe));
    double d = 0, me = 0, a = 0;
    engine::suma_dias(dia, mes, anio, double(f.dias), d, me, a);
    f.directa = fecha(d, me, a);
    engine::resta_dias(dia, mes, anio, double(f.dias), d, me, a);
    f.conversa = fecha(d, me, a);
    return f;
}

void mensaje_luna(platform::Surface& s, bool papel) {
    const auto& a = settings::ajustes();
    if (papel) {
        tablas().x_impresion = 10 * unidad_mensajes_luna;
        s.set_font_size(9);
    }
    s.set_font_name(a.fuente_texto);
    if (!papel) s.clear();
    const std::string& nac = engine::sujeto().fecha_cli;
    // The date is read by position, day at 0, month at 3 and year at 6. The size tests guard
    // substr, which throws when its start lies past the end; a date too short gives 0 for the
    // fields it lacks.
    const double dia = text::val(nac.substr(0, 2)), mes = nac.size() > 4 ? text::val(nac.substr(3, 2)) : 0;
    const double anio = nac.size() > 9 ? text::val(nac.substr(6, 4)) : 0;

    std::vector<MensajeLuna> mensajes;
    std::string error;
    // After a failure the list is empty, so the page form still gets its heading and no entries
    // follow.
    if (!busca_mensajes(mensajes, error))
        platform::dialogs().message(error, platform::Buttons::Ok, platform::Icon::Exclamation, "Moon's Messages");

    auto margen = [&] {
        if (papel) s.set_current_x(tablas().x_impresion);
    };
    if (papel) {
        margen();
        s.print("        Moon 's Messages");
    }
    for (const MensajeLuna& m : mensajes) {
        const FechasMensaje f = fechas_mensaje(m, dia, mes, anio);
        // The body number may have come back from the working file, so it is checked against the
        // table's range before it is used as an index.
        const std::string codigo = m.cuerpo >= 0 && m.cuerpo <= 60 ? a.codigos_cuerpos[m.cuerpo][1] : "";
        s.print("");
        margen();
        s.print_continue((papel ? "Aspect Of " : "Aspect of ") + campo_luna(m.angulo) + "\xB0");
        s.tab(papel ? 20 : 19);
        s.print_continue("with " + codigo + (papel ? " orb of " : " orb of  ") + campo_luna(f.orbe) + "\xB0");
        s.tab(53);
        s.print_continue(" equivalent to " + campo_luna(double(f.dias)));
        s.tab(75);
        s.print("days");
        margen();
        s.print((papel ? "Date for DIRECT Lunar Return  " : "Date for DIRECT Lunar Return ") + f.directa);
        margen();
        s.print((papel ? "Date for CONVERSE Lunar Return  " : "Date for CONVERSE Lunar Return ") + f.conversa);
    }
}

} // namespace vt::tables
