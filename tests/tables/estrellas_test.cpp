// The fixed stars: the catalogue by its columns, the carry to a date, the
// orbs, the aspects to the natal bodies, the working file and both tables,
// and the catalogue the build writes.
#include "support/rutas.hpp"
#include "tables/estrellas.hpp"

#include "engine/estado.hpp"
#include "platform/recording_surface.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "support/carpeta_temporal.hpp"
#include "tables/pagina_tabla.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <utility>

namespace vt::tables {
namespace {

// One star as the text fields of a catalogue line. Apart from the name, the strings are already
// padded to their column widths, so a test that changes one must keep its width unless a misplaced
// field is what it wants.
struct Linea {
    std::string nombre = "Star";
    std::string magnitud = "  1.0";
    std::string calidad = "MA/JU ";
    std::string longitud = "AR12 00";
    double mov_lon = 50.2;
    std::string latitud = "N  1  0  0.0";
    double mov_lat = 0;
};

// Writes t over l from column col, counted from 1. The line is first lengthened with blanks, since
// replace needs its start inside the string and would otherwise append: an empty line with a
// 12-character text at column 7 becomes 18 characters, six of them blank.
std::string coloca(std::string l, size_t col, const std::string& t) {
    if (l.size() < col - 1 + t.size()) l.resize(col - 1 + t.size(), ' ');
    return l.replace(col - 1, t.size(), t);
}

// Builds a full line of 107 columns. The name is padded and cut to exactly 12 characters, and both
// motions are printed five wide, so 50.2 takes columns 83 to 87 with a leading blank.
std::string linea(const Linea& e) {
    char mov[16];
    std::string l = coloca("", 7, (e.nombre + "            ").substr(0, 12));
    l = coloca(l, 23, e.magnitud);
    l = coloca(l, 29, e.calidad);
    l = coloca(l, 41, e.longitud);
    std::snprintf(mov, sizeof mov, "%5.1f", e.mov_lon);
    l = coloca(l, 83, mov);
    l = coloca(l, 90, e.latitud);
    std::snprintf(mov, sizeof mov, "%5.1f", e.mov_lat);
    return coloca(l, 103, mov);
}

// Each test works in its own temporary folder: catalogo writes the star file there, lee reads it
// for a date, and cuerpos sets the natal bodies in the shared settings and engine state that the
// aspects are computed from.
class Estrellas : public prueba::CarpetaTemporal {
protected:
    Estrellas() : CarpetaTemporal("estrellas") {}

