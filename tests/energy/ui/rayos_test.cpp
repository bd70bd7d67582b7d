// The Personal Rays window on the reference chart: activation, the table
// printed afresh from the top each time, its own frame after a page, the
// one page frame for printer and preview.
#include "charts/ui/entorno_ui.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/disposicion.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "energy/ui/rayos.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_perfil.hpp"

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>

namespace vt::energy::ui {
namespace {

using platform::Primitive;

class VentanaRayos : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        drawing::aspectos().modo_huber = true;
        instala_ventana_rayos();
    }
    void TearDown() override {
        platform::ui::install_print_targets();
        EntornoUi::TearDown();
    }
    FrmRayos& abre() {
        app::ui::muestra_ventana("rayos");
        return frm_rayos();
    }
    static std::vector<std::string> textos(const platform::RecordingSurface& s) {
        std::vector<std::string> t;
        for (const auto& p : s.of_kind(Primitive::Kind::Text)) t.push_back(p.text);
        return t;
    }
};

TEST_F(VentanaRayos, ActivationAndItsOwnFrameAfterAPage) {
    FrmRayos& w = abre();
    EXPECT_EQ(w.caption(), "Personal Rays for Reference Client");
    ASSERT_TRUE(w.cargada());
    for (int b : {1, 2, 7, 8, 9, 10}) {
        EXPECT_GE(w.rayos().cuerpo[b], 1);
        EXPECT_LE(w.rayos().cuerpo[b], 7);
    }
    const QImage antes = w.surface().area_image();
    platform::print_state().page_file_number = 0;
    w.preview_Click();
    w.preview_Click();
    EXPECT_TRUE(existe("tmp_1.bmp"));
    EXPECT_TRUE(existe("tmp_2.bmp"));
    w.Form_Activate();  // back to it: drawn as before the pages
    EXPECT_TRUE(w.surface().area_image() == antes);
}

// The printed page is the previewed page: both carry the chart frame.
TEST_F(VentanaRayos, PrinterAndPreviewShareTheFrame) {
    FrmRayos& w = abre();
    platform::RecordingSurface impresa(1100, 850), previa(1100, 850);
    impresa.set_scale(0, 0, 18000, 12000);
    previa.set_scale(0, 0, 18000, 12000);
    platform::print_state().printer = [&]() -> platform::Surface& { return impresa; };
    dialogos.answers = {platform::Answer::Cancel};
    w.print_Click();
    EXPECT_TRUE(impresa.log.empty());
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click();
    const auto t = textos(impresa);
    EXPECT_NE(std::find(t.begin(), t.end(), "Personal Rays"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), " Etheric Manas"), t.end());
    platform::print_state().preview_canvas = [&]() -> platform::Surface& { return previa; };
    w.preview_Click();
    EXPECT_EQ(textos(previa), t);
}

// The rays are drawn as a natal chart whatever chart kind is current, and
// the window leaves that kind as it found it for the windows that read it.
TEST_F(VentanaRayos, DrawsANatalWheelAndLeavesTheChartKindAlone) {
    std::vector<std::vector<std::string>> dibujos;
    for (const char* tipo : {"RADIX", "NODAL", "COMPOSITE"}) {
        SCOPED_TRACE(tipo);
        drawing::publica_tipo_carta(tipo);
        FrmRayos& w = abre();
        platform::RecordingSurface papel(1100, 850);
        papel.set_scale(0, 0, 18000, 12000);
        platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
        dialogos.answers = {platform::Answer::Ok};
        w.print_Click();
        EXPECT_EQ(drawing::carta_en_pantalla().texto, tipo);
        dibujos.emplace_back();
        for (const auto& p : papel.of_kind(Primitive::Kind::Line)) dibujos.back().push_back(platform::describe(p));
        ASSERT_FALSE(dibujos.back().empty());
    }
    EXPECT_EQ(dibujos[1], dibujos[0]);
    EXPECT_EQ(dibujos[2], dibujos[0]);
}

// The year ring counts from the birth date of the client the window was
// opened for, on its page and drawn anew behind another window, whoever is
// the subject since.
TEST_F(VentanaRayos, TheYearsOfItsOwnClient) {
    settings::ajustes_perfil().opciones_dibujo[8] = 1;
    FrmRayos& w = abre();
    ASSERT_TRUE(w.cargada());
    const auto pagina = [&] {
        platform::RecordingSurface papel(1100, 850);
        papel.set_scale(0, 0, 18000, 12000);
        platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
        dialogos.answers = {platform::Answer::Ok};
        w.print_Click();
        return textos(papel);
    };
    const QImage suya = w.surface().area_image();
    const auto su_pagina = pagina();
    auto& fecha = engine::sujeto().fecha_cli;
    const std::string propia = fecha;
    fecha = "01/01/1901G";
    w.frame_resized();
    EXPECT_TRUE(w.surface().area_image() == suya);
    EXPECT_EQ(pagina(), su_pagina);
    // Activated for the other date, the ring does move: the date is drawn.
    w.Form_Activate();
    EXPECT_NE(pagina(), su_pagina);
    fecha = propia;
}

TEST_F(VentanaRayos, NoChart) {
    std::filesystem::remove(carpeta + "datos.tmp");
    FrmRayos& w = abre();
    EXPECT_FALSE(w.cargada());
    ASSERT_FALSE(dialogos.calls.empty());
    platform::RecordingSurface papel(1100, 850);
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click();
    EXPECT_TRUE(papel.log.empty());
}

TEST_F(VentanaRayos, Pictures) {
    vt::test::Capturas cap;
    principal.resize(1280, 800);
    FrmRayos& w = abre();
    for (int k = 0; k < 10; ++k) QApplication::processEvents();
    cap.ventana("rayos_ventana");
    w.preview_Click();
    cap.pagina("rayos_previa");
}

} // namespace
} // namespace vt::energy::ui
