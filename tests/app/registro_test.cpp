/*
 * Checks the fixed-column chart record built by linea_carta and the number formats it is made of.
 * The fixture puts known cusps and positions into the engine state, and the tests compare single
 * columns of the resulting line. Since other code finds fields by column, a field that grows or
 * shrinks would shift everything after it, so odd widths are tried as well. Positions in the
 * record have their seconds raised by one, while texto_grados simply cuts them.
 */
#include "app/registro.hpp"

#include "app/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "entorno.hpp"

namespace vt::app::prueba {

namespace {

// Equal cusps from 0, with most bodies at 100.5, which is 10 30' of sign 4 and house 4. Bodies 1,
// 2 and 19 carry the edge values: exactly 0, a retrograde position just short of 30, and small or
// signed numbers.
class Registro : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        auto& m = engine::motor();
        for (int i = 1; i <= 12; ++i) m.cuspides_calculadas[i] = 30.0 * (i - 1);
        m.cuspides_calculadas[10] = 270;
        for (int i = 1; i <= 19; ++i) m.posiciones[i][1] = 100.5;
        m.posiciones[1][1] = 0.0;
        // The minus marks retrograde motion and is not part of the position.
        m.posiciones[2][1] = -(29 + 59 / 60.0 + 59.9 / 3600);
        m.posiciones[1][2] = 0.000001;
        m.posiciones[1][3] = -1.234567;
        m.posiciones[1][4] = 1.234569;
        m.posiciones[19][4] = 0.5;
    }
    std::string linea(const std::string& fecha = "16/06/1975G", const std::string& hora = " 1:30:00") {
        return linea_carta("GARCIA LOPEZ ANA", fecha, hora, " 40.24.00 S", "003.41.00 E", "[LABEL]",
                           engine::ReglaCasas::Radix);
    }
};

// Columns are 1-based, as the record's readers count them.
std::string col(const std::string& l, size_t desde, size_t largo) { return l.substr(desde - 1, largo); }

} // namespace

TEST_F(Registro, GoldenLineColumnForColumn) {
    const std::string l = linea();
    // The cusps stand in the order 1, 10, 2, 3, 11, 12, eight columns each. South and east are
    // written with a minus.
    const std::string cabecera =
        "GARCIA LOPEZ ANA                   "  // 1-35
        "19750616"                             // 36-43
        " 13000"                               // 44-49
        "-402400"                              // 50-56
        "-0034100"                             // 57-64
        "KT"                                   // 65-66
        " 1 0 0 1" "10 0 0 1" " 2 0 0 1" " 3 0 0 1" "11 0 0 1" "12 0 0 1";  // 67-114
    EXPECT_EQ(cabecera, l.substr(0, 114));
    // Body 1 at 0 Aries, body 2 retrograde at 29 59' 59.9" of Aries, both in house 1.
    EXPECT_EQ(" 1+ 1 0 0 1 1", col(l, 115, 13));
    // 59.9 seconds are cut to 59 and raised to 60, without a carry into the minutes.
    EXPECT_EQ(" 2- 1295960 1", col(l, 128, 13));
    // Blocks of 13: number, direction, sign, degree, minute, second and house. Body 19 starts at
    // 115 + 13 * 18 = 349 and ends at 361, just before the number fields.
    EXPECT_EQ("19+ 41030 1 4", col(l, 115 + 13 * 18, 13));
    // Three numbers of nine columns for each body. They are taken down to five decimals: 0.000001
    // becomes 0, -1.234567 becomes -1.23457 and 1.234569 becomes 1.23456.
    EXPECT_EQ("        0 -1.23457  1.23456", col(l, 362, 27));
    EXPECT_EQ("       .5", col(l, 848 + 18, 9));  // body 19 starts at 848
    EXPECT_EQ("[LABEL]", l.substr(874));
    EXPECT_EQ(874u + 7, l.size());
}

TEST_F(Registro, ColumnsStayFixedWhateverTheFieldWidths) {
    auto& m = engine::motor();
    // The number form gives 359.01234 with a leading blank, ten characters. The cell keeps the
    // first nine, so the last decimal is lost but the next column stays in place.
    m.posiciones[15][3] = 359.0123456;  // ten characters in the number form
    const std::string larga =
        linea_carta(std::string(40, 'X'), "1/6/75", "1:30", "", "", "[L]", engine::ReglaCasas::Radix);
    EXPECT_EQ(std::string(35, 'X'), larga.substr(0, 35));
    EXPECT_EQ(" 359.0123", col(larga, 362 + 27 * 14 + 9, 9));
    EXPECT_EQ("[L]", larga.substr(874));
    EXPECT_EQ(std::string(35, ' '),
              linea_carta("", "16/06/1975", " 1:30:00", "", "", "", engine::ReglaCasas::Radix).substr(0, 35));
}