    // The catalogue: the given stars first, the rest far away at 0 Aries,
    // magnitude 6 (no orb).
    void catalogo(const std::vector<Linea>& primeras, int total = estrellas_catalogo) {
        // Three heading lines come before the stars, so the star at index i stands on line i + 4
        // of the file.
        std::vector<std::string> l = {"title", "source", "epoch"};
        for (int i = 0; i < total; ++i) {
            Linea e;
            e.nombre = "Faint" + std::to_string(i);
            e.magnitud = "  6.0";
            e.longitud = "AR 0 00";
            e.mov_lon = 0;
            // The given stars replace the first faint ones instead of being added, so the count
            // stays at total.
            l.push_back(linea(i < int(primeras.size()) ? primeras[i] : e));
        }
        text::write_lines(raiz + "estrella.txt", l);
    }
    TablaEstrellas lee(const std::string& fecha) {
        TablaEstrellas t;
        std::string error;
        EXPECT_TRUE(lee_estrellas(raiz + "estrella.txt", fecha, t, error)) << error;
        return t;
    }
    void cuerpos(std::initializer_list<std::pair<int, double>> b) {
        auto& a = settings::ajustes_orbes();
        // Bodies and positions left by an earlier test are cleared first, so that only the pairs
        // given can make aspects.
        for (int i = 1; i <= 15; ++i) a.tabla_cuerpos[i][0] = 0;
        for (int i = 0; i < 61; ++i) engine::motor().posiciones_natal[i][1] = 0;
        for (auto [i, lon] : b) {
            a.tabla_cuerpos[i][0] = 1;
            // The code is a letter counted from the body's number: body 3 gets "d", which the
            // aspect lines show further down.
            a.codigos_cuerpos[i][1] = std::string(1, char('a' + i));
            engine::motor().posiciones_natal[i][1] = lon;
        }
    }
};

TEST_F(Estrellas, CarriedToTheDateByTheirAnnualMotions) {
    Linea s;  // 12 00 Aries, 50.2" a year
    Linea sur;
    // A latitude of zero must still print its S, which a plain test for less than zero would lose.
    sur.latitud = "S  0  0  0.0";
    sur.longitud = "PI29 59";
    sur.mov_lon = 50.2;
    catalogo({s, sur});
    int signo = 0;
    // 2020: T = 100.09 years, 1 23.7' further.
    TablaEstrellas t = lee("01/01/2020G");
    // Month and day count in full from January the first, so that date already adds 1/12 and 1/365
    // of a year. 100.086 years at 50.2" make about 5024", or 1 23.7', which takes 12 00 to 13
    // 23.7.
    EXPECT_NEAR(anios_desde_epoca("01/01/2020"), 100 + 1.0 / 12 + 1.0 / 365, 1e-12);
    EXPECT_EQ(texto_longitud_estrella(t.filas[0].lon, signo), "13 23.7");
    EXPECT_EQ(signo, 1);
    // Carried past the end of Pisces: into Aries, not a 13th sign.
    EXPECT_GE(t.filas[1].lon, 0);
    // 359 59' plus 1 23.7' is about 361.38 degrees, which has to wrap to 1.38.
    EXPECT_LT(t.filas[1].lon, 2);
    EXPECT_EQ(texto_latitud_estrella(t.filas[1].lat), "S  0  0");
    // Before the epoch the stars move back.
    t = lee("01/01/1900G");
    EXPECT_LT(t.filas[0].lon, 12);
    // The same formula gives about -19.91 years for 1900, so the star goes back some 1000" to
    // 11.72 degrees.
    EXPECT_NEAR(t.filas[0].lon, 12 + 50.2 * (1900 + 1.0 / 12 + 1.0 / 365 - 1920) / 3600, 1e-9);
    EXPECT_EQ(texto_latitud_estrella(t.filas[0].lat), "N  1  0");
}

TEST_F(Estrellas, TenthsOfAMinuteComeFromTheWholeSeconds) {
    const struct {
        double segundos;
        const char* texto;
    } casos[] = {{2, " 5 30.0"}, {5.9, " 5 30.0"}, {6, " 5 30.1"}, {30, " 5 30.5"}, {59, " 5 30.9"}};
    for (const auto& c : casos) {
        int signo = 0;
        // A tenth of a minute is six seconds and is cut, not rounded: 5.9 seconds give .0 and 59
        // give .9. The tiny addition keeps a whole second from falling just below itself in
        // binary.
        EXPECT_EQ(texto_longitud_estrella(5.5 + (c.segundos + 1e-7) / 3600, signo), c.texto) << c.segundos;
    }
}

TEST_F(Estrellas, MagnitudeClassesAndOrbs) {
    const struct {
        const char* campo;
        // 1.4 and 1.6 fall in different classes, as do 4.4 and 4.6, where the orb drops from 1.5
        // to none. A field without a number, even a blank one, gets the widest orb.
        double orbe;
    } casos[] = {{"  1.4", 7.5}, {"  1.6", 5.5}, {" -1.5", 7.5}, {"  0.0", 7.5}, {"  CNC", 7.5}, {"  N  ", 7.5},
                 {"  V  ", 7.5}, {"  3.0", 3.6665}, {"  4.4", 1.5}, {"  4.6", 0}, {"  5.0", 0}, {"     ", 7.5}};
    for (const auto& c : casos) EXPECT_EQ(orbe_clase(clase_magnitud(c.campo)), c.orbe) << c.campo;
}

TEST_F(Estrellas, AspectsToTheNatalBodies) {
    Linea a;  // class 1, at 12 Aries in 1920
    // Without annual motion the star stays at its catalogue longitude whatever the date.
    a.mov_lon = 0;
    Linea b = a;
    b.nombre = "Other";
    b.magnitud = "  CNC";
    b.longitud = "TA12 00";  // 42
    catalogo({a, b});
    const TablaEstrellas t = lee("01/01/1920");
    // 183 degrees from a class-1 star: an opposition 3 off (d not folded below 187.5).
    cuerpos({{1, 195}, {3, -42.5}, {4, 72}});
    auto r = aspectos_estrellas(t, engine::motor().posiciones_natal);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].cuerpo, 1);
    EXPECT_EQ(r[0].angulo, 180);
    EXPECT_NEAR(r[0].desvio, 3, 1e-9);
    EXPECT_EQ(r[1].cuerpo, 3);  // a retrograde body by its absolute longitude
    EXPECT_EQ(r[1].estrella, 1);
    EXPECT_NEAR(r[1].desvio, 0.5, 1e-9);
    // The other angles only when exact: 30 to the second star, 60 to the first.
    EXPECT_EQ(r[2].angulo, 30);
    EXPECT_EQ(r[2].estrella, 1);
    EXPECT_EQ(r[3].angulo, 60);
    EXPECT_EQ(r[3].estrella, 0);
    // A body switched off has no records.
    settings::ajustes_orbes().tabla_cuerpos[1][0] = 0;
    r = aspectos_estrellas(t, engine::motor().posiciones_natal);
    EXPECT_EQ(r.size(), 3u);
    EXPECT_NE(r[0].cuerpo, 1);

