// The two-chart record file: first lines of two chart files, record numbers
// "1" and "2" whatever they held; a missing or empty file leaves it alone.
#include "forecast/entorno.hpp"

#include <gtest/gtest.h>

#include "forecast/par_cartas.hpp"

namespace vt::forecast {
namespace {

class ParCartas : public prueba::Entorno {
protected:
    // Both helpers work in the fixture's temp directory, the one the tests hand to escribe_par as
    // ruta_temp.
    void escribe(const std::string& nombre, const std::vector<std::string>& l) { text::write_lines(temp(nombre), l); }
    std::vector<std::string> par() { return text::read_lines(temp("datos-do.tmp")); }
};

TEST_F(ParCartas, FirstLinesOfBothFilesAndTheRecordNumbers) {
    escribe("datosn.tmp", {"NATAL", "old second"});
    escribe("datos.tmp", {"RSD(3) X", "stale"});
    escribe("datos-do.tmp", {"a", "b", "c"});
    app::app().cliente_1 = "7";
    app::app().cliente_2 = "9";
    // escribe_par answers with an optional message, so an empty optional is success. The old
    // three-line pair must shrink to two lines.
    EXPECT_FALSE(escribe_par(settings::ajustes().ruta_temp, "datosn.tmp", "datos.tmp"));
    EXPECT_EQ(par(), (std::vector<std::string>{"NATAL", "RSD(3) X"}));
    EXPECT_EQ(app::app().cliente_1, "1");
    EXPECT_EQ(app::app().cliente_2, "2");
    // Compared as raw text because par() only shows the lines; this pins the CR LF after each one,
    // the last included.
    EXPECT_EQ(text::read_file(temp("datos-do.tmp")), "NATAL\r\nRSD(3) X\r\n");
}

TEST_F(ParCartas, AMissingOrEmptyFileIsToldAndChangesNothing) {
    escribe("datos-do.tmp", {"a", "b"});
    escribe("datosn.tmp", {"NATAL"});
    escribe("vacio.tmp", {});
    // Missing and empty second files must behave alike: the message names the offending file and
    // the old pair survives.
    for (const char* segundo : {"datosdi.tmp", "vacio.tmp"}) {
        const std::optional<std::string> m = escribe_par(settings::ajustes().ruta_temp, "datosn.tmp", segundo);
        ASSERT_TRUE(m);
        EXPECT_NE(m->find(segundo), std::string::npos);
        EXPECT_EQ(par(), (std::vector<std::string>{"a", "b"}));
    }
    // Here the first file is the missing one and the second is good.
    EXPECT_TRUE(escribe_par(settings::ajustes().ruta_temp, "ausente.tmp", "datosn.tmp"));
}

} // namespace
} // namespace vt::forecast
