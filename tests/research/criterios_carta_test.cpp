// The chart criteria of the research search, run over a small work table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "data/clientes_tabla.hpp"
#include "drawing/aspectos.hpp"
#include "platform/database.hpp"
#include "platform/text.hpp"
#include "research/busqueda.hpp"
#include "research/criterios_carta.hpp"
#include "research/trabajo.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_textos.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::research {
namespace {

using platform::Database;
using platform::Value;

// A position text: sign, degrees, minutes, seconds, house, retrograde mark.
std::string posicion(double lon, int casa = 1, bool r = false) {
    // Rounding to whole seconds before splitting carries over properly, so no field can show 60.
    // For 275 the total is 990000 seconds: nine full signs of 108000, hence sign 10, and 18000
    // left over, which is 5 degrees. The longitude must lie from 0 to below 360.
    long s = std::lround(lon * 3600);
    const int signo = static_cast<int>(s / 108000) + 1;
    s %= 108000;
    char b[40];
    // Every number takes two characters, padded with a blank, because the criteria compare by
    // character position. Longitude 275 in house 4 gives "10 5 0 0 4 ", the retrograde mark being
    // the eleventh character.
    std::snprintf(b, sizeof b, "%2d%2ld%2ld%2ld%2d%c", signo, s / 3600, s / 60 % 60, s % 60, casa, r ? 'R' : ' ');
    return b;
}
// A cusp keeps only the first eight characters, sign to seconds: 185 becomes " 7 5 0 0".
std::string cuspide(double lon) { return posicion(lon).substr(0, 8); }

// Only the columns that matter to a test are listed; those left out stay unset, which is how a
// record without chart data is made.
struct Registro {
    std::string nombre;
    std::vector<std::pair<std::string, Value>> campos;
};

class CriteriosCarta : public vt::prueba::CarpetaTemporal {
protected:
    CriteriosCarta() : CarpetaTemporal("criterios") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        // The research state is shared by the whole process, so it is emptied before the names are
        // filled in; otherwise criteria added by one test would reach the next.
        investigacion() = EstadoInvestigacion{};
        auto& a = settings::ajustes_textos();
        for (int n = 0; n <= 1800; ++n) a.textos[n] = "T" + std::to_string(n);
        EstadoInvestigacion& e = investigacion();
        for (int i = 1; i <= 11; ++i) e.nombres_cuerpos_inv[i] = "B" + std::to_string(i);
        for (int i = 1; i <= 12; ++i) {
            // The blanks around sign names make visible where a description trims them and where
            // it keeps them.
            e.nombres_signos_inv[i] = " S" + std::to_string(i) + " ";
            e.nombres_casas_inv[i] = "H" + std::to_string(i);
        }
        for (int i = 1; i <= 15; ++i) e.nombres_aspectos_inv[i] = "A" + std::to_string(i);
        base = raiz + "r.mdb";
        Database::create(base).close();
        data::crea_tabla_clientes(base, "Clients");
    }
    // Adds rows to those already in the client table and then rebuilds the work table the searches
    // read. A second call in the same test therefore keeps the earlier records.
    void registros(const std::vector<Registro>& rs) {
        {
            // The inner block closes this connection before the rebuild opens the same file.
            Database db = Database::open(base);
            auto r = db.open_table("Clients");
            for (const Registro& x : rs) {
                r.add_new();
                r.set("Nombre", x.nombre);
                r.set("Fecha", "01/01/2000");
                r.set("UR", "x");
                for (const auto& [k, v] : x.campos) r.set(k, v);
                r.update();
            }
        }
        ASSERT_TRUE(reconstruye_trabajo(base).hecho);
    }
    // Names of the records the criteria (joined by And) select.
    std::vector<std::string> encuentra(const std::vector<Criterio>& cs) {
        // A local state is used, so a search leaves the shared one as it was. The names come back
        // sorted by name, which fixes the order of every expected list.
        EstadoInvestigacion s;
        for (const Criterio& x : cs) agrega_criterio(s, x, false);
        const Busqueda b = arma_busqueda(s);
        std::vector<std::string> r;
        Database db = Database::open(base, Database::Access::ReadOnly);
        for (auto rs = db.query(consulta_resultado(b.condicion, "Nombre"), b.valores); !rs.eof(); rs.move_next())
            r.push_back(rs.text("Nombre"));
        return r;
    }
    using Nombres = std::vector<std::string>;
    std::string base;
};

