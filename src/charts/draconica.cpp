#include "charts/draconica.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/pagina.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "settings/estado.hpp"

namespace vt::charts {
namespace {

constexpr int kNodo = 11;

} // namespace

double longitud_draconica(double longitud, double nodo) {
    double d = longitud - nodo;
    if (d < 0) d += 360;
    if (d >= 360) d -= 360;
    return d;
}

void transforma_draconica() {
    auto& c = drawing::carta();
    const double nodo = c.carta_cuerpos[kNodo][6];
    for (int h = 1; h <= 12; ++h) c.cuspides[h] = longitud_draconica(c.carta_cuspides[h][5], nodo);
    const int n = settings::ajustes().n_cuerpos;
    // The node itself comes out at 0 like every point on it, so its aspects
    // are drawn from where it stands.
    for (int b = 1; b <= n && b <= 60; ++b)
        c.pos_planetas[b] = longitud_draconica(c.carta_cuerpos[b][6], nodo);
    engine::motor().tipo_carta = "DRACONIC";
}

drawing::GeometriaCarta marco_draconica(double SW, double SH) {
    drawing::GeometriaCarta g;
    g.escala_x = float(SW / 640);
    g.escala_y = float(SH / 480);
    g.centro_x = SW / 1.6;
    g.centro_y = SH / 2.05;
    g.radio_carta = SW / 2 * 0.57;
    return g;
}

void pr_titulo_draconica() {
    platform::Surface& s = platform::superficie_impresion();
    const auto& a = settings::ajustes();
    const double u = drawing::contexto().unidad_impresion;
    s.set_font_name(a.fuente_texto);
    s.set_font_italic(false);
    s.set_font_size(15);
    s.move_to(10 * u, 20 * u);
    s.print("Draconic Chart");
    s.set_font_size(10);
    s.set_current_y(40 * u);
    std::string l[4];
    drawing::separa_encabezado(drawing::carta().encabezado_carta, l[0], l[1], l[2], l[3]);
    for (const auto& linea : l) {
        s.set_current_x(10 * u);
        s.print(linea);
    }
    s.set_font_size(9);
    if (a.factor_orbe == 1.1) {
        s.set_current_x(10 * u);
        s.print("Good Will Aspects");
    }
}

} // namespace vt::charts
