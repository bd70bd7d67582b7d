// Whole charts, Placidus cusps and Pluto's theory against the values the
// engine gave when tests/data/ephemeris/recorded-charts.tsv was written
// (hexadecimal floats, read back bit for bit). Everything must come out
// the same to the last bit, except Pluto (its powers by angle addition: within
// 1e-9 degree) and the Placidus cusps found by Newton's method instead of the
// plain iteration (within half a second of arc).
// VT_GRABA_MOTOR=1 writes the recording instead of comparing with it (only
// for a change of results that is meant: the recording is what the engine
// gave before it shared the work of an instant; tests/support/grabacion.hpp).
#include "engine/angulos.hpp"
#include "engine/carta.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/series.hpp"
#include "engine/sistema_casas.hpp"
#include "support/grabacion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace vt::engine;

namespace {

// The order is part of the recording's layout. KOCH has to stay first, because valores_carta takes
// its cusps from the chart it is given, and the constant placidus has to be the place of PLACIDUS
// in this list.
const char* const sistemas_grabados[] = {"KOCH", "KOCH1", "TOPOCENTRIC", "PLACIDUS", "ECUATORIAL", "EQUAL"};
constexpr int n_sistemas = 6;
constexpr int placidus = 3;
// The seventh input of a chart row is an index into this list, so reordering it would change what
// a recording already written means.
const char* const zodiacos[] = {"T", "S", "D"};

// The Placidus cusps the iteration finds; the others are the axes or
// their opposites.
bool cuspide_iterada(int c) { return c != 1 && c != 4 && c != 7 && c != 10; }

std::string ruta() { return vt::prueba::dato_prueba("ephemeris/recorded-charts.tsv"); }

bool graba() { return vt::prueba::graba_de_nuevo("VT_GRABA_MOTOR", ruta()); }

// A hexadecimal float holds the double exactly, so strtod gives back the same number, and equal
// texts mean equal values, with 0 and -0 told apart.
std::string hex(double x) {
    char b[40];
    std::snprintf(b, sizeof b, "%a", x);
    return b;
}

std::string en_cientifica(double x) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2e", x);
    return b;
}

double arco_grados(double a, double b) {
    const double d = std::fabs(std::remainder(a - b, 360.0));
    return d;
}

// ---- the cases -------------------------------------------------------------

// Instants from the year 100 to 9999, most of them where charts are cast,
// with the calendar reform, the start of ΔT and Pluto's two seams among
// them; latitudes up to the poles, a third of them beyond 60 degrees.
std::vector<EntradaCarta> instantes() {
    // These cases are computed only when a recording is written. A comparison reads its inputs
    // from the recording and uses this list for its length alone, so adding or removing a case
    // calls for a new recording.
    std::vector<EntradaCarta> r;
    std::mt19937_64 azar(67001);
    std::uniform_real_distribution<double> u(0, 1);
    // Gives a latitude packed as degrees and minutes, as the fixed cases have it: 41 degrees and
    // 54 minutes become 41.54. The sign is drawn last.
    const auto latitud = [&](double maximo) {
        const double grados = std::floor(u(azar) * maximo);
        const double minutos = std::floor(u(azar) * 60);
        const double x = grados + minutos / 100;
        return u(azar) < 0.5 ? -x : x;
    };
    // Each call draws a longitude, the fixed edges included, so inserting a case shifts all the
    // draws after it.
    const auto agrega = [&](double d, double m, double a, double h, double lat) {
        EntradaCarta e;
        e.dia = d;
        e.mes = m;
        e.anio = a;
        e.hora = h;
        e.longitud = u(azar) * 360 - 180;
        e.latitud = lat;
        r.push_back(e);
    };
    // Fixed edges.
    agrega(4, 10, 1582, 12, 41.54);
    agrega(15, 10, 1582, 12, -33.52);
    agrega(31, 12, 1899, 23.5, 51.3);
    agrega(1, 1, 1900, 0.25, 66.33);
    agrega(31, 12, 1899, 11.99, 47.13);  // T = 0 of the corrected orbit, near
    agrega(1, 1, 2000, 11.98, 69.39);    // T = 1
    agrega(1, 1, 2000, 12.02, -69.39);
    agrega(21, 6, 2024, 0, 89.59);
    agrega(21, 12, 2024, 23.99, -89.59);
    agrega(1, 1, 100, 6, 0);
    agrega(31, 12, 9999, 18, 0.01);
    // With the 11 fixed edges this makes 150 charts, 50 for each zodiac.
    for (int i = 0; i < 139; ++i) {
        const double x = u(azar);
        // Of the drawn years about 60 percent fall in 1850 to 2099, 25 percent in 100 to 1849 and
        // the rest in 2100 to 9999.
        double anio = x < 0.6   ? 1850 + std::floor(u(azar) * 250)
                      : x < 0.85 ? 100 + std::floor(u(azar) * 1750)
                                 : 2100 + std::floor(u(azar) * 7900);
        const double mes = 1 + std::floor(u(azar) * 12);
        // Days stop at 28, so the date exists in whatever month was drawn.
        const double dia = 1 + std::floor(u(azar) * 28);
        const double hora = u(azar) * 24;
        agrega(dia, mes, anio, hora, latitud(i % 3 == 0 ? 90 : 60));
    }
    return r;
}

