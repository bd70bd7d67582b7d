/*
 * Checks the path from birth data to the cached text of a chart: computa calculates positions and
 * cusps, acomoda packs them into 169 characters with the help of a sign, degree, minute and second
 * split like that of convi, and cache_de_nacimiento does the whole in one call. The engine state
 * is global, so the tests that touch it reset it first.
 */
#include "clientes_entorno.hpp"

#include "data/cache_carta.hpp"
#include <cmath>

#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"

namespace vt::data::prueba {
namespace {

// Seconds are the whole second plus one, which gives 1 to 60 and never 0. In the third case 29
// degrees 59 minutes 59.5 seconds yields 60 and stays in sign 1, without carrying into the next
// sign.
TEST(Convi, SplitsALongitudeWithSecondsFromOneToSixty) {
    struct Caso {
        double longitud, signo, grados, minutos, segundos;
    } casos[] = {
        {0, 1, 0, 0, 1},
        {93.5, 4, 3, 30, 1},
        {30 - 0.5 / 3600, 1, 29, 59, 60},
        {359.9999, 12, 29, 59, 60},
    };
    for (const Caso& c : casos) {
        double s, g, m, sg;
        convi(c.longitud, s, g, m, sg);
        EXPECT_EQ(s, c.signo) << c.longitud;
        EXPECT_EQ(g, c.grados) << c.longitud;
        EXPECT_EQ(m, c.minutos) << c.longitud;
        EXPECT_EQ(sg, c.segundos) << c.longitud;
    }
}

// Cusps 30 degrees apart with cusp 8 at 90: 93.5 lies in house 8.
engine::Carta carta_de_prueba() {
    engine::Carta c;
    // The 720 keeps the argument positive, because fmod keeps the sign of its input. Cusp 1 gives
    // 90 - 210 + 720 = 600, so 240.
    for (int i = 1; i <= 12; ++i) c.cuspides[i] = std::fmod(90 + (i - 8) * 30 + 720, 360);
    return c;
}

TEST(Acomoda, WritesBodyBlocksWithHouseAndRetrogradeMark) {
    engine::motor() = engine::EstadoMotor{};
    engine::Carta c = carta_de_prueba();
    for (int b = 1; b <= 11; ++b) c.posiciones[b][1] = 93.5;
    // A negative longitude marks retrograde motion: the place is that of 93.5, with an R in the
    // last column.
    c.posiciones[2][1] = -93.5;
    c.posiciones[11][1] = 0;
    std::string cache;
    acomoda(c, cache);
    // Eleven bodies of 11 characters make 121, and six cusps of 8 make 48, together 169.
    ASSERT_EQ(cache.size(), 169u);
    EXPECT_EQ(cache.substr(0, 11), " 4 330 1 8 ");
    EXPECT_EQ(cache.substr(11, 11), " 4 330 1 8R");
    // Longitude 0 falls exactly on cusp 5 and counts as house 5.
    EXPECT_EQ(cache.substr(110, 11), " 1 0 0 1 5 ");
    EXPECT_EQ(cache.substr(121, 8), " 9 0 0 1");  // cusp 1 at 240
    EXPECT_EQ(cache.substr(129, 8), " 6 0 0 1");  // cusp 10 at 150
}

TEST(Acomoda, CountsHousesForwardWhileANodalChartIsOnDisplay) {
    engine::motor() = engine::EstadoMotor{};
    engine::Carta c = carta_de_prueba();
    c.posiciones[1][1] = 93.5;
    drawing::publica_tipo_carta("NODAL");
    std::string cache;
    acomoda(c, cache);
    // Characters 8 and 9 of a body's block hold its house. It must be 8 as in an ordinary chart,
    // and the published type must survive the call.
    EXPECT_EQ(cache.substr(8, 2), " 8");
    EXPECT_EQ(drawing::carta_en_pantalla().texto, "NODAL");
}

TEST(Computa, PreparesAJulianDateLikeEveryChartPath) {
    engine::motor() = engine::EstadoMotor{};
    // In January 1900 the calendars lie 12 days apart, so both texts name the same day.
    std::string juliana = "01/01/1900J", gregoriana = "13/01/1900G";
    const engine::Carta c_juliana = computa("", juliana, "12:00:00", " 47.22.00 N", "008.33.00 E");
    std::string cache_juliana;
    acomoda(c_juliana, cache_juliana);
    const engine::Carta c_gregoriana = computa("", gregoriana, "12:00:00", " 47.22.00 N", "008.33.00 E");
    std::string cache_gregoriana;
    acomoda(c_gregoriana, cache_gregoriana);
    EXPECT_DOUBLE_EQ(c_gregoriana.posiciones[1][1], c_juliana.posiciones[1][1]);
    EXPECT_EQ(cache_juliana, cache_gregoriana);
    // Before the reform a Gregorian date, in either case of its letter, is
    // computed as the Julian date of that day; 1582 from October on is not.
    struct Caso {
        const char *gregoriana, *juliana;
        bool igual;
    } casos[] = {
        {"10/06/1581g", "31/05/1581J", true},
        {"10/06/1581G", "31/05/1581J", true},
        {"20/10/1582G", "10/10/1582J", true},
        {"20/10/1582G", "20/10/1582J", false},
    };
    for (const Caso& c : casos) {
        std::string g = c.gregoriana, j = c.juliana, cg, cj;
        acomoda(computa("", g, "12:00:00", " 47.22.00 N", "008.33.00 E"), cg);
        acomoda(computa("", j, "12:00:00", " 47.22.00 N", "008.33.00 E"), cj);
        EXPECT_EQ(cg == cj, c.igual) << c.gregoriana << " " << c.juliana;
    }
    EXPECT_EQ(cache_gregoriana.size(), 169u);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_GT(clientes().casas_aux[i], 0);
        EXPECT_LE(clientes().casas_aux[i], 180);
    }
}

TEST(CacheDeNacimiento, LeavesTheChartOnDisplayAlone) {
    engine::motor() = engine::EstadoMotor{};
    auto& m = engine::motor();
    // Arbitrary values that a calculation would overwrite. They are compared exactly, since they
    // must come back untouched and not merely close.
    m.posiciones[1][1] = 123.25;
    m.posiciones[11][1] = -45.5;
    m.cuspides_calculadas[10] = 271;
    m.ramc = 12;
    m.oblicuidad = -0.4;
    const std::string cache =
        cache_de_nacimiento("15/06/1975G", "23:30:00", "+02:00", " 40.24.00 N", "003.41.00 W");
    EXPECT_EQ(cache.size(), 169u);
    EXPECT_EQ(m.posiciones[1][1], 123.25);
    EXPECT_EQ(m.posiciones[11][1], -45.5);
    EXPECT_EQ(m.cuspides_calculadas[10], 271);
    EXPECT_EQ(m.ramc, 12);
    EXPECT_EQ(m.oblicuidad, -0.4);
}

} // namespace
} // namespace vt::data::prueba
