// The Sabian symbols on a placeholder file: phases of the three modes,
// sabia.tmp with its embedded line ends, the print wrap, the missing file.
#include "engine/estado.hpp"
#include "tables/sabianos.hpp"

#include "support/carpeta_temporal.hpp"

#include "platform/folders.hpp"
#include "platform/recording_surface.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_textos.hpp"

#include <filesystem>

namespace vt::tables {
namespace {

// Works in a temporary folder whose path is raiz. The base SetUp has to run first, because the
// record file is written into that folder.
class Sabianos : public prueba::CarpetaTemporal {
protected:
    Sabianos() : CarpetaTemporal("sabianos") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        // Placeholder records: four characters, then "symbol p", "note p", "word p".
        std::string t;
        for (int p = 1; p <= 360; ++p)
            for (const char* k : {"symbol ", "note ", "word "}) t += "...." + std::string(k) + std::to_string(p) + "\r\n";
        text::write_file(raiz + "sabia.txt", t);
        auto& a = settings::ajustes_textos();
        // The names are padded with blanks to eleven characters. The labels below expect a bare
        // "MERCURY", so the padding has to be trimmed on the way.
        a.nombres_cuerpos[1] = "SUN        ";
        a.nombres_cuerpos[3] = "MERCURY    ";
        engine::sujeto().nombre_cli = "HUBER BRUNO";
    }
    std::vector<std::string> tmp() { return text::read_lines_cr(platform::folders().temp_folder + "sabia.tmp"); }
};

TEST_F(Sabianos, PhasesOfTheThreeModes) {
    // The phase is the whole part of the degree plus one: 12 and 12.7 both give 13, 0 gives 1 and
    // 359 gives 360.
    const std::pair<double, int> grados[] = {{12, 13}, {0, 1}, {359, 360}, {12.7, 13}};
    for (auto [g, fase] : grados) {
        const TablaSabiana t = sabianos(1, 1, g);
        ASSERT_TRUE(t.error.empty()) << t.error;
        // The symbol text is put in capitals here, while the note and the word below keep the case
        // they have in the file.
        EXPECT_EQ(t.etiquetas[0], "PHASE:  " + std::to_string(fase) + "   SYMBOL\nSYMBOL " + std::to_string(fase)) << g;
        EXPECT_EQ(t.etiquetas[1], "KEY NOTE\nnote " + std::to_string(fase)) << g;
        EXPECT_EQ(t.etiquetas[2], "KEY WORD\nword " + std::to_string(fase)) << g;
    }
    EXPECT_EQ(sabianos(1, 1, 12).titulo, "Sabian Symbol for degree  12");

    // The minus sign marks retrograde motion and does not take part in the phase: 123.4 has the
    // whole part 123, hence phase 124.
    engine::motor().posiciones_natal[3][1] = -(123 + 24.0 / 60);  // retrograde Mercury
    const TablaSabiana p = sabianos(2, 3, 0);
    EXPECT_EQ(p.titulo, "Sabian Symbol for Planets in Chart RADIX of HUBER BRUNO");
    EXPECT_TRUE(p.puntos);
    // rfind with a start of 0 can match at the beginning alone, so this tests a prefix without
    // fixing the rest of the label.
    EXPECT_EQ(p.etiquetas[0].rfind("MERCURY\n\nPHASE:  124", 0), 0u);
    const auto l = tmp();
    // The lines up to index 4 are read next, so a shorter file must stop the test here.
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[1], "MERCURY");  // the label and two empty lines
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "");
    EXPECT_EQ(l[4], "PHASE:  124   SYMBOL");

    // Each cusp stands half a degree before a sign boundary. Cusp 1 at 29.5 gives phase 30 and
    // cusp 10 at 299.5 gives phase 300, the two phases looked for in labels 3 and 4.
    for (int i = 1; i <= 12; ++i) engine::motor().cuspides_natal[i] = 30.0 * i - 0.5;
    const TablaSabiana o = sabianos(3, 1, 0);
    EXPECT_TRUE(o.oraculo);
    // The title and the four questions in plain English, no Spanish marks.
    EXPECT_EQ(o.titulo, "Sabian Oracle for Chart RADIX of " + engine::sujeto().nombre_cli);
    EXPECT_EQ(o.etiquetas[3].rfind("What is the purpose?\n", 0), 0u) << o.etiquetas[3];
    EXPECT_NE(o.etiquetas[3].find("\nHow can it be achieved?\n"), std::string::npos) << o.etiquetas[3];
    EXPECT_EQ(o.etiquetas[4].rfind("Where is it going to lead me?\n", 0), 0u) << o.etiquetas[4];
    EXPECT_NE(o.etiquetas[4].find("\nWhy do I have to do that?\n"), std::string::npos) << o.etiquetas[4];
    // 0xBF is the inverted question mark in Latin-1.
    for (const std::string& e : o.etiquetas) EXPECT_EQ(e.find('\xBF'), std::string::npos) << e;
    EXPECT_NE(o.etiquetas[3].find("PHASE :  30  SYMBOL\nSYMBOL 30"), std::string::npos);
    EXPECT_NE(o.etiquetas[4].find("KEY WORD : word 300"), std::string::npos);
    // The file was written anew by the third mode: index 3, empty after the planet look-up, now
    // holds the first phase.
    EXPECT_EQ(tmp()[3], "PHASE :  30  SYMBOL");
}

