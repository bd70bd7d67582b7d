#pragma once
// Glyph codes and the symbol-font characters of the signs: the one table
// every caller of the glyph drawing goes by.
//
//   1..12   signs Aries..Pisces
//   13..27  aspect glyphs of 15, 75, 105, 165, 0, 30, 45, 60, 72, 90, 120,
//           135, 144, 150, 180 degrees
//   28, 29  parallel and contraparallel markers
//   30, 31  Invert Point and Low Point marks
//   32..50  bodies: 31 + the body code of tabla_cuerpos
//   51..54  the axis terminals, map glyphs in color_fuego: arrowheads at the
//           Ascendant (51) and the Midheaven (54), bars at the Imum Coeli
//           (52) and the Descendant (53). Marks of the axis, never of a sign.
//
// A sign is the symbol-font character 143 + code (144..155), or 179 + code
// (180..191) outlined, the outlined Cancer being 252.
namespace vt::drawing {

constexpr int glifo_cuerpo(int codigo_cuerpo) { return 31 + codigo_cuerpo; }

constexpr int kTerminalAc = 51, kTerminalIc = 52, kTerminalDc = 53, kTerminalMc = 54;

constexpr bool es_signo(int codigo) { return codigo < 13; }
constexpr bool es_terminal(int codigo) { return codigo >= kTerminalAc && codigo <= kTerminalMc; }
constexpr bool es_figura(int codigo) { return codigo >= 32 && codigo <= 50; }

// Aspect angle in degrees of codes 13..27; -1 for every other code.
constexpr double angulo_glifo_aspecto(int codigo) {
    constexpr double angulos[15] = {15, 75, 105, 165, 0, 30, 45, 60, 72, 90, 120, 135, 144, 150, 180};
    return codigo >= 13 && codigo <= 27 ? angulos[codigo - 13] : -1;
}

// The glyph code of the aspect of `angulo` degrees; 0 when it has none.
constexpr int glifo_aspecto(double angulo) {
    for (int c = 13; c <= 27; ++c)
        if (angulo_glifo_aspecto(c) == angulo) return c;
    return 0;
}

// Symbol-font character of a sign code, plain or outlined.
constexpr int caracter_signo(int codigo, bool contorno) {
    if (!contorno) return 143 + codigo;
    return codigo == 4 ? 252 : 179 + codigo;
}

} // namespace vt::drawing
