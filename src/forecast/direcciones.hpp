#pragma once
// Directed charts: secondary directions (a day for a year, solar arc,
// Naibod arc), the speculum of the radix bodies and the primary directions
// (Naibod's measure along the equator under each point's own pole).
#include "forecast/carta_tecnica.hpp"

#include <string>

namespace vt::forecast {

// --- Secondary directions --------------------------------------------------

// One kind (0 a day for a year, 1 solar arc, 2 Naibod arc) to the target
// date `fecha`.
struct EntradaSecundarias : EntradaTecnica {
    int indice = 0;
    std::string fecha;
};

// Both forms of the kind, each a whole chart record.
struct FormasDirigidas {
    CartaTecnica directa;
    CartaTecnica conversa;
    double arco = 0;           // degrees (arcs) or years (a day for a year)
    double dias = 0;           // whole days from birth to the target date
};
FormasDirigidas secundarias_formas(const EntradaSecundarias& e);
// The form the input chooses. Both forms are named by the kind and the
// target date, "-D" or "-C", then the client: "DFY (01/01/2020)-D NAME".
ResultadoCarta calcula_secundarias(const EntradaSecundarias& e);

// --- Speculum ----------------------------------------------------------------

struct FilaSpeculum {
    bool definida = false;         // false: the body has no semi-arc or no pole here
    double altura = 0;             // degrees
    double distancia_meridiano = 0;  // MD, degrees
    double semiarco = 0;           // SA, degrees
    double tangente_polo = 0;
    double polo = 0;               // degrees
    double ascension_oblicua = 0;  // OA east, OD west, degrees
    bool oriental = false;         // oblique ascension (east of the meridian)
};

struct Speculum {
    FilaSpeculum filas[13];        // bodies 1..12
    std::string motivo;            // why the first undefined body has none; empty when all do
    bool ok() const { return motivo.empty(); }
};

// Speculum of bodies 1..12 (body k reads ascension/declination index k - 1)
// for a packed latitude (south negative) and RAMC in degrees. A body on the
// meridian has MD 0 on its own half's meridian and 180 on the other; a body
// on the horizon takes its diurnal semi-arc; a body that never rises or
// sets, or whose pole leaves no oblique ascension, is left undefined (the
// other rows are computed) and names the speculum's failure, the body named
// as nombre_cuerpo names it with `textos`.
Speculum speculum(double latitud, double ramc, const double* ascension_recta,
                  const double* declinacion, const std::string* textos);

// "primary directions are not possible for <body> at this latitude"
std::string sin_direcciones(int cuerpo, const std::string* textos);

// --- Primary directions --------------------------------------------------------

// Directed longitude (degrees, rounded to the second) of a point of oblique
// ascension `oa` and pole tangent `t` by `arco` degrees (negative moves it
// back), RAMC and obliquity ε in degrees.
double longitud_dirigida(double oa, double t, double arco, double ramc, double epsilon);

// Arc of the directions: 0.00269861 degree per whole day from the universal
// birth date (Julian day at 0 h `je`) to the target date "dd/mm/yyyy".
double arco_naibod(double je, const std::string& fecha_prog);

// The radix's primary directions to the target date `fecha`.
struct EntradaDirecciones : EntradaTecnica {
    std::string fecha;
};

// Radix of the input, its speculum and both directed forms.
struct Direcciones {
    CartaTecnica radix;
    Speculum especulo;
    double arco = 0;
    CartaTecnica directa;
    CartaTecnica conversa;
    std::string motivo;
    bool ok() const { return motivo.empty(); }
};
Direcciones direcciones(const EntradaDirecciones& e);
// The form the input chooses, named "DPD("/"DPC(".
ResultadoCarta calcula_dire(const EntradaDirecciones& e);

} // namespace vt::forecast
