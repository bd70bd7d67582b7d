#include "drawing/anillo_anios.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "settings/estado.hpp"

#include <cctype>
#include <cmath>

namespace vt::drawing {
namespace {

void anillo(platform::Surface* s, double factor_rotulo, int direccion) {
    if (!s) return;
    const auto& c = contexto();
    const auto& a = settings::ajustes();
    const auto& cusp = carta().cuspides;
    const double R = c.radio_carta;
    const auto en = [&](double ang, double r) {
        const double t = ang / c.grados_por_radian;
        return std::pair{c.centro_x + r * std::cos(t), c.centro_y + r * std::sin(t)};
    };
    s->set_draw_width(1);
    s->set_font_name(a.fuente_texto);
    s->set_font_bold(false);
    for (int i = 1; i <= 12; ++i) {
        const int siguiente = i == 12 ? 1 : i + 1;
        // A mirrored wheel draws cusp i at 180 + cusp + giro and measures its
        // houses backwards, so the ticks run towards the next cusp either way.
        double ang = 180 - direccion * (cusp[i] + c.giro_carta);
        if (ang < 0) ang += 360;
        if (ang > 360) ang -= 360;
        double tam = direccion * (cusp[siguiente] - cusp[i]);
        if (tam < 0) tam += 360;
        const double paso = tam / 6;
        for (int k = 1; k <= 5; ++k) {
            double phi = ang - k * paso;
            if (phi < 0) phi += 360;
            if (phi > 360) phi -= 360;
            const auto [x1, y1] = en(phi, 1.02 * R);
            const auto [x2, y2] = en(phi, 1.04 * R);
            s->line(x1, y1, x2, y2, platform::Color(a.color_fuego));
            if (k != 4) continue;
            s->set_font_size(7);
            const double f = s->font_size();
            const auto [x, y] = en(phi, R + factor_rotulo * f * c.escala_y);
            s->move_to(x - 0.6 * f * c.escala_y, y - 0.6 * f * c.escala_y);
            s->print_continue(rotulo_anio(engine::sujeto().fecha_cli, i));
        }
    }
}

} // namespace

std::string rotulo_anio(const std::string& fecha, int casa) {
    long y = 0;
    for (size_t p = 6; p < fecha.size() && p < 10 && std::isdigit(static_cast<unsigned char>(fecha[p])); ++p)
        y = 10 * y + (fecha[p] - '0');
    const std::string v = std::to_string(y + 4 + 6 * (casa - 1));
    return v.size() > 2 ? v.substr(2, 2) : std::string();
}

void numeros_casas(int direccion) { anillo(contexto().superficie, 2.5, direccion); }
void numeros_casas_pic(int direccion) { anillo(contexto().superficie_pic, 2.5, direccion); }
void pr_numeros_casas(int direccion) { anillo(&platform::superficie_impresion(), 2, direccion); }

} // namespace vt::drawing
