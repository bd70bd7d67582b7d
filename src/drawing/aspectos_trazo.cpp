/*
 * Turns aspect records into strokes on a surface. The two list procedures filter the records, set
 * up the pen for those that pass, convert their positions to points with lugar and hand them to
 * one figure procedure; the centre disc is drawn last. Two things carry over from record to
 * record: the Pluma and the surface's own pen. A figure that widens the pen puts it back to 1,
 * because hairline spindles draw with the width they find.
 */
#include "drawing/aspectos_trazo.hpp"

#include "drawing/aspectos_busqueda.hpp"
#include "platform/single.hpp"

#include <algorithm>
#include <cmath>

namespace vt::drawing {
namespace {

using platform::Color;
using platform::DrawStyle;
using platform::Surface;

constexpr int kNodo = 11;
constexpr int kMaxPunto = 60;
constexpr double kInicioAbanico = 0.2;
// Keeps the arctangent finite for a vertical chord.
constexpr double kDenominadorNulo = -0.00000001;

double sp(double v) { return platform::round_to_single(v); }

void linea(Surface& s, Punto a, Punto b, Color c) { s.line(sp(a.x), sp(a.y), sp(b.x), sp(b.y), c); }
void sigue(Surface& s, Punto b, Color c) { s.line_to(sp(b.x), sp(b.y), c); }

double distancia(Punto a, Punto b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The result lies between -pi/2 and pi/2: it gives the slope of the chord but not which way it
// runs, so callers settle the direction themselves.
double pendiente(Punto desde, Punto hasta) {
    double dx = hasta.x - desde.x;
    if (dx == 0) dx = kDenominadorNulo;
    return std::atan((hasta.y - desde.y) / dx);
}

// Call this before encendido or a look at the conjunction orbs: those index their tables by point
// without a range check of their own.
bool visible(const ParametrosTrazo& p, int punto) {
    if (punto < 1 || punto > kMaxPunto) return false;
    if (p.oculta_transpersonales && punto >= 8 && punto <= 10) return false;
    if (p.oculta_nodo && punto == kNodo) return false;
    return true;
}

bool encendido(const ParametrosTrazo& p, int punto) { return p.cuerpos[punto][0] != 0; }

// Colour and line code of the last aspect row with the record's angle; a
// record whose angle no row has keeps the pen of the record before.
struct Pluma {
    double color = 0;
    double codigo = 0;
    double w = 0;
};

void toma_pluma(const ParametrosTrazo& p, double angulo, Pluma& pluma) {
    for (int a = 1; a <= p.n_aspectos; ++a) {
        if (p.aspectos[a][1] == angulo) {
            pluma.color = p.aspectos[a][2];
            pluma.codigo = p.aspectos[a][3];
        }
    }
}

Color color_de(const ParametrosTrazo& p, double numero) {
    const int n = int(numero);
    return n >= 0 && n <= kMaxPunto ? Color(p.paleta[n]) : 0;
}

void pon_estilo(Surface& s, const ParametrosTrazo& p, const Pluma& pluma) {
    if (!p.estilo_por_codigo) {
        s.set_draw_style(DrawStyle::Solid);
        return;
    }
    DrawStyle estilo;
    if (estilo_de_codigo(pluma.codigo, estilo)) s.set_draw_style(estilo);
}

// Outside 0..100 the previous width is scaled, and the scaling builds up: with factor_ancho 4 and
// factor_repetido 0.5, strengths 85, 120 and 130 give 4, 2 and 1. If the first record is outside
// the range, its width is 0.
void pon_ancho(const ParametrosTrazo& p, long long fuerza, Pluma& pluma) {
    const double banda = banda_fuerza(fuerza);
    pluma.w = banda > 0 ? p.factor_ancho * banda : pluma.w * p.factor_repetido;
}

} // namespace

// With no turn, position 0 falls at 180 degrees, the left end of the horizontal diameter. Position
// 900000 is 90 degrees and gives theta 90, so y is centro_y + r; on a nodal wheel theta is 270 and
// y is centro_y - r.
Punto lugar(const GeometriaRueda& g, double posicion, double r) {
    const double lon = posicion / 10000;
    const double theta = g.nodal ? 180 + lon + g.giro_carta : 180 - lon - g.giro_carta;
    return {g.centro_x + r * std::cos(theta / g.grados_por_radian),
            g.centro_y + r * std::sin(theta / g.grados_por_radian)};
}

// The ranges share their ends and the first match wins: 50 gives 0.8 and 20 gives 0.5.
double banda_fuerza(long long f) {
    if (f >= 80 && f <= 100) return 1;
    if (f >= 50 && f <= 79) return 0.8;
    if (f >= 20 && f <= 50) return 0.5;
    if (f >= 0 && f <= 20) return 0.2;
    return 0;
}

bool estilo_de_codigo(double codigo, DrawStyle& estilo) {
    static constexpr DrawStyle kEstilos[5] = {DrawStyle::Solid, DrawStyle::Dash, DrawStyle::Dot,
                                              DrawStyle::DashDot, DrawStyle::DashDotDot};
    // Compared before the cast, so 2.5 is refused and not cut to 2.
    if (codigo != 1 && codigo != 2 && codigo != 3 && codigo != 4 && codigo != 5) return false;
    estilo = kEstilos[int(codigo) - 1];
    return true;
}

namespace {

// The strokes of a band or wedge, at these distances inside the aspect
// circle. On screen, hairlines paso_abanico apart; on paper about a dozen
// strokes, each twice as wide as the step between them, the outer edges of
// the first and last on the band's two sides.
template <class F>
void abanico(Surface& s, const ParametrosTrazo& p, F&& trazo) {
    // A step of zero or less would keep the hairline loop from ending.
    const double paso = p.paso_abanico > 0 ? p.paso_abanico : 0.05;
    const double px = s.width_to_pixels(1);  // device pixels per unit
    if (!p.banda_solida || !(px > 0)) {
        s.set_draw_width(1);
        for (double t = kInicioAbanico; t <= p.margen; t += paso) trazo(t);
        s.set_draw_width(1);
        return;
    }
    const double ancho_banda = p.margen - kInicioAbanico;
    // With margen 10 and 4 pixels per unit, the band is 9.8 units or 39.2 pixels, and a sixth of
    // that rounds up to a pen of 7 pixels, 1.75 units. The centres run from 1.075 to 9.125; n
    // comes to 10, giving 11 strokes 0.805 apart that overlap under the pen.
    const int ancho = std::max(1, int(std::ceil(ancho_banda * px / 6)));
    // Where the pen is wider than the band, medio stops at half the band and all strokes fall on
    // its middle; n stays at least 1, so the loop can divide by it.
    const double medio = std::min(ancho / (2 * px), ancho_banda / 2);
    const double desde = kInicioAbanico + medio, hasta = p.margen - medio;
    const int n = std::max(1, int(std::ceil((hasta - desde) / std::max(paso, ancho / (2 * px)))));
    s.set_draw_width(ancho);
    for (int k = 0; k <= n; ++k) trazo(desde + (hasta - desde) * k / n);
    s.set_draw_width(1);
}

} // namespace

void dibuja_banda(Surface& s, const ParametrosTrazo& p, double pos_a, double pos_b, Color c) {
    const GeometriaRueda& g = p.geometria;
    abanico(s, p, [&](double t) {
        linea(s, lugar(g, pos_a, g.radio_aspectos - t), lugar(g, pos_b, g.radio_aspectos - t), c);
    });
}

// The strokes start spread over the margin at pos_a and meet in one tip at pos_b, so the wide end
// marks the first point.
void dibuja_cuna(Surface& s, const ParametrosTrazo& p, double pos_a, double pos_b, Color c) {
    const GeometriaRueda& g = p.geometria;
    const Punto punta = lugar(g, pos_b, g.radio_aspectos - kInicioAbanico);
    abanico(s, p, [&](double t) { linea(s, lugar(g, pos_a, g.radio_aspectos - t), punta, c); });
}

void dibuja_good_will(Surface& s, Punto a, Punto b, Color c) {
    s.set_draw_width(1);
    s.set_draw_style(DrawStyle::DashDot);
    linea(s, a, b, c);
    s.set_draw_style(DrawStyle::Solid);
}

void dibuja_media_discontinua(Surface& s, const ParametrosTrazo& p, Punto a, Punto b, Color c) {
    const GeometriaRueda& g = p.geometria;
    s.set_draw_width(p.ancho_discontinuo);

    // The dash is the same for every line: the circle's diameter in parts.
    const double gpr = g.grados_por_radian;
    const double r = g.radio_aspectos;
    const Punto izquierda{g.centro_x + r * std::cos((180 - g.giro_carta) / gpr),
                          g.centro_y + r * std::sin((180 - g.giro_carta) / gpr)};
    const Punto derecha{g.centro_x + r * std::cos(-g.giro_carta / gpr),
                        g.centro_y + r * std::sin(-g.giro_carta / gpr)};
    double largo = distancia(izquierda, derecha) / p.divisiones_trazo;
    if (!std::isfinite(largo)) largo = 0;

    const Punto m{(a.x - g.centro_x) / 2 + (b.x - g.centro_x) / 2 + g.centro_x,
                  (a.y - g.centro_y) / 2 + (b.y - g.centro_y) / 2 + g.centro_y};
    const double ang = pendiente(m, b);
    Punto u{std::cos(ang), std::sin(ang)};
    // The slope has no direction, so a trial dash from B decides: if its end is no nearer to A,
    // the unit vector is turned round.
    if (distancia(Punto{b.x + largo * u.x, b.y + largo * u.y}, a) >= distancia(b, a))
        u = {-u.x, -u.y};

    // Dashes from B's end to the middle; A's half is unbroken.
    const double hasta = distancia(b, m);
    const double paso = p.paso_trazo * largo;
    Punto cur = b;
    double avance = 0;
    // With dashes of 4 the step is 1.6 * 4 = 6.4, which leaves gaps of 2.4. Over a half of 60
    // units ten dashes start, at 0, 6.4 and so on to 57.6; the last reaches 61.6, slightly into
    // the unbroken half.
    do {
        linea(s, cur, Punto{cur.x + largo * u.x, cur.y + largo * u.y}, c);
        cur = {cur.x + paso * u.x, cur.y + paso * u.y};
        avance += paso;
    } while (avance < hasta && paso > 0);  // a wheel of no size has one dash
    linea(s, a, m, c);
    s.set_draw_width(1);
}

void dibuja_huso(Surface& s, const ParametrosTrazo& p, Punto a, Punto b, double w, Color c) {
    const double n = distancia(a, b);
    const double ang = pendiente(a, b);
    // Equal x takes -1. pendiente gives about -pi/2 for a vertical chord towards larger y, since
    // its replacement dx is negative; the two signs cancel and d still points from A to B.
    const double sentido = a.x < b.x ? 1 : -1;
    const Punto d{sentido * std::cos(ang), sentido * std::sin(ang)};
    const double normal = ang + p.geometria.pi_dibujo / 2;
    const Punto e{std::cos(normal), std::sin(normal)};
    const Punto hombro_a{a.x + 0.25 * n * d.x, a.y + 0.25 * n * d.y};
    const Punto hombro_b{b.x - 0.25 * n * d.x, b.y - 0.25 * n * d.y};
    // Nine paths share both tips and part at the shoulders. The offsets come in plus and minus
    // pairs, so the sign of the normal does not matter.
    static constexpr double kDesplazamientos[9] = {0, 1, 0.25, 0.5, 0.75, -1, -0.25, -0.5, -0.75};
    // Paper, solid lines: strokes wide enough to touch their neighbours,
    // pulled in by half a pen so the spindle keeps its width (a styled line
    // keeps its hairlines: a wide pen would draw it solid).
    double ancho = w;
    const double px = s.width_to_pixels(1);
    if (p.banda_solida && px > 0 && std::fabs(w) * px > 4 && s.draw_style() == DrawStyle::Solid) {
        // For w 10 at 1 pixel per unit the pen is 3 pixels. Neighbouring paths lie 0.25 * 8.5 =
        // 2.125 apart, less than the pen, and the outer edge is at 8.5 + 1.5 = 10, which is w
        // again.
        const int pluma = int(std::ceil(0.3 * std::fabs(w) * px));
        ancho = w * 0.85;
        s.set_draw_width(pluma);
    }
    for (double k : kDesplazamientos) {
        linea(s, a, Punto{hombro_a.x + k * ancho * e.x, hombro_a.y + k * ancho * e.y}, c);
        sigue(s, Punto{hombro_b.x + k * ancho * e.x, hombro_b.y + k * ancho * e.y}, c);
        sigue(s, b, c);
    }
    if (ancho != w) s.set_draw_width(1);
}

void dibuja_disco_central(Surface& s, const ParametrosTrazo& p) {
    const GeometriaRueda& g = p.geometria;
    // The last figure may have left a dashed style, which must not reach the disc's outline.
    s.set_draw_style(DrawStyle::Solid);
    s.set_draw_width(1);
    s.set_fill_style(platform::FillStyle::Solid);
    s.set_fill_color(p.color_trazo);
    s.circle(sp(g.centro_x), sp(g.centro_y), sp(g.radio_centro), p.color_negro);
    s.set_fill_style(platform::FillStyle::Transparent);
}

void dibuja_lista(Surface& s, const std::vector<AspectoLista>& registros, const ParametrosTrazo& p) {
    const GeometriaRueda& g = p.geometria;
    const double r = g.radio_aspectos - p.margen;
    Pluma pluma;
    for (const AspectoLista& reg : registros) {
        const Contacto& q = reg.par;
        if (q.angulo == kParalelo || q.angulo == kContraparalelo) continue;
        if (!visible(p, q.punto_1) || !visible(p, q.punto_2)) continue;
        if (!encendido(p, q.punto_1) || !encendido(p, q.punto_2)) continue;
        if (p.orbes_conjuncion &&
            (p.orbes_conjuncion[q.punto_1][1] == 0 || p.orbes_conjuncion[q.punto_2][1] == 0))
            continue;

        // Skipped records do not get this far, so a kept colour, code or width comes from the last
        // record that passed the tests above.
        toma_pluma(p, q.angulo, pluma);
        const Color c = color_de(p, pluma.color);
        pon_estilo(s, p, pluma);
        pon_ancho(p, q.fuerza, pluma);

        const Punto a = lugar(g, double(q.pos_1), r);
        const Punto b = lugar(g, double(q.pos_2), r);
        const bool un_lado = reg.tipo == 2 && q.punto_2 != kNodo;
        // The order decides: angle 0 wins over class 3, and class 3 over the one-sided line. A
        // type 2 record whose second point is kNodo counts as two-sided.
        if (q.angulo == 0 && un_lado) dibuja_cuna(s, p, double(q.pos_1), double(q.pos_2), c);
        else if (q.angulo == 0) dibuja_banda(s, p, double(q.pos_1), double(q.pos_2), c);
        else if (reg.clase == 3) dibuja_good_will(s, a, b, c);
        else if (un_lado) dibuja_media_discontinua(s, p, a, b, c);
        else dibuja_huso(s, p, a, b, pluma.w, c);
    }
    dibuja_disco_central(s, p);
}

void dibuja_comparados(Surface& s, const std::vector<Contacto>& registros,
                       const ParametrosTrazo& p) {
    const GeometriaRueda& g = p.geometria;
    const double r = g.radio_aspectos - p.margen;
    // Starts afresh in each call. Until a strength falls within 0..100, w stays 0 and the nine
    // paths of a spindle lie on one chord.
    Pluma pluma;
    for (const Contacto& reg : registros) {
        if (!visible(p, reg.punto_1) || !visible(p, reg.punto_2)) continue;
        if (reg.angulo == kParalelo || reg.angulo == kContraparalelo) continue;
        if (!encendido(p, reg.punto_1) || !encendido(p, reg.punto_2)) continue;

        toma_pluma(p, reg.angulo, pluma);
        const Color c = color_de(p, pluma.color);
        pon_estilo(s, p, pluma);
        pon_ancho(p, reg.fuerza, pluma);

        if (reg.angulo == 0) {
            dibuja_banda(s, p, double(reg.pos_1), double(reg.pos_2), c);
        } else {
            dibuja_huso(s, p, lugar(g, double(reg.pos_1), r), lugar(g, double(reg.pos_2), r), pluma.w, c);
        }
    }
    dibuja_disco_central(s, p);
}

} // namespace vt::drawing