// Placidus alone over latitudes, RAMC and the obliquities of the range,
// half of them in the band where the iteration slows and stops converging.
struct CasoPlacidus {
    // The latitude is packed as degrees and minutes, the RAMC is in degrees and eps is in radians.
    double latitud, ramc, eps;
};

std::vector<CasoPlacidus> casos_placidus() {
    std::vector<CasoPlacidus> r;
    std::mt19937_64 azar(67002);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 1500; ++i) {
        // Even cases take whole degrees from 45 to 74, odd ones from 0 to 89.
        const double grados = i % 2 ? std::floor(u(azar) * 90) : 45 + std::floor(u(azar) * 30);
        const double x = grados + std::floor(u(azar) * 60) / 100;
        // Inside braces the draws are made from left to right, which the language does not promise
        // for plain function arguments. The obliquity runs from 22 to 24.6 degrees.
        r.push_back({u(azar) < 0.5 ? -x : x, u(azar) * 360, (22 + u(azar) * 2.6) * grad_a_rad});
    }
    return r;
}

// Pluto's theory across the whole range of dates, T from -18 to 81.
std::vector<double> instantes_pluton() {
    std::vector<double> r;
    // Steps of a quarter give 397 instants; the added 0 to 0.0738 keeps most of them off the
    // regular grid.
    for (int i = 0; i <= 396; ++i) r.push_back(-18.0 + i * 0.25 + 0.0123 * (i % 7));
    return r;
}

// ---- what is recorded of each ----------------------------------------------

// `c` is the chart in KOCH.
std::vector<double> valores_carta(const EntradaCarta& e, const char* zodiaco, const Carta& c) {
    // The order in which values are pushed here is the layout that the v_ constants and the
    // recording's columns rely on: frame, cusps by system, positions, right ascensions,
    // declinations.
    std::vector<double> v;
    const MarcoTiempo& f = c.marco;
    for (double x : {f.oblicuidad, f.ramc, f.juliano_0h, f.fraccion_efemerides, f.nodo_medio,
                     f.oblicuidad_positiva, f.tiempo_sideral_horas, f.desplazamiento_sideral})
        v.push_back(x);
    for (int s = 0; s < n_sistemas; ++s) {
        // Only the cusps are computed again for the other systems; the body values recorded are
        // those of the given chart.
        const Carta k = s == 0 ? c : calcula_cuspides(e, *sistema_casas_de(sistemas_grabados[s]), *zodiaco_de(zodiaco));
        for (int i = 1; i <= 12; ++i) v.push_back(k.cuspides[i]);
    }
    for (int r = 1; r <= n_codigos_cuerpo; ++r)
        for (int k = 1; k <= 4; ++k) v.push_back(c.posiciones[r][k]);
    for (int k = 0; k < n_codigos_cuerpo; ++k) v.push_back(c.ascension_recta[k]);
    for (int k = 0; k < n_codigos_cuerpo; ++k) v.push_back(c.declinacion[k]);
    return v;
}

