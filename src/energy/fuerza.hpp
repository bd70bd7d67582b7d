#pragma once
// The strength table of the three personality planets (Sun, Moon, Saturn):
// rows SIGN, HOUSE, ASPECT, POSITION give 3, 2 and 1 points by rank, values
// closer than the row's limit are marked "*", TOTAL adds the points.
//
// The ASPECT row counts every aspect of a planet within its own orb (the
// plain orb table, no Good Will factor) over points 1..11, through the
// records of the working file sal-ener.d: one per pair and aspect row,
// (i, angle, j, Int(100 |d - angle|), Int(10000 Li), Int(10000 Lj)) in
// 14-column zones. The count is made from the records themselves, so a file
// that cannot be written loses only the file.
#include "drawing/aspectos_busqueda.hpp"

#include <string>
#include <vector>

namespace vt::energy {

inline constexpr int n_puntos_fuerza = 11;

struct RegistroEnergia {
    int i = 0, j = 0;
    int fila = 0;        // the aspect row that wrote it
    double angulo = 0;
    long long desvio = 0;  // hundredths of a degree, truncated
    long long li = 0, lj = 0;
};

// Records of points 1..11 that take part, in the file's order (first point,
// aspect row, second point).
std::vector<RegistroEnergia> registros_energia(const double* longitudes, const drawing::TablasOrbes& t);
// The file's bytes: six zoned numbers a line, CR LF.
std::string texto_sal_ener(const std::vector<RegistroEnergia>& r);
// aspectos[1..11]: for each record, the first point counts it when the
// deviation is within its orb, the second when within its own. The orb
// column is that of the record's angle, or its own row for an angle outside
// the standard list; a point or row outside the tables is skipped.
void cuenta_registros(const std::vector<RegistroEnergia>& r, const drawing::TablasOrbes& t, int* aspectos);

// Position scores of the Sun, Moon and Saturn from house-space 0..360.
double posicion_sol(double p);
double posicion_luna(double p);
double posicion_saturno(double p);

// Sorts v[1..n] descending with its tie rule; indice[1..n] says where each
// value came from.
void ordena_valores(double* v, int* indice, int n);

struct TablaFuerza {
    // [column 1..3][row 1..5]: Sun, Moon, Saturn; SIGN, HOUSE, ASPECT,
    // POSITION, TOTAL.
    int puntos[4][6] = {};
    double valores[4][5] = {};
    char marcas[4][5] = {};
    // "3*(7.3)", "1 (2)"; TOTAL: "9".
    std::string celda(int columna, int fila) const;
};

// From the sign and house energies, aspect counts and house-space positions
// of points 1..11 (Sun 1, Moon 2, Saturn 7).
TablaFuerza tabla_fuerza(const double* energia_signo, const double* energia_casa, const int* aspectos,
                         const double* posiciones_casas);

} // namespace vt::energy