TEST_F(CriteriosCarta, PositionsCompareTheStoredCharacters) {
    auto sol10 = criterio_cuerpo_signo(1, 10);
    ASSERT_TRUE(sol10);
    // The sign is compared as the two stored characters, so sign 9 must be looked up as a blank
    // and a 9.
    EXPECT_EQ(sol10->valores[0].as_text(), "10");
    EXPECT_EQ(criterio_cuerpo_signo(1, 9)->valores[0].as_text(), " 9");
    EXPECT_EQ(sol10->descripcion, "B1 T1081  S10 ");
    EXPECT_FALSE(criterio_cuerpo_signo(1, 0));
    EXPECT_FALSE(criterio_cuerpo_signo(0, 3));
    // Body 2 is the Moon, which is never retrograde, so no criterion is made for it.
    EXPECT_FALSE(criterio_retrogrado(2));
    // Cusp of a house in a sign: the stored partner cusp and its sign.
    struct Caso {
        int casa, signo;
        const char* campo;
        int n;
    } casos[] = {{4, 6, "C10", 12}, {6, 1, "C12", 7}, {9, 12, "C3", 6}, {11, 5, "C11", 5}, {7, 7, "C1", 1}, {2, 3, "C2", 3}};
    // Only cusps 10, 11, 12, 1, 2 and 3 are stored. A house from 4 to 9 is looked up through the
    // opposite cusp in the opposite sign: cusp 4 in sign 6 means C10 in sign 12. House 11 needs no
    // such turn and keeps sign 5.
    for (const Caso& c : casos) {
        EXPECT_STREQ(campo_cuspide(c.casa), c.campo) << c.casa;
        EXPECT_EQ(signo_de_cuspide(c.casa, c.signo), c.n) << c.casa;
        EXPECT_EQ(criterio_cuspide_signo(c.casa, c.signo)->valores[0].as_integer(), c.n);
    }
    auto i12 = criterio_interceptados(12);
    // Six stored cusps are each tested against two signs: the first six values hold the sign
    // itself, the last six its opposite, since a stored cusp in sign 6 puts its partner in sign
    // 12.
    ASSERT_EQ(i12->valores.size(), 12u);
    EXPECT_EQ(i12->valores[0].as_text(), "12");
    EXPECT_EQ(i12->valores[6].as_text(), " 6");
    EXPECT_EQ(i12->descripcion, "S12 T1070");

    // Record "c" has only a Mercury text, marked with a small "r", and neither Sun nor cusps.
    registros({
        {"a", {{"SO", Value(posicion(275, 4))}, {"ME", Value(posicion(10, 1, true))},
               {"C1", Value(cuspide(185))}, {"C10", Value(cuspide(95))}, {"C2", Value(cuspide(215))},
               {"C3", Value(cuspide(275))}, {"C11", Value(cuspide(125))}, {"C12", Value(cuspide(155))}}},
        {"b", {{"SO", Value(posicion(245, 10))}, {"ME", Value(posicion(10, 1, false))},
               {"C1", Value(cuspide(0))}, {"C10", Value(cuspide(270))}, {"C2", Value(cuspide(30))},
               {"C3", Value(cuspide(60))}, {"C11", Value(cuspide(300))}, {"C12", Value(cuspide(330))}}},
        {"c", {{"ME", Value(posicion(10).substr(0, 10) + "r")}}},
    });
    EXPECT_EQ(encuentra({*criterio_cuerpo_signo(1, 10)}), Nombres{"a"});
    EXPECT_EQ(encuentra({*criterio_cuerpo_signo(1, 9)}), Nombres{"b"});
    EXPECT_EQ(encuentra({*criterio_cuerpo_casa(1, 4)}), Nombres{"a"});
    EXPECT_EQ(encuentra({*criterio_cuerpo_casa(1, 10)}), Nombres{"b"});
    // The retrograde mark counts in either case, so "c" is found along with "a".
    EXPECT_EQ(encuentra({*criterio_retrogrado(3)}), (Nombres{"a", "c"}));
    // "a": cusp 1 in Libra, so cusp 7 in Aries; cusp 10 in Cancer, cusp 4 in
    // Capricorn.
    EXPECT_EQ(encuentra({*criterio_cuspide_signo(7, 1)}), Nombres{"a"});
    EXPECT_EQ(encuentra({*criterio_cuspide_signo(4, 10)}), Nombres{"a"});
    EXPECT_EQ(encuentra({*criterio_cuspide_signo(1, 1)}), Nombres{"b"});
    // The stored cusps of "a" lie in signs 7, 4, 8, 10, 5, 6, so with their
    // opposites no cusp lies in Gemini or Sagittarius; "b" has a cusp in
    // every sign, "c" no cusps at all.
    EXPECT_EQ(encuentra({*criterio_interceptados(3)}), Nombres{"a"});
    // Opposite signs give the same answer, because cusps come in opposite pairs.
    EXPECT_EQ(encuentra({*criterio_interceptados(9)}), Nombres{"a"});
    // "a" has cusp 1 in sign 7 and so cusp 7 in sign 1, and "b" has cusp 1 there. "c" is not
    // selected either: missing cusps do not count as an interception.
    EXPECT_EQ(encuentra({*criterio_interceptados(1)}), Nombres{});
}

