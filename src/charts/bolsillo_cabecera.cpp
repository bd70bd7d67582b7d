#include "charts/bolsillo_cabecera.hpp"

#include "charts/bolsillo_tablas.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"

namespace vt::charts {
namespace {

using platform::Color;

void lineas(platform::Surface& s, const drawing::EstadoCarta& c, double x, double y, double ancho = 0) {
    s.set_current_y(y);
    drawing::imprime_encabezado(s, c.encabezado_carta, x, ancho, 1);
}

void letra_cabecera(platform::Surface& s) {
    s.set_fore_color(Color(settings::ajustes_colores().color_agua));
    s.set_font_bold(false);
    s.set_font_size(7.5);
}

} // namespace

void texto_pocket(platform::Surface& ventana, drawing::EstadoCarta& c) {
    platform::Surface* s = &ventana;
    const auto& a = settings::ajustes_colores();
    const auto& fuentes = settings::ajustes_fuentes();
    // The card on the wheel's own area of the window.
    const auto area = drawing::area_diseno(drawing::rueda_bolsillo_ventana.marco, s->scale_width(), s->scale_height());
    const double W = area.ancho, H = area.alto;
    s->set_font_name(fuentes.fuente_texto);
    letra_cabecera(*s);
    lineas(*s, c, 0.02 * W, 0.708 * H);
    s->set_fore_color(Color(a.color_negro));
    s->box(0.01 * W, 0.245 * H, 0.71 * W, 0.79 * H, Color(a.color_negro));
    e_posiciones(*s, c);
}

void pr_texto_huca(platform::Surface& s, drawing::EstadoCarta& c, const drawing::GeometriaCarta& g) {
    const double W = s.scale_width(), H = s.scale_height();
    s.box(0.01 * W, 0.22 * H, 0.67 * W, 0.78 * H);
    letra_cabecera(s);
    // The printed header stands 0.02 of the page height from the left edge,
    // in the frame's corner under the wheel: a long name is cut at a blank
    // short of the IC label under the wheel's centre.
    lineas(s, c, 0.02 * H, 0.71 * H, g.centro_x - 20 * g.unidad - 0.02 * H);
    s.set_fore_color(Color(settings::ajustes_colores().color_negro));
    pr_e_posiciones(s, c);
}

} // namespace vt::charts
