#pragma once
// The aspect-list working files, written by the aspect finder and read back
// by its own drawing and later by the grids, figures and reports.
//
// Every file is Windows-1252 (in fact ASCII) text, one record per line, CR LF
// line ends. Each field is a number in the list-output form (" 5 ", "-25 ",
// " .5 ") and field k starts at column 14 * (k - 1) + 1, the gap filled with
// blanks. Readers split at any run of blanks or commas.
//
// salid.d, salida1.d and salida_cli.d hold one record, a contact of two
// points, each with the fields its form names; salida.d puts a class and a
// kind in front of the contact.
//
//   salid.d   pares, 7 fields (every pair, every switched-on aspect)
//     1 point i   2 angle (999 latitude pair)   3 point j (> i)
//     4 Int(10000 * |separation - angle|)
//     5 Int(10000 * longitude of i)   (latitude pair: latitude of j)
//     6 Int(10000 * longitude of j)   (latitude pair: latitude of i)
//     7 motion flag: 1 moving away from exactness, 0 approaching it
//
//   salida.d  the list, 10 fields (aspects within orb)
//     1 class: 1 own orb, 3 Good Will orb only, 0 latitude pair
//     2 kind: 1 both orbs reach it, 2 only point A's orb, 0 latitude pair
//     3..9 the seven fields of the pair, A being the point whose orb reaches it
//          (for a latitude pair field 4 is 888 same sign, 999 opposite signs)
//     10 strength in percent
//
//   salida1.d comparados, 8 fields (chart 1 against chart 2)
//     1 body of chart 1   2 angle (888 parallel, 999 contraparallel)
//     3 body of chart 2   4 Int(100 * deviation)
//     5 Int(10000 * value of chart 1)   6 Int(10000 * value of chart 2)
//     7 motion flag   8 strength in percent
//
//   salida_cli.d  clicks, 7 fields (the clicks charts' contacts)
//     1 point of person I   2 angle   3 point of person O
//     4 Int(100 * deviation)
//     5 Int(10000 * position of I's point)   6 the same of O's point
//     7 strength in percent
#include <string>
#include <vector>

namespace vt::drawing {

struct Contacto {
    int punto_1 = 0;
    double angulo = 0;
    int punto_2 = 0;
    long long desviacion = 0;  // 10000ths of a degree in salid.d, else 100ths
    long long pos_1 = 0;       // 10000ths of a degree
    long long pos_2 = 0;
    int movimiento = 0;
    long long fuerza = 0;  // percent

    bool operator==(const Contacto&) const = default;
};

// The fields of a contact file, in the record's order.
enum class FormaContactos {
    pares,       // no strength (salid.d)
    comparados,  // every field (salida1.d)
    clicks,      // no motion flag (salida_cli.d)
};

// The contact with its strength.
inline Contacto con_fuerza(Contacto r, long long fuerza) {
    r.fuerza = fuerza;
    return r;
}

// salida.d: the contact with its class and kind in front.
struct AspectoLista {
    int clase = 0;
    int tipo = 0;
    Contacto par;

    bool operator==(const AspectoLista&) const = default;
};

inline constexpr const char* kArchivoClicks = "salida_cli.d";
inline constexpr const char* kArchivoPares = "salid.d";
inline constexpr const char* kArchivoLista = "salida.d";
inline constexpr const char* kArchivoComparado = "salida1.d";

// One record as the file holds it, CR LF included.
std::string linea_contacto(const Contacto& r, FormaContactos forma);
std::string linea_lista(const AspectoLista& r);

// Rewrite the whole file; false when it cannot be written.
bool escribe_contactos(const std::string& ruta, const std::vector<Contacto>& registros, FormaContactos forma);
bool escribe_lista(const std::string& ruta, const std::vector<AspectoLista>& registros);

// Tolerant readers: a missing file (or a folder in its place) reads as no
// records; a line with too few numbers, or one a field's type cannot hold,
// is passed over.
std::vector<Contacto> lee_contactos(const std::string& ruta, FormaContactos forma);
std::vector<AspectoLista> lee_lista(const std::string& ruta);

} // namespace vt::drawing
