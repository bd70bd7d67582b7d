/*
 * Checks the reading and writing of orb tables kept as fixed-width text, in a full layout of 23
 * lines a section and a short one of 20, and the writing of the colour list. A sound orb file is
 * two sections in a row: the first goes to the radix tables, the second to the synastry tables.
 * The readers fill the shared settings, while the grid functions carry the same file as text cells
 * that the caller holds.
 */
#include "settings/orbes.hpp"

#include "entorno.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::settings {
namespace {

using prueba::Entorno;

// Pads on the left to the five-character columns. `s` must have at most five characters: the
// unsigned difference would wrap for a longer one and the string constructor would throw.
std::string f5(const std::string& s) { return std::string(5 - s.size(), ' ') + s; }

// A full-layout section: aspect k on with angle, line code 1 and colour 2;
// point b with code b, `sw` switch, colour 3 and orb b + k / 10.
std::string seccion(const std::string& sw = "YES") {
    static const int angulos[15] = {0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
    // A heading of 15 characters, three columns of 5 and 17 more of 5 make lines of 115; the 15
    // angles leave the last two columns to DEC and X.
    std::string s = "ANGLES         " + f5("CODE") + f5("ON") + f5("COL");
    for (int a : angulos) s += f5(std::to_string(a));
    s += f5("DEC") + f5("X") + "\r\n";
    for (const char* v : {"YES", "1", "2"}) {
        s += std::string(30, ' ');
        for (int k = 1; k <= 17; ++k) s += f5(v);
        s += "\r\n";
    }
    for (int b = 1; b <= 19; ++b) {
        std::string nombre = "POINT " + std::to_string(b);
        // The name padded to 12, a blank and a two-character symbol fill the 15 characters before
        // the first column; `b % 10` keeps the symbol at two.
        s += nombre + std::string(12 - nombre.size(), ' ') + " " + (b == 2 ? "Mo" : "P" + std::to_string(b % 10));
        s += f5(std::to_string(b)) + f5(sw) + f5("3");
        // The decimal is k % 10, so for point 4 aspect 17 gives 4.7 and aspect 10 gives 4.0.
        for (int k = 1; k <= 17; ++k) s += f5(std::to_string(b) + "." + std::to_string(k % 10));
        s += "\r\n";
    }
    return s;
}

class Orbes : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        dimensiona_orbes();
    }
};

TEST_F(Orbes, LeeAmbasSecciones) {
    // The halves differ in the point switches alone, so 1 in tabla_cuerpos and 0 in
    // tabla_cuerpos_sinastria show that neither half was read into the other's table.
    escribe("orbe.dm", seccion() + seccion("NO"));
    ASSERT_TRUE(lee_orbes(raiz + "orbe.dm"));
    const auto& a = ajustes_orbes();
    EXPECT_EQ(a.tabla_aspectos[8][1], 90);
    EXPECT_EQ(a.tabla_aspectos[15][1], 180);
    EXPECT_EQ(a.tabla_aspectos[16][1], 0) << "angles of 16 and 17 are never read";
    EXPECT_EQ(a.tabla_aspectos[17][0], 1);
    EXPECT_EQ(a.tabla_aspectos[17][3], 1);
    EXPECT_EQ(a.tabla_aspectos[17][2], 2);
    EXPECT_EQ(a.tabla_cuerpos[19][0], 1);
    EXPECT_EQ(a.tabla_cuerpos[19][1], 19);
    EXPECT_EQ(a.tabla_cuerpos[19][2], 3);
    EXPECT_DOUBLE_EQ(a.tabla_orbes[4][3], 4.3);
    EXPECT_DOUBLE_EQ(a.tabla_orbes[4][17], 4.7);
    EXPECT_EQ(a.nombres_orbe[12], "POINT 12");
    EXPECT_EQ(a.codigos_cuerpos[2][1], "Mo");
    EXPECT_EQ(a.tabla_cuerpos_sinastria[5][0], 0);
    EXPECT_DOUBLE_EQ(a.tabla_orbes_sinastria[5][1], 5.1) << "synastry orbs start at column 31 too";
    EXPECT_TRUE(dialogos.calls.empty());
}

TEST_F(Orbes, CamposSegunLasReglasDeLectura) {
    struct Caso {
        std::string campo;
        // The same five characters are read once as an orb and once as a switch: a comma ends the
        // number, so "  2,5" gives 2, and YES counts in capitals wherever it stands in the field.
        double orbe;
        double interruptor;
    } casos[] = {{"  2,5", 2, 0}, {"    8", 8, 0}, {"     ", 0, 0}, {" YES ", 0, 1}, {"  yes", 0, 0}, {"YES  ", 0, 1}};
    for (const Caso& c : casos) {
        std::string s = seccion();
        // Point 1's line is line 5; its switch at 21-25 and aspect 1 at 31-35.
        std::size_t inicio = 0;
        // Four line ends are skipped, one for each heading line, which leaves `inicio` at the
        // first character of point 1.
        for (int i = 0; i < 4; ++i) inicio = s.find("\r\n", inicio) + 2;
        s.replace(inicio + 20, 5, c.campo);
        s.replace(inicio + 30, 5, c.campo);
        escribe("orbe.dm", s + s);
        ASSERT_TRUE(lee_orbes(raiz + "orbe.dm"));
        EXPECT_EQ(ajustes_orbes().tabla_orbes[1][1], c.orbe) << "'" << c.campo << "'";
        EXPECT_EQ(ajustes_orbes().tabla_cuerpos[1][0], c.interruptor) << "'" << c.campo << "'";
    }
}

