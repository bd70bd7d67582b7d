/*
 * Weighs ten planets and tallies them over thirteen categories by sign and house. calcula_idemon
 * first fills the planet-by-category grid through pertenece, then reads it by category for totals,
 * lone planets and gaps. The polarity sums come last because they need the finished totals.
 */
#include "energy/idemon.hpp"

#include "energy/conteo_dinamico.hpp"
#include "engine/casas.hpp"

namespace vt::energy {
namespace {

// Category numbers are offset by group, so their order must match the table categorias.
bool pertenece(int categoria, int signo, int casa) {
    switch (categoria) {
    case 1: case 2: case 3: return cruz_de(signo) == categoria;
    case 4: case 5: case 6: case 7: return elemento_de(signo) == categoria - 3;
    // Integer division makes groups of four: sign 7 gives 6 / 4 = 1, which is category 9.
    case 8: case 9: case 10: return (signo - 1) / 4 == categoria - 8;
    default: return (casa - 1) / 4 == categoria - 11;
    }
}

} // namespace

const int regente_signo[13] = {0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};

const Categoria categorias[n_categorias + 1] = {
    {"", "", ""},
    {"Modalities", " Cardinal : ", "Cardinal"},
    {"Modalities", " Fixed    : ", "Fixed"},
    {"Modalities", " Mutable  : ", "Mutable"},
    {"Elements", " Fire  : ", "Fire"},
    {"Elements", " Earth : ", "Earth"},
    {"Elements", " Air   : ", "Air"},
    {"Elements", " Water : ", "Water"},
    {"Sign Orientation", " Personal : ", "Personal Signs"},
    {"Sign Orientation", " Social   : ", "Social Signs"},
    {"Sign Orientation", " Universal: ", "Universal Signs"},
    {"House Orientation", " Personal : ", "Personal Houses"},
    {"House Orientation", " Social   : ", "Social Houses"},
    {"House Orientation", " Universal: ", "Universal Houses"},
};

ResultadoIdemon calcula_idemon(const double* pos, const double* cuspides) {
    ResultadoIdemon r;
    r.signo_ascendente = signo_de(cuspides[1]);
    const int regente = regente_signo[r.signo_ascendente];
    for (int p = 1; p <= 10; ++p) {
        // The weight does not add up: a ruler that is also the Sun or Moon still weighs 2, and the
        // ten weights then sum to 12, not 13.
        const int peso = (p == 1 || p == 2 || p == regente) ? 2 : 1;
        const int s = signo_de(pos[p]);
        const int h = engine::casa_de_posicion(pos[p], cuspides, engine::ReglaCasas::Radix);
        for (int c = 1; c <= n_categorias; ++c)
            if (pertenece(c, s, h)) r.funciones_planeta[p][c] = peso;
    }
    for (int c = 1; c <= n_categorias; ++c) {
        int miembros = 0, ultimo = 0;
        for (int p = 1; p <= 10; ++p) {
            const int v = r.funciones_planeta[p][c].value_or(0);
            r.total[c] += v;
            if (v != 0) {
                ++miembros;
                ultimo = p;
            }
        }
        // With exactly one member, the last planet seen is that member.
        if (miembros == 1) r.aislado[c] = ultimo;
        if (c <= 7 && r.total[c] == 0) r.faltantes.push_back(c);
    }
    r.yin = r.total[4] + r.total[6];
    r.yang = r.total[5] + r.total[7];
    return r;
}

} // namespace vt::energy
