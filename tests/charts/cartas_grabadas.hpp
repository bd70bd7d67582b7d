#pragma once
// The two charts the recorded wheels are drawn for.
#include "drawing/carta_comun.hpp"

namespace vt::charts::prueba {

// Two charts: unequal houses with a crowded stellium, and a chart whose
// Ascendant lies late in a sign with the bodies spread out.
inline drawing::prueba::Registro carta_a() {
    drawing::prueba::Registro r;
    r.nombre = "Ana Prueba";
    const int cusp[6][4] = {{8, 14, 22, 31}, {5, 2, 10, 1}, {9, 12, 40, 1},
                            {10, 18, 5, 1},  {6, 1, 59, 1}, {7, 5, 30, 1}};
    for (int k = 0; k < 6; ++k)
        for (int j = 0; j < 4; ++j) r.cuspides[k][j] = cusp[k][j];
    const int lugares[19][2] = {{12, 25}, {1, 3},  {12, 28}, {11, 20}, {12, 27}, {4, 10}, {9, 2},
                                {7, 18},  {9, 9},  {7, 1},   {3, 14},  {9, 14}, {6, 6},  {2, 22},
                                {12, 26}, {1, 1},  {5, 17},  {8, 29},  {10, 10}};
    for (int b = 0; b < 19; ++b) {
        r.cuerpos[b].signo = lugares[b][0];
        r.cuerpos[b].grados = lugares[b][1];
        r.cuerpos[b].minutos = (7 * b) % 60;
        r.cuerpos[b].casa = b % 12 + 1;
    }
    r.cuerpos[3].marca = '-';
    return r;
}

inline drawing::prueba::Registro carta_b() {
    drawing::prueba::Registro r;
    r.nombre = "Bruno Ensayo";
    r.fecha_hora = "19620704063000";
    r.latitud = "+465700";
    r.longitud = "+0072600";
    r.etiqueta = "BERN";
    const int cusp[6][4] = {{4, 28, 40, 1}, {2, 2, 2, 1}, {5, 24, 0, 1},
                            {6, 26, 13, 1}, {3, 1, 20, 1}, {4, 2, 45, 1}};
    for (int k = 0; k < 6; ++k)
        for (int j = 0; j < 4; ++j) r.cuspides[k][j] = cusp[k][j];
    for (int b = 0; b < 19; ++b) {
        r.cuerpos[b].signo = (5 * b) % 12 + 1;
        r.cuerpos[b].grados = (11 * b + 3) % 30;
        r.cuerpos[b].minutos = (13 * b) % 60;
        r.cuerpos[b].casa = (5 * b) % 12 + 1;
    }
    return r;
}

} // namespace vt::charts::prueba