TEST_F(CriteriosCarta, TheRetrogradeLineAndTheInterceptedTail) {
    EstadoInvestigacion& e = investigacion();
    agrega_criterio(e, *criterio_retrogrado(9), false, conectores_de_retrogrado());
    // The retrograde line shows no opening bracket, although the SQL kept for it does open its
    // group.
    EXPECT_EQ(e.lineas_criterio[0], "B9 T1091");
    EXPECT_EQ(e.criterios_sql[1].substr(0, 2), "((");
    agrega_criterio(e, *criterio_interceptados(2), false, conectores_de_interceptados());
    // The interceptions line ends in a blank after And, but not after Or.
    EXPECT_EQ(e.lineas_criterio[1], "And S2 T1070 ");
    agrega_criterio(e, *criterio_interceptados(2), true, conectores_de_interceptados());
    EXPECT_EQ(e.lineas_criterio[2], ") Or (S2 T1070");
}

TEST_F(CriteriosCarta, LongitudesOfStoredTexts) {
    bool hay = false;
    // The sign counts from 1, so "10 5 2 0" is 9 * 30 + 5 + 2/60.
    EXPECT_NEAR(longitud_texto("10 5 2 0", hay), 275.0333333, 1e-6);
    EXPECT_TRUE(hay);
    // The flag reports whether any digit was found, which tells an empty cusp from a real
    // longitude.
    longitud_texto("        ", hay);
    EXPECT_FALSE(hay);
    longitud_texto("", hay);
    EXPECT_FALSE(hay);
    // Pieces of digits and blanks are read directly, any other through
    // text::val: both give what text::val gives for each piece.
    for (const std::string t : {"10 5 2 0", " 1 2 3 4", "1 \t2 3 4", "1.5 2 30", "-130 0 0", "+2 3x4 5", "12", "1",
                                "ab12cd34", "&H10 0 0", " 1 2 3 4 5"}) {
        double piezas[4] = {};
        bool digito = false;
        // The size test keeps substr within the text. Pieces beyond a short text stay 0, so "12"
        // is 330, and characters after the eighth are ignored.
        for (std::size_t i = 0; i < 4 && 2 * i < t.size(); ++i) {
            piezas[i] = text::val(std::string_view(t).substr(2 * i, 2));
            for (char c : t.substr(2 * i, 2)) digito = digito || (c >= '0' && c <= '9');
        }
        // The comparison is exact, so the order of the arithmetic matters. Results are not brought
        // into 0 to 360: "-130 0 0" reads as -1 and 30, giving -30.
        EXPECT_EQ(longitud_texto(t, hay), (piezas[0] - 1) * 30 + piezas[1] + piezas[2] / 60 + piezas[3] / 3600) << t;
        EXPECT_EQ(hay, digito) << t;
    }
    // Only a point separates decimals; reading stops at the comma, and a text without a number
    // gives an orb of 0.
    EXPECT_EQ(orbe_de_texto("2,5"), 2);
    EXPECT_EQ(orbe_de_texto(" 2.5"), 2.5);
    EXPECT_EQ(orbe_de_texto("x"), 0);
}

