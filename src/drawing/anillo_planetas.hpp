#pragma once
// The planet ring: each point's three ticks at its true longitude and its
// glyph placed in the band between r1 and r2, away from the glyphs of the
// earlier points of the same wheel. A crowded glyph climbs in radial steps;
// when the band is full, or it already stands more than 10 degrees from its
// longitude, it moves 2 degrees sideways and starts again from r3. The
// places go to the caller's LugaresGlifos.
//
// Arguments of every member: r1 inner edge of the band, r2 outer edge, r3
// first radius tried, k the point (1..60), dir +1 longitudes counter-
// clockwise (radix, house charts), -1 clockwise (nodal charts). Points are
// placed in ascending order, earlier points switched on in tabla_cuerpos
// having been placed on the same wheel before.
#include "drawing/destino.hpp"
#include "drawing/lugares_glifos.hpp"
#include "drawing/rueda_geometria.hpp"

namespace vt::platform { class Surface; }

namespace vt::drawing {

// What one planet ring does differently (the surface and its kind come from
// the caller: on paper the ticks are in print units and color_negro).
struct MiembroAnillo {
    bool exterior = false;      // the outer chart: colour color_negro first
    double marca_fuera = 2;     // tick half-length across the signs and outer circles
    double marca_dentro = 10;   // tick length inward from the aspect circle
    double inicio = 1;          // first radius = inicio * r3 (r3 after a sideways move)
    double paso = 0.01;         // radial step = Int(paso * r2)
    double divisor = 3.3;       // minimum gap = (r2 - r1) / divisor
    int intentos = 2000;
    double factor_x = 1.5, factor_y = 1.5;  // glyph size, times escala_x / escala_y
    bool marcas_enteras = false;  // tick ends on whole units, like the glyphs
    bool lado_directo = false;    // steps sideways by the plain difference, not the shorter arc
    bool marca_carta = true;      // a tick across the outer circle too
    bool glifo_por_punto = false; // glyph 31 + the point's number (not its body code)
    bool glifo_de_alto = false;   // the glyph's width from escala_y too (the family wheel)
    int sin_glifo[2] = {13, 14};  // body codes that get ticks and a place but no glyph
    // One tick only, across r1 (the transit wheel's outer ring), marca_fuera
    // each side (times escala_x on paper).
    bool marca_unica = false;
};

// The crowding bounds of a ring: the radial step, the least distance
// between two glyph centres and the outer limit of a climbing glyph.
struct LimitesAnillo {
    double paso = 0, hueco = 0, limite = 0;
};
LimitesAnillo limites_anillo(const MiembroAnillo& m, double r1, double r2, double r3);

extern const MiembroAnillo anillo_ventana;
extern const MiembroAnillo anillo_imagen;
extern const MiembroAnillo anillo_exterior;
extern const MiembroAnillo anillo_doble;
extern const MiembroAnillo anillo_papel;
extern const MiembroAnillo anillo_papel_exterior;
extern const MiembroAnillo anillo_papel_doble;
// The pocket wheel's ring, on the window and on paper.
extern const MiembroAnillo anillo_bolsillo;
extern const MiembroAnillo anillo_bolsillo_papel;
// The clicks wheel's two persons, on the window and on paper.
extern const MiembroAnillo anillo_clicks;
extern const MiembroAnillo anillo_clicks_exterior;
extern const MiembroAnillo anillo_clicks_papel;
extern const MiembroAnillo anillo_clicks_papel_exterior;
// The family wheel: the Sun, the Moon and Saturn enlarged, every glyph
// scaled alike across and up, on the window and on paper.
extern const MiembroAnillo anillo_familia;
extern const MiembroAnillo anillo_familia_resto;
extern const MiembroAnillo anillo_familia_papel;
extern const MiembroAnillo anillo_familia_papel_resto;
// The transit wheel: the transiting bodies (planetas_2) outside the dotted
// circle, the radix bodies inside it; on the window and on paper.
extern const MiembroAnillo anillo_transito;
extern const MiembroAnillo anillo_transito_papel;
extern const MiembroAnillo anillo_transito_radix;
extern const MiembroAnillo anillo_transito_radix_papel;
// The combined clicks wheel: client I inside, client O outside, on the
// window and on paper, for the nodal and the house charts.
extern const MiembroAnillo anillo_combinada;
extern const MiembroAnillo anillo_combinada_exterior;
extern const MiembroAnillo anillo_combinada_casas;
extern const MiembroAnillo anillo_combinada_casas_exterior;
extern const MiembroAnillo anillo_combinada_papel;
extern const MiembroAnillo anillo_combinada_papel_exterior;
extern const MiembroAnillo anillo_combinada_casas_papel;
extern const MiembroAnillo anillo_combinada_casas_papel_exterior;

// Places point k at posiciones[k], ticks and glyph on `s`, crowding it
// away from the earlier points' places in `lugares` and leaving its own
// there; returns the attempts counted (radial steps and sideways moves
// together; above the member's limit when it ran out). The ticks stand by
// g's angle unit, the crowding and the glyph's place by the true pi's.
int coloca_punto(const MiembroAnillo& m, platform::Surface& s, Destino d, const GeometriaCarta& g,
                 const double* posiciones, LugaresGlifos& lugares, double r1, double r2, double r3, int k, int dir);

// The place of point k in the natal column of the horizontal transit
// graph, left in `lugares`: from step 10 at posiciones[k], each earlier
// point within 10 degrees moves it 2 degrees away and 15 steps further out.
// The window's column and the page's take their places from it.
void lugar_glifo_natal(const double* posiciones, LugaresGlifos& lugares, int k);

// The natal column at the left edge of the horizontal transit graph, on the
// picture box `caja`: point k at posiciones[k], its place left in `lugares`;
// `escala` is the graph's height per degree of longitude, escala_x and
// escala_y the graph's scales.
void coloca_glifo_natal(platform::Surface& caja, const double* posiciones, LugaresGlifos& lugares, int k,
                        double escala, double escala_x, double escala_y);

} // namespace vt::drawing
