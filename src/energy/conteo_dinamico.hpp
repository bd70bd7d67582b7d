#pragma once
// Dynamic counting: the ten planets and the true node scored by sign and by
// house, totalled by cross and element, and the environmental stamp built
// from the combinations whose house total differs from their sign total.
//
// One pass, `conteo_dinamico`, serves the window and the printed page; the
// two differ only in the texts of `PresentacionConteo` (labels, headings and
// the widths that go into the stamp columns). Houses are always counted with
// the radix rule over the cusps given, whatever chart the caller shows.
//
// Arrays are indexed from 1: points 1..11 (Sun..Pluto, true node), signs,
// houses and cusps 1..12. Groups are indexed 1..7: cardinal, fixed, mutable,
// fire, earth, air, water; index 0 is the Total (cardinal + fixed + mutable).
#include <array>
#include <string>
#include <vector>

namespace vt::energy {

constexpr int n_puntos_conteo = 11;
constexpr int n_grupos = 7;

// The texts and widths by which the window and the page differ.
struct PresentacionConteo {
    std::array<std::string, 4> nombres_cruz;      // 1..3
    std::array<std::string, 5> nombres_elemento;  // 1..4
    std::array<std::string, 6> textos_sello;      // band headings 1..5
    int ancho_total_negativo = 3;                 // stamp column 1 of a negative entry
    int sangria = 59;                             // blanks of an indented entry
    std::string antes_glifo;                      // after column 5: ") / " or ")/"
    std::string despues_glifo;                    // before column 7: " /" or " / "
};
const PresentacionConteo& presentacion_ventana();
const PresentacionConteo& presentacion_pagina();

// One line of the environmental stamp.
struct EntradaSello {
    int total = 0;                       // negative in the negative list
    bool negativa = false;
    std::array<std::string, 10> col;     // columns 1..9 as drawn
    int banda = 0;                       // 1..5
    bool encabezado = false;             // the band's heading comes before it
    bool sangrada = false;               // starts with the presentation's indent
    int signo_cuspide = 0;               // sign on the cusp of house col[7]
};

struct ResultadoConteo {
    // [p][1] sign, [2] whole degree in the sign, [3] house.
    int datos_puntos[n_puntos_conteo + 1][4] = {};
    // [c][1] sign on the cusp, [2] whole degree, [3] whole minutes.
    int datos_cuspides[13][4] = {};
    int puntos_signo[13] = {};
    int puntos_casa[13] = {};
    int bonus_ascendente = 0;
    // What point p's turn added to each sign or house, and its group sums.
    int aporte_signo[n_puntos_conteo + 1][13] = {};
    int aporte_casa[n_puntos_conteo + 1][13] = {};
    int grupos_signo_punto[n_puntos_conteo + 1][n_grupos + 1] = {};
    int grupos_casa_punto[n_puntos_conteo + 1][n_grupos + 1] = {};
    // Group totals (0 Total, 1..7 the groups) and house minus sign.
    int total_signo[n_grupos + 1] = {};
    int total_casa[n_grupos + 1] = {};
    int diferencia[n_grupos + 1] = {};
    int diferencia_cruz[4] = {};
    int diferencia_elemento[5] = {};
    // Positive list, then negative list, each in the order drawn.
    std::vector<EntradaSello> positivas;
    std::vector<EntradaSello> negativas;
};

// What the energy tables and the chart reports count differently: the
// house-band factors, and whether the Ascendant bonus joins the sign score
// before the degree adjustment (so it is halved and spills with the rest)
// or after it.
struct ReglasConteo {
    double factores[6] = {0.2060113, 0.41202267, 0.68470067, 0.745356, 0.872678, 0.9666666};
    bool bonus_antes_de_grados = false;
    bool con_sello = true;
};
const ReglasConteo& reglas_energia();
const ReglasConteo& reglas_informe();

// pos: longitudes 1..11; cuspides 1..12; peso: base points 1..11.
ResultadoConteo calcula_conteo(const double* pos, const double* cuspides, const int* peso,
                                const PresentacionConteo& presentacion);
ResultadoConteo calcula_conteo(const double* pos, const double* cuspides, const int* peso,
                                const PresentacionConteo& presentacion, const ReglasConteo& reglas);

// The stamp lists of r from its differences and cusp data (the last steps
// of the pass): both lists sorted, bands, headings and indents set.
void construye_sello(ResultadoConteo& r, const PresentacionConteo& presentacion);
// Band 1..5 of a combination total (negative for the negative list).
int banda_sello(int total);

// The house test (1..7) that a distance d from the cusp of a house of size S
// meets; exposed because its bounds are exact.
int prueba_distancia(double d, double S);
int prueba_distancia(double d, double S, const double* factores);

// Descending selection sort of valores 1..n, indices permuted with them
// (filled 1..n first); of equal largest values the last one found goes first.
void ordena_puntos(int n, double* valores, int* indices);

// Blanks in front until the text is at least `ancho` long.
void rellena_izquierda(std::string& texto, int ancho);

// The number as the print statement writes it: a leading blank when not
// negative, a trailing blank ("15" -> " 15 ", -3 -> "-3 ").
std::string numero_impreso(long n);
// Str(): the decimal text with a blank in front when not negative.
std::string texto_str(long n);

// Sign 1..12 of a longitude: the first k with lon < 30 k (after reducing it
// into 0..360).
int signo_de(double lon);
// Cross 1..3 and element 1..4 of a sign or house number.
inline int cruz_de(int n) { return (n - 1) % 3 + 1; }
inline int elemento_de(int n) { return (n - 1) % 4 + 1; }

} // namespace vt::energy