TEST_F(CriteriosCarta, AspectsBetweenBodiesAndToCusps) {
    auto& a = settings::ajustes_orbes();
    // The orb table is indexed by body and then by aspect. Each orb is set here because the limits
    // tested below depend on it.
    a.tabla_orbes[1][1] = 8;   // Sun conjunction
    a.tabla_orbes[1][15] = 6;  // Sun opposition
    a.tabla_orbes[1][8] = 8;   // Sun square
    a.tabla_orbes[2][8] = 3;   // Moon square: the first body chooses
    // The names give the distance from Sun to Moon. c356 is really 4 apart across 0 and s265 is 95
    // apart, so both need the shorter arc. o174 is exactly 6 from an opposition, the full orb.
    struct Par {
        const char* nombre;
        double sol, luna;
    } pares[] = {{"c356", 359, 3}, {"c9", 10, 19}, {"o175", 0, 175}, {"o174", 0, 174}, {"s265", 300, 35}, {"s84", 0, 84}};
    std::vector<Registro> rs;
    for (const Par& p : pares)
        rs.push_back({p.nombre, {{"SO", Value(posicion(p.sol))}, {"LU", Value(posicion(p.luna))}}});
    // Cusps: 10 at 100, 1 at 20; a body trine cusp 4 (280) and one on cusp 7.
    rs.push_back({"trine4", {{"SO", Value(posicion(160))}, {"C10", Value(cuspide(100))}, {"C1", Value(cuspide(20))}}});
    rs.push_back({"conj7", {{"SO", Value(posicion(200))}, {"C10", Value(cuspide(100))}, {"C1", Value(cuspide(20))}}});
    // With no stored positions this record must never match, so a body in conjunction with itself
    // finds 8 of the 9 records.
    rs.push_back({"nocache", {}});
    registros(rs);
    EXPECT_EQ(encuentra({*criterio_aspecto_cuerpos(1, 1, 2)}), Nombres{"c356"});
    // Building the criterion also leaves the orb it used in the shared aspect state.
    EXPECT_EQ(drawing::aspectos().orbe_actual, 8);
    // The orb is an open limit: o175 is 5 off and matches, while o174 at exactly 6 does not.
    EXPECT_EQ(encuentra({*criterio_aspecto_cuerpos(1, 15, 2)}), Nombres{"o175"});
    EXPECT_EQ(encuentra({*criterio_aspecto_cuerpos(1, 8, 2)}), (Nombres{"s265", "s84"}));
    EXPECT_EQ(encuentra({*criterio_aspecto_cuerpos(2, 8, 1)}), Nombres{});  // 5 off: beyond the Moon's 3
    EXPECT_EQ(drawing::aspectos().orbe_actual, 3);
    EXPECT_EQ(criterio_aspecto_cuerpos(1, 8, 2)->descripcion, "B1 A8 B2");
    // The same body twice: a conjunction matches every record with a cache.
    EXPECT_EQ(encuentra({*criterio_aspecto_cuerpos(1, 1, 1)}).size(), 8u);
    // Trine (120) to house 4 = 60 to C10; conjunction with house 7 = 180 to C1.
    EXPECT_EQ(encuentra({*criterio_aspecto_cuspide(1, 10, 4, "2")}), Nombres{"trine4"});
    // The distance to a stored cusp is 180 less the distance to its opposite, so the angle bound
    // to the query is 180 - 120 = 60.
    EXPECT_EQ(criterio_aspecto_cuspide(1, 10, 4, "2")->valores[0].as_real(), 60);
    // "2,5" is read as an orb of 2, as the next check confirms.
    EXPECT_EQ(encuentra({*criterio_aspecto_cuspide(1, 1, 7, "2,5")}), Nombres{"conj7"});
    EXPECT_EQ(drawing::aspectos().orbe_actual, 2);
    // The orb is 0 here, and since the limit is open even the exact conjunction of conj7 is left
    // out.
    EXPECT_EQ(encuentra({*criterio_aspecto_cuspide(1, 1, 7, "x")}), Nombres{});
    EXPECT_FALSE(criterio_aspecto_cuspide(1, 0, 7, "2"));
}

