// The ephemeris: cell texts, weekdays, sidereal time, captions, the days
// of a table from the engine, the printed page and its rules, and the
// lunation list in the ephemeris form.
#include "tables/efemerides.hpp"

#include "engine/estado.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace vt::tables {
namespace {

TEST(Efemerides, CellsWeekdaysAndSiderealTime) {
    // Each longitude is split into sign and remainder: 213.12 is seven whole signs (210) plus 3
    // 7'12, so Scorpio, and its minus sign becomes the R before the sign. The value just under 30
    // must be cut, not rounded, or it would show 30 degrees of Aries. The literals with two-digit
    // minutes are split after \xB0 because a hex escape would swallow the digits that follow.
    const struct {
        double lon;
        const char* texto;
    } celdas[] = {{15 + 23 / 60.0 + 45 / 3600.0, "15\xB0" "23'45 AR"},
                  {-(210 + 3 + 7 / 60.0 + 12 / 3600.0), " 3\xB0 7'12RSC"},
                  {0, " 0\xB0 0' 0 AR"},
                  {30 - 1e-6, "29\xB0" "59'59 AR"},
                  {359.5, "29\xB0" "30' 0 PI"},
                  {100, "10\xB0 0' 0 CN"},
                  {250, "10\xB0 0' 0 SG"}};
    for (const auto& c : celdas) EXPECT_EQ(celda_posicion(c.lon), c.texto) << c.lon;

    EXPECT_EQ(dia_semana(1, 1, 1900), "Mo");
    EXPECT_EQ(dia_semana(31, 12, 1899), "Su");  // before the first day of the count
    EXPECT_EQ(dia_semana(25, 12, 1800), "Th");
    EXPECT_EQ(dia_semana(17, 12, 2026), "Th");
    // The fraction is cut into minutes and seconds padded with blanks: 23.5 hours gives 30 minutes
    // and a blank-padded 0.
    EXPECT_EQ(forma_hora_sideral(6 + 40 / 60.0 + 12 / 3600.0), " 6 40'12");
    EXPECT_EQ(forma_hora_sideral(23.5), "23 30' 0");

    EXPECT_EQ(caption_efemerides(" 0: 0: 0", " TROPIC  ", "01/01/2000G"),
              "Midnight Ephemeris  -  Zodiac   TROPIC   - Starting Date 01/01/2000G");
    EXPECT_EQ(caption_efemerides("12: 0: 0", " TROPIC  ", "01/01/2000G"),
              "Ephemeris at Noon   -  Zodiac   TROPIC   - Starting Date 01/01/2000G");
    // Only midnight and noon have a wording of their own; another hour is copied as given, even an
    // empty one. rfind from position 0 can match only at the start, so this compares the beginning
    // of the caption and leaves its end open.
    EXPECT_EQ(caption_efemerides(" 6:30: 0", "T", "x").rfind("Ephemeris at  6:30: 0  -  Zodiac  T", 0), 0u);
    EXPECT_EQ(caption_efemerides("", "T", "x").rfind("Ephemeris at   -  Zodiac  ", 0), 0u);
}

TEST(Efemerides, DaysFromTheEngine) {
    auto& a = settings::ajustes_orbes();
    // The settings are shared by the whole test program, so a copy is kept and put back at the
    // end.
    const settings::AjustesOrbes guardado = a;
    for (int i = 1; i <= 11; ++i) a.tabla_cuerpos[i][0] = 1;
    // Bodies count from 1 here but from 0 in lon, and the table has two columns before the bodies:
    // Mars is row 5 here, lon[4] below and column 6 of the table.
    a.tabla_cuerpos[5][0] = 0;  // Mars off

    // Three days from 31 December cross a month and a year end, so the date has to carry in both.
    auto d = calcula_efemerides("31/12/1999G", " 0: 0: 0", 3);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(texto_fecha_efemerides(d[0]), "31/12/1999");
    EXPECT_EQ(texto_fecha_efemerides(d[1]), " 1/ 1/2000");
    EXPECT_EQ(texto_fecha_efemerides(d[2]), " 2/ 1/2000");
    EXPECT_EQ(texto_sideral_efemerides(d[0]).substr(0, 2), "Fr");
    EXPECT_EQ(texto_sideral_efemerides(d[1]).substr(0, 2), "Sa");
    EXPECT_EQ(texto_sideral_efemerides(d[2]).substr(0, 2), "Su");
    // Greenwich sidereal time at 0 h UT on 1 January 2000: 6 h 39 min 52 s.
    EXPECT_NEAR(d[1].tiempo_sideral, 6 + 39 / 60.0 + 52 / 3600.0, 2 / 3600.0);
    // The Sun at 9 51' Capricorn, the Moon a day further about 13 degrees on.
    EXPECT_NEAR(std::fabs(d[1].lon[0]), 279.86, 0.02);
    // Adding 360 before fmod keeps the step positive when the Moon passes 0 Aries: from 355 to 8
    // gives 13, not -347. The absolute values drop the retrograde sign.
    const double luna = std::fmod(std::fabs(d[2].lon[1]) - std::fabs(d[1].lon[1]) + 360, 360.0);
    EXPECT_GT(luna, 11);
    EXPECT_LT(luna, 16);

    const auto t = tabla_efemerides(d);
    // One heading row and three days, so row r of the table belongs to d[r - 1].
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0][0], "Date ");
    EXPECT_EQ(t[0][6], "MARS");
    EXPECT_EQ(t[0][13], "MEAN NODE");
    for (size_t r = 1; r < t.size(); ++r) {
        EXPECT_EQ(t[r].size(), 14u);
        EXPECT_EQ(t[r][6], "") << "Mars is switched off";
        for (int c = 0; c < 12; ++c)
            if (c != 4) {
                // Character 8 of a cell is the retrograde mark, after two digits each of degrees,
                // minutes and seconds and their two separators.
                EXPECT_EQ(t[r][c + 2].substr(8, 1), d[r - 1].lon[c] < 0 ? "R" : " ") << r << " " << c;
            }
        EXPECT_GT(d[r - 1].lon[11], 0);  // the mean node is never retrograde
    }
    // A request for 100 days is held to 49, seven full weeks.
    EXPECT_EQ(calcula_efemerides("01/01/2000G", "12: 0: 0", 100).size(), 49u);
    EXPECT_TRUE(calcula_efemerides("", " 0: 0: 0", 5).empty());
    a = guardado;
}

