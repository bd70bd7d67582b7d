/*
 * Computes the harmonics table and its heading lines. calcula_armonicos takes the natal longitudes
 * from the engine and the body switches from the orb settings, and passes each longitude through
 * armonico.
 */
#include "tables/armonicos.hpp"

#include "engine/estado.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

namespace vt::tables {

double armonico(double longitud, int n) {
    double h = std::fabs(longitud) * n;
    h = std::fmod(h, 360.0);
    // For -100 and n = 5, 500 is reduced to 140 and returned as -140. For -90 and n = 4 the result
    // is -0.0, whose sign bit still marks the body as retrograde.
    if (longitud < 0) return -h;
    return longitud > 0 ? h : 0;
}

void calcula_armonicos(TablaArmonicos& tabla) {
    const auto& a = settings::ajustes_orbes();
    const auto& m = engine::motor();
    for (int n = 1; n <= 18; ++n)
        for (int b = 1; b <= a.n_cuerpos && b <= 60; ++b)
            if (a.tabla_cuerpos[b][0] != 0) tabla[b][n] = armonico(m.posiciones_natal[b][1], n);
}

std::string encabezado_armonicos(int desde, bool papel) {
    // Screen headings start at positions 3, 25, ..., 113; on paper one
    // further right (two in the second block).
    const int desfase = papel ? (desde == 7 ? 2 : 1) : 0;
    std::string l;
    for (int i = 0; i < 6; ++i) {
        // This column counts from 0: on screen the sixth heading gets 2 + 22 * 5 = 112, which is
        // position 113.
        const size_t col = static_cast<size_t>(2 + 22 * i + desfase);
        if (l.size() < col) l.resize(col, ' ');
        l += "Harmonic " + std::to_string(desde + i);
    }
    const size_t largo = static_cast<size_t>(123 + desfase);
    if (l.size() < largo) l.resize(largo, ' ');
    return l;
}

} // namespace vt::tables