    const auto l = lineas_aspectos_estrellas(t, r, "01/01/1920G", false);
    // Three headings, the three records left and one closing line; the same count gives four lines
    // when there are no records.
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[3].substr(0, 12), "Other       ");
    EXPECT_EQ(l[3].substr(13, 4), " 42 ");  // 42.00 cut to one decimal
    EXPECT_EQ(l[3].substr(21, 1), "d");
    EXPECT_EQ(l[3].substr(23, 6), " 42.3 ");  // 42 30' as ddd.mm
    // An orb below one is written without its leading zero. The screen form marks it with one
    // asterisk and the paper form, in other columns, with two.
    EXPECT_EQ(l[3].substr(35, 5), " .5 *");
    EXPECT_EQ(l[3].substr(41), "CNC MA/JU");
    const auto p = lineas_aspectos_estrellas(t, r, "01/01/1920G", true);
    EXPECT_EQ(p[3].substr(53, 6), " .5 **");
    EXPECT_EQ(p[3].substr(64), "  CNCMA/JU ");
}

TEST_F(Estrellas, WithNoAspectTheFileAndTheTableHoldTheHeadingsOnly) {
    catalogo({});
    cuerpos({{1, 100}});
    platform::RecordingSurface s{1000, 700, 15};
    // The aspects are taken from the shared table, which therefore has to be loaded before
    // estrellas_asp is called.
    tablas().tabla_estrellas = lee("01/01/2000");
    estrellas_asp(s, false, "01/01/2000G");
    const auto l = text::read_lines(raiz + "temp/aspe-EST.tmp");
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[3], "");
    std::vector<std::string> textos;
    for (const auto& p : s.of_kind(platform::Primitive::Kind::Text)) textos.push_back(p.text);
    EXPECT_EQ(textos, (std::vector<std::string>{"  ASPECTS  RADIX - FIXED STARS", "Date of Computation 01/01/2000G",
                                                "STAR        POSITION RADIX P.  ASP. ORB   NATURAL.",
                                                "|STAR        POSITION RADIX P.  ASP. ORB   NATURAL."}));
}

