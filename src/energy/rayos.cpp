/*
 * Turns longitudes into sign numbers 1 to 12, reads ray numbers off them, prints the result and
 * prepares the wheel that goes with it. calcula_rayos does the reckoning with the small helpers
 * and the pair table, leaving the personality at 0 where no ray is found. tabla_rayos takes that
 * result as it stands and prints a 0 as a blank. datos_rueda_rayos doesn't use the rays: it fills
 * in wheel data from the chart and from the points and cusps it is handed.
 */
#include "energy/rayos.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <cmath>

namespace vt::energy {
namespace {

// A sign includes its start and excludes its end, so 29.99 gives 1 and 30.0 gives 2. Exactly 360
// passes no test and falls through to 12.
int signo(double lon) {
    for (int i = 1; i <= 12; ++i)
        if (lon < 30.0 * i) return i;
    return 12;
}

// A longitude of 58.5 lies in sign 2 at 28.5 degrees and counts as extreme; exactly 1 or exactly
// 28 degrees doesn't.
bool en_extremo(double lon) {
    const double d = lon - 30.0 * (signo(lon) - 1);
    return d > 28 || d < 1;
}

// For each Ascendant sign, the Midheaven four, three and two signs before
// it, with their rays.
struct Par {
    int mc, rayo;
};
// Row 0 is a filler so that the Ascendant's sign indexes directly: sign 1 with the Midheaven in 10
// gives ray 1.
const Par tabla_personalidad[13][3] = {
    {},
    {{9, 6}, {10, 1}, {11, 4}},  {{10, 4}, {11, 3}, {12, 5}}, {{11, 5}, {12, 2}, {1, 6}},
    {{12, 6}, {1, 1}, {2, 4}},   {{1, 4}, {2, 3}, {3, 5}},    {{2, 5}, {3, 2}, {4, 6}},
    {{3, 6}, {4, 1}, {5, 4}},    {{4, 4}, {5, 3}, {6, 5}},    {{5, 5}, {6, 2}, {7, 6}},
    {{6, 6}, {7, 1}, {8, 4}},    {{7, 4}, {8, 3}, {9, 5}},    {{8, 5}, {9, 2}, {10, 6}},
};

int rayo_cruz(int s) {
    const int r[3] = {1, 3, 2};  // cardinal, fixed, mutable
    return r[(s - 1) % 3];
}

int rayo_elemento(int s) {
    const int r[4] = {6, 7, 5, 4};  // fire, earth, air, water
    return r[(s - 1) % 4];
}

struct FilaRayo {
    int cuerpo;  // 0: the personality
    const char* ventana;
    const char* papel;
    const char* rayo_ventana;
    const char* rayo_papel;
};
const FilaRayo filas_rayos[7] = {
    {0, " Personality   ", " Personality   ", " Ray  ", " Ray  "},
    {1, " Mental Body  ", " Mental Body", " Ray ", " Ray "},
    {2, " Emotional Body  ", " Emotional Body", " Ray  ", " Ray "},
    {7, " Physical Body ", " Physical Body", " Ray  ", " Ray "},
    {8, " Etheric  Manas", " Etheric Manas", " Ray ", " Ray "},
    {9, " Etheric Buddhi", " Etheric Buddhi", " Ray  ", " Ray "},
    {10, " Etheric Atma  ", " Etheric Atma  ", " Ray ", " Ray "},
};

} // namespace

const char* const nombre_rayo[8] = {"",
                                    "Will and Power",
                                    "Love and Wisdom",
                                    "Active Intelligence",
                                    "Harmony Through the Conflict",
                                    "Concrete Knowledge",
                                    "Idealism and Devotion",
                                    "Magic Ceremonial, Ritual and Order"};

Rayos calcula_rayos(double asc, double mc, const double* lon) {
    Rayos r;
    const int A = signo(asc), M = signo(mc);
    // Opposite signs, wrapped into 1 to 12: A = 9 gives D = 3, and M = 6 gives I = 12.
    const int D = A + 6 > 12 ? A - 6 : A + 6;
    const int I = M - 6 <= 0 ? M + 6 : M - 6;
    // An extreme axis wins over the table. Otherwise a pair that the row lacks leaves the default
    // 0.
    if (en_extremo(asc) || en_extremo(mc)) {
        r.personalidad = 7;
    } else {
        for (const Par& p : tabla_personalidad[A])
            if (p.mc == M) r.personalidad = p.rayo;
    }
    for (int b : {1, 2, 7, 8, 9, 10}) {
        const int s = signo(lon[b]);
        int rayo = rayo_elemento(s);
        // Signs six apart share a cross, so rayo_cruz(A) serves D as well and rayo_cruz(M) serves
        // I. A body in sign 5 has ray 6 by element, but 3 when an axis falls in sign 5 or 11.
        if (s == A || s == D) rayo = rayo_cruz(A);
        else if (s == M || s == I) rayo = rayo_cruz(M);
        r.cuerpo[b] = rayo;
    }
    return r;
}

void tabla_rayos(platform::Surface& s, const Rayos& r, bool papel) {
    s.set_font_name(settings::ajustes_fuentes().fuente_texto);
    if (papel) s.move_to(250, 2500);
    for (const FilaRayo& f : filas_rayos) {
        const int rayo = f.cuerpo == 0 ? r.personalidad : r.cuerpo[f.cuerpo];
        s.new_line();
        s.set_font_size(11);
        s.set_font_bold(true);
        s.print(papel ? f.papel : f.ventana);
        s.set_font_size(9);
        s.set_font_bold(false);
        s.print(std::string(papel ? f.rayo_papel : f.rayo_ventana) + (rayo ? text::str_single_field(rayo) : ""));
        // A ray outside 1 to 7 takes the empty name at [0], which keeps the index inside the
        // array.
        s.print(std::string(" ") + nombre_rayo[rayo >= 1 && rayo <= 7 ? rayo : 0]);
    }
}

drawing::DatosRueda datos_rueda_rayos(drawing::EstadoCarta& c, const double* puntos, const double* cuspides,
                                      bool papel) {
    const bool huber = drawing::aspectos().modo_huber;
    drawing::DatosRueda d =
        drawing::datos_carta(c, drawing::fija_num_puntos(), settings::ajustes_orbes().tabla_cuerpos);
    d.posiciones = puntos;
    d.cuspides = cuspides;
    d.zonas = !papel || huber;
    d.anios = huber && c.muestra_anios;
    d.tipo_carta = drawing::TipoCarta::Natal;
    return d;
}

} // namespace vt::energy