std::vector<double> valores_carta(const EntradaCarta& e, const char* zodiaco) {
    return valores_carta(e, zodiaco, calcula_carta(e, SistemaCasas::koch, *zodiaco_de(zodiaco)));
}

// Layout of valores_carta.
constexpr int v_cuspides = 8;
// With 19 codes the blocks start at 8, 80, 156 and 175, and a chart has 194 values.
constexpr int v_posiciones = v_cuspides + 12 * n_sistemas;
constexpr int v_ascension = v_posiciones + 4 * n_codigos_cuerpo;
constexpr int v_declinacion = v_ascension + n_codigos_cuerpo;
constexpr int n_valores_carta = v_declinacion + n_codigos_cuerpo;

std::vector<double> valores_placidus(const CasoPlacidus& p) {
    // Cusps are indexed from 1, so slot 0 goes unused. Of the eight iterated cusps four are
    // returned, as the others are their opposites. The date is held fixed while latitude, RAMC and
    // obliquity vary.
    double c[13] = {};
    cuspides_carta(SistemaCasas::placidus, Zodiaco::tropical, 0, 1, 1, 2000, 12, 0, p.latitud, p.ramc, p.eps, 0, 0, c);
    return {c[11], c[12], c[2], c[3]};
}

std::vector<double> valores_pluton(double t) {
    const Vector3 v = teoria_pluton(t);
    return {v.x, v.y, v.z};
}

// ---- the recording ---------------------------------------------------------

struct Grabacion {
    // Each row keeps its inputs in front of its values: 7 before the 194 of a chart, 3 before the
    // four Placidus cusps, 1 before Pluto's three coordinates.
    std::vector<std::vector<double>> cartas, placidus, pluton;
};

void escribe_linea(std::ostream& o, char tipo, const std::vector<double>& entrada,
                   const std::vector<double>& valores) {
    o << tipo;
    for (double x : entrada) o << '\t' << hex(x);
    for (double x : valores) o << '\t' << hex(x);
    o << '\n';
}

std::string escribe() {
    std::ostringstream o;
    // The leading # is what makes lee() skip this heading.
    o << "# kind\tinputs...\tvalues... (hexadecimal floats). C: day month year hour longitude "
         "latitude zodiac(0 T 1 S 2 D), frame, cusps of KOCH KOCH1 TOPOCENTRIC PLACIDUS "
         "ECUATORIAL EQUAL, rows 1-19 columns 1-4, right ascensions, declinations. "
         "P: latitude RAMC obliquity, cusps 11 12 2 3. T: T, Pluto x y z.\n";
    const std::vector<EntradaCarta> es = instantes();
    for (std::size_t i = 0; i < es.size(); ++i) {
        const EntradaCarta& e = es[i];
        escribe_linea(o, 'C', {e.dia, e.mes, e.anio, e.hora, e.longitud, e.latitud, double(i % 3)},
                      valores_carta(e, zodiacos[i % 3]));
    }
    for (const CasoPlacidus& p : casos_placidus())
        escribe_linea(o, 'P', {p.latitud, p.ramc, p.eps}, valores_placidus(p));
    for (double t : instantes_pluton()) escribe_linea(o, 'T', {t}, valores_pluton(t));
    return o.str();
}

Grabacion lee() {
    Grabacion g;
    // A file that cannot be opened leaves the three lists empty, which the tests catch by checking
    // sizes before they use a row.
    std::ifstream in(ruta(), std::ios::binary);
    std::string linea;
    while (std::getline(in, linea)) {
        if (linea.empty() || linea[0] == '#') continue;
        std::vector<double> v;
        // Drops the letter and its tab. The letter then picks the list: C for charts, P for
        // Placidus, anything else for Pluto.
        std::stringstream ss(linea.substr(2));
        std::string campo;
        while (std::getline(ss, campo, '\t')) v.push_back(std::strtod(campo.c_str(), nullptr));
        (linea[0] == 'C' ? g.cartas : linea[0] == 'P' ? g.placidus : g.pluton).push_back(v);
    }
    return g;
}

