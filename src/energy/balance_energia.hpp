#pragma once
// Energy balance: the ten planets weighed 7, 7, 4, 4, 4, 3, 3, 2, 1, 1 and
// the Ascendant and Midheaven 10 and 4, added up by element and cross, by
// sign and by house, into four balances of seven text lines each.
//
// Cells that no point reached stay empty (written as nothing), apart from 0;
// a combined balance shows the sum of two cells, where two empty cells make 0.
// Houses are found with the radix rule over the cusps given.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vt::energy {

// Weights of points 1..12 (10 planets, Ascendant, Midheaven).
extern const int peso_balance[13];

using Celda = std::optional<int>;

struct ResultadoBalance {
    // [element 1..4 | cross 1..3][column 1..4]: 1 planets by sign, 2 planets
    // by house, 3 Ascendant and Midheaven by sign, 4 the same kept for the
    // house balance.
    Celda suma_elemento[5][5];
    Celda suma_cruz[4][5];
};

// pos 1..10 the planets; cuspides 1..12 (cusp 1 the Ascendant, 10 the MC).
ResultadoBalance calcula_balance(const double* pos, const double* cuspides);

// Balance 1..4: sign, sign with Ascendant and MC, house, house with both.
Celda total_elemento(const ResultadoBalance& r, int balance, int elemento);
Celda total_cruz(const ResultadoBalance& r, int balance, int cruz);

struct EtiquetasBalance {
    std::array<std::string, 5> titulos;    // 1..4
    std::array<std::string, 5> elementos;  // 1..4
    std::array<std::string, 4> cruces;     // 1..3
};
const EtiquetasBalance& etiquetas_balance_ventana();
const EtiquetasBalance& etiquetas_balance_pagina();

// One text line of a balance: the pieces at tab columns 1, 10, 20 and 35
// (empty pieces write nothing); a line with no pieces is empty.
struct LineaBalance {
    std::string titulo;  // a title line: written alone
    std::string elemento, total_elemento, cruz, total_cruz;
};
// The 28 lines of the four balances, in order.
std::vector<LineaBalance> lineas_balance(const ResultadoBalance& r, const EtiquetasBalance& e);

// " 17 " for 17, nothing for an empty cell.
std::string texto_celda(const Celda& c);

} // namespace vt::energy
