/*
 * Drives the preference menu handlers directly and checks two things after each click: the setting
 * it changes and the check marks in marcas(). The settings live in shared state that the fixture
 * resets, so each test starts from the defaults. marcas_activacion works the other way round and
 * derives the marks from the settings.
 */
#include "app/preferencias.hpp"

#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "entorno.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::app::prueba {

using Preferencias = Entorno;

// Entry 0 switches the factor between 1 and 1.1, so two clicks return to the start. Entry 5 must
// not count as a click in between.
TEST_F(Preferencias, GoodWillTogglesTheOrbFactor) {
    op_Click(0);
    EXPECT_DOUBLE_EQ(1.1, settings::ajustes_orbes().factor_orbe);
    op_Click(5);  // opening a submenu only repeats the factor
    EXPECT_DOUBLE_EQ(1.1, settings::ajustes_orbes().factor_orbe);
    op_Click(0);
    EXPECT_DOUBLE_EQ(1, settings::ajustes_orbes().factor_orbe);
}

TEST_F(Preferencias, ZodiacEntriesExcludeEachOther) {
    marcas_activacion();
    EXPECT_TRUE(marcas().zodiaco[0]);
    zodiaco_Click(1);
    EXPECT_FALSE(marcas().zodiaco[0]);
    EXPECT_TRUE(marcas().zodiaco[1]);
    EXPECT_EQ(vt::engine::Zodiaco::sideral, engine::motor().zodiaco);
    EXPECT_EQ(" SIDERAL ", engine::motor().texto_zodiaco);
    zodiaco_Click(1);  // the checked one again: it stays the one checked
    for (int k = 0; k < 3; ++k) EXPECT_EQ(k == 1, marcas().zodiaco[k]);
    EXPECT_EQ(vt::engine::Zodiaco::sideral, engine::motor().zodiaco);
}

TEST_F(Preferencias, HouseSystemEntryAlwaysEndsChecked) {
    // 2 is clicked twice to show that choosing the checked entry does not uncheck it, and 4 then
    // moves the mark.
    for (int i : {2, 2, 4}) {
        sistema_casas_Click(i);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(k == i, marcas().casas[k]);
    }
    EXPECT_EQ(vt::engine::SistemaCasas::equal, engine::motor().sistema_casas);
}

// The zodiac mark follows the text, as the enumeration is not set here. A house system without a
// menu entry leaves all five marks off.
TEST_F(Preferencias, ActivationMarksFollowTheSettings) {
    engine::motor().texto_zodiaco = "DRACONIC ";
    engine::motor().sistema_casas = engine::SistemaCasas::koch1;  // on no menu entry
    settings::ajustes_fuentes().estilo_glifos = "hub";
    marcas_activacion();
    EXPECT_TRUE(marcas().zodiaco[2]);
    for (bool c : marcas().casas) EXPECT_FALSE(c);
    EXPECT_TRUE(marcas().glifos[1]);
}

TEST_F(Preferencias, GlyphStyleReloadsTheMaps) {
    int cargas = 0;
    // The callback loads the maps for the style in force, so the new style must be stored before
    // it runs, and it must run once.
    tsim_Click(1, [&] {
        ++cargas;
        EXPECT_EQ("hub", settings::ajustes_fuentes().estilo_glifos);
    });
    EXPECT_EQ(1, cargas);
    EXPECT_TRUE(marcas().glifos[1]);
    EXPECT_FALSE(marcas().glifos[0]);
}

TEST_F(Preferencias, CounsellorToggleAndWindowHeight) {
    muestra_consejero_Click();
    EXPECT_TRUE(settings::ajustes_perfil().muestra_consejero);
    EXPECT_TRUE(marcas().consejero);
    // The addition depends on the second argument: 30 at 800 but 22 at 801, so the step lies
    // between these two.
    EXPECT_DOUBLE_EQ(1030, alto_ventana_de(1000, 800));
    EXPECT_DOUBLE_EQ(1022, alto_ventana_de(1000, 801));
}

} // namespace vt::app::prueba