TEST_F(Orbes, ArchivoAusenteOTruncadoConservaLasTablas) {
    escribe("orbe.dm", seccion() + seccion());
    ASSERT_TRUE(lee_orbes(raiz + "orbe.dm"));
    escribe("corto.dm", seccion());
    for (const std::string& ruta : {raiz + "corto.dm", raiz + "no-existe.dm"}) {
        // Cleared for each path, because one message per failed reading is expected.
        dialogos.calls.clear();
        EXPECT_FALSE(lee_orbes(ruta));
        ASSERT_EQ(dialogos.calls.size(), 1u) << ruta;
        EXPECT_NE(dialogos.calls[0].text.find(ruta), std::string::npos);
        // These ones come from the good reading above, so a failed reading must not empty or half
        // fill the tables.
        EXPECT_EQ(ajustes_orbes().tabla_cuerpos[19][0], 1);
        EXPECT_EQ(ajustes_orbes().tabla_aspectos_sinastria[1][0], 1);
    }
}

TEST_F(Orbes, RejillasEscritasSinCambiosDanElMismoArchivo) {
    const std::string original = seccion() + seccion("NO");
    escribe("a.orb", original);
    RejillaOrbes radix, sinastria;
    lee_rejillas_orbes(raiz + "a.orb", radix, sinastria);
    // The heading cell keeps its trailing blanks, while "  YES" in a five-character column comes
    // back trimmed.
    EXPECT_EQ(radix[0][0], "ANGLES         ");
    EXPECT_EQ(radix[4][2], "YES");
    graba_orbes(raiz + "b.orb", radix, sinastria);
    EXPECT_EQ(lee("b.orb"), original);
}

TEST_F(Orbes, EscrituraEnMayusculasSalvoLosSimbolos) {
    RejillaOrbes radix, sinastria;
    lee_rejillas_orbes(raiz + "no-existe.orb", radix, sinastria);
    EXPECT_EQ(radix[22][20], "") << "a missing file leaves the cells empty";
    radix[0][0] = "heading text longer than fifteen";
    // In a point's row the last two of the 15 characters are the symbol and keep their case; in
    // row 0 the same two places are capitalised, giving "LO".
    radix[5][0] = "moon         Mo";
    radix[5][2] = "yes";
    radix[5][4] = "123456";
    graba_orbes(raiz + "c.orb", radix, sinastria);
    auto l = text::read_lines(raiz + "c.orb");
    ASSERT_EQ(l.size(), 46u);
    for (const auto& linea : l) EXPECT_EQ(linea.size(), 115u);
    EXPECT_EQ(l[0].substr(0, 15), "HEADING TEXT LO");
    EXPECT_EQ(l[5].substr(0, 15), "MOON         Mo");
    EXPECT_EQ(l[5].substr(20, 5), "  YES");
    EXPECT_EQ(l[5].substr(30, 5), "12345");
}

TEST_F(Orbes, FormatoCorto) {
    EXPECT_THROW(lee_orbes_corto(raiz + "mlunar.dm"), std::runtime_error);
    std::string sec;
    for (int i = 0; i < 4; ++i) {
        sec += std::string(20, ' ');
        // Each heading line gets its own numbers so that a mix-up shows: for k = 15 the line code
        // is 15 + 20 = 35 and the colour 15 + 30 = 45.
        for (int k = 1; k <= 15; ++k) sec += f5(i == 1 ? "YES" : std::to_string(k + 10 * i));
        sec += "\r\n";
    }
    for (int b = 1; b <= 16; ++b) {
        sec += f5(b == 1 ? "SY" : "x") + f5(std::to_string(b)) + f5("YES") + f5("4");
        for (int k = 1; k <= 15; ++k) sec += f5("7");
        sec += "\r\n";
    }
    escribe("mlunar.dm", sec);
    // A mark that survives only if the reader leaves angle 14 alone, although the file has a 14
    // there.
    ajustes_orbes().tabla_aspectos[14][1] = 99;
    EXPECT_THROW(lee_orbes_corto(raiz + "mlunar.dm"), std::runtime_error) << "20 lines are too few";
    escribe("mlunar.dm", sec + sec);
    lee_orbes_corto(raiz + "mlunar.dm");
    const auto& a = ajustes_orbes();
    EXPECT_EQ(a.tabla_aspectos[13][1], 13);
    EXPECT_EQ(a.tabla_aspectos[14][1], 99) << "angles 14 and 15 are not read";
    EXPECT_EQ(a.tabla_aspectos[15][0], 1);
    EXPECT_EQ(a.tabla_aspectos[15][3], 35);
    EXPECT_EQ(a.tabla_aspectos[15][2], 45);
    EXPECT_EQ(a.codigos_cuerpos[1][1], "SY");
    EXPECT_EQ(a.tabla_cuerpos_sinastria[16][1], 16);
    EXPECT_EQ(a.tabla_orbes_sinastria[16][15], 7);
}

TEST_F(Orbes, ColoresTxt) {
    for (int i = 1; i <= 16; ++i) ajustes_colores().paleta_colores[i] = i;
    ajustes_colores().color_fuego = 255;
    ajustes_colores().ancho_fuerte = 2.3;
    // Widths are written as tenths without a fraction: 2.3 becomes 23, and 0.55 gives 5.5, written
    // as 5.
    ajustes_colores().ancho_debil = 0.55;
    graba_colores(raiz + "colores.txt");
    auto l = text::read_lines(raiz + "colores.txt");
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[0], " 1 ");
    EXPECT_EQ(l[16], " 255 ");
    EXPECT_EQ(l[20], " 23 ");
    EXPECT_EQ(l[21], " 5 ");
}

} // namespace
} // namespace vt::settings
