/*
 * Adds up fixed weights by element and cross and turns the sums into lines of text.
 * calcula_balance fills the cells, total_elemento and total_cruz choose or combine their columns
 * for a balance, and lineas_balance formats these with the labels of window or page. The drawing
 * only has to place the pieces.
 */
#include "energy/balance_energia.hpp"

#include "energy/conteo_dinamico.hpp"
#include "engine/casas.hpp"

namespace vt::energy {
namespace {

// The first weight turns an empty cell into a number; later ones add to it.
void suma(Celda& c, int w) { c = c.value_or(0) + w; }

Celda junta(const Celda& a, const Celda& b) {
    if (!a && !b) return 0;
    return a.value_or(0) + b.value_or(0);
}

// The columns of a balance: plain, or with its Ascendant-and-MC column.
Celda total(const Celda (&fila)[5], int balance) {
    // Balances 1 and 3 pass a cell on as it is, empty or not; 2 and 4 go through `junta`. Any
    // number other than 1..3 is taken as balance 4.
    switch (balance) {
    case 1: return fila[1];
    case 2: return junta(fila[1], fila[3]);
    case 3: return fila[2];
    default: return junta(fila[2], fila[4]);
    }
}

} // namespace

// The planets' weights add up to 36 and the two angles' to 14, so the four elements of a balance
// total 36, or 50 with the angles.
const int peso_balance[13] = {0, 7, 7, 4, 4, 4, 3, 3, 2, 1, 1, 10, 4};

ResultadoBalance calcula_balance(const double* pos, const double* cuspides) {
    ResultadoBalance r;
    double puntos[13];
    for (int i = 1; i <= 10; ++i) puntos[i] = pos[i];
    puntos[11] = cuspides[1];
    puntos[12] = cuspides[10];
    for (int i = 1; i <= 12; ++i) {
        const int w = peso_balance[i];
        const int s = signo_de(puntos[i]);
        if (i <= 10) {
            suma(r.suma_elemento[elemento_de(s)][1], w);
            suma(r.suma_cruz[cruz_de(s)][1], w);
            // The house number goes through the same element and cross functions as a sign.
            const int h = engine::casa_de_posicion(puntos[i], cuspides, engine::ReglaCasas::Radix);
            suma(r.suma_elemento[elemento_de(h)][2], w);
            suma(r.suma_cruz[cruz_de(h)][2], w);
        } else {
            // The angles are counted by sign in both columns, so the house balance takes them by
            // sign too. A planet of weight 7 alone in an element shows 7; with the Ascendant
            // there, the combined balance shows 17.
            for (int col : {3, 4}) {
                suma(r.suma_elemento[elemento_de(s)][col], w);
                suma(r.suma_cruz[cruz_de(s)][col], w);
            }
        }
    }
    return r;
}

Celda total_elemento(const ResultadoBalance& r, int balance, int elemento) {
    return total(r.suma_elemento[elemento], balance);
}

Celda total_cruz(const ResultadoBalance& r, int balance, int cruz) {
    return total(r.suma_cruz[cruz], balance);
}

const EtiquetasBalance& etiquetas_balance_ventana() {
    static const EtiquetasBalance e{
        {"", " SIGN BALANCE", " SIGN BALANCE WITH ASC and MC", " HOUSE BALANCE",
         " HOUSE BALANCE WITH ASC and MC"},
        {"", " Fire  : ", " Earth : ", " Air   : ", " Water : "},
        {"", "Cardinal : ", "Fijo     : ", "Mutable  : "}};
    return e;
}

const EtiquetasBalance& etiquetas_balance_pagina() {
    static const EtiquetasBalance e{
        {"", " SIGN BALANCE ", " SIGN BALANCE WITH ASC Y MC", " HOUSE BALANCE",
         " HOUSE BALANCE WITH ASC Y MC"},
        {"", " Fuego : ", " Tierra: ", " Aire  : ", " Agua  : "},
        {"", "Cardinal : ", "Fijo     : ", "Mutable  : "}};
    return e;
}

// An empty cell gives no text, while a cell holding 0 is printed.
std::string texto_celda(const Celda& c) { return c ? numero_impreso(*c) : std::string(); }

std::vector<LineaBalance> lineas_balance(const ResultadoBalance& r, const EtiquetasBalance& e) {
    std::vector<LineaBalance> l;
    for (int b = 1; b <= 4; ++b) {
        l.push_back({e.titulos[b], "", "", "", ""});
        // An entry with no pieces becomes a blank line. Title, blank, four elements and blank make
        // the seven lines of a balance.
        l.push_back({});
        for (int k = 1; k <= 4; ++k) {
            LineaBalance x;
            x.elemento = e.elementos[k];
            x.total_elemento = texto_celda(total_elemento(r, b, k));
            if (k <= 3) {
                x.cruz = e.cruces[k];
                x.total_cruz = texto_celda(total_cruz(r, b, k));
            }
            l.push_back(x);
        }
        l.push_back({});
    }
    return l;
}

} // namespace vt::energy
