// Glyph map loading: the supplied maps, the map layouts, and what a failing
// or partial load leaves in the tables.
#include "support/rutas.hpp"
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "drawing/glifos.hpp"
#include "platform/errors.hpp"
#include "platform/folders.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/ganchos.hpp"

namespace fs = std::filesystem;
using namespace vt::drawing;

namespace {

// Gives each test empty glyph tables and an empty folder, into which it writes small maps. The
// tables are global, so without the reset a glyph left by an earlier test could make a load that
// stored nothing look right.
class CargaGlifos : public ::testing::Test {
protected:
    void SetUp() override {
        glifos() = MapasGlifos{};
        // The process number keeps test programs running at the same time out of each other's
        // folder.
        carpeta = fs::temp_directory_path() / ("vt_glifos_" + std::to_string(::getpid()));
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
    }
    void TearDown() override { fs::remove_all(carpeta); }

    void escribe(const std::string& nombre, const std::string& bytes) {
        // Binary mode writes the bytes as given, so the line ends are exactly those each test
        // spells out.
        std::ofstream(carpeta / nombre, std::ios::binary) << bytes;
    }
    std::string dir() const { return carpeta.string() + "/"; }

    // A sign-map glyph line: head "P C", then 30-column point fields.
    static std::string glifo_signo(int P, int C, const std::string& puntos) {
        // P is the index of the last point, not the number of points: a glyph with P = 1 needs two
        // fields, for points 0 and 1.
        return std::to_string(P) + " " + std::to_string(C) + "\r\n" + puntos + "\r\n";
    }
    // Two numbers of 15 columns fill 30 characters, and the 31st byte takes the closing zero. A
    // number wider than its column would be cut at the end.
    static std::string campo(double x, double y) {
        char b[31];
        std::snprintf(b, sizeof b, "%15.4f%15.4f", x, y);
        return b;
    }