TEST(Efemerides, PrintedPageAndItsRules) {
    auto& a = settings::ajustes_fuentes();
    auto& orbes = settings::ajustes_orbes();
    const settings::AjustesFuentes guardado = a;
    const settings::AjustesOrbes orbes_guardado = orbes;
    a.fuente_texto = "Texto";
    a.fuente_simbolos = "Simbolos";
    for (int i = 1; i <= 11; ++i) orbes.tabla_cuerpos[i][0] = 1;
    // 49 days fill seven weeks and need seven week rules; 6 days never reach the first one.
    for (int dias : {49, 6}) {
        platform::RecordingSurface s{1600, 1100, 15};
        s.set_scale_mode(platform::ScaleMode::Twips);
        const ReglasEfemerides r = pr_efemerides(s, "01/01/2000G", " 0: 0: 0", dias);
        EXPECT_EQ(r.y_semanas.size(), dias == 49 ? 7u : 0u);
        const double linea = s.text_height();
        EXPECT_NEAR(r.y_abajo - r.y_encabezado, dias * linea, 1e-6);
        int horizontales = 0, verticales = 0;
        for (const auto& p : s.of_kind(platform::Primitive::Kind::Line)) {
            // A line with equal heights is a horizontal rule; the rest must be upright, which the
            // check on x confirms.
            if (p.y1 == p.y2) {
                ++horizontales;
                EXPECT_DOUBLE_EQ(p.x1, 15);
                EXPECT_DOUBLE_EQ(p.x2, 15000);
            } else {
                ++verticales;
                EXPECT_EQ(p.x1, p.x2);
                EXPECT_DOUBLE_EQ(p.y1, 165);
                EXPECT_DOUBLE_EQ(p.y2, r.y_abajo);
            }
        }
        EXPECT_EQ(verticales, 14);
        // One horizontal rule is there whatever the length, and each full week adds another: 8 for
        // 49 days, 1 for 6.
        EXPECT_EQ(horizontales, 1 + int(r.y_semanas.size()));
        // Every week rule lies under its seventh line.
        for (size_t k = 0; k < r.y_semanas.size(); ++k)
            EXPECT_NEAR(r.y_semanas[k], r.y_encabezado + 7 * (k + 1) * linea, 1e-6);

        const double w = s.average_char_width();
        int lineas = 0, retro = 0, nodo_medio = 0, negativas = 0;
        // The days are computed a second time, apart from the page, to count the negative
        // longitudes that the R marks must match.
        for (const DiaEfemerides& e : calcula_efemerides("01/01/2000G", " 0: 0: 0", dias))
            for (double l : e.lon) negativas += l < 0;
        for (const auto& p : s.of_kind(platform::Primitive::Kind::Text)) {
            // Dates are known by their shape, ten characters with a slash in third place, which
            // blank-padded days such as " 1/ 1/2000" also have.
            if (p.text.size() == 10 && p.text[2] == '/') ++lineas;
            if (p.text.size() == 6 && p.text.back() == 'R') ++retro;
            // The mean node is found by its place, 144 average character widths from the left, and
            // must appear once for each day.
            if (std::fabs(p.x1 - 144 * w) < 1e-6) {
                ++nodo_medio;
                EXPECT_EQ(p.text.size(), 3u);
            }
        }
        EXPECT_EQ(lineas, dias);
        EXPECT_EQ(retro, negativas);  // "R" after the seconds of every retrograde body
        EXPECT_GT(retro, 0);
        EXPECT_EQ(nodo_medio, dias);
        const auto t = s.of_kind(platform::Primitive::Kind::Text);
        EXPECT_EQ(t[1].text, "Midnight Ephemeris  -  Zodiac  " + engine::motor().texto_zodiaco +
                                 " - Starting Date 01/01/2000G");
    }
    a = guardado;
    orbes = orbes_guardado;
}

