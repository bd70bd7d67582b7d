#pragma once
// The recognised figures drawn small: one box per figure on the figures
// window, and the printed pages of 22 cells. Both draw the same entries, in
// running order: four-cornered figures, triangles, linear figures (single or
// linked), unaspected points. The lists grow with the chart: boxes and pages
// come in as many pages of 22 as the figures need.
#include "drawing/destino.hpp"
#include "figures/reconoce.hpp"
#include "platform/surface.hpp"

#include <string>
#include <vector>

namespace vt::drawing { struct EstadoCarta; }

namespace vt::figures {

enum class TipoFigura { Cuadrangular, Triangulo, Lineal, NoAspectado };

struct EntradaFigura {
    TipoFigura tipo = TipoFigura::Lineal;
    std::vector<int> puntos;   // a linked chain: two per link
    std::string codigo;        // the figure's text in its list
    std::string rotulo;        // caption of the screen box (linked: chain number)
    std::string nombre_pagina; // name printed in the page cell (linked: running number)
    bool enlazada = false;     // from the linked chains (any number of links)
};

inline constexpr int kFigurasPorPagina = 22;

// Entries in running order; `enlazadas` shows chains instead of single
// linear figures.
std::vector<EntradaFigura> entradas_figuras(const Figuras& f, bool enlazadas);

// Pages of 22 that `total` figures need (one for none).
int paginas_figuras(int total);
// Page (from 1) of box index k (from 0), and its cell on the window's 6 x 4
// grid: the first two cells of the top row are left to the header.
inline int pagina_de_caja(int k) { return k / kFigurasPorPagina + 1; }
inline int fila_de_caja(int k) { return (k % kFigurasPorPagina + 2) / 6; }
inline int columna_de_caja(int k) { return (k % kFigurasPorPagina + 2) % 6; }

// What the boxes and pages read of the chart besides the entries.
struct VistaFiguras {
    const MatrizAspectos* matriz = nullptr;
    const double* pos_planetas = nullptr;  // points 1..11
    double cuspide_1 = 0;
    bool nodal = false;                    // longitudes run clockwise
    platform::Color color_negro = 0;
    platform::Color color_trazo = platform::rgb(255, 255, 255);
    platform::Color color_fuego = 0, color_tierra = 0, color_agua = 0;
};

// Chart c as the figures window draws it (its pos_planetas, cusp 1 and
// kind, the profile colours); the view points into c.
VistaFiguras vista_figuras(const MatrizAspectos& m, const drawing::EstadoCarta& c);

// Colour of a figure line by the code of its pair: 3 and 6 fire, 2 and 4
// water, 1 and 5 earth, black for any other code.
platform::Color color_de_codigo(const VistaFiguras& v, double codigo);

// One screen box: clears it (unless `sobre` keeps what is drawn, for the
// further links of a chain), prints its running number and draws the small
// wheel. Glyphs are drawn on the box with the picture-box pens.
void dibuja_caja(platform::Surface& caja, const EntradaFigura& e, int numero, const VistaFiguras& v);

// The figures of page `pagina` (from 1) on the page it is given; then the
// title (with "(Part n)" from page 2) and the header lines of the chart.
void pr_figuras(platform::Surface& s, drawing::Destino d, const std::vector<EntradaFigura>& entradas, int pagina,
                const VistaFiguras& v);
void pr_titulo_figuras(platform::Surface& s, int pagina, const std::string& encabezado);

// The text that tells the detail window what to show for box k (from 0):
// the code padded to 16, the number in two characters, the description.
// `nombres_orbe` names the points (the orb file's radix names).
std::string texto_detalle(const EntradaFigura& e, int k, const std::string* nombres_orbe);

// The detail window's list line for a figura_detalle text: "  3-NAME"; for a
// linked chain (kind "L" while linked) from the last 17 characters.
std::string entrada_lista(const std::string& figura_detalle, bool enlazadas);

} // namespace vt::figures
