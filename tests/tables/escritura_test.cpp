/*
 * Checks how a computed position is written on a surface: the degrees, the sign's glyph and the
 * house, each as a text with its own font, size and colour. The fixture puts known font names and
 * a different colour for each element into the shared settings before a test and restores them
 * afterwards. The tests write to a recording surface and then read its texts in the order they
 * were drawn, three to a position.
 */
#include "tables/escritura.hpp"

#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"

#include <gtest/gtest.h>

namespace vt::tables {
namespace {

using platform::Primitive;

class Escritura : public ::testing::Test {
protected:
    void SetUp() override {
        auto& a = settings::ajustes_colores();
        auto& fuentes = settings::ajustes_fuentes();
        guardado = a;
        fuentes_guardadas = fuentes;
        fuentes.fuente_texto = "Texto";
        fuentes.fuente_simbolos = "Simbolos";
        a.color_fuego = 0x0000FF;
        a.color_tierra = 0x00FF00;
        a.color_aire = 0xFFFF00;
        a.color_agua = 0xFF0000;
        a.color_negro = 0;
    }
    void TearDown() override {
        settings::ajustes_colores() = guardado;
        settings::ajustes_fuentes() = fuentes_guardadas;
    }
    settings::AjustesColores guardado;
    settings::AjustesFuentes fuentes_guardadas;
};

TEST_F(Escritura, TextGlyphAndHouseInTheirFontsAndColours) {
    platform::RecordingSurface s;
    s.set_font_name("Texto");
    double c[21] = {};
    // Twelve equal houses from 0 Aries, kept from index 1: 130 lies between c[5] = 120 and c[6] =
    // 150, so in house 5.
    for (int i = 1; i <= 12; ++i) c[i] = 30.0 * (i - 1);
    FormaEscritura pantalla{" ", true, true, 0, 7.0, 7.5};
    escribe_posicion(s, posicion_armonica(130, c, engine::ReglaCasas::Radix), pantalla);  // 10 Leo, house 5
    FormaEscritura papel{" ", true, false, 0, {}, {}};
    escribe_posicion(s, posicion_parte(100, c, engine::ReglaCasas::Radix), papel);  // 10 Cancer, house 4
    const auto t = s.of_kind(Primitive::Kind::Text);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].text, " 10\xB0 0' 0 ");
    EXPECT_EQ(t[0].font.name, "Texto");
    // Glyphs follow the signs from 240 for Aries; 130 / 30 gives 4, hence 244 for Leo.
    EXPECT_EQ(t[1].text, std::string(1, static_cast<char>(244)) + " ");
    EXPECT_EQ(t[1].font.name, "Simbolos");
    EXPECT_NEAR(t[1].font.size, 7.0, 0.3);  // the device's nearest size
    EXPECT_EQ(t[1].pen.color, 0x0000FF);  // fire
    EXPECT_EQ(t[2].text, "  5");
    EXPECT_EQ(t[2].pen.color, 0x0000FF);
    EXPECT_NEAR(t[2].font.size, 7.5, 0.3);
    EXPECT_EQ(t[2].font.name, "Texto");
    EXPECT_EQ(t[4].pen.color, 0xFF0000);  // Cancer: water
    EXPECT_EQ(t[5].text, "  4");
    EXPECT_EQ(t[5].pen.color, 0);         // black on paper
    EXPECT_EQ(s.fore_color(), 0);
}

TEST_F(Escritura, NoSignWritesNothing) {
    platform::RecordingSurface s;
    double c[21] = {};
    // The signs end just below 360, so 360 itself belongs to none of them.
    escribe_posicion(s, posicion_parte(360, c, engine::ReglaCasas::Radix), FormaEscritura{});
    EXPECT_TRUE(s.of_kind(Primitive::Kind::Text).empty());
}

} // namespace
} // namespace vt::tables