TEST(Efemerides, LunationsInTheEphemerisForm) {
    auto& a = settings::ajustes_fuentes();
    const settings::AjustesFuentes guardado = a;
    a.fuente_texto = "Texto";
    a.fuente_simbolos = "Simbolos";
    for (bool papel : {false, true}) {
        platform::RecordingSurface s{1200, 900, 15};
        s.set_scale_mode(platform::ScaleMode::Twips);
        s.set_font_size(8);
        lista_lunaciones(s, papel, "01/03/2015G");
        const double w = s.average_char_width();
        const auto t = s.of_kind(platform::Primitive::Kind::Text);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t[0].text, "  Lunation and Eclipse starting  1/ 3/ 2015  at O Hs with NEW       moon");
        int lineas = 0, solares = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            // Each phase line opens with its name padded to nine characters, so counting those
            // openings counts the lunations.
            if (t[i].text.rfind("NEW      ", 0) == 0 || t[i].text.rfind("FULL     ", 0) == 0) ++lineas;
            if (t[i].text.find("Solar Eclipse") != std::string::npos) {
                ++solares;
                if (papel) {
                    EXPECT_NEAR(t[i].x1, 69 * w, 1e-6);
                } else {
                    EXPECT_EQ(t[i].text, "  Solar Eclipse");
                }
                // The eclipse note comes five texts after one of its own line, and equal heights
                // show that it did not slip to the next line.
                EXPECT_EQ(t[i].y1, t[i - 5].y1) << "on the line of its phase";
            }
            // A ten-character text with a minute mark is taken as the position, which starts at
            // column 49 on screen and paper alike.
            if (t[i].text.find('\'') != std::string::npos && t[i].text.size() == 10) {
                EXPECT_NEAR(t[i].x1, 49 * w, 1e-6);
            }
        }
        EXPECT_EQ(lineas, 25);  // 13 new moons and the 12 full moons between them
        EXPECT_EQ(solares, 2);  // 20 March and 13 September 2015
    }
    a = guardado;
}

} // namespace
} // namespace vt::tables
