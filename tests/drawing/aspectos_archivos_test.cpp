/*
 * Checks how aspect records are turned into lines of text, written to files and read back. A
 * Contacto passes through linea_contacto, whose form decides which fields appear, and an
 * AspectoLista through linea_lista, which puts class and kind before the contact and the strength
 * last. The writers' files are compared byte for byte with hand-made samples, and the readers are
 * run on those same samples. Further cases feed the readers irregular, missing and damaged input,
 * where they drop the line or return an empty list.
 */
#include <string>
#include <unistd.h>
#include "drawing/aspectos_archivos.hpp"

#include "aspectos_comun.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vt::drawing;
using vt::drawing::prueba::bytes_de;
using vt::drawing::prueba::datos;

namespace {

// Positions and deviation are in ten-thousandths of a degree: 102.5 - 10 = 92.5, which is 2.5 off
// the square, hence 25000.
const Contacto kCuadratura{3, 90, 7, 25000, 100000, 1025000, 1};
// For a latitude pair the second point's latitude comes first: -1.2 for point 7, then 1.5 for
// point 3. Their sizes differ by 0.3, hence 3000; 999 marks opposite signs.
const Contacto kLatitud{3, 999, 7, 3000, -12000, 15000, 1};

// The process number keeps test runs going on side by side apart, while repeated calls in one run
// give the same path, so a file can be written and then read by name.
std::string temporal(const std::string& nombre) {
    return (std::filesystem::temp_directory_path() / ("vt_aspectos_" + std::to_string(::getpid()) + "_" + nombre)).string();
}

} // namespace

TEST(AspectosArchivos, FieldsStartAtEveryFourteenthColumn) {
    EXPECT_EQ(linea_contacto(kCuadratura, FormaContactos::pares),
              " 3             90            7             25000         100000        1025000 "
              "      1 \r\n");
    // A minus sign takes the place of the leading blank.
    EXPECT_EQ(linea_lista({1, 2, con_fuerza({7, 90, 3, 25000, 1025000, 100000, 0}, -25)}),
              " 1             2             7             90            3             25000 "
              "        1025000       100000        0            -25 \r\n");
    // This form adds the strength as an eighth field after the motion flag. The clicks form leaves
    // the flag out and puts the strength seventh.
    EXPECT_EQ(linea_contacto({1, 120, 2, 75, 105000, 1312500, 1, 62}, FormaContactos::comparados),
              " 1             120           2             75            105000        1312500 "
              "      1             62 \r\n");
    // The clicks list: columns 1, 15, 29, 43, 57, 71 and 85.
    EXPECT_EQ(linea_contacto({3, 180, 11, 150, 1005000, 2873321, 0, 70}, FormaContactos::clicks),
              " 3             180           11            150           1005000       2873321 "
              "      70 \r\n");
    EXPECT_EQ(linea_contacto({1, 0, 1, 0, 0, 0, 0, 100}, FormaContactos::clicks),
              " 1             0             1             0             0             0 "
              "            100 \r\n");
    // A field longer than its zone pushes the next one to the zone after.
    EXPECT_EQ(linea_contacto({1, 0, 2, 0, 123456789012345, 0, 0}, FormaContactos::pares).substr(56, 31),
              " 123456789012345 " + std::string(11, ' ') + " 0 ");
}

