#pragma once
// The 22 Arabic parts of the radix: Ascendant (once the Midheaven) plus one
// natal longitude minus another, reduced into 0..360.
#include <string>

namespace vt::tables {

struct ParteArabe {
    std::string nombre;  // 17 characters
    double longitud = 0;
};

// Classical ruler (body row) of the sign of a cusp.
int regente(double cuspide);

// From cusps 1..12 and body longitudes (rows 1..9 used, signs dropped).
void calcula_partes(const double* cuspides, const double (&posiciones)[61][7],
                    ParteArabe (&partes)[23]);
// From the natal copies.
void partes_natales(ParteArabe (&partes)[23]);

} // namespace vt::tables
