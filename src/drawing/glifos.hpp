#pragma once
// The glyph font: the vector glyph maps loaded from the program folder and
// the one routine that draws any symbol by its glyph code on the surface its
// caller gives, with the pens of that kind of surface (Destino).
// Signs are written as characters of the symbol font, map glyphs as
// polylines of the sign map, bodies as the figures of glifos_figuras.hpp.
//
// The window and picture-box members end at a failing step (no surface, a
// sign cell of 0, an index outside the tables); the print member skips the
// failing step and goes on.
#include "drawing/destino.hpp"

#include <string>

namespace vt::platform { class Surface; }

namespace vt::drawing {

struct MapasGlifos {
    // (g, p, 1) = x and (g, p, 2) = y of point p of glyph g, y up; [0] unused.
    double glifos_numeros[101][101][3] = {};
    double puntos_numeros[101] = {};   // index of the last point of glyph g
    double codigos_numeros[101] = {};  // pen lift after this point (0: none)
    double glifos_signos[101][101][3] = {};
    double puntos_signos[101] = {};
    double codigos_signos[101] = {};

    // Work arrays of the map glyph being drawn, shared with the vector text
    // of the age-point windows: (p, 1) = x, (p, 2) = y, scaled and then turned.
    double puntos_glifo[201][3] = {};
    double puntos_glifo_rot[201][3] = {};
};

MapasGlifos& glifos();

// Reads program_folder + "numer.fnt", then "sign-hub.fnt" when estilo_glifos
// is exactly "hub", else "sign-std.fnt". Overwrites only the entries the files
// reach. Throws vt::platform::FileError naming the file and the step at the
// first failure; everything stored before it stays. A folder in a file's
// place, a file of more than a few hundred KB or a value out of range (a
// count beyond a million, a coordinate beyond ±10000) fails.
void carga_glifos();
// The same from another folder (ending in a separator).
void carga_glifos_de(const std::string& carpeta, const std::string& estilo);

// Installs carga_glifos as the start routine's hook.
void instala_ganchos_glifos();

// (x, y) anchor in the target's units, y down; angulo in degrees, clockwise
// on the target. Written back: codes 32..50 leave tam_x * 0.95 in tam_x;
// signs leave 360 - angulo in angulo and the position the character was
// written at in x and y. Callers pass fresh variables for each glyph.
void dibuja_glifo(platform::Surface& s, Destino d, double& x, double& y, double& angulo, int codigo,
                  double& tam_x, double tam_y);

} // namespace vt::drawing
