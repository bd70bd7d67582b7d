#pragma once
// The aspects an age point makes to the chart's points within its orb
// window, the working file salida-e.d that carries them, their lines inside
// the aspect circle, and the position line of an age point. One finder for
// every age-point window.
//
// salida-e.d, one record per hit, six numbers in 14-column print zones
// (columns 1, 15, 29, 43, 57, 71), Windows-1252, CR LF:
//   1   2 angle   3 body   4 Int(100 * angle)
//   5 Int(10000 * age point)   6 Int(10000 * body longitude)
// Records come by aspect row, then body, the point at longitude + angle
// before the one at longitude - angle (a conjunction or opposition gives two
// equal records). Readers take six numbers per record in free form and use
// fields 2, 3, 5 and 6.
#include "agepoint/edad.hpp"
#include "drawing/rueda_geometria.hpp"

#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::agepoint {

// The tables of the orb file the finder reads (rows from 1).
struct TablasPe {
    const double (*aspectos)[4] = nullptr;  // [a][0] on, [a][1] angle, [a][2] colour number
    int n_aspectos = 0;
    const double (*cuerpos)[4] = nullptr;   // [b][0] on
    const long* paleta = nullptr;           // entries 0..60, by colour number
};
// The tables in force.
TablasPe tablas_ajustes();

struct ImpactoPe {
    double angulo = 0;
    int cuerpo = 0;
    double pe = 0;   // age point, degrees
    double lon = 0;  // body, degrees
    bool operator==(const ImpactoPe&) const = default;
};

// Whether longitude p lies in the window, around the circle, its ends
// included; `ancha` (rows 1 and 15) reaches 1.5 times as far each side.
// AlcancePe holds a window's reaches, for many tests against one window.
struct AlcancePe {
    double punto = 0, atras = 0, adelante = 0;
    bool contiene(double p) const {
        double d = p - punto;  // both in 0..360 as a rule: fold without fmod
        if (d > 180) d -= 360;
        else if (d <= -180) d += 360;
        if (d > 180 || d <= -180) d = pliega(d);
        return -atras <= d && d <= adelante;
    }
};
AlcancePe alcance_pe(const VentanaPe& v, bool ancha);
bool en_orbe_pe(double p, const VentanaPe& v, bool ancha);

// The hits of points 1..n_puntos (those switched on) within the window.
// Rows 1 and 15 reach 1.5 times as far on each side.
std::vector<ImpactoPe> busca_aspectos_pe(const double* puntos, int n_puntos, const TablasPe& t,
                                         const VentanaPe& v);

std::string registro_salida_e(const ImpactoPe& i);
void escribe_salida_e(const std::string& ruta, const std::vector<ImpactoPe>& impactos);
// The records read back (degrees); reading ends at the first damaged field.
std::vector<ImpactoPe> lee_salida_e(const std::string& ruta);

// The lines of the hits inside the aspect circle, ticks 5 units deep (times
// g.unidad), then the white centre disc over them.
void dibuja_aspectos_pe(platform::Surface& s, const drawing::GeometriaCarta& g,
                        const std::vector<ImpactoPe>& impactos, const TablasPe& t);

// Finds, writes salida-e.d in `carpeta`, reads it back and draws.
void aspectos_pe(platform::Surface& s, const drawing::GeometriaCarta& g, const double* puntos,
                 int n_puntos, const VentanaPe& v, const TablasPe& t, const std::string& carpeta);

// "NATAL AP", " 3", " 0", ".0": the label, degrees in the sign and minutes
// right-aligned in two characters, the tenths of the minute; then the sign.
struct LineaPe {
    std::string texto;  // ends in a blank, before the sign glyph
    int signo = 1;
    bool numero = false;  // the number (a house of the house chart) in text, not the glyph
};
LineaPe texto_linea_pe(const std::string& etiqueta, double punto);
// Writes position line n (1..3) at (x, y): the text in fuente_texto 9, the
// sign glyph (code 239 + sign) in fuente_simbolos in its element colour.
// With `casa` the house number in its element colour instead (house space).
void linea_pe(platform::Surface& s, const std::string& etiqueta, double punto, double x, double y,
              bool casa = false);
// A line already composed, in text size `tam`.
void escribe_linea_pe(platform::Surface& s, const LineaPe& l, double x, double y, double tam = 9);

} // namespace vt::agepoint