// The houses of a record are those of the rule its writer gives, whatever
// kind of chart the window activated last put in force.
TEST_F(Registro, HousesFollowTheWritersRuleNotTheKindInForce) {
    auto& m = engine::motor();
    for (int i = 1; i <= 12; ++i) m.posiciones[i][1] = 15.0 + 30 * (i - 1);  // one body mid-house each
    auto casas = [](const std::string& l) {
        std::string c;
        // The house is the last two columns of a block, eleven after its start.
        for (int i = 0; i < 12; ++i) c += col(l, 115 + 13 * i + 11, 2);
        return c;
    };
    drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
    const std::string radix = casas(linea());
    EXPECT_EQ(" 1 2 3 4 5 6 7 8 9101112", radix);
    // Changing the kind on display must not change a record written with the Radix rule.
    for (const drawing::TipoCarta en_vigor : {drawing::TipoCarta::Nodal, drawing::TipoCarta::Casas}) {
        drawing::publica_tipo_carta(en_vigor);
        EXPECT_EQ(radix, casas(linea())) << drawing::texto_tipo(en_vigor);
    }
    const std::string nodal = casas(linea_carta("GARCIA LOPEZ ANA", "16/06/1975G", " 1:30:00", " 40.24.00 S",
                                                "003.41.00 E", "[LABEL]", engine::ReglaCasas::Nodal));
    EXPECT_NE(radix, nodal);
    // The kind on display is global state, so it is put back for whatever runs next.
    drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
}

TEST_F(Registro, HouseSystemAndZodiacLetters) {
    struct Caso { const char* sistema; const char* zodiaco; const char* letras; };
    // Both forms of EQUAL give I, since E belongs to ECUATORIAL, and the draconic zodiac gives R,
    // not D.
    for (const Caso& c : {Caso{"EQUAL", " TROPIC  ", "IT"}, Caso{"EQUAL HOUSES", " SIDERAL ", "IS"},
                          Caso{"ECUATORIAL", "DRACONIC ", "ER"}, Caso{"PLACIDUS", " TROPIC  ", "PT"},
                          Caso{"TOPOCENTRIC", " TROPIC  ", "TT"}}) {
        engine::motor().sistema_casas = *engine::sistema_casas_de(c.sistema);
        engine::motor().texto_zodiaco = c.zodiaco;
        EXPECT_EQ(c.letras, col(linea(), 65, 2)) << c.sistema;
    }
}

// The sign is one more than the whole thirties: 123.25 holds four, so it is 3 15' of sign 5.
// Seconds run from 1 to 60, never 0.
TEST(ConvierteUno, CutsAndRaisesTheSeconds) {
    struct Caso { double x; int s, g, m, sg; };
    for (const Caso& c : {Caso{0, 1, 0, 0, 1}, Caso{30, 2, 0, 0, 1},
                          Caso{29 + 59 / 60.0 + 59.9 / 3600, 1, 29, 59, 60},
                          Caso{359.5, 12, 29, 30, 1}, Caso{123.25, 5, 3, 15, 1}}) {
        int s, g, m, sg;
        convierte_1(c.x, s, g, m, sg);
        EXPECT_EQ(c.s, s) << c.x;
        EXPECT_EQ(c.g, g) << c.x;
        EXPECT_EQ(c.m, m) << c.x;
        EXPECT_EQ(c.sg, sg) << c.x;
    }
}

TEST(Grados, CutsEveryPart) {
    EXPECT_EQ(" 5 30' 0", texto_grados(5.5));
    // Half a second short of 13 stays 12 59'59, as nothing is rounded up.
    EXPECT_EQ("12 59'59", texto_grados(13 - 0.5 / 3600));
    // Two columns are the least width for degrees: three digits make the text longer.
    EXPECT_EQ("123  0' 0", texto_grados(123));
    // grados leaves its text in the application state instead of returning it.
    grados(0.25);
    EXPECT_EQ(" 0 15' 0", app().texto_formato);
}

// Rounding goes downward, so even -0.0000001 becomes -.00001 while 0.000009 becomes 0. A value
// needing ten characters, such as -359.87655, is cut to nine.
TEST(ValorCuerpo, FiveDecimalsTowardMinusInfinityInNineColumns) {
    // The first column is left out of the comparison, so just the last eight are fixed here.
    EXPECT_EQ("       0", valor_cuerpo(0.000009).substr(1));
    EXPECT_EQ("  -.00001", valor_cuerpo(-0.0000001));
    EXPECT_EQ("   12.34", valor_cuerpo(12.34).substr(1));
    EXPECT_EQ("-12.34568", valor_cuerpo(-12.3456789));
    EXPECT_EQ(9u, valor_cuerpo(-359.87654321).size());
}

} // namespace vt::app::prueba