const Grabacion& grabacion() {
    // Read once, on the first call, and kept for the rest of the run. When a recording is being
    // written the tests skip before they get here.
    static const Grabacion g = lee();
    return g;
}

// Takes the first six inputs; the seventh, the zodiac, is left to the caller.
EntradaCarta entrada_de(const std::vector<double>& v) {
    EntradaCarta e;
    e.dia = v[0];
    e.mes = v[1];
    e.anio = v[2];
    e.hora = v[3];
    e.longitud = v[4];
    e.latitud = v[5];
    return e;
}

std::string donde(const EntradaCarta& e, const char* zodiaco) {
    char b[120];
    std::snprintf(b, sizeof b, "%g/%g/%g %.6f lon %.4f lat %.4f %s", e.dia, e.mes, e.anio, e.hora,
                  e.longitud, e.latitud, zodiaco);
    return b;
}

// Arc between two directions, in degrees.
double arco_vectores(const Vector3& a, const Vector3& b) {
    // The arctangent of cross and dot product stays accurate for tiny angles, where an arccosine
    // near 1 would lose the digits a bound of 1e-9 needs. The vectors' lengths cancel out.
    const double ca = a.x * b.x + a.y * b.y + a.z * b.z;
    const double cx = a.y * b.z - a.z * b.y, cy = a.z * b.x - a.x * b.z, cz = a.x * b.y - a.y * b.x;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), ca) * rad_a_grad;
}

// Compares one whole chart's values with its recording; worst Pluto and
// Placidus deviations into `peor`.
struct Peor {
    // Positions are in degrees, the motion in degrees per day and Placidus in seconds of arc.
    double pluton = 0, movimiento_pluton = 0, placidus = 0;
};

// A failed ASSERT leaves only this function, so callers have to look at HasFatalFailure() before
// going on to the next chart.
void compara_carta(const std::vector<double>& grabada, const std::vector<double>& hoy,
                   const std::string& donde, Peor& peor) {
    ASSERT_EQ(grabada.size(), hoy.size());
    for (int i = 0; i < n_valores_carta; ++i) {
        const double a = grabada[i], b = hoy[i];
        // The Placidus block covers values 44 to 55. Value 45 is cusp 2 and gets the half second;
        // value 44 is cusp 1, an axis, and falls through to the exact comparison.
        if (i >= v_cuspides + 12 * placidus && i < v_cuspides + 12 * (placidus + 1) &&
            cuspide_iterada(i - v_cuspides - 12 * placidus + 1)) {
            const double d = arco_grados(a, b) * 3600;
            peor.placidus = std::max(peor.placidus, d);
            ASSERT_LE(d, 0.5) << "Placidus cusp " << i - v_cuspides - 12 * placidus + 1 << " "
                              << donde;
            continue;
        }
        // Pluto's four columns are values 116 to 119, from 80 + 4 * 9.
        const int fila_pluton = v_posiciones + 4 * 9;  // row 10, code 9
        if (i >= fila_pluton && i < fila_pluton + 4) {
            const int columna = i - fila_pluton + 1;
            if (columna == 1) {
                // The sign of a longitude stands for the direction of motion, so the arc is
                // measured without it and the sign is compared apart.
                const double d = arco_grados(std::fabs(a), std::fabs(b));
                peor.pluton = std::max(peor.pluton, d);
                ASSERT_LE(d, 1e-9) << "Pluto longitude " << donde;
                // Retrograde, unless it is standing still.
                if (std::fabs(grabada[i + 2]) > 1e-7) {
                    // The motion tested is column 3 of the same row. Within 1e-7 of zero, the
                    // bound allowed for motions below, the sign may turn without any real
                    // difference.
                    ASSERT_EQ(std::signbit(a), std::signbit(b)) << donde;
                }
            } else if (columna == 2) {
                peor.pluton = std::max(peor.pluton, std::fabs(a - b));
                ASSERT_LE(std::fabs(a - b), 1e-9) << "Pluto latitude " << donde;
            } else {
                // Motions over 0.01 day: a hundred times the positions' bound.
                peor.movimiento_pluton = std::max(peor.movimiento_pluton, std::fabs(a - b));
                ASSERT_LE(std::fabs(a - b), 1e-7) << "Pluto motion " << donde;
            }
            continue;
        }
        // The equatorial arrays count from code 0, so Pluto is at 9 here, though it is in row 10
        // of the positions.
        if (i == v_ascension + 9 || i == v_declinacion + 9) {
            ASSERT_LE(arco_grados(a, b), 1e-9) << "Pluto equatorial " << donde;
            continue;
        }
        // Comparing the texts makes the test exact and shows both values in full when it fails.
        ASSERT_EQ(hex(a), hex(b)) << "value " << i << " " << donde;
    }
}

} // namespace