TEST_F(Estrellas, PositionsTableOnScreenAndPaper) {
    Linea a;
    a.nombre = "Regulus";
    catalogo({a});
    auto& aj = settings::ajustes_fuentes();
    aj.fuente_texto = "Texto";
    aj.fuente_simbolos = "Simbolos";
    for (bool papel : {false, true}) {
        platform::RecordingSurface s{1000, 700, 15};
        if (papel) s.set_scale_mode(platform::ScaleMode::Twips);
        // The positions table reads the catalogue from the folder by itself and leaves it in the
        // shared table, as the count of 110 rows below shows.
        estrellas_pos(s, papel, "01/01/1920G");
        const double w = s.average_char_width();
        int lineas = 0;
        bool regulus = false;
        for (const auto& p : s.of_kind(platform::Primitive::Kind::Text)) {
            if (p.text.rfind("|", 0) == 0) {
                ++lineas;
                // The bar stands 48 average character widths from the left on screen and 54 on
                // paper; names begin at 6 and 10.
                EXPECT_NEAR(p.x1, (papel ? 54 : 48) * w, 1e-9);
            }
            if (p.text == "Regulus     ") {
                regulus = true;
                EXPECT_NEAR(p.x1, (papel ? 10 : 6) * w, 1e-9);
            }
            if (p.text == std::string(1, char(240))) {
                EXPECT_EQ(p.font.name, "Simbolos");
            }
        }
        EXPECT_TRUE(regulus);
        // The bars number half of the 110 stars, on screen and on paper alike.
        EXPECT_EQ(lineas, 55) << papel;
        EXPECT_EQ(tablas().tabla_estrellas.filas.size(), 110u);
    }
}

TEST_F(Estrellas, AMissingOrShortCatalogueGivesAMessage) {
    TablaEstrellas t;
    std::string error;
    // No catalogue has been written yet, so the message must name the file that was looked for.
    EXPECT_FALSE(lee_estrellas(raiz + "estrella.txt", "01/01/2000", t, error));
    EXPECT_NE(error.find(raiz + "estrella.txt"), std::string::npos);
    // One star takes the singular and none the plural, so both wordings are compared whole.
    for (const auto& [estrellas, dicho] : {std::pair{1, " holds 1 star, not 110."}, std::pair{0, " holds 0 stars, not 110."}}) {
        catalogo({}, estrellas);
        EXPECT_FALSE(lee_estrellas(raiz + "estrella.txt", "01/01/2000", t, error));
        EXPECT_EQ(error, "The fixed star catalogue " + text::shown_path(raiz + "estrella.txt") + dicho);
    }
    // One star short of the full count is already refused.
    catalogo({}, 109);
    EXPECT_FALSE(lee_estrellas(raiz + "estrella.txt", "01/01/2000", t, error));
    EXPECT_NE(error.find("109 stars"), std::string::npos);
    platform::RecordingSurface s{1000, 700, 15};
    estrellas_pos(s, false, "01/01/2000");
    const auto t2 = s.of_kind(platform::Primitive::Kind::Text);
    ASSERT_EQ(t2.size(), 1u);
    EXPECT_NE(t2[0].text.find("109 stars"), std::string::npos);
    // A failed read leaves the shared table empty, and estrellas_asp relies on that to repeat the
    // message instead of writing its file.
    EXPECT_TRUE(tablas().tabla_estrellas.filas.empty());
    // The log is emptied so that the count below covers only what estrellas_asp draws.
    s.log.clear();
    estrellas_asp(s, false, "01/01/2000");  // no table: the message again, no file
    EXPECT_EQ(s.of_kind(platform::Primitive::Kind::Text).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(raiz + "temp/aspe-EST.tmp"));
}