TEST_F(Sabianos, PrintedLinesAndTheirWrap) {
    const std::string l110(110, 'a');
    std::string l150(150, 'b');
    // Blanks at index 99 and 114 lie on either side of the 110 character limit, which shows which
    // one the wrap chooses.
    l150[99] = ' ';
    l150[114] = ' ';
    const std::string sin_blanco(140, 'c');
    // Outer blanks are trimmed first, so 114 characters become one line of 110. The second text
    // breaks after the blank at 114, not at the earlier one, and keeps that blank: 115 and 35
    // characters. With no blank to use, the third is cut at 110 and leaves 30.
    const auto r = lineas_sabianas({"  " + l110 + "  ", l150, sin_blanco});
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], l110);
    EXPECT_EQ(r[1], l150.substr(0, 115));
    EXPECT_EQ(r[2], l150.substr(115));
    EXPECT_EQ(r[3], sin_blanco.substr(0, 110));
    EXPECT_EQ(r[4], sin_blanco.substr(110));

    // The look-up has to come first: pr_sabianos is given no table and prints what the last
    // look-up left.
    sabianos(1, 1, 12);
    platform::RecordingSurface s{1200, 800, 15};
    pr_sabianos(s, true);
    std::vector<std::string> textos;
    std::vector<double> y;
    for (const auto& p : s.of_kind(platform::Primitive::Kind::Text)) {
        textos.push_back(p.text);
        y.push_back(p.y1);
        EXPECT_EQ(p.x1, 250);
    }
    // On paper the note and the word are in capitals too, unlike the labels on the window.
    const std::vector<std::string> esperado = {"Sabian Symbol for degree  12", "PHASE:  13   SYMBOL", "SYMBOL 13",
                                               "KEY NOTE", "NOTE 13", "KEY WORD", "WORD 13"};
    // This has to hold before the spacing is compared, since the indexes 3 to 6 of y rely on seven
    // lines in this order.
    ASSERT_EQ(textos, esperado);
    // An empty line between "KEY WORD" and the key word, none after "KEY NOTE".
    EXPECT_DOUBLE_EQ(y[6] - y[5], 2 * (y[4] - y[3]));
}

