/*
 * Checks the calculations behind the table windows against values worked out by hand: harmonics
 * and radix positions, the speculum, the Arabic parts and the midpoints. Most calls take plain
 * arrays of cusps or longitudes and return numbers or finished text, so the tests need no window.
 * The arrays count from 1 and a negative longitude marks a retrograde body, except that the
 * speculum's input arrays count from 0. The chart kind is shared state, and the test that changes
 * it sets it back.
 */
#include "drawing/tipo_carta.hpp"
#include "tables/armonicos.hpp"
#include "tables/datos_radix.hpp"
#include "tables/medios.hpp"
#include "tables/partes_arabes.hpp"
#include "tables/posiciones.hpp"

#include "drawing/zonas_casas.hpp"
#include "engine/estado.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vt::tables {
namespace {

// Cusps 30 degrees apart from 0 Aries.
struct Cuspides {
    // Index 0 stays unused and cusps 1 to 12 fill the next places; the rest of the 21 remain zero.
    double c[21] = {};
    Cuspides() {
        for (int i = 1; i <= 12; ++i) c[i] = 30.0 * (i - 1);
    }
};

TEST(Posiciones, HarmonicValuesAndCells) {
    // The product is reduced to one circle with its sign kept: 100 * 5 = 500 gives 140, and -200 *
    // 2 = -400 gives -40.
    EXPECT_DOUBLE_EQ(armonico(100, 5), 140);
    EXPECT_DOUBLE_EQ(armonico(-200, 2), -40);
    EXPECT_DOUBLE_EQ(armonico(30, 12), 0);
    const Cuspides c0;
    for (int n = 1; n <= 18; ++n) {
        // Minus zero compares equal to zero, so signbit is needed to see that the retrograde mark
        // has survived.
        EXPECT_TRUE(std::signbit(armonico(-200, n))) << n;  // 9 x 200 is 0 and still retrograde
        EXPECT_EQ(posicion_armonica(armonico(-200, n), c0.c, engine::ReglaCasas::Radix).texto.back(), 'R') << n;
    }
    const Cuspides k;
    const TextoPosicion t = posicion_armonica(22.5, k.c, engine::ReglaCasas::Radix);
    // The literal is split after \xB0 because a hex escape takes in the hex digits that follow,
    // and "30" would become part of it.
    EXPECT_EQ(t.texto, " 22\xB0" "30' 0 ");
    EXPECT_EQ(t.signo, 1);
    EXPECT_EQ(casa_tres(t.casa), "  1");
    // The size of the value gives the place and its sign gives the R: 40 is 10 degrees into the
    // second sign.
    EXPECT_EQ(posicion_armonica(-40, k.c, engine::ReglaCasas::Radix).texto, " 10\xB0" " 0' 0R");
    EXPECT_EQ(posicion_armonica(-40, k.c, engine::ReglaCasas::Radix).signo, 2);
    // 360 is not folded back to the first sign and gets sign 0. armonico yields 0 for that point,
    // as with 30 * 12 above.
    EXPECT_EQ(posicion_armonica(360, k.c, engine::ReglaCasas::Radix).signo, 0);
    EXPECT_EQ(encabezado_armonicos(1, false).size(), 123u);
    EXPECT_EQ(encabezado_armonicos(1, false).find("Harmonic 1"), 2u);
    // The flag moves the heading two places to the right, from 2 to 4, and lengthens the line by
    // the same two, from 123 to 125.
    EXPECT_EQ(encabezado_armonicos(7, true).find("Harmonic 7"), 4u);
    EXPECT_EQ(encabezado_armonicos(7, true).size(), 125u);
}

TEST(Posiciones, RadixDataForms) {
    // Builds the zones for twelve equal houses from a given first cusp. The reduction to 360
    // matters for the later cusps: from 20, cusp 12 is 350 and its house runs across 0 Aries.
    auto desde = [](double primera) {
        double c[21] = {};
        for (int i = 1; i <= 12; ++i) c[i] = std::fmod(primera + 30 * (i - 1), 360.0);
        return vt::drawing::zonas_de_casas(c);
    };
    const auto p = desde(20);  // cusp 12 at 350
    const auto q = desde(10);
    // The two points divide the house by the golden section. 30 * 0.381966 = 11.459 and 30 *
    // 0.618034 = 18.541; added to the cusp at 10 they give 21.459 and 28.541. Seconds are cut, not
    // rounded: 27.67 is shown as 27.
    EXPECT_EQ(punto_casa(1, q.inversion[1]).texto, " 1 21\xB0" "27'32 ");
    EXPECT_EQ(punto_casa(1, q.bajo[1]).texto, " 1 28\xB0" "32'27 ");
    EXPECT_EQ(punto_casa(12, p.inversion[12]).texto, "12  1\xB0" "27'32 ");
    EXPECT_EQ(punto_casa(12, p.bajo[12]).texto, "12  8\xB0" "32'27 ");
    // The mirror point is 180 less the longitude, brought into the circle: 200 gives -20, hence
    // 340. The retrograde sign is dropped first, so -200 gives the same.
    for (auto [l, a] : {std::pair{0.0, 180.0}, {90.0, 90.0}, {100.0, 80.0}, {200.0, 340.0}, {-200.0, 340.0}})
        EXPECT_DOUBLE_EQ(antiscio(l), a) << l;
    EXPECT_EQ(texto_angulo(-23.5, false), "- 23\xB0" "30' 0");
    EXPECT_EQ(texto_angulo(-23.5, true), "-23\xB0" "30' 0");
    EXPECT_EQ(texto_angulo(245.5, true), " 245\xB0" "30' 0");
    EXPECT_EQ(std::string(movimiento_medio(2)), "13\xBA" "58'00");
    // Houses are counted forwards whatever the chart kind.
    drawing::publica_tipo_carta("NODAL");
    const Cuspides k;
    EXPECT_EQ(posicion_radix(-245.5, k.c).texto, " 5\xB0" "30' 0R");
    // 245.5 lies between cusp 9 at 240 and cusp 10 at 270.
    EXPECT_EQ(posicion_radix(-245.5, k.c).casa, 9);
    drawing::publica_tipo_carta("RADIX");
}

TEST(Especulo, DisplayColumnsCarryTheirSeconds) {
    // The result carries minutes in its decimals, so 10.3 means 10 degrees 30 minutes. The 59.7
    // seconds round up to 60 and must carry into the minutes, or the column would show 60 seconds.
    EXPECT_NEAR(sexa_acarreo(10 + 29.0 / 60 + 59.7 / 3600), 10.3, 1e-12);
    EXPECT_NEAR(sexa_acarreo(-(15 + 30.0 / 60)), -15.3, 1e-12);
    EXPECT_EQ(numero_tabla(-15.3), "-15.3 ");
    EXPECT_EQ(numero_tabla(-15), "-15 ");
    EXPECT_EQ(numero_tabla(150), " 150 ");

    double ar[61] = {}, dec[61] = {};
    // The input counts from 0 and the rows from 1, so ar[0] belongs to filas[1].
    for (int i = 0; i < 12; ++i) ar[i] = 100 + 13 * i, dec[i] = 5;
    ar[0] = 150, dec[0] = 10;
    // At latitude 40 a declination above 50 never sets. tan 40 * tan 60 is 1.45, which has no
    // arcsine, so the row cannot be defined.
    ar[1] = 200, dec[1] = 60;  // circumpolar at 40 degrees
    const TablaEspeculo t = tabla_especulo(40.0, 100, ar, dec);
    const FilaEspeculo& f = t.filas[1];
    ASSERT_TRUE(f.definida);
    // 45.4053 reads as 45 degrees 40 minutes 53 seconds. The body is 150 - 100 = 50 from the
    // meridian, its semi-arc is 90 + 8.508, and 50 / 98.508 * 90 is 45.681.
    EXPECT_NEAR(f.col_mdo, 45.4053, 1e-9);
    EXPECT_NEAR(f.col_polo, 23.0409, 1e-9);
    EXPECT_NEAR(f.col_oa, 145.4135, 1e-9);
    EXPECT_FALSE(t.filas[2].definida);
    // An undefined row still shows its right ascension and declination, which do not depend on the
    // latitude.
    EXPECT_NEAR(t.filas[2].col_ar, 200, 1e-12);
    EXPECT_NEAR(t.filas[2].col_declinacion, 60, 1e-12);
    for (int i = 3; i <= 12; ++i) {
        EXPECT_TRUE(t.filas[i].definida) << i;
        EXPECT_GE(t.filas[i].ascension_oblicua, 0);
        EXPECT_LT(t.filas[i].ascension_oblicua, 360);
    }
    const TablaEspeculo sur = tabla_especulo(-40.0, 100, ar, dec);
    EXPECT_LT(sur.filas[1].col_polo, 0);
}

TEST(Partes, FormulasRulersAndReduction) {
    double c[21] = {};
    for (int i = 1; i <= 12; ++i) c[i] = 350.0 + 30 * (i - 1);
    for (int i = 1; i <= 12; ++i) c[i] = std::fmod(c[i], 360.0);
    double p[61][7] = {};
    p[1][1] = 10;
    p[2][1] = -300;  // retrograde marks are dropped
    ParteArabe partes[23];
    calcula_partes(c, p, partes);
    // Ascendant plus Moon less Sun: 350 + 300 - 10 = 640, less 360 is 280. With the Moon's minus
    // sign left in, the sum would be 40.
    EXPECT_DOUBLE_EQ(partes[2].longitud, 280);
    EXPECT_EQ(partes[2].nombre, "FORTUNE          ");
    EXPECT_EQ(partes[3].nombre, "COMERCE          ");
    EXPECT_EQ(regente(225), 5);  // Scorpio: Mars
    EXPECT_EQ(regente(345), 6);  // Pisces: Jupiter
    EXPECT_EQ(regente(100), 2);  // Cancer: the Moon
    const Cuspides k;
    const TextoPosicion t = posicion_parte(30, k.c, engine::ReglaCasas::Radix);
    // A longitude on the boundary belongs to the sign that begins there, at 0 degrees.
    EXPECT_EQ(t.texto, "  0\xB0" " 0' 0 ");
    EXPECT_EQ(t.signo, 2);
}

TEST(Medios, MidpointsStructuresAndTables) {
    double l[14] = {};
    for (int i = 1; i <= 13; ++i) l[i] = 7.0 + 27.3 * i;  // spread, few structures
    l[1] = 350;
    l[2] = 10;
    TablasMedios t = calcula_medios(l);
    // The midpoint is taken on the shorter arc, so 350 and 10 meet at 0 and not at 180. Thirteen
    // points form 78 pairs, and index 79 holds the opposite end of the first pair's axis.
    EXPECT_DOUBLE_EQ(t.medios_lon[1], 0);
    EXPECT_DOUBLE_EQ(t.medios_lon[79], 180);
    EXPECT_EQ(t.tabla2[0].substr(0, 17), "SU/MO  0.00 AR-LI");
    // A pair is coded as 100 times its first point plus its second. Points 1 and 2 open 12 + 11 =
    // 23 pairs, so the 24th is 3 with 4, and the last is 12 with 13.
    EXPECT_EQ(t.medios_par[24], 304);
    EXPECT_EQ(t.medios_par[78], 1213);
    // Table 2 holds 14 lines of 5 entries and 2 of 4, the 78 pairs. Table 3 holds 18 lines of 7
    // and 5 of 6, both ends of each axis: 156.
    ASSERT_EQ(t.tabla2.size(), 16u);
    ASSERT_EQ(t.tabla3.size(), 23u);
    // Column by column: lines 15 and 16 of table 2 hold 4 entries, 19..23 of table 3 hold 6.
    EXPECT_EQ(t.tabla2[14].size(), t.tabla2[15].size());
    EXPECT_LT(t.tabla2[14].size(), t.tabla2[0].size());
    EXPECT_LT(t.tabla3[18].size(), t.tabla3[0].size());

    // Exactly 180 apart: the plain mean.
    l[1] = 10, l[2] = 190;
    t = calcula_medios(l);
    EXPECT_DOUBLE_EQ(t.medios_lon[1], 100);
    EXPECT_DOUBLE_EQ(t.medios_lon[79], 280);

    // Mercury 1 degree 5 minutes from the square of the Sun/Moon axis.
    double s[14] = {};
    for (int i = 1; i <= 13; ++i) s[i] = 3.1 + 23.7 * i;
    // The axis of 0 and 20 stands at 10, so its square is at 100 and Mercury at 101 degrees 5
    // minutes is 1 degree 5 minutes off.
    s[1] = 0, s[2] = 20, s[3] = 100 + 1 + 5.0 / 60;
    t = calcula_medios(s);
    ASSERT_FALSE(t.estructuras[3].empty());
    EXPECT_EQ(t.estructuras[3][0], "sq SU/MO(1\xBA" "05)  ");

    // The orb itself counts, more does not.
    for (auto [d, cuenta] : {std::pair{2.0, true}, {2.001, false}}) {
        double o[14] = {};
        for (int i = 1; i <= 13; ++i) o[i] = 200 + 9.1 * i;
        o[3] = 0, o[4] = 20, o[1] = 10 + d;  // the Sun by its orb of 2 from ME/VE
        const TablasMedios x = calcula_medios(o);
        bool hay = false;
        for (const auto& e : x.estructuras[1]) hay = hay || e.rfind("co ME/VE", 0) == 0;
        EXPECT_EQ(hay, cuenta) << d;
    }
}

TEST(Medios, MinutesRoundingToSixtyCarryAndCrowdedPointsKeepAll) {
    std::string g, m;
    grados_minutos(29 + 59.6 / 60, g, m);
    EXPECT_EQ(g, "30");
    EXPECT_EQ(m, "00");
    double l[14] = {};
    for (int i = 1; i <= 13; ++i) l[i] = 100;  // everything on one degree
    l[1] = 0;
    // 29 degrees 59.6 minutes rounds to 30 00, which is no position within a sign. The carry has
    // to reach the sign as well, giving 0 00 of sign 2.
    l[2] = 2 * (29 + 59.6 / 60);  // SU/MO midpoint at 29 degrees 59.6 minutes Aries
    const TablasMedios t = calcula_medios(l);
    EXPECT_EQ(t.medios_grados[1], " 0");
    EXPECT_EQ(t.medios_minutos[1], "00");
    EXPECT_EQ(t.medios_signo[1], 2);
    // Point 3 stands on the midpoints of the 55 pairs among 3..13 without it
    // and more: all are kept, the continuation line holds the rest.
    EXPECT_GT(t.estructuras[3].size(), 25u);
    size_t fila = 0;
    while (t.tabla1[fila].rfind("ME ", 0) != 0) ++fila;
    EXPECT_EQ(t.tabla1[fila + 1].substr(0, 3), "   ");
}

TEST(Medios, SixStructuresLeaveABlankContinuation) {
    // Six pairs symmetric about the Sun at 0: six structures, no more.
    const double l[14] = {0, 0, 10, 350, 20, 340, 30, 330, 40, 320, 50, 310, 60, 300};
    // MO at 10 and ME at 350 meet at 0, as do the five pairs after them. A mixed pair such as 10
    // and 340 meets at 355, too far from the Sun to count.
    const TablasMedios t = calcula_medios(l);
    ASSERT_EQ(t.estructuras[1].size(), 6u);
    // Six entries fit on the point's own line. The continuation line is present all the same, so
    // the next point does not move up.
    EXPECT_EQ(t.tabla1[1], "   ");
    EXPECT_EQ(t.tabla1[0].rfind("SU co MO/ME(0\xBA" "00)  ", 0), 0u);
}

} // namespace
} // namespace vt::tables