TEST_F(Estrellas, ACatalogueLineOutOfItsColumnsIsNamed) {
    catalogo({});
    const std::vector<std::string> bien = text::read_lines(raiz + "estrella.txt");
    // Star 40 (line 43) changed in one way at a time.
    auto con_estrella = [&](const std::string& l) {
        std::vector<std::string> v = bien;
        v[42] = l;
        return text::join_lines(v);
    };
    // Every field here has its proper width and place, so only the ranges of the numbers can give
    // the line away.
    Linea nueve;
    nueve.nombre = "Nines";
    nueve.magnitud = "99999";
    nueve.longitud = "AR99 99";
    nueve.latitud = "S 99 99 9999";
    Linea sin_nombre, mal_signo, lat_alta, sin_letra, mag;
    sin_nombre.nombre = "";
    mal_signo.longitud = "XX12 00";
    lat_alta.latitud = "N 90 30  0.0";
    sin_letra.latitud = "  10  0  0.0";
    mag.magnitud = "  abc";
    // The file as two-byte text: a byte order mark, then a zero byte after each character, which
    // is noticed on the very first line.
    std::string utf16 = "\xFF\xFE";
    for (char c : text::join_lines(bien)) utf16 += std::string(1, c) + '\0';
    const std::pair<std::string, std::string> casos[] = {
        {std::string(20000, '\n'), "line 4 "},
        {utf16, "line 1 "},
        {con_estrella(linea(nueve)), "line 43 "},
        {con_estrella(linea(sin_nombre)), "line 43 "},
        {con_estrella(linea(mal_signo)), "line 43 "},
        {con_estrella(linea(lat_alta)), "line 43 "},
        {con_estrella(linea(sin_letra)), "line 43 "},
        {con_estrella(linea(mag)), "line 43 "},
        {con_estrella(linea(Linea{}).substr(0, 95)), "line 43 "},
        {con_estrella(std::string(107, '9')), "line 43 "},
        {con_estrella(linea(Linea{}) + std::string(1, '\0')), "line 43 "},
        {text::join_lines(bien) + "one more star\r\n", "line 114 "},
    };
    // Every case replaces the whole file, so no damage carries over to the next one.
    for (const auto& [bytes, linea_dicha] : casos) {
        text::write_file(raiz + "estrella.txt", bytes);
        TablaEstrellas t;
        std::string error;
        EXPECT_FALSE(lee_estrellas(raiz + "estrella.txt", "01/01/2000", t, error)) << linea_dicha;
        EXPECT_NE(error.find(raiz + "estrella.txt"), std::string::npos) << error;
        EXPECT_NE(error.find(linea_dicha), std::string::npos) << error;
    }
    // Blank lines after the last star, a south latitude of exactly 90 and
    // a negative magnitude are a catalogue.
    Linea polo;
    // Exactly 90 is the last latitude accepted, where the 90 30 above was refused.
    polo.latitud = "S 90  0  0.0";
    polo.magnitud = " -1.5";
    std::vector<std::string> v = bien;
    v[42] = linea(polo);
    text::write_file(raiz + "estrella.txt", text::join_lines(v) + "\r\n   \r\n");
    TablaEstrellas t;
    std::string error;
    ASSERT_TRUE(lee_estrellas(raiz + "estrella.txt", "01/01/1920", t, error)) << error;
    // With no motion in latitude the pole stays at 90, and south is held as a negative number.
    EXPECT_DOUBLE_EQ(t.filas[39].lat, -90);
}

TEST(CatalogoEstrellas, TheBuiltCatalogueReadsByItsColumns) {
    const std::string ruta = ::vt::test::supplied_dir() + "/estrella.txt";
    // The catalogue is optional in a build, so its absence skips the test instead of failing it.
    if (!std::filesystem::exists(ruta)) GTEST_SKIP() << "no star catalogue built (xplanet or python3-erfa missing)";
    const auto l = text::read_lines(ruta);
    // Three headings and 110 stars, with nothing after them.
    ASSERT_EQ(l.size(), 113u);
    TablaEstrellas t;
    std::string error;
    ASSERT_TRUE(lee_estrellas(ruta, "01/01/1920", t, error)) << error;
    bool regulus = false;
    for (const auto& e : t.filas) {
        EXPECT_GE(e.lon, 0);
        EXPECT_LT(e.lon, 360);
        // Names keep the padding of their 12 columns, so the comparison needs the trailing blanks.
        if (e.nombre == "Regulus     ") {  // NOLINT
            regulus = true;
            EXPECT_EQ(e.longitud, "LE28 43");
            EXPECT_EQ(e.calidad, "MA/JU ");
            EXPECT_EQ(e.clase, 1);
        }
    }
    EXPECT_TRUE(regulus);
}

} // namespace
} // namespace vt::tables