TEST(CartasGrabadas, WholeChartsAreWhatTheyWereInEveryHouseSystem) {
    // When recording, the file is written and the test reported as skipped, since comparing the
    // engine with what it has just written would prove nothing.
    if (graba()) {
        vt::prueba::escribe_grabacion(ruta(), escribe());
        GTEST_SKIP() << "recorded " << ruta();
    }
    const Grabacion& g = grabacion();
    ASSERT_EQ(g.cartas.size(), instantes().size()) << ruta();
    Peor peor;
    for (const std::vector<double>& fila : g.cartas) {
        const EntradaCarta e = entrada_de(fila);
        const char* zodiaco = zodiacos[int(fila[6])];
        // Cuts off the seven inputs, so that index 0 is the first frame value in both lists.
        const std::vector<double> grabada(fila.begin() + 7, fila.end());
        compara_carta(grabada, valores_carta(e, zodiaco), donde(e, zodiaco), peor);
        if (HasFatalFailure()) return;
    }
    RecordProperty("worst_pluto_deg", en_cientifica(peor.pluton));
    RecordProperty("worst_pluto_motion_deg_day", en_cientifica(peor.movimiento_pluton));
    RecordProperty("worst_placidus_arcsec", en_cientifica(peor.placidus));
}

TEST(CartasGrabadas, PlacidusWithinHalfASecondOfTheIteration) {
    if (graba()) GTEST_SKIP();
    const Grabacion& g = grabacion();
    ASSERT_EQ(g.placidus.size(), casos_placidus().size()) << ruta();
    double peor = 0;
    int identicas = 0;
    for (const std::vector<double>& fila : g.placidus) {
        const CasoPlacidus p{fila[0], fila[1], fila[2]};
        const std::vector<double> hoy = valores_placidus(p);
        // Near and beyond the polar circles only the iteration itself will do.
        const bool polar = std::fabs(p.latitud) >= 67;
        for (int k = 0; k < 4; ++k) {
            const double d = arco_grados(fila[3 + k], hoy[k]) * 3600;
            peor = std::max(peor, d);
            // Counts the cusps that come out with no difference at all, for the report only.
            identicas += d == 0;
            // Names the cusp from its place: 0 and 1 are cusps 11 and 12, 2 and 3 are cusps 2 and
            // 3.
            const std::string caso = "lat " + std::to_string(p.latitud) + " RAMC " +
                                     std::to_string(p.ramc) + " eps " +
                                     std::to_string(p.eps * rad_a_grad) + " cusp " +
                                     std::to_string(k < 2 ? 11 + k : k);
            ASSERT_LE(d, 0.5) << caso;
            if (polar) {
                ASSERT_EQ(hex(fila[3 + k]), hex(hoy[k])) << caso;
            }
        }
    }
    RecordProperty("worst_arcsec", en_cientifica(peor));
    RecordProperty("cusps_unchanged", std::to_string(identicas));
}

TEST(CartasGrabadas, PlutosTheoryWithinABillionthOfADegree) {
    if (graba()) GTEST_SKIP();
    const Grabacion& g = grabacion();
    ASSERT_EQ(g.pluton.size(), instantes_pluton().size()) << ruta();
    double peor = 0, peor_distancia = 0;
    for (const std::vector<double>& fila : g.pluton) {
        const Vector3 a{fila[1], fila[2], fila[3]};
        const std::vector<double> v = valores_pluton(fila[0]);
        const Vector3 b{v[0], v[1], v[2]};
        const double d = arco_vectores(a, b);
        // The arc says nothing of length, so the distance from the origin is checked separately.
        const double r = std::fabs(std::hypot(a.x, a.y, a.z) - std::hypot(b.x, b.y, b.z));
        peor = std::max(peor, d);
        peor_distancia = std::max(peor_distancia, r);
        ASSERT_LE(d, 1e-9) << "T " << fila[0];
        ASSERT_LE(r, 1e-9) << "T " << fila[0];
    }
    RecordProperty("worst_deg", en_cientifica(peor));
    RecordProperty("worst_distance_au", en_cientifica(peor_distancia));
}