TEST_F(Sabianos, MissingOrShortFileNamesFileAndFolder) {
    // One record is enough for phase 1. The file's length matters when a phase beyond its end is
    // asked for, as phase 2 is here.
    text::write_file(raiz + "sabia.txt", "....symbol 1\r\n....note 1\r\n....word 1\r\n");
    RegistroSabiano r;
    std::string error;
    EXPECT_TRUE(lee_sabiano(1, r, error));
    EXPECT_EQ(r.simbolo, "symbol 1");
    EXPECT_FALSE(lee_sabiano(2, r, error));
    EXPECT_NE(error.find("sabia.txt"), std::string::npos);
    std::filesystem::remove(raiz + "sabia.txt");
    // Degree 5 needs phase 6. With the file gone the look-up returns a table whose error carries
    // the folder, and does not throw.
    const TablaSabiana t = sabianos(1, 1, 5);
    EXPECT_NE(t.error.find(raiz), std::string::npos);
    double g = 0;
    // Empty, blank and non-numeric entries are refused, which keeps them apart from a typed 0.
    // Leading blanks before a number are accepted.
    for (const char* vacio : {"", "  ", "abc"}) EXPECT_FALSE(grado_tecleado(vacio, g)) << vacio;
    ASSERT_TRUE(grado_tecleado(" 12.5", g));
    EXPECT_EQ(g, 12.5);
}

TEST_F(Sabianos, AFileOfAnotherLayoutNamesItsLineAndShowsNothing) {
    const std::string bien = text::read_file(raiz + "sabia.txt");
    std::string cortas;
    // The number of lines is right, but three characters are fewer than the four that precede the
    // text of a record.
    for (int i = 0; i < 1080; ++i) cortas += "abc\r\n";
    // UTF-16 in little-endian order: the byte order mark, then a zero byte after each character.
    std::string utf16 = "\xFF\xFE";
    for (char c : bien) utf16 += std::string(1, c) + '\0';
    std::string con_nul = bien;
    con_nul.insert(con_nul.find("\r\n", con_nul.find("note 200")), 1, '\0');
    std::string en_blanco = bien;
    en_blanco.replace(en_blanco.find("....word 7\r\n"), 10, "          ");
    const std::pair<std::string, std::string> casos[] = {
        {cortas, "line 1 "},
        {std::string(20000, '\n'), "line 1 "},
        {utf16, "line 1 "},
        {con_nul, "line 599 "},
        {en_blanco, "line 21 "},
    };
    for (const auto& [bytes, linea] : casos) {
        text::write_file(raiz + "sabia.txt", bytes);
        RegistroSabiano r;
        std::string error;
        // Phase 1 is refused even when the bad line is 599 or 21: a bad line anywhere stops the
        // look-up, not just one inside the record asked for.
        EXPECT_FALSE(lee_sabiano(1, r, error)) << linea;
        EXPECT_NE(error.find("sabia.txt in " + raiz), std::string::npos) << error;
        EXPECT_NE(error.find(linea), std::string::npos) << error;
        // The table passes on the same error text and leaves its labels empty, so no part of a bad
        // file is shown.
        const TablaSabiana t = sabianos(1, 1, 0);
        EXPECT_EQ(t.error, error);
        EXPECT_EQ(t.etiquetas[1], "");
    }
    // The file kept between look-ups is read again once it is replaced.
    text::write_file(raiz + "sabia.txt", bien);
    RegistroSabiano r;
    std::string error;
    ASSERT_TRUE(lee_sabiano(7, r, error)) << error;
    EXPECT_EQ(r.palabra, "word 7");
    std::string otro = bien;
    // The new record has as many bytes as the old one, so the size of the file alone cannot tell
    // that it has changed.
    otro.replace(otro.find("....word 7\r\n"), 10, "....WORD 7");
    text::write_file(raiz + "sabia.txt", otro);
    ASSERT_TRUE(lee_sabiano(7, r, error)) << error;
    EXPECT_EQ(r.palabra, "WORD 7");
}

// CR, LF and CR LF each end one line. After X the first CR ends the line and the CR LF that
// follows ends an empty one; W counts although nothing ends it.
TEST(Lineas, ALoneCarriageReturnEndsALine) {
    const std::vector<std::string> l = text::split_lines_cr("X\r\r\nY\nZ\r\n\rW");
    const std::vector<std::string> esperado = {"X", "", "Y", "Z", "", "W"};
    EXPECT_EQ(l, esperado);
}

} // namespace
} // namespace vt::tables
