/*
 * Checks the arithmetic that turns cusps and longitudes into house and nodal positions. A test
 * lays down a chart with pon_carta, runs one or more transforms on the shared carta_ and
 * transformas_, and reads the results back from them. The transforms ending in 1 write
 * pos_planetas and those ending in 2 write planetas_2, so two charts can stand side by side. The
 * house transforms also leave the original cusps and house sizes in transformas_, where a later
 * nodal transform does not disturb them. Arrays are used from index 1.
 */
#include "clicks/entorno.hpp"

#include "clicks/transformas.hpp"
#include "drawing/carta_estado.hpp"

namespace vt::clicks::prueba {
namespace {

using TransformasClicks = EntornoClicks;

// Koch-like cusps with houses of many sizes; house 12 holds 0 degrees.
const double kCusp[13] = {0, 20, 50, 75, 110, 150, 185, 200, 230, 255, 290, 330, 350};

// A point in house h goes to 30 * (h - 1) plus its share of the house stretched to 30 degrees. For
// 62.5 in house 2 that is 30 + 30 * 12.5 / 25 = 45. A point exactly on a cusp belongs to the house
// that the cusp opens.
TEST_F(TransformasClicks, CasasPonenCadaPuntoEnSuCasaDeTreintaGrados) {
    struct Caso {
        const char* que;
        double lon;
        double esperado;
    };
    const Caso casos[] = {
        {"on cusp 1", 20, 0},
        {"on cusp 4", 110, 90},
        {"on cusp 7", 200, 180},
        {"half-way through house 2 (50..75)", 62.5, 45},
        {"a quarter into house 12 (350..20), past 0", 357.5, 337.5},
        {"three quarters into house 12", 12.5, 352.5},
    };
    for (const Caso& c : casos) {
        double lon[12] = {};
        for (int i = 1; i <= 11; ++i) lon[i] = c.lon;
        pon_carta(kCusp, lon);
        carta_casas_1(carta_, transformas_);
        EXPECT_NEAR(carta_.pos_planetas[1], c.esperado, 1e-9) << c.que;
    }
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(carta_.cuspides[h], 30.0 * (h - 1));
    // Unlike carta_.cuspides, now evenly spaced, transformas_ keeps the original houses: house 12
    // measures 20 + 360 - 350 = 30, and cusp 4 is still at 110.
    EXPECT_DOUBLE_EQ(transformas_.tamanio_casa_cs[12], 30);
    EXPECT_DOUBLE_EQ(transformas_.escala_casa[7], 1);
    EXPECT_DOUBLE_EQ(transformas_.cuspides_cs[4], 110);
}

TEST_F(TransformasClicks, CasasIgualesDanLaDistanciaDesdeLaCuspide1) {
    double cusp[13];
    iguales(cusp, 100);
    double lon[12] = {};
    const double l[12] = {0, 100, 101.5, 150, 229.75, 300, 359, 0, 45, 99.9, 180, 277};
    for (int i = 1; i <= 11; ++i) lon[i] = l[i];
    pon_carta(cusp, lon);
    carta_casas_2(carta_, transformas_);
    // With equal houses nothing is stretched, so the result is the plain distance from cusp 1,
    // wrapped into the circle: 45 - 100 = -55 becomes 305.
    for (int i = 1; i <= 11; ++i)
        EXPECT_NEAR(carta_.planetas_2[i], charts::en_circulo(l[i] - 100), 1e-9) << i;
    for (int h = 1; h <= 12; ++h) EXPECT_DOUBLE_EQ(transformas_.escala_casa[h], 1);
}

TEST_F(TransformasClicks, ElComienzoDeAriesSeHallaEnLaCasaQueContieneCero) {
    double lon[12] = {};
    pon_carta(kCusp, lon);
    carta_casas_1(carta_, transformas_);
    const auto& t = transformas_;
    EXPECT_EQ(t.casa_de_signo[1], 12);
    // 10 of house 12's 30 degrees lie before 0: Aries starts at 330 + 10.
    EXPECT_NEAR(t.signos_en_casas_1[1], 340, 1e-9);
    // Taurus (30) lies 10 into house 1 (20..50).
    EXPECT_EQ(t.casa_de_signo[2], 1);
    EXPECT_NEAR(t.signos_en_casas_1[2], 10, 1e-9);
    // Sign starts must rise in zodiac order. The step from Aries at 340 to Taurus at 10 passes 0,
    // so that comparison alone takes off one turn: 10 > 340 - 360.
    for (int s = 2; s <= 12; ++s) EXPECT_GT(t.signos_en_casas_1[s], t.signos_en_casas_1[s - 1] - (s == 2 ? 360 : 0));
}

TEST_F(TransformasClicks, UnPuntoJustoAntesDeSuCuspideGuardadaQuedaEnSuCasa) {
    double lon[12] = {};
    for (int i = 1; i <= 11; ++i) lon[i] = 49.999;  // end of house 1 (20..50)
    pon_carta(kCusp, lon);
    carta_.carta_cuerpos[1][5] = 2;  // stored one house on
    carta_casas_1(carta_, transformas_);
    // The tolerance accepts the scale of either house: 29.999 measured from cusp 1, or 30 - 0.001
    // * 30 / 25 = 29.9988 measured back from cusp 2. What it rejects is a distance taken the long
    // way round, 359.999 degrees past cusp 2.
    EXPECT_NEAR(carta_.pos_planetas[1], 29.999, 1e-3);
}

// The nodal position is the node minus the point, plus 360 when that is zero or negative: 100 -
// 130 = -30 gives 330, and 10 - 300 = -290 gives 70.
TEST_F(TransformasClicks, NodalEnRuedaReflejaElZodiacoDesdeElNodo) {
    struct Caso {
        double nodo, lon, esperado;
    };
    const Caso casos[] = {
        {100, 100, 360},  // on the node: 360, not 0
        {100, 90, 10},
        {100, 130, 330},
        {0, 45, 315},
        {300, 10, 290},
        {10, 300, 70},
    };
    for (const Caso& c : casos) {
        double lon[12] = {};
        for (int i = 1; i <= 10; ++i) lon[i] = c.lon;
        lon[11] = c.nodo;
        double cusp[13];
        iguales(cusp, 15);
        pon_carta(cusp, lon);
        carta_nodal_1(carta_, transformas_);
        EXPECT_NEAR(carta_.pos_planetas[1], c.esperado, 1e-9) << c.nodo << " " << c.lon;
    }
}

TEST_F(TransformasClicks, NodoEnCeroAries) {
    double lon[12] = {};
    for (int i = 1; i <= 10; ++i) lon[i] = 17 * i;
    lon[11] = 0;
    double cusp[13];
    iguales(cusp, 200);
    pon_carta(cusp, lon);
    carta_nodal_2(carta_, transformas_);
    const auto& c = carta_;
    for (int i = 1; i <= 10; ++i) EXPECT_NEAR(c.planetas_2[i], 360 - 17 * i, 1e-9);
    EXPECT_NEAR(c.planetas_2[11], 160, 1e-9);  // the Ascendant's place
    const auto& s = transformas_.signos_en_casas_2;
    EXPECT_DOUBLE_EQ(s[1], 180);
    // Sign borders lie half a turn away from the mirrored points: 0 Aries is on the node here, yet
    // its border is at 180 and not at 360. From there they run backwards, so sign 8 gives 210 -
    // 240 = -30, that is 330.
    for (int k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(s[k], charts::en_circulo(210 - 30 * k)) << k;
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(c.cuspides_2[h], 30.0 * (h - 1));
}

TEST_F(TransformasClicks, ElMarcoDeCasasEsElDeLaUltimaCartaDeCasas) {
    double lon[12] = {};
    pon_carta(kCusp, lon);
    carta_casas_1(carta_, transformas_);
    double otra[13];
    iguales(otra, 0);
    pon_carta(otra, lon);
    carta_nodal_2(carta_, transformas_);
    EXPECT_DOUBLE_EQ(transformas_.tamanio_casa_cs[6], 15);  // person I's house 6 (185..200)
    EXPECT_DOUBLE_EQ(transformas_.cuspides_cs[1], 20);
    carta_casas_2(carta_, transformas_);
    EXPECT_DOUBLE_EQ(transformas_.tamanio_casa_cs[6], 30);
    EXPECT_DOUBLE_EQ(transformas_.cuspides_cs[1], 0);
}

TEST_F(TransformasClicks, ElPunto11EsElNodoOElAscendente) {
    double lon[12] = {};
    for (int i = 1; i <= 10; ++i) lon[i] = 5 * i;
    lon[11] = 80;
    pon_carta(kCusp, lon);
    auto& c = carta_;
    c.pos_planetas[12] = 777;
    carta_casas_1(carta_, transformas_);
    EXPECT_NEAR(c.pos_planetas[11], 60 + 30 * 5.0 / 35, 1e-9);  // the node, 5 into house 3 (75..110)
    // No new pon_carta is needed between the two transforms. The second one works from the
    // original cusp 1 at 20 and node at 80, not from the house positions that the first has just
    // put in pos_planetas.
    carta_nodal_1(carta_, transformas_);
    EXPECT_NEAR(c.pos_planetas[11], 60, 1e-9);  // the Ascendant: 360 - (20 - 80), less 360
    EXPECT_EQ(c.pos_planetas[12], 777);         // only points 1..11 are written
}

} // namespace
} // namespace vt::clicks::prueba
