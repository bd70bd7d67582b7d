#pragma once
// The text forms in which the chart tables write a longitude: degrees within
// the sign, minutes and seconds, each cut and two characters wide (a blank
// before one digit), with the sign (1..12, whose glyph follows in the symbol
// font) and the house it falls in. Windows-1252 text ("\xB0" is the degree).
#include "engine/regla_casas.hpp"

#include <string>

namespace vt::tables {

struct TextoPosicion {
    std::string texto;  // the text before the sign glyph
    int signo = 0;      // 1..12; 0 when the value is 360 or more (nothing to write)
    int casa = 0;       // 1..12
};

// Harmonic cell: " " D "°" M "'" S and "R" when v carries a minus sign (also
// -0), else a blank; the house of |v| among the cusps, counted by `regla`.
TextoPosicion posicion_armonica(double v, const double* cuspides, engine::ReglaCasas regla);
// Arabic part: " " D "°" M "'" S " "; the house of the value itself, by `regla`.
TextoPosicion posicion_parte(double v, const double* cuspides, engine::ReglaCasas regla);
// Radix data longitude: D "°" M "'" S and "R"/blank; the radix house of |v|,
// counted forwards whatever the chart kind.
TextoPosicion posicion_radix(double v, const double* cuspides);
// House point of house `casa`: label (blank and digit below 10), a blank,
// D "°" M "'" S and "R"/blank.
TextoPosicion punto_casa(int casa, double v);

// |v| as D "°" M "'" S, cut, with the sign it falls in (0 at 360 or past
// it, then no text); the house is left 0.
TextoPosicion grados_en_signo(double v);

// A signed angle: "-" or a blank, the whole degrees in three characters on
// screen (two, all digits from 100 up, on paper), "°", minutes "'", seconds.
std::string texto_angulo(double x, bool papel);

// House number right-aligned in three characters.
std::string casa_tres(int casa);

// Element of a sign or house 1..12: 0 fire, 1 earth, 2 air, 3 water.
int elemento(int n);

} // namespace vt::tables
