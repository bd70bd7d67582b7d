#pragma once
// Energy balance after the Richard Idemon method: the ten planets, the Sun,
// the Moon and the ruler of the Ascendant's sign weighing 2 and the others 1,
// tallied in thirteen categories (modalities, elements, sign orientation,
// house orientation), with the polarity, the modalities and elements without
// planets, and the planets that stand alone in a category.
// Houses are found with the radix rule over the cusps given.
#include <optional>
#include <string>
#include <vector>

namespace vt::energy {

constexpr int n_categorias = 13;

// Ruling planet 1..10 of each sign 1..12.
extern const int regente_signo[13];

struct Categoria {
    const char* seccion;       // heading of its section
    const char* rotulo;        // total-line label
    const char* rotulo_lista;  // label in the missing and isolated lists
};
// Categories 1..13 in page order.
extern const Categoria categorias[n_categorias + 1];

struct ResultadoIdemon {
    int signo_ascendente = 0;
    // [planet 1..10][category 1..13]: the planet's weight, or empty.
    std::optional<int> funciones_planeta[11][n_categorias + 1];
    int total[n_categorias + 1] = {};
    int yin = 0;   // Fire + Air
    int yang = 0;  // Earth + Water
    // The planet alone in a category (0: none or several).
    int aislado[n_categorias + 1] = {};
    // Categories 1..7 without planets, in order.
    std::vector<int> faltantes;
};

ResultadoIdemon calcula_idemon(const double* pos, const double* cuspides);

} // namespace vt::energy
