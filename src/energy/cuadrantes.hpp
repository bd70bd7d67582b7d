#pragma once
// The dynamic quadrants: the eleven Huber points in house space laid out on
// four rows, one per quadrant, each row running 90 degrees from the low
// point of a fixed house to the next; the zones before the cusps, the
// motivation words, the house intensity and quadrant curves. One drawing
// for the window and the page, which differ by their row (FormaCuadrantes).
#include "drawing/destino.hpp"

#include <string>

namespace vt::platform { class Surface; }

namespace vt::energy {

struct PosicionCuadrante {
    int cuadrante = 0;  // 1..4
    double t = 0;       // degrees into its row, 0 up to 90
};

// The row of a house-space position (0..360).
PosicionCuadrante posicion_cuadrante(double posicion);

// How far apart two glyphs of one row must stand: closer than `cerca`
// degrees across, they must differ by at least `paso` in height.
struct HolguraGlifos {
    double cerca = 2;    // degrees
    double paso = 0.25;  // rows q
};

// Each glyph's height above the bottom of its row: 0.23 q, raised a step
// above every earlier point of its quadrant it would otherwise meet, so that
// neighbours stand clear of each other and not only of the first of them.
// p and elevacion: points 1..n.
void elevaciones(const PosicionCuadrante* p, int n, double q, double* elevacion, HolguraGlifos h = {});

// The house intensity d degrees after a cusp.
double intensidad_cuadrante(double d);

struct FormaCuadrantes {
    bool papel = false;
    double y_marco[2] = {0.11, 0.95};  // top and bottom of the frame, times H
    double y_filas[2] = {0.3, 0.8};    // top and bottom of the rows
    double glifo = 1.8;                // glyph size factor
};
extern const FormaCuadrantes cuadrantes_ventana;
extern const FormaCuadrantes cuadrantes_papel;

// What the drawing leaves for the points' glyphs: the diagram's measures.
struct MedidasCuadrantes {
    double x0 = 0, u = 0, yT = 0, q = 0;
    PosicionCuadrante puntos[12];
    double elevacion[12] = {};
};

// posiciones: house space of points 1..11. Draws on the whole surface.
MedidasCuadrantes dibuja_cuadrantes(platform::Surface& s, drawing::Destino d, const FormaCuadrantes& f,
                                    const double* posiciones);

// The page's title block: "Dynamic Quadrants for <kind> Chart" and the
// header's four lines at (7500, 450), or higher where a name broken onto
// more lines would reach the diagram's frame.
void titulo_cuadrantes(platform::Surface& s, const std::string& tipo_carta, const std::string& encabezado);

} // namespace vt::energy
