#pragma once
// The aspect-list working files, written by the aspect finder and read back
// by its own drawing and later by the grids, figures and reports.
//
// Every file is Windows-1252 (in fact ASCII) text, one record per line, CR LF
// line ends. Each field is a number in the list-output form (" 5 ", "-25 ",
// " .5 ") and field k starts at column 14 * (k - 1) + 1, the gap filled with
// blanks. Readers split at any run of blanks or commas.
//
//   salid.d   aspecto_par, 7 fields (every pair, every switched-on aspect)
//     1 point i   2 angle (999 latitude pair)   3 point j (> i)
//     4 Int(10000 * |separation - angle|)
//     5 Int(10000 * longitude of i)   (latitude pair: latitude of j)
//     6 Int(10000 * longitude of j)   (latitude pair: latitude of i)
//     7 motion flag: 1 moving away from exactness, 0 approaching it
//
//   salida.d  aspecto_lista, 10 fields (aspects within orb)
//     1 class: 1 own orb, 3 Good Will orb only, 0 latitude pair
//     2 kind: 1 both orbs reach it, 2 only point A's orb, 0 latitude pair
//     3..9 the seven fields of the pair, A being the point whose orb reaches it
//          (for a latitude pair field 4 is 888 same sign, 999 opposite signs)
//     10 strength in percent
//
//   salida1.d aspecto_comparado, 8 fields (chart 1 against chart 2)
//     1 body of chart 1   2 angle (888 parallel, 999 contraparallel)
//     3 body of chart 2   4 Int(100 * deviation)
//     5 Int(10000 * value of chart 1)   6 Int(10000 * value of chart 2)
//     7 motion flag   8 strength in percent
//
//   salida_cli.d  aspecto_click, 7 fields (the clicks charts' contacts),
//   written one number straight after the other (" 1  0  3 "), no zones
//     1 point of person I   2 angle   3 point of person O
//     4 Int(100 * deviation)
//     5 Int(10000 * position of I's point)   6 the same of O's point
//     7 strength in percent
#include <string>
#include <vector>

namespace vt::drawing {

struct AspectoPar {
    int punto_a = 0;
    double angulo = 0;
    int punto_b = 0;
    long long desviacion = 0;  // 10000ths of a degree
    long long pos_a = 0;       // 10000ths of a degree
    long long pos_b = 0;
    int movimiento = 0;

    bool operator==(const AspectoPar&) const = default;
};

struct AspectoLista {
    int clase = 0;
    int tipo = 0;
    AspectoPar par;
    long long fuerza = 0;

    bool operator==(const AspectoLista&) const = default;
};

struct AspectoComparado {
    int cuerpo_1 = 0;
    double angulo = 0;
    int cuerpo_2 = 0;
    long long desviacion = 0;  // 100ths of a degree
    long long pos_1 = 0;       // 10000ths of a degree
    long long pos_2 = 0;
    int movimiento = 0;
    long long fuerza = 0;

    bool operator==(const AspectoComparado&) const = default;
};

struct AspectoClick {
    int punto_1 = 0;
    double angulo = 0;
    int punto_2 = 0;
    long long desviacion = 0;  // 100ths of a degree
    long long pos_1 = 0;       // 10000ths of a degree
    long long pos_2 = 0;
    long long fuerza = 0;
    bool operator==(const AspectoClick&) const = default;
};

inline constexpr const char* kArchivoClicks = "salida_cli.d";
inline constexpr const char* kArchivoPares = "salid.d";
inline constexpr const char* kArchivoLista = "salida.d";
inline constexpr const char* kArchivoComparado = "salida1.d";

// One record as the file holds it, CR LF included.
std::string linea_par(const AspectoPar& r);
std::string linea_lista(const AspectoLista& r);
std::string linea_comparado(const AspectoComparado& r);
std::string linea_click(const AspectoClick& r);

// Rewrite the whole file; false when it cannot be written.
bool escribe_pares(const std::string& ruta, const std::vector<AspectoPar>& registros);
bool escribe_lista(const std::string& ruta, const std::vector<AspectoLista>& registros);
bool escribe_comparados(const std::string& ruta, const std::vector<AspectoComparado>& registros);
bool escribe_clicks(const std::string& ruta, const std::vector<AspectoClick>& registros);

// Tolerant readers: a missing file (or a folder in its place) reads as no
// records; a line with too few numbers, or one a field's type cannot hold,
// is passed over.
std::vector<AspectoPar> lee_pares(const std::string& ruta);
std::vector<AspectoLista> lee_lista(const std::string& ruta);
std::vector<AspectoComparado> lee_comparados(const std::string& ruta);
std::vector<AspectoClick> lee_clicks(const std::string& ruta);

} // namespace vt::drawing
