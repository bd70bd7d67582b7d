#pragma once
// The age-point year ring just outside a wheel: five ticks per house, six
// years of the age point to a house from the cusp of house 1 at birth, and
// at the fourth tick of house i the two last digits of the year of the
// (4 + 6 (i - 1))th birthday. Reads carta().cuspides, the geometry in
// contexto() and the birth year of engine::sujeto().fecha_cli. Callers draw
// it only when modo_huber and muestra_anios are both "S".
//   numeros_casas      the window
//   numeros_casas_pic  the picture box
//   pr_numeros_casas   the print target
#include "drawing/rueda_geometria.hpp"

#include <string>

namespace vt::platform { class Surface; }

namespace vt::drawing {

// What the year rings of the wheels do differently.
struct AnilloAnios {
    double tam_rotulo = 7;         // font size of the labels
    bool tam_una_vez = false;      // set before the ring, not before each label
    double factor_rotulo = 2.5;    // label radius: R + factor * size * escala_y
    double desplaza = 0.6;         // label's shift left and up, times size * escala_y
    bool ultimas_cifras = false;   // label: the year's last two digits (else its third and fourth)
};

extern const AnilloAnios anios_ventana;
extern const AnilloAnios anios_papel;
extern const AnilloAnios anios_bolsillo;
extern const AnilloAnios anios_bolsillo_papel;

void numeros_casas(platform::Surface& s, const GeometriaCarta& g, const AnilloAnios& p,
                   const double* cuspides);

// Label of house i for a birth date "dd/mm/yyyy...": the third and fourth
// characters of Y + 4 + 6 (i - 1), so years below 1000 give one digit or none.
std::string rotulo_anio(const std::string& fecha_nacimiento, int casa);
// The pocket chart's label: the last two digits of that year.
std::string rotulo_anio_ultimas(const std::string& fecha_nacimiento, int casa);

void numeros_casas();
void numeros_casas_pic();
void pr_numeros_casas();

} // namespace vt::drawing
