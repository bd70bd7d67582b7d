/*
 * Works out the numbers of the two-chart comparisons and prints the headings of their pages. A
 * loaded chart is first frozen with guarda_carta; two such copies then go into calcula_compuesta,
 * which joins bodies by midpoint and rebuilds the houses from the Midheaven alone. The draconic
 * comparison instead subtracts the node from one chart's arrays. The page headings are driven by
 * constant tables of positions and forms, which one shared routine turns into text on the surface.
 */
#include "charts/comparacion.hpp"

#include "charts/draconica.hpp"
#include "charts/multiple.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "engine/angulos.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <cmath>

namespace vt::charts {

const ColumnaValores columnas_valores[4] = {
    {" CHART 1", 1, true}, {" CHART 2", 100, true}, {"INNER COMP.", 200, false}, {"OUTER COMP.", 300, false}};

CartaGuardada guarda_carta(const drawing::EstadoCarta& c) {
    CartaGuardada g;
    // The arrays hold 61 entries with index 0 unused, so 60 is the highest body that fits; bodies
    // past n keep 0 and an empty mark.
    const int n = std::clamp(settings::ajustes_orbes().n_cuerpos, 0, 60);
    for (int k = 1; k <= 12; ++k) g.cuspides[k] = c.cuspide_radix(k);
    for (int b = 1; b <= n; ++b) {
        g.planetas[b] = c.cuerpo_radix(b);
        g.marcas[b] = c.marcas_movimiento[b];
        for (int col = 1; col <= 3; ++col) g.lat_vel[b][col] = c.carta_lat_vel[b][col];
    }
    g.sistema = c.sistema_casas;
    return g;
}

// Cuts down and does not round: 137.095 lies 17.095 degrees into its sign, which is 61542 seconds,
// so 17 degrees, 5 minutes and 42 seconds; 42 / 6 gives the 7 of "17  5.7". As seconds end at 59,
// the last figure is one digit, 0 to 9.
std::string texto_decimas(double lon) {
    lon = en_pantalla(lon);
    const double en_signo = lon - 30 * std::floor(lon / 30);
    // Whole seconds of the position; the tiny lift keeps 42" from reading 41.999".
    const long segundos = long(std::floor(en_signo * 3600 + 1e-6));
    const long g = segundos / 3600, m = segundos / 60 % 60, s = segundos % 60;
    // Pads with a blank on the left: 5 becomes " 5", while " 17" loses its blank again, which
    // keeps the table's columns aligned.
    const auto dos = [](long v) {
        const std::string t = " " + std::to_string(v);
        return t.substr(t.size() - 2);
    };
    return dos(g) + " " + dos(m) + "." + std::to_string(s / 6);
}

// With 20 and 350 the difference is 330, so the mean 185 lies on the longer arc; adding 180 gives
// 365, brought to 5 for the inner point, and 185 for the outer. Inputs must lie in 0..360, since a
// single turn is taken off.
void punto_medio(double a, double c, double& interior, double& exterior) {
    interior = std::fabs(a - c) <= 180 ? (a + c) / 2 : (a + c) / 2 + 180;
    exterior = interior + 180;
    if (interior > 360) interior -= 360;
    if (exterior > 360) exterior -= 360;
}

// Cusps 1 to 9 are counted back from the Midheaven, 11 and 12 forward. For mc = 100, cusp 1 is 100
// - 270 = -170, brought to 190, and cusp 11 is 130. The array needs 13 entries; index 0 is not
// written.
void casas_iguales(double mc, double* c) {
    for (int k = 1; k <= 12; ++k) {
        c[k] = engine::cuspide_en_circulo(k <= 10 ? mc - 30.0 * (10 - k) : mc + 30.0 * (k - 10));
    }
}

Compuesta calcula_compuesta(const CartaGuardada& c1, const CartaGuardada& c2, int n) {
    Compuesta r;
    n = std::clamp(n, 0, 60);
    for (int b = 1; b <= n; ++b) punto_medio(c1.planetas[b], c2.planetas[b], r.planetas_interior[b], r.planetas_exterior[b]);
    double mc_interior = 0, mc_exterior = 0;
    // Only cusp 10 of each chart enters the composite. The outer Midheaven stands opposite the
    // inner one, so the outer houses are the inner ones turned by 180 degrees.
    punto_medio(c1.cuspides[10], c2.cuspides[10], mc_interior, mc_exterior);
    casas_iguales(mc_interior, r.cuspides_interior);
    casas_iguales(mc_exterior, r.cuspides_exterior);
    return r;
}

Draconica calcula_draconica(const double* planetas, const double* cuspides, int n, double nodo) {
    Draconica d;
    n = std::clamp(n, 0, 60);
    for (int k = 1; k <= 12; ++k) d.cuspides[k] = longitud_draconica(cuspides[k], nodo);
    for (int i = 1; i <= n; ++i) d.planetas[i] = longitud_draconica(planetas[i], nodo);
    // Has to follow the loop, which has just put the node's own difference here. For a node at 80
    // this gives 280, the same place that 0 Aries takes when measured from the node. It is set
    // even when n is below 11.
    d.planetas[11] = 360 - nodo;
    return d;
}

const drawing::ParametrosRueda& rueda_lateral(bool papel, bool signos_fuera) {
    // The four rows are built together on the first call and indexed by paper, then by outer
    // signs; callers share them by const reference.
    static const auto filas = [] {
        struct {
            drawing::ParametrosRueda f[2][2];
        } t;
        for (int pa = 0; pa < 2; ++pa)
            for (int fuera = 0; fuera < 2; ++fuera) {
                drawing::ParametrosRueda p = rueda_multiple(FilaMultiple::doble_radix, pa == 1);
                p.marco.centro_y_entre = pa ? 2 : 1.8;
                // Replaces the whole ring set: a ring field not named here takes its default, not
                // the value from the double radix row.
                p.anillos = {.del_perfil = false, .centro = 0.09, .aspectos = 0.62, .planetas = 0.68, .signos = 0.85};
                p.signos.rho = (pa ? 0.09 : 0.11) + (fuera ? 0.01 : 0);
                if (pa) {
                    // Paper: the cusp lines 18 escala_x long, the ticks' offsets times escala_x.
                    p.cuspides.marca = 18;
                    p.cuspides.marca_por_escala = true;
                    p.graduacion.por_escala = true;
                }
                t.f[pa][fuera] = p;
            }
        return t;
    }();
    return filas.f[papel ? 1 : 0][signos_fuera ? 1 : 0];
}

namespace {

using U = Unidad;
using F = Forma;

double en(Unidad u, double v, double escala, double impresion) { return v * (u == U::escala ? escala : impresion); }

double x_de(const ElementoTitulo& e, double ex, double u) { return en(e.ux, e.x, ex, u); }

// A header of four lines names its chart whole, its first line broken at
// blanks where it would pass `hasta` (0: no limit) or reach the wheel's labels.
// It starts no higher than `tras` (the line below what stands above it,
// broken onto more lines).
void escribe(platform::Surface& s, const ElementoTitulo& e, const std::string& t, double ex, double ey, double u,
             double hasta = 0, const drawing::GeometriaCarta* rueda = nullptr, double tras = 0) {
    // Leaves the surface's position untouched, so a caption that is absent takes no room.
    if (e.forma == F::nada) return;
    const double x = x_de(e, ex, u), y = std::max(en(e.uy, e.y, ey, u), tras);
    s.move_to(x, y);
    if (e.forma == F::una_linea) return s.print(t);
    // Two blanks are kept free before the limit. A limit at or left of x counts as none.
    double ancho = hasta > x ? hasta - x - s.text_width("  ") : 0;
    if (rueda) {
        // The room beside the wheel is measured one text line below the start; where it is
        // positive, the narrower of the two limits holds.
        const double junto = drawing::ancho_junto_rueda(*rueda, x, y + s.text_height(), rueda->unidad);
        if (junto > 0) ancho = ancho > 0 ? std::min(ancho, junto) : junto;
    }
    drawing::imprime_encabezado(s, t, x, ancho);
}

// Sets name, slant, size and colour together, so that a heading doesn't inherit what was drawn
// before it; callers afterwards change only the size.
void fuente(platform::Surface& s, double tam) {
    const auto& a = settings::ajustes_fuentes();
    const auto& colores = settings::ajustes_colores();
    s.set_font_name(a.fuente_texto);
    s.set_font_italic(false);
    s.set_font_size(tam);
    s.set_fore_color(platform::Color(colores.color_negro));
}

} // namespace

const TituloSuperpuesta titulo_superpuesta_comparar{"Superposition Charts", U::escala,
                                                    {F::cuatro_lineas, 10, 40},
                                                    {F::cuatro_lineas, 10, 100},
                                                    {F::una_linea, 10, 150}};
// The empty second caption has the form nada, so escribe skips it and the orb line follows the
// first caption.
const TituloSuperpuesta titulo_superpuesta_td{"Radix - Draconic Comparison", U::impresion,
                                              {F::cuatro_lineas, 10, 40, U::impresion, U::impresion},
                                              {},
                                              {F::una_linea, 10, 90, U::impresion, U::impresion}};
// Units are chosen per coordinate: the second caption lies on the page grid, while the orb line
// takes its x from the grid and its y from print units.
const TituloSuperpuesta titulo_superpuesta_cn{"Composite - Radix Comparison", U::impresion,
                                              {F::cuatro_lineas, 10, 40, U::impresion, U::impresion},
                                              {F::una_linea, 10, 100},
                                              {F::una_linea, 10, 150, U::escala, U::impresion}};
const TituloSuperpuesta titulo_superpuesta_armonica{"Harmonic - Radix Comparison", U::impresion,
                                                    {F::una_linea, 10, 40, U::impresion, U::impresion},
                                                    {F::una_linea, 10, 100, U::impresion, U::impresion},
                                                    {F::una_linea, 10, 150, U::impresion, U::impresion}};
const TituloLateral titulo_lateral_comparar{{F::cuatro_lineas, 500, 20}, {F::cuatro_lineas, 1800, 20}};
const TituloLateral titulo_lateral_cn{{F::cuatro_lineas, 100, 40}, {F::una_linea, 2000, 40}};
const TituloLateral titulo_lateral_armonica{{F::una_linea, 40, 40}, {F::una_linea, 2000, 40}};

void pr_titulo_superpuesta(platform::Surface& s, const TituloSuperpuesta& v, const std::string& r1,
                           const std::string& r2, double orbe, double ex, double ey, double u,
                           const drawing::GeometriaCarta* rueda) {
    fuente(s, 15);
    s.move_to(en(v.unidad_titulo, 10, ex, u), en(v.unidad_titulo, 20, ey, u));
    s.print(v.titulo);
    s.set_font_size(10);
    // Each below the one before it where that one's name took more lines.
    double tras = 0;
    // Must run straight after its caption, while the surface still stands where that text ended.
    // An absent caption keeps the earlier value, so the next line still clears the last one
    // printed.
    const auto sigue = [&](const ElementoTitulo& e) {
        if (e.forma != F::nada) tras = s.current_y();
    };
    escribe(s, v.rotulo_1, r1, ex, ey, u, 0, rueda);
    sigue(v.rotulo_1);
    escribe(s, v.rotulo_2, r2, ex, ey, u, 0, rueda, tras);
    sigue(v.rotulo_2);
    // As a print statement prints a number: a blank before and after it.
    escribe(s, v.orbe, "Orb = " + text::str_single_field(orbe) + " Degrees", ex, ey, u, 0, nullptr, tras);
}

// The print unit is passed as 1, since the lateral tables give their positions in grid units; an
// entry in Unidad::impresion would be placed in bare surface units.
void pr_titulo_lateral(platform::Surface& s, const TituloLateral& v, const std::string& c1, const std::string& c2,
                       double ex, double ey) {
    fuente(s, 15);
    s.move_to(10 * ex, 20 * ey);
    s.print("Lateral Charts");
    s.set_font_size(10);
    // Each over its wheel: the first up to the second, the second up to the page's edge.
    escribe(s, v.cabecera_1, c1, ex, ey, 1, x_de(v.cabecera_2, ex, 1));
    escribe(s, v.cabecera_2, c2, ex, ey, 1, s.scale_width());
    s.set_font_size(9);
    // An exact match: the setting has to hold the same value as the literal 1.1, and any other
    // factor prints no line.
    if (settings::ajustes_orbes().factor_orbe == 1.1) {
        s.move_to(10 * ex, 60 * ey);
        s.print("Good Will Aspects");
    }
}

} // namespace vt::charts
