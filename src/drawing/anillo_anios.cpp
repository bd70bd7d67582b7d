/*
 * Marks the age-point years round a wheel. numeros_casas cuts the arc from each cusp to the next
 * into sixths, strokes the five inner divisions just outside the chart circle and writes a year at
 * the fourth. ParametrosAnios settles the label's place and size and which label routine turns
 * birth date and house into digits. Those routines read the year from the seventh character on,
 * the order fecha_de_registro gives a stored date.
 */
#include "drawing/anillo_anios.hpp"

#include "drawing/carta_estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"

#include <cctype>
#include <cmath>

namespace vt::drawing {
namespace {

} // namespace

std::string rotulo_anio(const std::string& fecha, int casa) {
    long y = 0;
    for (size_t p = 6; p < fecha.size() && p < 10 && std::isdigit(static_cast<unsigned char>(fecha[p])); ++p)
        y = 10 * y + (fecha[p] - '0');
    // A birth in 1950 gives 1950 + 4 + 12 = 1966 for house 3, so "66". Without digits at that
    // place y stays 0, the sum is at most 70 and the label is empty.
    const std::string v = std::to_string(y + 4 + 6 * (casa - 1));
    return v.size() > 2 ? v.substr(2, 2) : std::string();
}

std::string rotulo_anio_ultimas(const std::string& fecha_cli, int casa) {
    const long anio = fecha_cli.size() > 6 ? long(text::val(fecha_cli.substr(6))) : 0;
    const std::string t = std::to_string(anio + 4 + 6 * (casa - 1));
    // Counted from the end, 954 gives "54" where rotulo_anio gives "4"; a sum of one or two digits
    // comes back whole.
    return t.size() > 2 ? t.substr(t.size() - 2) : t;
}

std::string fecha_de_registro(const std::string& f) {
    // substr throws when its start lies past the end, hence the size test; a short record leaves
    // the missing parts empty.
    const auto parte = [&](size_t desde, size_t n) { return f.size() > desde ? f.substr(desde, n) : std::string(); };
    return parte(6, 2) + "/" + parte(4, 2) + "/" + parte(0, 4);
}

void numeros_casas(platform::Surface& s, const GeometriaCarta& g, const ParametrosAnios& p, const double* cusp,
                   int direccion, const std::string* fecha_rueda) {
    const auto& a = settings::ajustes_fuentes();
    const auto& colores = settings::ajustes_colores();
    const double R = g.radio_carta;
    // The year ring follows the planet glyphs, drawn in the map glyphs' unit.
    const double gpr = grados_por_radian_mapas;
    const auto en = [&](double ang, double r) {
        const double t = ang / gpr;
        return std::pair{g.centro_x + r * std::cos(t), g.centro_y + r * std::sin(t)};
    };
    const std::string& fecha = fecha_rueda ? *fecha_rueda : engine::sujeto().fecha_cli;
    s.set_draw_width(1);
    s.set_font_name(a.fuente_texto);
    s.set_font_bold(false);
    if (p.tam_una_vez) s.set_font_size(p.tam_rotulo);
    for (int i = 1; i <= 12; ++i) {
        // House 12 closes at cusp 1. The array is read at 1 to 12, so it needs thirteen entries.
        const int siguiente = i == 12 ? 1 : i + 1;
        // A mirrored wheel draws cusp i at 180 + cusp + giro and measures its
        // houses backwards, so the ticks run towards the next cusp either way.
        double ang = direccion == 1 ? 180 - cusp[i] - g.giro_carta : 180 + (cusp[i] + g.giro_carta);
        if (ang < 0) ang += 360;
        if (ang > 360) ang -= 360;
        double tam = direccion * (cusp[siguiente] - cusp[i]);
        // An arc across 0 degrees comes out negative: cusps 350 and 20 give -330, then 30, a tick
        // every 5 degrees.
        if (tam < 0) tam += 360;
        const double paso = tam / 6;
        for (int k = 1; k <= 5; ++k) {
            double phi = ang - k * paso;
            if (phi < 0) phi += 360;
            if (phi > 360) phi -= 360;
            const auto [x1, y1] = en(phi, 1.02 * R);
            const auto [x2, y2] = en(phi, 1.04 * R);
            s.line(x1, y1, x2, y2, platform::Color(colores.color_fuego));
            if (k != 4) continue;
            if (p.rotulo_en_q) {
                // q runs from 1.06 at phi 0, the wheel's right, to 1.10 at phi 180, its left.
                const double q = 1.08 - 0.02 * std::cos(phi / gpr);
                const auto [x, y] = en(phi, q * R);
                s.move_to(x, y);
                s.set_font_size(p.tam_rotulo);
                s.print_continue(rotulo_anio(fecha, i));
                continue;
            }
            if (!p.tam_una_vez) s.set_font_size(p.tam_rotulo);
            // Radius and shift follow the size the surface reports: size 7 with the default
            // factors and escala_y 1 puts the label 17.5 beyond R, then 4.2 left and up.
            const double f = s.font_size();
            const auto [x, y] = en(phi, R + g.escala_y * (p.factor_rotulo * f));
            s.move_to(x - g.escala_y * (p.desplaza * f), y - g.escala_y * (p.desplaza * f));
            s.print_continue(p.ultimas_cifras ? rotulo_anio_ultimas(fecha, i) : rotulo_anio(fecha, i));
        }
    }
}

// Each year ring names only what differs from the window's, the defaults.
const ParametrosAnios anios_ventana{};
const ParametrosAnios anios_papel{.factor_rotulo = 2};
const ParametrosAnios anios_bolsillo{.tam_rotulo = 6, .tam_una_vez = true, .factor_rotulo = 1.5,
    .desplaza = 0.4, .ultimas_cifras = true};
const ParametrosAnios anios_bolsillo_papel{.factor_rotulo = 1.5, .desplaza = 0.4, .ultimas_cifras = true};
const ParametrosAnios anios_multiple{.factor_rotulo = 1.5};
const ParametrosAnios anios_doble_nodal{.factor_rotulo = 1.5, .rotulo_en_q = true};

} // namespace vt::drawing
