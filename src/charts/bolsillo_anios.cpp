/*
 * Draws a ring of year marks just outside the wheel's outer circle, for the window or the printed
 * page. Both entry points run the same drawing code, which reads the shared drawing context, chart
 * and settings, so cusps, centre, radius and rotation must be set beforehand. The year texts come
 * from the birth date string alone.
 */
#include "charts/bolsillo_anios.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado.hpp"

#include <cmath>

namespace vt::charts {
namespace {

double pliega(double a) {
    if (a < 0) a += 360;
    if (a > 360) a -= 360;
    return a;
}

void anillo(platform::Surface& s, bool papel) {
    const auto& c = drawing::contexto();
    const auto& e = drawing::carta();
    const auto& a = settings::ajustes();
    const double R = c.radio_carta, gpr = c.grados_por_radian;
    s.set_draw_width(1);
    s.set_font_bold(false);
    s.set_font_name(a.fuente_texto);
    if (!papel) s.set_font_size(6);
    for (int i = 1; i <= 12; ++i) {
        const double ang = pliega(180 - e.cuspides[i] - c.giro_carta);
        // The last house ends at cusp 1. A house across 0 degrees gives a negative width: cusps
        // 350 and 20 make -330, corrected to 30, so each part is 5 degrees.
        double tam = (i == 12 ? e.cuspides[1] : e.cuspides[i + 1]) - e.cuspides[i];
        if (tam < 0) tam += 360;
        const double paso = tam / 6;
        for (int k = 1; k <= 5; ++k) {
            const double b = pliega(ang - k * paso) / gpr;
            s.line(1.02 * R * std::cos(b) + c.centro_x, 1.02 * R * std::sin(b) + c.centro_y,
                   1.04 * R * std::cos(b) + c.centro_x, 1.04 * R * std::sin(b) + c.centro_y,
                   platform::Color(a.color_fuego));
            // A house stands for six years, so the fourth tick is the one that matches the + 4 in
            // the label.
            if (k != 4) continue;
            if (papel) s.set_font_size(7);
            const double f = s.font_size();
            const double r = R + c.escala_y * 1.5 * f;
            s.move_to(r * std::cos(b) + c.centro_x - c.escala_y * 0.4 * f,
                      r * std::sin(b) + c.centro_y - c.escala_y * 0.4 * f);
            s.print_continue(rotulo_anio_bolsillo(engine::sujeto().fecha_cli, i));
        }
    }
}

} // namespace

std::string rotulo_anio_bolsillo(const std::string& fecha_cli, int casa) {
    // The year starts at character 6, and a shorter date counts as year 0. For "15/03/1987" and
    // house 3, 1987 + 4 + 12 = 2003 gives "03".
    const long anio = fecha_cli.size() > 6 ? long(text::val(fecha_cli.substr(6))) : 0;
    const std::string t = std::to_string(anio + 4 + 6 * (casa - 1));
    return t.size() > 2 ? t.substr(t.size() - 2) : t;
}

void graf_anios_nat() {
    if (auto* s = drawing::contexto().superficie) anillo(*s, false);
}

void pr_graf_anios_nat() { anillo(platform::superficie_impresion(), true); }

} // namespace vt::charts