    fs::path carpeta;
};

TEST_F(CargaGlifos, SuppliedMapsHoldTheGlyphsTheWindowsUse) {
    for (const char* estilo : {"std", "hub"}) {
        // Cleared for each style, because a load leaves glyphs it does not reach; otherwise "hub"
        // could pass on what "std" had stored.
        glifos() = MapasGlifos{};
        carga_glifos_de((::vt::test::supplied_dir() + "/"), estilo);
        const MapasGlifos& m = glifos();
        for (int g = 0; g <= 39; ++g) {
            const int P = static_cast<int>(m.puntos_numeros[g]);
            const int C = static_cast<int>(m.codigos_numeros[g]);
            EXPECT_TRUE(C == 0 || (C >= 1 && C < P)) << "numer glyph " << g;
            // Starts at 1, so point 0 is not held to the cell.
            for (int p = 1; p <= P; ++p) {  // inside the 6 x 8 cell
                EXPECT_GE(m.glifos_numeros[g][p][1], 0) << g;
                EXPECT_LE(m.glifos_numeros[g][p][1], 6) << g;
                EXPECT_GE(m.glifos_numeros[g][p][2], 0) << g;
                EXPECT_LE(m.glifos_numeros[g][p][2], 8) << g;
            }
        }
        EXPECT_EQ(m.puntos_numeros[11], 0);  // the blank
        for (int g = 1; g <= 31; ++g) {
            const int P = static_cast<int>(m.puntos_signos[g]);
            const int C = static_cast<int>(m.codigos_signos[g]);
            EXPECT_GE(P, 2) << estilo << " sign glyph " << g;
            EXPECT_TRUE(C == 0 || (C >= 1 && C < P)) << estilo << " sign glyph " << g;
        }
    }
}

TEST_F(CargaGlifos, NumberMapValuesMaySpreadOverLines) {
    // Commas, blanks, tabs and line ends separate values alike. The leading 1 is the last glyph's
    // index. Glyph 0 then reads 2 and 1 followed by the points (0,0), (1,1) and (2,2), and glyph 1
    // reads 1 and 0 followed by (5,5) and (6,6).
    escribe("numer.fnt", "1,0\r\n2 1 0, 0\r\n1,1\n2\t2\r\n1, 0, 5,5, 6,6\r\n");
    // The number map is always read together with a sign map, so a sign map must exist even when
    // it holds no glyph.
    escribe("sign-std.fnt", "0 0\r\n");
    carga_glifos_de(dir(), "std");
    const MapasGlifos& m = glifos();
    EXPECT_EQ(m.puntos_numeros[0], 2);
    EXPECT_EQ(m.codigos_numeros[0], 1);
    EXPECT_EQ(m.glifos_numeros[0][2][1], 2);
    EXPECT_EQ(m.glifos_numeros[0][2][2], 2);
    EXPECT_EQ(m.puntos_numeros[1], 1);
    EXPECT_EQ(m.glifos_numeros[1][1][2], 6);
}

TEST_F(CargaGlifos, SignMapReadsFixedColumnsAndShortLinesAsZero) {
    // The shortest number map that loads: a header for last glyph 0, then that glyph with P = 0
    // and its one point.
    escribe("numer.fnt", "0 0 0 0 0 0\r\n");
    // Glyph 1: three points, the third beyond the end of its line; glyph 2
    // with blanks inside a field and an exponent.
    escribe("sign-std.fnt", "2 0\r\n" + glifo_signo(2, 0, campo(1.5, -2) + campo(3, 4)) +
                                "1 0\r\n" + std::string("   -1 .5e1    ") + " " + "        2.25   " +
                                campo(7, 8) + "\r\n");
    carga_glifos_de(dir(), "std");
    const MapasGlifos& m = glifos();
    EXPECT_EQ(m.glifos_signos[1][0][1], 1.5);
    EXPECT_EQ(m.glifos_signos[1][0][2], -2);
    EXPECT_EQ(m.glifos_signos[1][1][1], 3);
    EXPECT_EQ(m.glifos_signos[1][2][1], 0);
    // Blanks within the 15 columns are dropped before the number is read, so "-1 .5e1" becomes
    // -1.5e1, which is -15. The field's width and not its blanks decides where the next number
    // starts.
    EXPECT_EQ(m.glifos_signos[2][0][1], -1.5e1);
    EXPECT_EQ(m.glifos_signos[2][0][2], 2.25);
    EXPECT_EQ(m.glifos_signos[2][1][2], 8);
}

TEST_F(CargaGlifos, DecimalPointHoldsWhateverTheLocale) {
    // The Qt application takes the C locale from the environment; a decimal
    // comma there must not cut "1.5" down to 1.
    escribe("numer.fnt", "0 0\r\n1 0\r\n0.5, 1.25, 2.5, 3.75\r\n");
    escribe("sign-std.fnt", "1 0\r\n0 0\r\n            1.5          -2.25\r\n");
    // Puts the old locale back on any way out of the test, the skip below included. The name is
    // copied into a string because a later setlocale call may overwrite the text its pointer leads
    // to.
    struct Locale {
        std::string antes = std::setlocale(LC_NUMERIC, nullptr);
        ~Locale() { std::setlocale(LC_NUMERIC, antes.c_str()); }
    } guarda;
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
    carga_glifos_de(dir(), "std");
    const MapasGlifos& m = glifos();
    EXPECT_EQ(m.glifos_numeros[0][0][1], 0.5);
    EXPECT_EQ(m.glifos_numeros[0][1][2], 3.75);
    EXPECT_EQ(m.glifos_signos[1][0][1], 1.5);
    EXPECT_EQ(m.glifos_signos[1][0][2], -2.25);
}

TEST_F(CargaGlifos, StyleSelectsTheSignMapByExactName) {
    escribe("numer.fnt", "0 0 0 0 0 0\r\n");
    escribe("sign-std.fnt", "1 0\r\n" + glifo_signo(1, 0, campo(1, 1) + campo(1, 1)));
    escribe("sign-hub.fnt", "1 0\r\n" + glifo_signo(1, 0, campo(2, 2) + campo(2, 2)));
    // Only the exact "hub" picks the hub map; other capitals and the empty style fall to "std".
    // The hub case runs first, so the cases after it must really replace the 2 with a 1.
    for (auto [estilo, x] : {std::pair{"hub", 2.0}, {"Hub", 1.0}, {"HUB", 1.0}, {"std", 1.0}, {"", 1.0}}) {
        carga_glifos_de(dir(), estilo);
        EXPECT_EQ(glifos().glifos_signos[1][1][1], x) << estilo;
    }
}

TEST_F(CargaGlifos, CountsOfZeroLoadOnlyNumberGlyphZero) {
    // Number glyphs count from 0 and sign glyphs from 1. A last index of 0 therefore still loads
    // one number glyph, here with the points (3,3) and (4,4), but no sign glyph, so the 9 set
    // below survives.
    escribe("numer.fnt", "0 0 1 0 3 3 4 4\r\n");
    escribe("sign-std.fnt", "0 0\r\n");
    glifos().puntos_signos[1] = 9;
    carga_glifos_de(dir(), "std");
    EXPECT_EQ(glifos().puntos_numeros[0], 1);
    EXPECT_EQ(glifos().glifos_numeros[0][1][1], 4);
    EXPECT_EQ(glifos().puntos_signos[1], 9);
}

TEST_F(CargaGlifos, MissingNumberMapFailsAndLeavesTheSignMapAsItWas) {
    escribe("sign-std.fnt", "1 0\r\n" + glifo_signo(1, 0, campo(1, 1) + campo(1, 1)));
    // The sign map on disk is sound and would store 1 here. The 7 that remains shows that the
    // number map is read first and that its failure stops the load before the sign map.
    glifos().puntos_signos[1] = 7;
    EXPECT_THROW(carga_glifos_de(dir(), "std"), vt::platform::FileError);
    EXPECT_EQ(glifos().puntos_signos[1], 7);

    // The start routine's hook raises the same failure for it to pass over.
    const auto antes = vt::platform::folders();
    vt::platform::folders().program_folder = dir();
    instala_ganchos_glifos();
    EXPECT_THROW(vt::settings::ganchos().carga_glifos(), vt::platform::FileError);
    // Removes the hook so that later tests in the same program do not meet it.
    vt::settings::ganchos().carga_glifos = nullptr;
    vt::platform::folders() = antes;
}

TEST_F(CargaGlifos, FailureKeepsWhatWasReadBeforeIt) {
    struct Caso {
        const char* que;
        std::string numer;
        int ultimo_glifo;  // last number glyph stored, -1 none
    };
    // Glyph g has the one point (g + 1, g + 1).
    std::string cien;  // glyphs 0..101 where 150 are announced
    // The tables end at index 100, so glyph 101 is the first that cannot be stored. Announcing 150
    // makes the loader go on until it meets that limit.
    for (int g = 0; g <= 101; ++g) cien += "0 0 " + std::to_string(g + 1) + " 1\r\n";
    const Caso casos[] = {
        {"short file", "3 0\r\n0 0 1 1\r\n0 0 2 2\r\n", 1},
        {"count not a number", "1 0\r\n0 0 1 1\r\nx 0 2 2\r\n", 0},
        {"glyph index above 100", "150 0\r\n" + cien, 100},
    };
    for (const Caso& c : casos) {
        glifos() = MapasGlifos{};
        // A mark in point 0 of glyph 2, which the first two cases never reach. It would change if
        // a failed load wrote or cleared anything beyond the last good glyph.
        glifos().glifos_numeros[2][0][1] = -5;
        escribe("numer.fnt", c.numer);
        escribe("sign-std.fnt", "0 0\r\n");
        EXPECT_THROW(carga_glifos_de(dir(), "std"), vt::platform::FileError) << c.que;
        for (int g = 0; g <= c.ultimo_glifo; ++g)
            EXPECT_EQ(glifos().glifos_numeros[g][0][1], g + 1) << c.que << " glyph " << g;
        // The third case stores glyph 2 itself, so the mark is checked only when the load stopped
        // before it.
        if (c.ultimo_glifo < 2) {
            EXPECT_EQ(glifos().glifos_numeros[2][0][1], -5) << c.que;
        }
    }
}

TEST_F(CargaGlifos, PointIndexAbove100EndsTheLoadInsideThatGlyph) {
    std::string puntos;
    // Point p has p as its x, so the value found at index 100 also proves that points were stored
    // in their own places up to the limit.
    for (int p = 0; p <= 120; ++p) puntos += campo(p, 0);
    escribe("numer.fnt", "0 0 0 0 0 0\r\n");
    escribe("sign-std.fnt", "2 0\r\n" + glifo_signo(120, 0, puntos) + glifo_signo(1, 0, campo(9, 9) + campo(9, 9)));
    EXPECT_THROW(carga_glifos_de(dir(), "std"), vt::platform::FileError);
    EXPECT_EQ(glifos().glifos_signos[1][100][1], 100);
    // A valid second glyph follows in the file. Its count still at 0 shows that the load ended at
    // the bad point and did not skip to the next glyph.
    EXPECT_EQ(glifos().puntos_signos[2], 0);
}

TEST_F(CargaGlifos, ChangeOfStyleKeepsGlyphsTheNewMapDoesNotReach) {
    escribe("numer.fnt", "0 0 0 0 0 0\r\n");
    escribe("sign-hub.fnt", "2 0\r\n" + glifo_signo(1, 0, campo(2, 2) + campo(2, 2)) +
                                glifo_signo(1, 0, campo(3, 3) + campo(3, 3)));
    escribe("sign-std.fnt", "1 0\r\n" + glifo_signo(1, 0, campo(1, 1) + campo(1, 1)));
    carga_glifos_de(dir(), "hub");
    carga_glifos_de(dir(), "std");
    EXPECT_EQ(glifos().glifos_signos[1][1][1], 1);
    // The hub map filled glyphs 1 and 2 and the std map has only glyph 1. A load overwrites
    // without clearing, so glyph 2 still shows the hub shape.
    EXPECT_EQ(glifos().glifos_signos[2][1][1], 3);
}

TEST_F(CargaGlifos, LoaderReadsFromTheProgramFolderWithTheSettingsStyle) {
    // The name is in capitals here and in small letters elsewhere, so the loader must find the map
    // whichever way it is written.
    escribe("NUMER.FNT", "0 0 0 0 0 0\r\n");
    escribe("sign-hub.fnt", "1 0\r\n" + glifo_signo(1, 0, campo(2, 2) + campo(4, 4)));
    const auto antes = vt::platform::folders();
    vt::platform::folders().program_folder = dir();
    vt::settings::ajustes_fuentes().estilo_glifos = "hub";
    carga_glifos();
    vt::platform::folders() = antes;
    // Folder and style are global settings; both are set back so that tests run later start
    // without them.
    vt::settings::ajustes_fuentes().estilo_glifos.clear();
    EXPECT_EQ(glifos().glifos_signos[1][1][1], 4);
}

TEST_F(CargaGlifos, DamagedMapsAreFileErrorsNamingEachFile) {
    const std::string numeros_sanos = "0, 0\r\n1, 0\r\n1, 2, 3, 4\r\n";
    const std::string signos_sanos = "1 0\r\n" + glifo_signo(1, 0, campo(1, 1) + campo(1, 1));
    // The texts damage one map at a time and leave the other sound, so the file named in the error
    // can only be the damaged one. 4294967296 is 2 to the 32nd, one more than 32 bits can hold,
    // and "inf" has no whole-number value; such counts must be refused before they are used as an
    // index.
    struct Caso {
        const char* que;
        std::string numeros, signos;  // "/" makes a folder of that name
        std::vector<const char*> nombrados;
    } casos[] = {
        {"folder", "/", signos_sanos, {"numer.fnt"}},
        {"sign folder", numeros_sanos, "/", {"sign-std.fnt"}},
        {"truncated", "0, 0\r\n1", signos_sanos, {"numer.fnt"}},
        {"huge count", numeros_sanos, "1 0\r\n4294967296 0\r\n" + campo(1, 1) + "\r\n", {"sign-std.fnt"}},
        {"huge point", "0, 0\r\n0, 0\r\n1e300, 1\r\n", signos_sanos, {"numer.fnt"}},
        {"inf count", numeros_sanos, "1 0\r\ninf 0\r\n" + campo(1, 1) + "\r\n", {"sign-std.fnt"}},
        {"oversized", std::string(600 * 1024, ' '), signos_sanos, {"numer.fnt"}},
    };
    for (const Caso& c : casos) {
        // Starts from an empty folder, since a case may have left a folder where the next one
        // needs a file of the same name.
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        for (auto [nombre, bytes] : {std::pair{"numer.fnt", &c.numeros}, std::pair{"sign-std.fnt", &c.signos}}) {
            if (*bytes == "/") fs::create_directory(carpeta / nombre);
            else escribe(nombre, *bytes);
        }
        // Caught by hand because the message is examined too. Reaching ADD_FAILURE means the
        // damaged map was accepted, and an exception of another type is not caught here and fails
        // the test.
        try {
            carga_glifos_de(dir(), "std");
            ADD_FAILURE() << c.que;
        } catch (const vt::platform::FileError& e) {
            for (const char* n : c.nombrados) EXPECT_NE(std::string(e.what()).find(n), std::string::npos) << c.que;
        }
        // Holds after a failed load as well: no count may stay in the table that leads past its
        // last index, 100.
        EXPECT_LE(glifos().puntos_signos[1], 100) << c.que;
    }
}

} // namespace