TEST(AspectosArchivos, WritesTheHandMadeFilesByteForByte) {
    // The 144 record shares the square's positions: 144 - 92.5 = 51.5 degrees off, hence 515000.
    const std::vector<Contacto> pares{kCuadratura, {3, 144, 7, 515000, 100000, 1025000, 1},
                                        kLatitud};
    const std::vector<AspectoLista> lista{{1, 1, con_fuerza(kCuadratura, 50)},
                                          {0, 0, con_fuerza(kLatitud, -930)}};
    const std::vector<Contacto> comparados{{1, 120, 2, 75, 105000, 1312500, 1, 62}};

    ASSERT_TRUE(escribe_contactos(temporal("salid.d"), pares, FormaContactos::pares));
    ASSERT_TRUE(escribe_lista(temporal("salida.d"), lista));
    ASSERT_TRUE(escribe_contactos(temporal("salida1.d"), comparados, FormaContactos::comparados));
    // Comparing bytes also covers the padding, the trailing blank and the CR LF line ends, which
    // the readers would let pass.
    EXPECT_EQ(bytes_de(temporal("salid.d")), bytes_de(datos("salid_ejemplo.d")));
    EXPECT_EQ(bytes_de(temporal("salida.d")), bytes_de(datos("salida_ejemplo.d")));
    EXPECT_EQ(bytes_de(temporal("salida1.d")), bytes_de(datos("salida1_ejemplo.d")));

    // Reading the samples instead of the files just written keeps a mistake shared by writer and
    // reader from cancelling itself out.
    EXPECT_EQ(lee_contactos(datos("salid_ejemplo.d"), FormaContactos::pares), pares);
    EXPECT_EQ(lee_lista(datos("salida_ejemplo.d")), lista);
    EXPECT_EQ(lee_contactos(datos("salida1_ejemplo.d"), FormaContactos::comparados), comparados);
}

TEST(AspectosArchivos, EmptyListStillMakesTheFile) {
    const std::string ruta = temporal("vacia.d");
    // A full line goes in first, so the empty list must cut an existing file down to nothing, not
    // merely leave it alone.
    ASSERT_TRUE(escribe_lista(ruta, {{1, 1, con_fuerza(kCuadratura, 50)}}));
    ASSERT_TRUE(escribe_lista(ruta, {}));
    EXPECT_TRUE(std::filesystem::exists(ruta));
    EXPECT_EQ(bytes_de(ruta), "");
}

TEST(AspectosArchivos, ReadersAreTolerant) {
    const std::string ruta = temporal("tolerante.d");
    {
        // The inner block closes the stream, so the text is on disk before the reader opens the
        // file.
        std::ofstream f(ruta, std::ios::binary);
        f << "1,1,3,90,7,25000,100000,1025000,1,50\n"  // commas, bare LF
          << "\r\n"
          << " 1 1 3 90 7\r\n"                          // cut short: passed over
          << "\t0\t0  3   999 7 3000 -12000 15000 1 -930";  // no line end
    }
    const auto lista = lee_lista(ruta);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0], (AspectoLista{1, 1, con_fuerza(kCuadratura, 50)}));
    EXPECT_EQ(lista[1], (AspectoLista{0, 0, con_fuerza(kLatitud, -930)}));
    EXPECT_TRUE(lee_lista(temporal("no_existe.d")).empty());
    // A folder can exist under the name and even open as a file on some systems, yet it yields no
    // lines; the reader must treat it like a missing file.
    std::filesystem::create_directory(temporal("carpeta.d"));
    EXPECT_TRUE(lee_lista(temporal("carpeta.d")).empty());
    EXPECT_FALSE(escribe_lista("/nonexistent-folder/salida.d", {}));
}

TEST(AspectosArchivos, NumbersTheFieldsCannotHoldMarkTheLineDamaged) {
    const std::string ruta = temporal("danado.d");
    // The first two are 2^32 and its negative, which would pass as 0 if cut to 32 bits; the third
    // is too long even for 64 bits.
    for (const char* malo : {"4294967296", "-4294967296", "99999999999999999999999"}) {
        {
            std::ofstream f(ruta, std::ios::binary);
            // Ten fields let the same file serve all three readers, the shorter forms ignoring the
            // rest. The second line is bad in its first field. The third is bad in its sixth,
            // where ten more zeros take even 2^32 beyond 64 bits. Just the first line survives.
            f << "1 90 3 25000 100000 1025000 1 50 9 9\r\n"
              << std::string(malo) + " 90 3 25000 100000 1025000 1 50 9 9\r\n"
              << "1 90 3 25000 100000 " + std::string(malo) + "0000000000 1 50 9 9\r\n";
        }
        EXPECT_EQ(lee_contactos(ruta, FormaContactos::pares).size(), 1u) << malo;
        EXPECT_EQ(lee_contactos(ruta, FormaContactos::comparados).size(), 1u) << malo;
        EXPECT_EQ(lee_lista(ruta).size(), 1u) << malo;
    }
}

