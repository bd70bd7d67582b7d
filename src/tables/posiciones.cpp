/*
 * Turns longitudes into degree, minute and second text with the sign and house they fall in. The
 * public functions share one path: parte cuts the absolute value into whole units, signo_de finds
 * the sign and reduces the degrees to it, and dms writes the text. They differ in how they mark a
 * negative value and in where the house comes from. A value of 360 or more has no sign, and the
 * result is then left empty.
 */
#include "tables/posiciones.hpp"

#include "engine/casas.hpp"

#include <cmath>

namespace vt::tables {

namespace {

struct PartesPosicion {
    int d = 0, m = 0, s = 0;
};

// Cut, never rounded, as the listing's degrees.
PartesPosicion parte(double a) {
    PartesPosicion p;
    p.d = static_cast<int>(std::floor(a));
    p.m = static_cast<int>(std::floor(60 * (a - p.d)));
    p.s = static_cast<int>(std::floor(3600 * ((a - p.d) - p.m / 60.0)));
    return p;
}

std::string dos_posiciones(int v) { return (v >= 0 && v < 10 ? " " : "") + std::to_string(v); }

std::string dms(const PartesPosicion& p) { return dos_posiciones(p.d) + "\xB0" + dos_posiciones(p.m) + "'" + dos_posiciones(p.s); }

// Sign 1..12 of whole degrees, 0 at 360 or more; `p.d` becomes the degrees
// within the sign.
int signo_de(PartesPosicion& p) {
    for (int k = 1; k <= 12; ++k)
        if (p.d < 30 * k) {
            p.d -= 30 * (k - 1);
            return k;
        }
    return 0;
}

// Radix rule: forward from cusp 1, a cusp below its predecessor read one
// turn up; house 12 when none holds.
int casa_radix(double l, const double* c) {
    for (int i = 1; i <= 11; ++i) {
        double a = c[i], b = c[i + 1];
        if (b < a) {
            if (l >= a && l < b + 360) return i;
            if (l >= a - 360 && l < b) return i;
        } else if (l >= a && l < b) {
            return i;
        }
    }
    return 12;
}

} // namespace

TextoPosicion grados_en_signo(double v) {
    PartesPosicion p = parte(std::fabs(v));
    const int k = signo_de(p);
    if (!k) return {};
    return {dms(p), k, 0};
}

// The second modulo keeps the result in 0..3 even for n below 1: 0 gives 3, as 12 does.
int elemento(int n) { return ((n - 1) % 4 + 4) % 4; }

std::string casa_tres(int casa) {
    std::string s = std::to_string(casa);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, ' ') + s;
}

TextoPosicion posicion_armonica(double v, const double* cuspides, engine::ReglaCasas regla) {
    TextoPosicion t;
    PartesPosicion p = parte(std::fabs(v));
    t.signo = signo_de(p);
    if (t.signo == 0) return t;
    // The sign bit: a retrograde harmonic that reduces to 0 keeps its mark.
    t.texto = " " + dms(p) + (std::signbit(v) ? "R" : " ");
    t.casa = engine::casa_de_posicion(std::fabs(v), cuspides, regla);
    return t;
}

TextoPosicion posicion_parte(double v, const double* cuspides, engine::ReglaCasas regla) {
    TextoPosicion t;
    PartesPosicion p = parte(std::fabs(v));
    t.signo = signo_de(p);
    if (t.signo == 0) return t;
    t.texto = " " + dms(p) + " ";
    // The house is looked up with v as it came, while the text uses its absolute value.
    t.casa = engine::casa_de_posicion(v, cuspides, regla);
    return t;
}

TextoPosicion posicion_radix(double v, const double* cuspides) {
    TextoPosicion t;
    PartesPosicion p = parte(std::fabs(v));
    t.signo = signo_de(p);
    if (t.signo == 0) return t;
    // Tests v < 0, so -0 gets no mark here, unlike in posicion_armonica.
    t.texto = dms(p) + (v < 0 ? "R" : " ");
    t.casa = casa_radix(std::fabs(v), cuspides);
    return t;
}

TextoPosicion punto_casa(int casa, double v) {
    TextoPosicion t;
    PartesPosicion p = parte(std::fabs(v));
    t.signo = signo_de(p);
    if (t.signo == 0) return t;
    t.texto = dos_posiciones(casa) + " " + dms(p) + (v < 0 ? "R" : " ");
    t.casa = casa;
    return t;
}

std::string texto_angulo(double x, bool papel) {
    // Cutting the absolute value and writing the sign apart makes -0.5 read as minus 0 degrees 30
    // minutes; floor on the signed value would give -1 degrees.
    const PartesPosicion p = parte(std::fabs(x));
    std::string g = std::to_string(p.d);
    if (!papel && g.size() < 3) g = std::string(3 - g.size(), ' ') + g;
    if (papel) g = dos_posiciones(p.d);
    return std::string(x < 0 ? "-" : " ") + g + "\xB0" + dos_posiciones(p.m) + "'" + dos_posiciones(p.s);
}

} // namespace vt::tables
