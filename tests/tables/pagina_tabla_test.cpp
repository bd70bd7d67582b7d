/*
 * Lays out whole table pages on a recording surface and reads back the texts with their places and
 * fonts, to check header, title, rows and footer. The fixture copies the font, profile, print and
 * engine states before it changes them and puts them back after each test, since all of these are
 * shared by the program. The tests look for known texts in the log and also check that the page
 * leaves the Huber mode as it found it, once with the mode on and once with it off.
 */
#include "tables/pagina_tabla.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"

#include <gtest/gtest.h>

namespace vt::tables {
namespace {

using platform::Primitive;

class PaginaTabla : public ::testing::Test {
protected:
    void SetUp() override {
        impresion = platform::print_state();
        motor = engine::motor();
        auto& a = settings::ajustes_fuentes();
        auto& perfil = settings::ajustes_perfil();
        guardado = a;
        perfil_guardado = perfil;
        a.fuente_texto = "Texto";
        a.fuente_simbolos = "Simbolos";
        perfil.version_programa = "6.97E";
        auto& m = engine::motor();
        // Equal houses from 350: the second cusp would be 380 and is brought back to 20, and the
        // twelfth comes to 320. The first house thus runs across 0 Aries.
        for (int i = 1; i <= 12; ++i) m.cuspides_natal[i] = 350.0 + 30 * (i - 1) - (i > 1 ? 360 : 0);
        m.posiciones_natal[1][1] = 10;
        m.posiciones_natal[2][1] = 300;
    }
    void TearDown() override {
        settings::ajustes_fuentes() = guardado;
        settings::ajustes_perfil() = perfil_guardado;
        platform::print_state() = impresion;
        engine::motor() = motor;
    }
    std::vector<Primitive> textos() const { return papel.of_kind(Primitive::Kind::Text); }

    const std::string encabezado = "A NAME LONGER THAN TWENTY-SEVEN CHARACTERS\r17/ 3/1987 09:15\rWien\r[label]";
    platform::RecordingSurface papel{1000, 700, 1};
    settings::AjustesFuentes guardado;
    settings::AjustesPerfil perfil_guardado;
    platform::PrintState impresion;
    engine::EstadoMotor motor;
};

TEST_F(PaginaTabla, ArabicPartsPageHeaderTitleTableAndFooter) {
    drawing::aspectos().modo_huber = true;
    pagina_tabla(papel, "PAR", "", encabezado);
    const auto t = textos();
    // Finds the first text that matches in full, blanks included. A miss is recorded as a failure
    // and an empty Primitive returned, so the remaining checks still run.
    auto primero = [&](const std::string& texto) {
        for (const auto& p : t)
            if (p.text == texto) return p;
        ADD_FAILURE() << "no text " << texto;
        return Primitive{};
    };
    const Primitive cabecera = primero("A NAME LONGER THAN TWENTY-SEVEN CHARACTERS");  // whole
    EXPECT_EQ(cabecera.x1, 250);
    EXPECT_EQ(cabecera.y1, 500);
    EXPECT_NEAR(cabecera.font.size, 10, 0.5);
    const Primitive titulo = primero("Arabic Parts");
    EXPECT_EQ(titulo.x1, 5000);
    EXPECT_EQ(titulo.y1, 500);
    EXPECT_NEAR(titulo.font.size, 15, 0.5);
    int partes = 0;
    double y_primera = 0;
    // The rows are known by their form: a part's name filled up with blanks to 17 characters, as
    // FORTUNE with ten. Only the first row's height is kept, to show that the table begins below
    // the heading.
    for (const auto& p : t)
        if (p.text.size() == 17 && p.font.name == "Texto" && p.text.find("  ") != std::string::npos) {
            if (++partes == 1) y_primera = p.y1;
        }
    EXPECT_EQ(partes, 22);
    EXPECT_GT(y_primera, 1500);
    // Two parts from the same table must share the left edge of their column.
    EXPECT_EQ(primero("FORTUNE          ").x1, primero("SPIRIT           ").x1);
    bool pie = false;
    for (const auto& p : t) pie = pie || p.text.find("Vantorell") != std::string::npos;
    EXPECT_TRUE(pie);
    EXPECT_TRUE(drawing::aspectos().modo_huber);  // as it was
}

TEST_F(PaginaTabla, UnknownCodeGivesHeaderAndFooterOnly) {
    // Set opposite to the test above, so a page that simply switched the mode on would be noticed.
    drawing::aspectos().modo_huber = false;
    pagina_tabla(papel, "XYZ", "", encabezado);
    for (const auto& p : textos()) {
        EXPECT_NE(p.text, "Arabic Parts");
        EXPECT_NE(p.text, "SPIRIT           ");
    }
    EXPECT_FALSE(drawing::aspectos().modo_huber);
    EXPECT_EQ(titulo_tabla("PAR"), "Arabic Parts");
    EXPECT_EQ(titulo_tabla(""), "");
}

} // namespace
} // namespace vt::tables
