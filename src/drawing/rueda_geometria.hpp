#pragma once
// The geometry of one wheel: centre, outer radius, scales, rings, rotation
// and length unit. Each wheel routine computes its geometry here, passes it
// to the routines it calls (rings, aspects, zones, year ring, tables) and
// returns it. A window keeps its own copy and passes it to every screen
// redraw, so a wheel printed in between never moves the next screen drawing:
// neither a window nor the windows opened from it draw with a geometry they
// did not compute or get from their caller.
namespace vt::drawing {

// The wheels' own pi, rounded as the drawings have always used it (not the
// engine's valor_pi): every wheel angle goes through it, so changing it moves
// every primitive of every wheel.
inline constexpr double pi_rueda = 3.141597;
inline constexpr double grados_por_radian_rueda = 180 / pi_rueda;
// The glyphs' own units: the figures, the spindles of the aspect lines and
// the planet ring's crowding work with the true pi; a map glyph turns, and
// the year ring stands, by degrees of this slightly larger pi.
inline constexpr double pi_glifos = 3.141592653589793;
inline constexpr double grados_por_radian_mapas = 180 / 3.14159728;
// Print units per window pixel of a page (the pocket page has its own).
inline constexpr double unidad_papel = 25;

struct GeometriaCarta {
    double centro_x = 0;
    double centro_y = 0;
    double radio_carta = 0;   // R, the outer circle
    double escala_x = 1;      // drawing width / 640
    double escala_y = 1;      // drawing height / 480
    double radio_centro = 0;
    double radio_aspectos = 0;
    double radio_planetas = 0;
    double radio_signos = 0;
    double radio_medio = 0;        // comparison wheel: between the two rings
    double radio_planetas_2 = 0;   // comparison wheel: first try of the outer glyphs
    double radio_banda_1 = 0;      // clicks wheel: inner edge of the sign bands
    double radio_banda_2 = 0;      // clicks wheel: between the two sign bands
    double giro_carta = 0;         // minus cusp 1
    double unidad = 1;             // 1 on a window, 25 on paper
    int direccion = 1;             // -1: longitudes clockwise (nodal wheels), for angulo_dibujo
    double grados_por_radian = grados_por_radian_rueda;
};

// Point at longitude `lon` and radius r: drawn at the angle
// 180 - lon - giro_carta (180 + lon + giro_carta when direccion is -1),
// y growing downwards.
struct PuntoRueda {
    double x = 0, y = 0;
};
double angulo_dibujo(const GeometriaCarta& g, double lon);
PuntoRueda punto_en(const GeometriaCarta& g, double angulo, double r);

// The frames and rings of each wheel are rows of the wheel composer
// (drawing/rueda.hpp).

} // namespace vt::drawing
