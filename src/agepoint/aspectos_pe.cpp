/*
 * Finds the points whose aspect angles, added or subtracted, fall within a window around a moving
 * point, and draws them as lines inside the wheel. The search yields impacts, which go to
 * salida-e.d and are read back before drawing, so the lines normally show the file's four-decimal
 * values. If the file cannot be written, the impacts in memory are drawn instead. Separate
 * routines format a position as degrees, minutes and sign, and print it in the configured fonts
 * and colours.
 */
#include "agepoint/aspectos_pe.hpp"

#include "engine/angulos.hpp"
#include "platform/errors.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>
#include <cstdio>

namespace vt::agepoint {

using platform::Color;
using platform::Surface;

TablasPe tablas_ajustes() {
    const auto& a = settings::ajustes_orbes();
    const auto& a_colores = settings::ajustes_colores();
    return {a.tabla_aspectos, a.n_aspectos, a.tabla_cuerpos, a_colores.paleta_colores};
}

// The window need not be symmetrical: the reach behind comes from bajo and the reach ahead from
// alto. A wide window stretches both by half, so a reach of 2 degrees becomes 3.
AlcancePe alcance_pe(const VentanaPe& v, bool ancha) {
    AlcancePe a{v.punto, pliega(v.punto - v.bajo), pliega(v.alto - v.punto)};
    if (ancha) {
        a.atras *= 1.5;
        a.adelante *= 1.5;
    }
    return a;
}

bool en_orbe_pe(double p, const VentanaPe& v, bool ancha) { return alcance_pe(v, ancha).contiene(p); }

std::vector<ImpactoPe> busca_aspectos_pe(const double* puntos, int n_puntos, const TablasPe& t,
                                         const VentanaPe& v) {
    std::vector<ImpactoPe> r;
    // Rows and bodies count from 1, so these caps keep the highest index at 18 and 60.
    const int filas = t.n_aspectos > 18 ? 18 : t.n_aspectos;
    const int cuerpos = n_puntos > 60 ? 60 : n_puntos;
    for (int a = 1; a <= filas; ++a) {
        if (t.aspectos[a][0] == 0) continue;
        const double alfa = t.aspectos[a][1];
        // Rows 1 and 15 take the wide window; it depends only on the row, so it is worked out once
        // before the bodies.
        const AlcancePe alcance = alcance_pe(v, a == 1 || a == 15);
        for (int b = 1; b <= cuerpos; ++b) {
            // Without a body table every point is searched; with one, a zero in column 0 switches
            // the body off.
            if (t.cuerpos && t.cuerpos[b][0] == 0) continue;
            const double lon = puntos[b];
            double mas = lon + alfa, menos = lon - alfa;
            // One turn is enough for longitudes and angles within 0 to 360: 300 + 90 gives 30, and
            // 30 - 90 gives 300.
            if (mas > 360) mas -= 360;
            if (menos < 0) menos += 360;
            // At 0 or 180 degrees both sides land on the same place, so a hit there is recorded
            // twice.
            for (double p : {mas, menos})
                if (alcance.contiene(p)) r.push_back({alfa, b, v.punto, lon});
        }
    }
    return r;
}

std::string registro_salida_e(const ImpactoPe& i) {
    // Longitudes are cut, not rounded, to four decimals: 123.45678 is stored as 1234567. The
    // reader skips the first and fourth fields.
    return text::zoned_record({1, i.angulo, double(i.cuerpo), std::floor(100 * i.angulo),
                               std::floor(10000 * i.pe), std::floor(10000 * i.lon)});
}

void escribe_salida_e(const std::string& ruta, const std::vector<ImpactoPe>& impactos) {
    std::vector<std::string> lineas;
    lineas.reserve(impactos.size());
    for (const auto& i : impactos) lineas.push_back(registro_salida_e(i));
    text::write_lines(ruta, lineas);
}

std::vector<ImpactoPe> lee_salida_e(const std::string& ruta) {
    std::vector<ImpactoPe> r;
    std::string bytes;
    try {
        bytes = text::read_file(ruta);
    } catch (const platform::FileError&) {
        // A file that cannot be read counts as one without impacts.
        return r;
    }
    // Six numbers a record, records in free form.
    std::vector<double> campos;
    for (const auto& linea : text::split_lines(bytes))
        for (const auto& c : text::split_blanks(linea)) {
            const double x = text::val(c);
            // No record has been built yet, so one non-finite number discards the whole file.
            if (!std::isfinite(x)) return r;
            campos.push_back(x);
        }
    // Records are cut by count, not by line; an incomplete last one is dropped.
    for (size_t k = 0; k + 6 <= campos.size(); k += 6) {
        const int cuerpo = static_cast<int>(campos[k + 2]);
        // A body out of range ends the reading but keeps the records before it.
        if (cuerpo < 1 || cuerpo > 60) break;
        r.push_back({campos[k + 1], cuerpo, campos[k + 4] / 10000, campos[k + 5] / 10000});
    }
    return r;
}

void dibuja_aspectos_pe(Surface& s, const drawing::GeometriaCarta& g, const std::vector<ImpactoPe>& impactos,
                        const TablasPe& t) {
    const auto& aj = settings::ajustes_colores();
    const Color negro = Color(aj.color_negro);
    const double r1 = g.radio_aspectos, r2 = g.radio_aspectos - 5 * g.unidad;
    auto punto = [&](double lon, double r) {
        return drawing::punto_en(g, drawing::angulo_dibujo(g, lon), r);
    };
    for (const auto& i : impactos) {
        Color color = negro;
        for (int a = 1; a <= t.n_aspectos && a <= 18; ++a) {
            // The angle must match exactly; without a match, or with a colour index outside 0 to
            // 60, the line stays black.
            if (t.aspectos[a][1] != i.angulo) continue;
            const int c = static_cast<int>(t.aspectos[a][2]);
            if (t.paleta && c >= 0 && c <= 60) color = Color(t.paleta[c]);
        }
        s.set_draw_width(1);
        s.set_draw_style(platform::DrawStyle::Solid);
        const auto a1 = punto(i.pe, r1), a2 = punto(i.pe, r2);
        const auto b1 = punto(i.lon, r1), b2 = punto(i.lon, r2);
        s.line(a1.x, a1.y, a2.x, a2.y, negro);
        s.line(b1.x, b1.y, b2.x, b2.y, negro);
        s.set_draw_style(platform::DrawStyle::DashDot);
        s.line(a2.x, a2.y, b2.x, b2.y, color);
    }
    s.set_draw_style(platform::DrawStyle::Solid);
    s.set_draw_width(1);
    s.set_fill_style(platform::FillStyle::Solid);
    s.set_fill_color(platform::rgb(255, 255, 255));
    // Drawn after the lines, so that the white disc covers whatever crosses the centre.
    s.circle(g.centro_x, g.centro_y, g.radio_centro, negro);
    s.set_fill_style(platform::FillStyle::Transparent);
}

void aspectos_pe(Surface& s, const drawing::GeometriaCarta& g, const double* puntos, int n_puntos,
                 const VentanaPe& v, const TablasPe& t, const std::string& carpeta) {
    const std::string ruta = carpeta + "salida-e.d";
    const auto hallados = busca_aspectos_pe(puntos, n_puntos, t, v);
    try {
        escribe_salida_e(ruta, hallados);
    } catch (const platform::FileError&) {
        // A working folder that cannot be written still shows the lines.
        dibuja_aspectos_pe(s, g, hallados, t);
        return;
    }
    dibuja_aspectos_pe(s, g, lee_salida_e(ruta), t);
}

LineaPe texto_linea_pe(const std::string& etiqueta, double punto) {
    double signo = 0, en_signo = 0, grados = 0, minutos = 0, segundos = 0;
    engine::separa_grados(punto, signo, en_signo, grados, minutos, segundos);
    char buf[32];
    // Seconds become tenths of a minute, cut down: 45 seconds give 7, and 59 give 9, never 10.
    std::snprintf(buf, sizeof buf, "%2d %2d.%d ", int(grados), int(minutos), int(std::floor(segundos / 6)));
    LineaPe l;
    l.texto = etiqueta + " " + buf;
    // Held to 1..12 because the sign later picks a colour and a glyph code.
    l.signo = signo < 1 ? 1 : signo > 12 ? 12 : int(signo);
    return l;
}

void linea_pe(Surface& s, const std::string& etiqueta, double punto, double x, double y, bool casa) {
    LineaPe l = texto_linea_pe(etiqueta, punto);
    l.numero = casa;
    escribe_linea_pe(s, l, x, y);
}

void escribe_linea_pe(Surface& s, const LineaPe& l, double x, double y, double tam) {
    const auto& a = settings::ajustes_colores();
    const auto& fuentes = settings::ajustes_fuentes();
    s.set_font_name(fuentes.fuente_texto);
    s.set_font_size(tam);
    s.move_to(x, y);
    s.print_continue(l.texto);
    const long colores[4] = {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua};
    if (!l.numero) s.set_font_name(fuentes.fuente_simbolos);
    // The four colours repeat every four signs: sign 5 takes the first again.
    s.set_fore_color(Color(colores[(l.signo - 1) % 4]));
    // Glyph codes run from 240 for sign 1 to 251 for sign 12.
    s.print(l.numero ? std::to_string(l.signo) : std::string(1, char(239 + l.signo)));
    s.set_font_name(fuentes.fuente_texto);
    s.set_fore_color(platform::rgb(0, 0, 0));
}

} // namespace vt::agepoint
