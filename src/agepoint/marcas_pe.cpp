/*
 * Places age-point marks on a wheel whose geometry the caller supplies. One call has calcula_pe
 * work out the points, then draws the natal mark and, as asked, the nodal mark, the temperamental
 * mark and the axis. Marcas carries the surface, geometry and offset row, so the marks share one
 * way of turning a longitude into a position. The nodal chart goes through the natal branch with
 * its own point and leaves early. Pen width is state of the surface, so parts that widen it put it
 * back to 1.
 */
#include "agepoint/marcas_pe.hpp"

#include "settings/estado_colores.hpp"

#include <algorithm>
#include <cmath>

namespace vt::agepoint {

using platform::Color;
using platform::Surface;

const ParametrosMarcasPe marcas_ventana{};
// Values follow the field order of ParametrosMarcasPe, so a field inserted in the struct shifts
// the rows. Here the temperamental mark sits at 25 but its arc at 35.
const ParametrosMarcasPe marcas_papel{25, 25, 25, 25, 25, 35, 3, false, true};
const ParametrosMarcasPe marcas_casas_ventana{35, 35, 35, 35, 38, 35, 3, true, false};
const ParametrosMarcasPe marcas_casas_papel{25, 25, 25, 25, 25, 25, 3, false, true};
const ParametrosMarcasPe marcas_nodal_ventana{25, 25, 25, 25, 38, 35, 3, true, true};

namespace {

constexpr Color kLineaNatal = 15;  // red 15: almost black

// Holds references only, so it must not outlive the call that builds it.
struct Marcas {
    Surface& s;
    const drawing::GeometriaCarta& g;
    const ParametrosMarcasPe& p;

    drawing::PuntoRueda en(double lon, double r, bool entero) const {
        auto q = drawing::punto_en(g, drawing::angulo_dibujo(g, lon), r);
        if (entero) {
            q.x = std::floor(q.x);
            q.y = std::floor(q.y);
        }
        return q;
    }
    void circulos(const drawing::PuntoRueda& c, std::initializer_list<double> radios, Color color) const {
        s.pset(c.x, c.y, platform::rgb(255, 255, 255));  // color_trazo: the pen's start
        for (double r : radios) s.circle(c.x, c.y, r * g.escala_x, color);
    }
    void cruz(const drawing::PuntoRueda& c, Color color) const {
        const double l = 10 * g.escala_x;
        s.line(c.x - l, c.y, c.x + l, c.y, color);
        s.line(c.x, c.y - l, c.x, c.y + l, color);
    }
    // Dots every 2 degrees of drawing angle between two longitudes.
    void arco(double lon_1, double lon_2, double r, Color color, bool punto_cero) const {
        // The angles are sorted because the loop only counts upwards. Angles 107 and 100 give dots
        // at 100, 102, 104 and 106: the smaller end gets a dot, the larger only when the gap is a
        // multiple of 2.
        const double a1 = drawing::angulo_dibujo(g, lon_1), a2 = drawing::angulo_dibujo(g, lon_2);
        const double desde = std::min(a1, a2), hasta = std::max(a1, a2);
        for (double a = desde; a <= hasta; a += 2) {
            auto q = drawing::punto_en(g, a, r);
            q.x = std::floor(q.x);
            q.y = std::floor(q.y);
            if (punto_cero) s.line(q.x, q.y, q.x, q.y, color);
            else s.pset(q.x, q.y, color);
        }
    }
};

} // namespace

PuntosPe dibuja_pe(Surface& s, drawing::GeometriaCarta g, const ParametrosMarcasPe& p, const DibujoPe& d,
                   const LineasPe& lineas) {
    const auto& aj = settings::ajustes_colores();
    const Color agua = Color(aj.color_agua), fuego = Color(aj.color_fuego), tierra = Color(aj.color_tierra);
    const double u = g.unidad;
    s.set_draw_style(platform::DrawStyle::Solid);

    // The axis is not asked for on the nodal chart, which returns before the axis is reached.
    EntradaPe e{d.cuspides, d.nodo, d.edad_dias, d.orbe_dias, d.eje && !d.solo_nodal, d.espacio_casas};
    PuntosPe r = calcula_pe(e);
    const Marcas m{s, g, p};
    // Rows are fixed per point: with y = 1 and dy = 15 the temperamental line lands at 31 even
    // when no nodal line fills row 2. Without a surface nothing is written.
    auto linea = [&](const char* etiqueta, double punto, int n) {
        if (lineas.s)
            linea_pe(*lineas.s, etiqueta, punto, lineas.x, lineas.y + (n - 1) * lineas.dy, lineas.casa);
    };
    auto aspectos = [&](const VentanaPe& v) {
        if (d.aspectos) aspectos_pe(s, g, d.puntos, d.n_puntos, v, d.tablas, d.carpeta);
    };

    // Natal (the nodal chart's one point takes its mark).
    const VentanaPe& principal = d.solo_nodal ? r.nodal : r.natal;
    const auto p1 = m.en(principal.punto, g.radio_planetas + p.natal * u, p.centros_enteros);
    // The outer end keeps its fraction even where the mark's centre is floored.
    const auto p2 = m.en(principal.punto, g.radio_carta + p.natal_fin * u, false);
    s.set_draw_width(1);
    s.line(p1.x, p1.y, p2.x, p2.y, kLineaNatal);
    m.circulos(p1, {10}, agua);
    m.cruz(p1, agua);
    aspectos(principal);
    linea(d.solo_nodal ? "NODAL AP" : "NATAL AP", principal.punto, 1);
    if (d.solo_nodal) return r;

    if (d.nodal) {
        const auto q = m.en(r.nodal.punto, g.radio_planetas + p.nodal * u, p.centros_enteros);
        // The width is for the arc's dots; the rings that follow need 1 again.
        s.set_draw_width(p.ancho_arco_nodal);
        m.arco(r.nodal.punto, r.natal.punto, g.radio_planetas + p.arco_nodal * u,
               p.arco_nodal_negro ? Color(aj.color_negro) : s.fore_color(), p.arco_nodal_negro);
        s.set_draw_width(1);
        m.circulos(q, {10, 6, 3}, fuego);
        aspectos(r.nodal);
        linea("NODAL AP", r.nodal.punto, 2);
    }
    if (d.temperamental) {
        const auto t = m.en(r.temperamental.punto, g.radio_planetas + p.temperamental * u, p.centros_enteros);
        s.set_draw_width(3);
        m.arco(r.temperamental.punto, r.natal.punto, g.radio_planetas + p.arco_temp * u, tierra, false);
        s.set_draw_width(1);
        m.circulos(t, {10, 8, 6, 4}, tierra);
        m.cruz(t, tierra);
        aspectos(r.temperamental);
        linea("TEMP. AP", r.temperamental.punto, 3);
    }
    // The axis spans the wheel the page drew, not a larger one: a wider R
    // would run it into the age ring.
    if (d.eje) {
        // Keeps the far end within one turn: 200 becomes 20. The test is strict, so 180 gives 360
        // and not 0.
        const double opuesto = r.eje + 180 > 360 ? r.eje + 180 - 360 : r.eje + 180;
        const auto e1 = m.en(r.eje, g.radio_carta, false), e2 = m.en(opuesto, g.radio_carta, false);
        s.set_draw_width(8);
        s.line(e1.x, e1.y, e2.x, e2.y, tierra);
        s.set_draw_width(1);
    }
    return r;
}

} // namespace vt::agepoint
