// The star catalogue and the Sabian file readers on seeded damage of valid
// files and on random bytes: each file is either read whole, with every
// field in its range, or refused with a message that names the file and
// says why (the line, or how many records it holds).
#include "support/carpeta_temporal.hpp"
#include "support/mutaciones.hpp"

#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "tables/estrellas.hpp"
#include "tables/sabianos.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace vt::tables {
namespace {

using ::vt::prueba::al_azar;
using ::vt::prueba::muta;

// The cast matters where char is signed: a byte such as \xB0 would turn negative there, compare
// below 0x20 and be taken for a control character. Bytes from 0x80 up are therefore let through as
// text.
bool hay_control(const std::string& t) {
    for (char c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return true;
    return false;
}

// Builds an undamaged catalogue: three heading lines, then estrellas_catalogo numbered rows, every
// line ended by CRLF. The random values stay inside their fields: degrees 0 to 29, minutes 0 to
// 59, latitude 0 to 89 degrees, magnitude -1.5 to 5.4.
std::string catalogo_valido(std::mt19937& g) {
    static const char* const signos[] = {"AR", "TA", "GE", "CA", "LE", "VI", "LI", "SC", "SA", "CP", "AQ", "PI"};
    std::string t = "FIXED STARS\r\nsource\r\nepoch 1920\r\n";
    for (int i = 1; i <= estrellas_catalogo; ++i) {
        char l[160];
        // Every field has a fixed width, and the empty string under %35s only lays down 35 blanks,
        // so what follows keeps its column. With short names like Star12 a row takes about 109
        // characters, well inside the buffer.
        std::snprintf(l, sizeof l, "%4d  %-12s    %5.1f %-6s      %s%2d %02d%35s%5.1f  %c %2d %2d %4.1f %5.1f\r\n", i,
                      ("Star" + std::to_string(i)).c_str(), -1.5 + double(g() % 70) / 10, "MA/JU", signos[g() % 12],
                      int(g() % 30), int(g() % 60), "", 50.0 + double(g() % 10) / 10, g() % 2 ? 'N' : 'S',
                      int(g() % 90), int(g() % 60), double(g() % 599) / 10, double(g() % 10) / 10);
        t += l;
    }
    return t;
}

// Builds 1080 lines, three for each phase from 1 to 360 in the order symbol, note, word. Each line
// opens with one random character repeated four times, so phase 7 may begin with "....symbol 7".
std::string sabiano_valido(std::mt19937& g) {
    std::string t;
    for (int p = 1; p <= 360; ++p)
        for (const char* k : {"symbol ", "note ", "word "})
            t += std::string(4, "0123456789 ."[g() % 12]) + k + std::to_string(p) + "\r\n";
    return t;
}

class LectoresTablas : public ::vt::prueba::CarpetaTemporal {
protected:
    LectoresTablas() : CarpetaTemporal("lectores-tablas") {}
};

TEST_F(LectoresTablas, DamagedStarCataloguesAreReadWholeOrNamed) {
    std::mt19937 g(20261217);
    const std::string ruta = raiz + "estrella.txt";
    {
        // The plain catalogue has to pass first; otherwise a refusal in the loop below would say
        // nothing about the damage.
        text::write_file(ruta, catalogo_valido(g));
        TablaEstrellas t;
        std::string error;
        ASSERT_TRUE(lee_estrellas(ruta, "01/01/1920", t, error)) << error;  // undamaged
    }
    long leidos = 0;
    for (int i = 0; i < 1200; ++i) {
        // Indexes ending in 9 get random bytes, 120 of the 1200 rounds; the others damage a
        // freshly generated catalogue.
        text::write_file(ruta, i % 10 == 9 ? al_azar(g) : muta(catalogo_valido(g), g));
        TablaEstrellas t;
        std::string error;
        if (lee_estrellas(ruta, "01/01/1920", t, error)) {
            ++leidos;
            // A reader that stopped early and still reported success would fail here, since a
            // shorter table is not accepted.
            ASSERT_EQ(t.filas.size(), std::size_t(estrellas_catalogo)) << i;
            for (const Estrella& e : t.filas) {
                ASSERT_NE(e.nombre.find_first_not_of(' '), std::string::npos) << i;
                ASSERT_FALSE(hay_control(e.nombre + e.magnitud + e.calidad + e.longitud + e.latitud)) << i;
                ASSERT_LE(std::fabs(e.lat), 90) << i;  // at the epoch: no motion yet
                // The upper end is excluded: a longitude of exactly 360 must have been stored as
                // 0.
                ASSERT_TRUE(e.lon >= 0 && e.lon < 360) << i;
            }
        } else {
            ASSERT_NE(error.find(ruta), std::string::npos) << i;
            ASSERT_TRUE(error.find("line ") != std::string::npos || error.find(", not " + std::to_string(estrellas_catalogo) + ".") != std::string::npos)
                << error;
        }
    }
    EXPECT_GT(leidos, 0);  // the damage does not always hit a field that is read
}

TEST_F(LectoresTablas, DamagedSabianFilesAreReadWholeOrNamed) {
    std::mt19937 g(20261218);
    // lee_sabiano is given no path, so the program folder must point at the temporary one before
    // the first read.
    platform::folders().program_folder = raiz;
    {
        text::write_file(raiz + "sabia.txt", sabiano_valido(g));
        RegistroSabiano r;
        std::string error;
        ASSERT_TRUE(lee_sabiano(360, r, error)) << error;  // undamaged
    }
    long leidos = 0;
    for (int i = 0; i < 700; ++i) {
        text::write_file(raiz + "sabia.txt", i % 10 == 9 ? al_azar(g) : muta(sabiano_valido(g), g));
        // The first, a middle and the last phase are read from the same damaged file, since damage
        // may spare one record and hit another. Each read has its own record and message.
        for (int fase : {1, 180, 360}) {
            RegistroSabiano r;
            std::string error;
            if (lee_sabiano(fase, r, error)) {
                ++leidos;
                for (const std::string* x : {&r.simbolo, &r.nota, &r.palabra}) {
                    ASSERT_NE(x->find_first_not_of(' '), std::string::npos) << i;
                    ASSERT_FALSE(hay_control(*x)) << i;
                }
            } else {
                ASSERT_NE(error.find("sabia.txt"), std::string::npos) << i;
                ASSERT_TRUE(error.find("line ") != std::string::npos || error.find("ends before phase") != std::string::npos)
                    << error;
            }
        }
    }
    // Guards against a loop that passes on refusals alone, which would leave the field checks
    // above unused.
    EXPECT_GT(leidos, 0);
}

} // namespace
} // namespace vt::tables
