// The figure table of the body and point glyphs. Angles are radians, 0 to
// the right and growing counter-clockwise on the target; an angle is written
// as m pi + c so that pi comes from the caller.
#include "drawing/glifos_figuras.hpp"

#include <initializer_list>
#include <vector>

namespace vt::drawing {

namespace {

// Two callers with slightly different values of pi get slightly different arcs from the same
// table. The m = 2, c = -1.95 that opens the Moon gives 2 * 3.14159 - 1.95 = 4.333 radians.
struct Angulo {
    double m = 0;  // multiple of pi
    double c = 0;
    double valor(double pi) const { return m * pi + c; }
};

// One flat record serves all four shapes; a field that a shape has no use for keeps a neutral
// value. Lengths are in units of `tam`, and b grows downward because it is added to y. The helpers
// below fill the record by position, so a field inserted or moved here has to be changed in each
// of them as well.
struct PiezaFigura {
    enum class Tipo { Circulo, Arco, Elipse, Linea } tipo;
    double a = 0, b = 0;      // centre, or first point of a line
    double r = 0;             // radius; the horizontal semi-axis of the ellipse
    // `desde` may be numerically larger than `hasta` (4.333 to 1.95 in the Moon, across angle 0).
    // The pair goes to the surface in this order, so never sort it.
    Angulo desde, hasta;      // arc
    double k = 1;             // ellipse: vertical / horizontal
    double a2 = 0, b2 = 0;    // second point of a line
};

using Figura = std::vector<PiezaFigura>;

PiezaFigura circulo(double a, double b, double r) { return {PiezaFigura::Tipo::Circulo, a, b, r, {}, {}, 1, 0, 0}; }
PiezaFigura arco(double a, double b, double r, Angulo desde, Angulo hasta) {
    return {PiezaFigura::Tipo::Arco, a, b, r, desde, hasta, 1, 0, 0};
}
// k multiplies the horizontal semi-axis: r = 3.5 with k = 0.6 gives a vertical semi-axis of 2.1.
PiezaFigura elipse(double a, double b, double r, double k) { return {PiezaFigura::Tipo::Elipse, a, b, r, {}, {}, k, 0, 0}; }
PiezaFigura linea(double a1, double b1, double a2, double b2) {
    return {PiezaFigura::Tipo::Linea, a1, b1, 0, {}, {}, 1, a2, b2};
}
// A plain angle has m = 0, so the caller's pi does not touch it: 3.9 stays 3.9.
Angulo rad(double c) { return {0, c}; }
Angulo pi_mas(double m, double c) { return {m, c}; }

// Joins the parts by copying their pieces in the order given, which is also the drawing order. The
// shared shapes below stay unchanged and can go into several figures.
Figura une(std::initializer_list<Figura> partes) {
    Figura f;
    for (const Figura& p : partes) f.insert(f.end(), p.begin(), p.end());
    return f;
}

// Two small circles below the anchor, joined by an arc over the top. With b downward, the arc's
// start at 2 pi - 0.75 lies near (1.87, 0.74), about 1.56 from the centre of the right circle of
// radius 1.5, so the two nearly touch. Changing the arc's radius or angles alone would open a gap
// there.
const Figura kNorte = {circulo(-2.25, 2.25, 1.5), circulo(2.25, 2.25, 1.5),
                       arco(0, -1, 2.55, pi_mas(2, -0.75), rad(3.9))};
// The north shape turned upside down: the signs of b change, and the arc now runs from pi - 0.75 =
// 2.39 to 0.75 through the bottom.
const Figura kSur = {circulo(-2.25, -2.25, 1.5), circulo(2.25, -2.25, 1.5),
                     arco(0, 1, 2.55, pi_mas(1, -0.75), rad(0.75))};
// Fills the right half of the figure, a from 0.2 to 3.5. The first letter joined to it in `mc` and
// `ac` stays between -3.5 and -0.2, so the two do not overlap.
const Figura kLetraC = {linea(0.2, -3.5, 0.2, 3.5), linea(0.2, 3.5, 3.5, 3.5), linea(0.2, -3.5, 3.5, -3.5),
                        linea(3.5, -3.5, 3.5, -2.5), linea(3.5, 3.5, 3.5, 2.5)};

// All the figures are built together on the first call and live until the program ends, so the
// returned reference stays valid. That first call copies kNorte, kSur and kLetraC, so it must not
// come before this file's own constants are initialised.
const Figura& figura(int codigo, bool huber) {
    static const Figura sol = {circulo(0, 0, 4), circulo(0, 0, 0.5)};
    // Two arcs of equal radius with centres 3 apart make the crescent. Their ends have to meet:
    // the first ends at (4 cos 1.95, 4 sin 1.95) = (-1.48, 3.72) and the second at (-3 + 4 cos
    // 1.18, 4 sin 1.18) = (-1.48, 3.70).
    static const Figura luna = {arco(0, 0, 4, pi_mas(2, -1.95), rad(1.95)),
                                arco(-3, 0, 4, pi_mas(2, -1.18), rad(1.18))};
    static const Figura mercurio = {circulo(0, -0.9, 2.2), arco(0, -6.5, 3.5, pi_mas(1, 0.9), pi_mas(1, 2.25)),
                                    linea(0, 4, 0, 1.4), linea(-2, 2.5, 2, 2.5)};
    static const Figura venus = {circulo(0, -1.45, 2.4), linea(0, 4, 0, 0.9), linea(-2, 2.5, 2, 2.5)};
    static const Figura marte = {circulo(-0.8, 0.8, 2.5), linea(1.02, -1.02, 3.3, -3.3), linea(1, -3.3, 3.3, -3.3),
                                 linea(3.3, -1, 3.3, -3.3)};
    static const Figura jupiter = {arco(-3, -1, 3.1, pi_mas(1, 1.8), rad(1)), linea(2, -3, 2, 4), linea(-2, 2, 3, 2)};
    static const Figura saturno = {arco(0, 0.5, 2.55, pi_mas(1, 2.05), rad(1.95)),
                                   arco(1.5, 3.5, 0.8, rad(1.8), rad(3.7)), linea(-1, -4, -1, -1),
                                   linea(-3, -3, 1, -3)};
    static const Figura urano_hub = {elipse(0, 1.5, 3.5, 0.6), circulo(0, 1.5, 0.3), linea(0, -0.7, 0, -1.5),
                                     linea(-2.5, -1.5, 2.5, -1.5), linea(-2.5, -1.5, 0, -3.5),
                                     linea(2.5, -1.5, 0, -3.5)};
    static const Figura urano_std = {circulo(0, 2.5, 1.5), arco(3.5, -1.5, 2, pi_mas(0.5, 0), pi_mas(1.5, 0)),
                                     arco(-3.5, -1.5, 2, pi_mas(1.5, 0), pi_mas(0.5, 0)), linea(0, 1, 0, -2),
                                     linea(-1.5, -1.5, 1.5, -1.5)};
    static const Figura neptuno = {arco(0, -3.5, 3.5, pi_mas(1, 0), rad(0)), linea(0, -3, 0, 4), linea(-2, 2, 2, 2)};
    // Each centre lies 5.5 to one side and the radius is 5.5 too, so both arcs come together at
    // (0, 1.5), on the upright stroke.
    static const Figura pluton_hub = {arco(5.5, 1.5, 5.5, rad(2), pi_mas(1, 0)), arco(-5.5, 1.5, 5.5, rad(0), rad(1.15)),
                                      linea(0, 1, 0, 4), linea(-1.5, 2, 1.5, 2)};
    static const Figura pluton_std = {arco(0, -3.5, 3.5, pi_mas(1, 0), rad(0)), circulo(0, -2.5, 1.5),
                                      linea(0, 0, 0, 4), linea(-2, 2, 2, 2)};
    // Standard style: a T in the true nodes; Huber style: an M in the mean ones.
    static const Figura nodo_norte_t = une({kNorte, {linea(0, -2, 0, 1), linea(-1, -2, 1, -2)}});
    static const Figura nodo_sur_t = une({kSur, {linea(0, -1, 0, 2), linea(-1, -1, 1, -1)}});
    static const Figura nodo_norte_m = une({kNorte, {linea(-1, -2, -1, 1), linea(1, -2, 1, 1),
                                                     linea(-1, -2, 0, -1), linea(1, -2, 0, -1)}});
    static const Figura nodo_sur_m = une({kSur, {linea(-1, -1, -1, 2), linea(1, -1, 1, 2),
                                                 linea(-1, -1, 0, 0), linea(1, -1, 0, 0)}});
    static const Figura mc = une({{linea(-3.5, -3.5, -3.5, 3.5), linea(-0.2, -3.5, -0.2, 3.5),
                                   linea(-3.5, -3.5, -1.65, -2), linea(-0.2, -3.5, -1.65, -2)},
                                  kLetraC});
    static const Figura ac = une({{linea(-3.5, 3.5, -1.65, -3.5), linea(-0.2, 3.5, -1.65, -3.5),
                                   linea(-2.5, 0, -1, 0)},
                                  kLetraC});
    static const Figura cruz = {circulo(0, 0, 4), linea(0, -4, 0, 4), linea(-4, 0, 4, 0)};
    static const Figura aspa = {circulo(0, 0, 4), linea(-2, -2, 2, 2), linea(-2, 2, 2, -2)};
    static const Figura vertice = {linea(-4, -4, -1, 4), linea(-1, 4, 2, -4), linea(1, 0, 4, 4), linea(1, 4, 4, 0)};
    static const Figura ninguna;

    switch (codigo) {
    case 32: return sol;
    case 33: return luna;
    case 34: return mercurio;
    case 35: return venus;
    case 36: return marte;
    case 37: return jupiter;
    case 38: return saturno;
    case 39: return huber ? urano_hub : urano_std;
    case 40: return neptuno;
    case 41: return huber ? pluton_hub : pluton_std;
    // The style works in opposite directions for the two pairs: Huber takes the letter away from
    // 42 and 43 and adds one to 44 and 45.
    case 42: return huber ? kNorte : nodo_norte_t;
    case 43: return huber ? kSur : nodo_sur_t;
    case 44: return huber ? nodo_norte_m : kNorte;
    case 45: return huber ? nodo_sur_m : kSur;
    case 46: return mc;
    case 47: return ac;
    case 48: return cruz;
    case 49: return aspa;
    case 50: return vertice;
    // An empty figure rather than an error: the drawing loop then has nothing to run through.
    default: return ninguna;
    }
}

} // namespace

void dibuja_figura(vt::platform::Surface& s, int codigo, double x, double y, double tam,
                   vt::platform::Color color, double pi, const std::string& estilo) {
    using T = PiezaFigura::Tipo;
    s.set_draw_style(vt::platform::DrawStyle::Solid);
    for (const PiezaFigura& p : figura(codigo, estilo == "hub")) {
        // The centre, or a line's first point, on the target. Mars's circle at (-0.8, 0.8) with x
        // = 100, y = 200 and tam = 2 lands at (98.4, 201.6), with radius 2.5 * 2 = 5.
        const double cx = x + p.a * tam, cy = y + p.b * tam;
        switch (p.tipo) {
        case T::Circulo: s.circle(cx, cy, p.r * tam, color); break;
        case T::Arco: s.arc(cx, cy, p.r * tam, p.desde.valor(pi), p.hasta.valor(pi), color); break;
        // k is a ratio and goes through unscaled; multiplying it by `tam` as well would distort
        // the ellipse.
        case T::Elipse: s.ellipse(cx, cy, p.r * tam, p.k, color); break;
        case T::Linea: s.line(cx, cy, x + p.a2 * tam, y + p.b2 * tam, color); break;
        }
    }
}

} // namespace vt::drawing
