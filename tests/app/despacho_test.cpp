/*
 * Checks what a menu entry does before its window opens: despacha takes a menu and an index,
 * prepares the shared state and returns the name of the window, or nothing when the entry is
 * refused. The state checked is the chart record in datos.tmp, the kind of chart on screen, the
 * zodiac text, the orb and aspect settings, and the wheel proportions. The toolbar lookup and the
 * data entry command are covered too.
 */
#include "app/despacho.hpp"

#include "app/registro.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "drawing/carta_estado.hpp"
#include "entorno.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::app::prueba {

namespace {

// The two record files start with different contents, so datos() tells whether an entry copied the
// radix over (RADIX) or left the file alone (OTHER). The base SetUp must run first, because it
// creates the temporary folder these files go into.
class Despacho : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        text::write_lines(temp("datosn.tmp"), {"RADIX"});
        text::write_lines(temp("datos.tmp"), {"OTHER"});
    }
    std::string datos() { return text::read_lines(temp("datos.tmp")).front(); }
};

} // namespace

// Only the enumeration is set beforehand, so the zodiac text checked at the end was derived from
// it by the dispatch.
TEST_F(Despacho, HuberEntriesCopyTheRadixAndSetTheMode) {
    engine::motor().zodiaco = vt::engine::Zodiaco::sideral;
    EXPECT_EQ("frmCasas", despacha(Menu::ca46, 0).value());
    EXPECT_EQ("RADIX", datos());
    EXPECT_TRUE(drawing::aspectos().modo_huber);
    EXPECT_FALSE(drawing::carta().presentacion_multiple);
    EXPECT_EQ(" SIDERAL ", engine::motor().texto_zodiaco);
}

TEST_F(Despacho, DraconicChartsOpenNoNodalOrDraconicWindow) {
    engine::motor().zodiaco = vt::engine::Zodiaco::draconico;
    EXPECT_FALSE(despacha(Menu::no46, 0));
    EXPECT_FALSE(despacha(Menu::ck6, 0));
    // Set to a value other than 2, so the check below proves that the refused entry still changed
    // the orb.
    drawing::aspectos().orbe_actual = 0;
    EXPECT_FALSE(despacha(Menu::ck6, 1));
    EXPECT_EQ(2, drawing::aspectos().orbe_actual);
    // Other entries of the same menu do open in a draconic chart: the refusal depends on the
    // index, not on the menu alone.
    EXPECT_EQ("reporte_no", despacha(Menu::no46, 2).value());
    EXPECT_EQ("frmpenod1", despacha(Menu::no46, 4).value());
    EXPECT_EQ("NODAL", drawing::carta_en_pantalla().texto);
    EXPECT_EQ("DRACONIC ", engine::motor().texto_zodiaco);
}

TEST_F(Despacho, EnergyReadsWhateverDatosHolds) {
    EXPECT_EQ("frmenergia", despacha(Menu::en46, 0).value());
    EXPECT_EQ("OTHER", datos());
}

TEST_F(Despacho, PresentationsSetTheirWheelCentres) {
    despacha(Menu::do46, 0);
    EXPECT_DOUBLE_EQ(0.248, app().prop_carta1);
    EXPECT_TRUE(drawing::carta().presentacion_multiple);
    // Run straight after another presentation, so the first proportion must go from 0.248 to 0.79
    // and not keep its old value.
    despacha(Menu::hu46, 11);
    EXPECT_DOUBLE_EQ(0.79, app().prop_carta1);
    EXPECT_DOUBLE_EQ(0.5, app().prop_carta3);
    EXPECT_TRUE(drawing::carta().presentacion_multiple);
}

TEST_F(Despacho, ToolbarKeysIgnoreLetterCase) {
    ASSERT_NE(nullptr, boton("bridge"));
    EXPECT_EQ(Menu::sin36, boton("BRIDGE")->menu);
    EXPECT_EQ(3, boton("Bridge")->indice);
    EXPECT_EQ(nullptr, boton("nothing"));
    // Every toolbar button must lead to an existing menu entry. A button added without one fails
    // here and is named by its key.
    for (const auto& b : botones_barra()) EXPECT_NE(nullptr, entrada(b.menu, b.indice)) << b.clave;
}

TEST_F(Despacho, DataEntrySwitchesEventsAndRelocationOff) {
    app().lugar_actual = "LONDON, GB";
    app().lat_local = " 51.30.00 N";
    settings::ajustes_perfil().analisis_eventos = true;
    kdatos();
    EXPECT_FALSE(settings::ajustes_perfil().analisis_eventos);
    EXPECT_EQ("", app().lugar_actual);
    EXPECT_EQ("", app().lat_local);
}

TEST_F(Despacho, LocalChartReplacesTheRadixUntilTheNextChartEntry) {
    // The local chart is computed from the shared subject, so a client is needed first.
    cliente();
    drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
    EXPECT_EQ("frmLocal", despacha(Menu::lo46, 3).value());
    // 874 columns of record plus the 23 characters of the client's label.
    EXPECT_EQ(874u + 23, datos().size());
    EXPECT_EQ("LOCAL", drawing::carta_en_pantalla().texto);  // for the windows that show their opener's kind
    EXPECT_EQ("frmHuber", despacha(Menu::listado, 0).value());
    // The radix file was not touched by the local chart, so the next chart entry can copy it back
    // over datos.tmp.
    EXPECT_EQ("RADIX", datos());
    EXPECT_FALSE(drawing::aspectos().modo_huber);
}

} // namespace vt::app::prueba
