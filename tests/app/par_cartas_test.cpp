// The two-chart record file: first lines of two chart files, record numbers
// "1" and "2" whatever they held; a missing or empty file leaves it alone;
// the chart-pair entries and the technique record files.
#include <gtest/gtest.h>

#include "app/estado.hpp"
#include "app/par_cartas.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::app {
namespace {

// Each test works on files in its own temporary folder. par() reads back the two-chart file, whose
// lines are the whole result of escribe_par.
class ParCartas : public vt::prueba::CarpetaTemporal {
protected:
    ParCartas() : CarpetaTemporal("par-cartas") {}
    std::string temp(const std::string& n) { return platform::folders().temp_folder + n; }
    void escribe(const std::string& nombre, const std::vector<std::string>& l) { text::write_lines(temp(nombre), l); }
    std::vector<std::string> par() { return text::read_lines(temp("datos-do.tmp")); }
};

TEST_F(ParCartas, FirstLinesOfBothFilesAndTheRecordNumbers) {
    // Second lines are given on purpose: a chart file may hold more than one, and the pair must
    // take just the first.
    escribe("datosn.tmp", {"NATAL", "old second"});
    escribe("datos.tmp", {"RSD(3) X", "stale"});
    escribe("datos-do.tmp", {"a", "b", "c"});
    app::app().cliente_1 = "7";
    app::app().cliente_2 = "9";
    // The result is an optional message, so false means that the pair was written.
    EXPECT_FALSE(escribe_par(platform::folders().temp_folder, "datosn.tmp", "datos.tmp"));
    EXPECT_EQ(par(), (std::vector<std::string>{"NATAL", "RSD(3) X"}));
    EXPECT_EQ(app::app().cliente_1, "1");
    EXPECT_EQ(app::app().cliente_2, "2");
    // Read as raw text as well, because read_lines does not show the line ends: each record must
    // close with CR LF.
    EXPECT_EQ(text::read_file(temp("datos-do.tmp")), "NATAL\r\nRSD(3) X\r\n");
}

TEST_F(ParCartas, AMissingOrEmptyFileIsToldAndChangesNothing) {
    escribe("datos-do.tmp", {"a", "b"});
    escribe("datosn.tmp", {"NATAL"});
    escribe("vacio.tmp", {});
    // datosdi.tmp was not created and vacio.tmp holds no line. Both must be reported by name and
    // leave the earlier pair as it was.
    for (const char* segundo : {"datosdi.tmp", "vacio.tmp"}) {
        const std::optional<std::string> m = escribe_par(platform::folders().temp_folder, "datosn.tmp", segundo);
        ASSERT_TRUE(m);
        EXPECT_NE(m->find(segundo), std::string::npos);
        EXPECT_EQ(par(), (std::vector<std::string>{"a", "b"}));
    }
    // The first file is checked as well as the second.
    EXPECT_TRUE(escribe_par(platform::folders().temp_folder, "ausente.tmp", "datosn.tmp"));
}

TEST_F(ParCartas, EntriesPairTheirFilesAndTheTechniqueRecordsGoWithANewRadix) {
    const std::string c = platform::folders().temp_folder;
    escribe("datosn.tmp", {"NATAL"});
    escribe("datos.tmp", {"D( 1/ 6/2001G) X"});
    // Entry 4 pairs the radix with datosdi.tmp, which does not exist yet, so the pair is not on
    // offer.
    EXPECT_FALSE(par_disponible(c, pares_cartas[4]));
    // Keeps the current record of datos.tmp under the technique's own name, which makes the pair
    // available.
    guarda_registro_tecnica(c, "datosdi.tmp");
    ASSERT_TRUE(par_disponible(c, pares_cartas[4]));
    EXPECT_FALSE(escribe_par(c, pares_cartas[4].primero, pares_cartas[4].segundo));
    EXPECT_EQ(par(), (std::vector<std::string>{"NATAL", "D( 1/ 6/2001G) X"}));
    // Entries are reached by index, so the order of the table matters: this fixes entry 6.
    EXPECT_STREQ(pares_cartas[6].primero, "datossn.tmp");
    EXPECT_STREQ(pares_cartas[6].segundo, "datosrv.tmp");
    borra_registros_tecnica(c);
    EXPECT_FALSE(par_disponible(c, pares_cartas[4]));
    // The radix is not a technique record and must survive the removal.
    EXPECT_TRUE(std::filesystem::exists(temp("datosn.tmp")));
}

} // namespace
} // namespace vt::app
