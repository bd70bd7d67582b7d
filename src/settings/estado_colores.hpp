#pragma once
// The colours and line widths of the drawings, from the user profile (line 2)
// and Main. Colours are RGB values, red + 256 * green + 65536 * blue.

namespace vt::settings {

struct AjustesColores {
    long color_negro = 0;
    long color_relleno = 0;             // fill of the vector glyphs
    long paleta_colores[61] = {};       // 1..16, indexed by the colour numbers
    long color_fuego = 0;               // signs and houses 1, 5, 9
    long color_tierra = 0;              // 2, 6, 10
    long color_aire = 0;                // 3, 7, 11
    long color_agua = 0;                // 4, 8, 12
    long color_ip = 0;                  // Invert Point marks
    long color_lp = 0;                  // Low Point marks
    double ancho_fuerte = 0;            // width factor, strong aspect lines
    double ancho_debil = 0;             // width factor, weak aspect lines
};

AjustesColores& ajustes_colores();

} // namespace vt::settings
