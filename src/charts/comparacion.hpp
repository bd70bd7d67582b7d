#pragma once
// Two-chart computations of the comparison windows: the inner and outer
// midpoint composite of two charts with equal houses from the composite
// Midheaven, and the draconic form of a radix for the radix-draconic
// comparison. Plain values; the windows copy them into the wheel arrays.
#include "drawing/rueda.hpp"
#include "engine/sistema_casas.hpp"

#include <string>

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::charts {

// One chart kept for the composite: bodies 1..n_cuerpos, cusps 1..12,
// motion marks ("d", "r", "s") and the three numbers per body.
struct CartaGuardada {
    double planetas[61] = {};
    double cuspides[13] = {};
    std::string marcas[61];
    double lat_vel[61][4] = {};
    engine::SistemaCasas sistema = engine::SistemaCasas::koch;  // heads its cusps
};

// The record loaded into `c`, with its motion marks, three numbers per body
// and house system.
CartaGuardada guarda_carta(const drawing::EstadoCarta& c);

struct Compuesta {
    double planetas_interior[61] = {};
    double planetas_exterior[61] = {};
    double cuspides_interior[13] = {};
    double cuspides_exterior[13] = {};
};

// The midpoint of the shorter arc (inner) and of the longer (outer); a
// difference of exactly 180 takes the plain mean. 360 stays 360.
void punto_medio(double a, double c, double& interior, double& exterior);

// Cusps 1..12 of equal houses with cusp 10 at mc: each into 0..360, an
// exact 0 or 360 kept.
void casas_iguales(double mc, double* cuspides);

Compuesta calcula_compuesta(const CartaGuardada& c1, const CartaGuardada& c2, int n_cuerpos);

// A composite value of exactly 360 is shown, placed and listed as 0 Aries.
inline double en_pantalla(double v) { return v >= 360 ? v - 360 : v; }

// The composite values table's position of a longitude: degrees in the
// sign and minutes, two characters each, "." and the seconds / 6
// ("17  5.7"); 360 reads as 0 Aries.
std::string texto_decimas(double longitud);

// The four columns of the composite values table, and which carry motion marks.
struct ColumnaValores {
    const char* cabecera;
    double x;  // times escala_x
    bool marcas;
};
extern const ColumnaValores columnas_valores[4];

// The house system that heads the composite's own cusps.
inline constexpr engine::SistemaCasas sistema_compuesta = engine::SistemaCasas::equal_houses;

// The radix measured from its true node N: cusps and points minus N into
// 0..360 (a cusp on the node at 0). The node point itself, which would stand
// at 0, marks 0 Aries of the radix instead: 360 - N, so 360 for a node at 0.
// The ring draws it there and the cross aspects are found from there.
struct Draconica {
    double planetas[61] = {};
    double cuspides[13] = {};
};
Draconica calcula_draconica(const double* planetas, const double* cuspides, int n_cuerpos, double nodo);

// The lateral presentation's wheel: the double presentations' radix wheel
// centred at H / 1.8 (paper H / 2) with its own rings (aspects 0.62, planets
// 0.68, signs 0.85 of R); sign glyphs at radio_signos + 0.11 R (paper 0.09),
// or 0.12 R (0.10) for `signos_fuera`.
const drawing::ParametrosRueda& rueda_lateral(bool papel, bool signos_fuera);

// Page headings of the comparison pages, one routine each with a variant
// per window. Positions are in the page's grid units (escala_x, escala_y) or
// in print units (25), per coordinate.
enum class Unidad { escala, impresion };
enum class Forma { nada, una_linea, cuatro_lineas };  // a header as one line, or its four lines
struct ElementoTitulo {
    Forma forma = Forma::nada;
    double x = 0, y = 0;
    Unidad ux = Unidad::escala, uy = Unidad::escala;
};
struct TituloSuperpuesta {
    const char* titulo;
    Unidad unidad_titulo;  // of the title at (10, 20)
    ElementoTitulo rotulo_1, rotulo_2, orbe;
};
struct TituloLateral {
    ElementoTitulo cabecera_1, cabecera_2;
};
extern const TituloSuperpuesta titulo_superpuesta_comparar, titulo_superpuesta_td, titulo_superpuesta_cn,
    titulo_superpuesta_armonica;
extern const TituloLateral titulo_lateral_comparar, titulo_lateral_cn, titulo_lateral_armonica;

// The superposition page's heading: the title in 15 points, the two charts'
// captions in 10, "Orb = " the orb " Degrees" whatever the orb rule. A
// caption's first line, its chart's name, is printed whole, broken at blanks
// where it would reach the labels of the page's wheel `rueda` (none: on one line).
void pr_titulo_superpuesta(platform::Surface& s, const TituloSuperpuesta& v, const std::string& rotulo_1,
                           const std::string& rotulo_2, double orbe, double escala_x, double escala_y, double u,
                           const drawing::GeometriaCarta* rueda = nullptr);
// The lateral page's: "Lateral Charts" at (10, 20), the headers over their
// wheels (each name whole, broken at blanks before the next header or the
// page's edge), "Good Will Aspects" at (10, 60) under the Good Will orb factor.
void pr_titulo_lateral(platform::Surface& s, const TituloLateral& v, const std::string& cabecera_1,
                       const std::string& cabecera_2, double escala_x, double escala_y);

} // namespace vt::charts
