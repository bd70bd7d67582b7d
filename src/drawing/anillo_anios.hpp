#pragma once
// The age-point year ring just outside a wheel: five ticks per house, six
// years of the age point to a house from the cusp of house 1 at birth, and
// at the fourth tick of house i the two last digits of the year of the
// (4 + 6 (i - 1))th birthday. Reads the birth year of the date its caller
// hands, or else of engine::sujeto().fecha_cli. Callers draw it when their
// wheel shows years (the single-chart windows only in the Huber mode).
#include "drawing/rueda_geometria.hpp"

#include <string>

namespace vt::platform { class Surface; }

namespace vt::drawing {

// What the year rings of the wheels do differently.
struct ParametrosAnios {
    double tam_rotulo = 7;         // font size of the labels
    bool tam_una_vez = false;      // set before the ring, not before each label
    double factor_rotulo = 2.5;    // label radius: R + factor * size * escala_y
    double desplaza = 0.6;         // label's shift left and up, times size * escala_y
    bool ultimas_cifras = false;   // label: the year's last two digits (else its third and fourth)
    // The label's corner at q R on the tick's angle t, q = 1.08 - 0.02 cos t,
    // unshifted, the size set after the place (a two-client nodal window).
    bool rotulo_en_q = false;
};

extern const ParametrosAnios anios_ventana;
extern const ParametrosAnios anios_papel;
extern const ParametrosAnios anios_bolsillo;
extern const ParametrosAnios anios_bolsillo_papel;
// The wheels of the multi-chart windows, on the window and on paper.
extern const ParametrosAnios anios_multiple;
extern const ParametrosAnios anios_doble_nodal;

// direccion: 1 for wheels drawn at 180 - longitude - giro_carta, -1 for the
// mirrored ones (nodal) at 180 + longitude + giro_carta. `fecha`: the birth
// date "dd/mm/yyyy" of the wheel's person (none: the client's fecha_cli).
void numeros_casas(platform::Surface& s, const GeometriaCarta& g, const ParametrosAnios& p,
                   const double* cuspides, int direccion = 1, const std::string* fecha = nullptr);
// "dd/mm/yyyy" from a record's "yyyymmdd".
std::string fecha_de_registro(const std::string& fecha_carta);

// Label of house i for a birth date "dd/mm/yyyy...": the third and fourth
// characters of Y + 4 + 6 (i - 1), so years below 1000 give one digit or none.
std::string rotulo_anio(const std::string& fecha_nacimiento, int casa);
// The pocket chart's label: the last two digits of that year.
std::string rotulo_anio_ultimas(const std::string& fecha_nacimiento, int casa);

} // namespace vt::drawing