TEST_F(CriteriosCarta, LowAndInvertPointsOfAHouse) {
    // The house begins at 350 and is 40 wide, so its low point passes 0 and the body near it is
    // stored at 14.72136. The comparison has to work around the circle.
    const double p = 350 + 0.618034 * 40;  // 374.72136, beyond 360
    registros({
        {"low12", {{"SO", Value(posicion(p - 360))}, {"C12", Value(cuspide(350))}, {"Aux6", Value(40.0)}}},
        {"far", {{"SO", Value(posicion(p - 360 + 3))}, {"C12", Value(cuspide(350))}, {"Aux6", Value(40.0)}}},
        // Invert point of house 7 = house 1's invert point + 180.
        {"inv7", {{"SO", Value(posicion(std::fmod(10 + 0.381966 * 30 + 180, 360)))}, {"C1", Value(cuspide(10))},
                  {"Aux1", Value(30.0)}}},
    });
    // The arguments are house, body, kind of point (1 low, 2 invert) and orb. "far" lies 3 from
    // the point, outside the orb of 2. Cusp and width come from C12 and Aux6.
    EXPECT_EQ(encuentra({*criterio_punto_casa(12, 1, 1, "2")}), Nombres{"low12"});
    // House 7 has no stored cusp, so C1 and the width in Aux1 are used: 10 + 11.45898 + 180 =
    // 201.45898.
    EXPECT_EQ(encuentra({*criterio_punto_casa(7, 1, 2, "1")}), Nombres{"inv7"});
    // No point kind: the invert point, two blanks in the line.
    auto sin = criterio_punto_casa(7, 1, 0, "1");
    EXPECT_EQ(sin->descripcion, "B1  H7");
    EXPECT_EQ(encuentra({*sin}), Nombres{"inv7"});
    EXPECT_EQ(criterio_punto_casa(12, 1, 1, "2")->descripcion, "B1 T649 H12");
    EXPECT_FALSE(criterio_punto_casa(0, 1, 1, "2"));
}

TEST_F(CriteriosCarta, FigureEntriesAndEverySlotOfTheCode) {
    EXPECT_EQ(entrada_lineal(1, 10), "L1#");
    // Each body takes one character, "#" for 10 and "$" for 11. The lower number comes first
    // whichever way the pair is given, so a pair has a single spelling.
    EXPECT_EQ(entrada_lineal(11, 10), "L#$");
    EXPECT_EQ(entrada_lineal(5, 3), "L35");
    EXPECT_EQ(entrada_no_aspectado(1), "I 1");
    EXPECT_EQ(entrada_no_aspectado(9), "I 9");
    EXPECT_EQ(entrada_no_aspectado(10), "I10");
    const std::string item = item_figura("05 Kite figure");
    // The name is put in capitals and padded to 40 characters, so the figure's number can be read
    // from position 40.
    EXPECT_EQ(item.size(), 42u);
    EXPECT_EQ(item.substr(0, 11), "KITE FIGURE");
    EXPECT_EQ(item.substr(40), "05");

    // The code is 250 characters holding 83 slots of three, with one character over. Slot 60
    // starts at 177 and the last at 246, so these records catch a search that stops too early or
    // runs past the end.
    std::string en_60(250, ' ');
    en_60.replace(59 * 3, 3, "L1#");
    std::string ultimo(250, ' ');
    ultimo.replace(82 * 3, 3, "I10");
    registros({{"slot60", {{"figu", Value(en_60)}}},
               {"last", {{"figu", Value(ultimo)}}},
               {"first", {{"figu", Value("05 T 1" + std::string(244, ' '))}}}});
    EXPECT_EQ(falta_codigo_figura(base), std::optional<bool>(false));
    EXPECT_EQ(encuentra({*criterio_figura("L1#", "d")}), Nombres{"slot60"});
    EXPECT_EQ(encuentra({*criterio_figura("I10", "d")}), Nombres{"last"});
    EXPECT_EQ(encuentra({*criterio_figura("05 ", "d")}), Nombres{"first"});
    EXPECT_EQ(encuentra({*criterio_figura("l1#", "d")}), Nombres{"slot60"});
    // An entry must fill a whole slot of three characters; "05" without its blank is refused.
    EXPECT_FALSE(criterio_figura("05", "d"));
    // The slot test never reads across slots.
    EXPECT_FALSE(figura_en_codigo("x05 ", "05 "));
    // The three coded records are still in the table, so a single record without a code is enough
    // to change the answer.
    registros({{"sin", {}}});
    EXPECT_EQ(falta_codigo_figura(base), std::optional<bool>(true));
}

} // namespace
} // namespace vt::research