// Callers that compute one code at a time (tables, transits) may take the
// codes in any order and between codes of other instants: each code still
// comes out as in the whole chart.
TEST(CartasGrabadas, CodesOneByOneInAnyOrderAndBetweenOtherInstants) {
    if (graba()) GTEST_SKIP();
    const Grabacion& g = grabacion();
    ASSERT_FALSE(g.cartas.empty()) << ruta();
    std::mt19937_64 azar(67003);
    Peor peor;
    for (std::size_t n = 0; n < g.cartas.size(); ++n) {
        const std::vector<double>& fila = g.cartas[n];
        // The next row supplies the other instant, and the last row wraps round to the first.
        const std::vector<double>& otra = g.cartas[(n + 1) % g.cartas.size()];
        const EntradaCarta e = entrada_de(fila), e_otra = entrada_de(otra);
        const std::string zodiaco = zodiacos[int(fila[6])];
        const Zodiaco z = *zodiaco_de(zodiaco);
        // This gives the frame and the cusps; the bodies are filled in below, code by code.
        Carta c = calcula_cuspides(e, SistemaCasas::koch, z);
        // The other chart takes this row's zodiac, not its own, which does no harm because its
        // results are never compared.
        Carta c_otra = calcula_cuspides(e_otra, SistemaCasas::koch, z);
        // Hands over the chart's own arrays, so the bodies computed through it land in c, which is
        // compared at the end.
        const FilasCarta filas{c.posiciones, c.ascension_recta, c.declinacion, c.cuspides,
                               c.latitud,    c.ramc,            &z};
        const FilasCarta filas_otra{c_otra.posiciones, c_otra.ascension_recta, c_otra.declinacion,
                                    c_otra.cuspides,   c_otra.latitud,         c_otra.ramc,
                                    &z};
        // Fortune and Spirit read the Sun and the Moon: last.
        std::vector<int> codigos;
        for (int k = 0; k < n_codigos_cuerpo; ++k)
            if (k != 16 && k != 17) codigos.push_back(k);
        std::shuffle(codigos.begin(), codigos.end(), azar);
        // The two take turns at coming last, so neither may depend on the other.
        codigos.push_back(n % 2 ? 16 : 17);
        codigos.push_back(n % 2 ? 17 : 16);
        for (int k : codigos) {
            const MarcoTiempo& f = c.marco;
            calcula_cuerpo(filas, e.dia, e.mes, e.anio, e.hora, f.juliano_0h, f.fraccion_efemerides,
                           k, f.nodo_medio, f.oblicuidad_positiva, f.desplazamiento_sideral);
            const MarcoTiempo& fo = c_otra.marco;
            // Stays within 0 to 15 and never equals k: 9 is paired with 0, and 16 with 7. The
            // other chart is thus never asked for Fortune or Spirit, whose Sun and Moon it might
            // not have yet.
            const int k_otra = (k + 7) % 16;
            calcula_cuerpo(filas_otra, e_otra.dia, e_otra.mes, e_otra.anio, e_otra.hora,
                           fo.juliano_0h, fo.fraccion_efemerides, k_otra, fo.nodo_medio,
                           fo.oblicuidad_positiva, fo.desplazamiento_sideral);
        }
        const std::vector<double> grabada(fila.begin() + 7, fila.end());
        // The chart filled one code at a time goes in as the KOCH chart and has to meet the same
        // bounds as one computed whole.
        compara_carta(grabada, valores_carta(e, zodiaco.c_str(), c), donde(e, zodiaco.c_str()),
                      peor);
        if (HasFatalFailure()) return;
    }
}
