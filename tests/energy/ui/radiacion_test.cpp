// The Energy Radiation window on the reference chart: activation, its own
// frame after a page, the page's texts, no chart, pictures.
#include "charts/ui/entorno_ui.hpp"
#include "support/disposicion.hpp"

#include "drawing/aspectos.hpp"
#include "energy/ui/radiacion.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <filesystem>

namespace vt::energy::ui {
namespace {

using platform::Primitive;

class VentanaRadiacion : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        drawing::aspectos().modo_huber = true;
        instala_ventana_radiacion();
    }
    void TearDown() override {
        platform::ui::install_print_targets();
        EntornoUi::TearDown();
    }
    FrmRadiacion& abre() {
        app::ui::muestra_ventana("frmenergiaT");
        return frm_radiacion();
    }
};

TEST_F(VentanaRadiacion, ActivationPagesAndItsOwnFrame) {
    FrmRadiacion& w = abre();
    EXPECT_EQ(w.caption(), "Energy Radiation for Reference Client");
    ASSERT_TRUE(w.cargada());
    const double SW = w.surface().scale_width(), H = w.surface().scale_height();
    // On a window wider than the design screen, the wheel's numbers hold on
    // the widest 4:3 area, centred across, so the fan never leaves the window.
    const double W = std::min(SW, H * 4 / 3), x0 = (SW - W) / 2;
    EXPECT_NEAR(w.marco().centro_x, x0 + W / 1.6, 1e-9);
    EXPECT_NEAR(w.marco().centro_y, H / 2, 1e-9);
    EXPECT_NEAR(w.marco().radio_carta, W / 4, 1e-9);
    EXPECT_LT(w.marco().radio_carta, H / 2);
    const QImage antes = w.surface().area_image();
    platform::print_state().page_file_number = 0;
    w.preview_Click();
    w.preview_Click();
    EXPECT_TRUE(existe("tmp_1.bmp"));
    EXPECT_TRUE(existe("tmp_2.bmp"));
    w.Form_Activate();  // back to it: drawn as before the pages
    EXPECT_TRUE(w.surface().area_image() == antes);

    platform::RecordingSurface papel(1100, 850);
    papel.set_scale(0, 0, 18000, 12000);
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    dialogos.answers = {platform::Answer::Cancel};
    w.print_Click();
    EXPECT_TRUE(papel.log.empty());
    dialogos.answers = {platform::Answer::Ok};
    w.print_Click();
    bool titulo = false;
    for (const auto& p : papel.of_kind(Primitive::Kind::Text)) titulo |= p.text == "Energy Radiation";
    EXPECT_TRUE(titulo);
}

TEST_F(VentanaRadiacion, NoChart) {
    std::filesystem::remove(carpeta + "datos.tmp");
    FrmRadiacion& w = abre();
    EXPECT_FALSE(w.cargada());
    ASSERT_FALSE(dialogos.calls.empty());
    platform::RecordingSurface papel(1100, 850);
    platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
    w.preview_Click();
    w.print_Click();
    EXPECT_TRUE(papel.log.empty());
}

TEST_F(VentanaRadiacion, Pictures) {
    vt::test::Capturas cap;
    principal.resize(1280, 800);
    FrmRadiacion& w = abre();
    for (int k = 0; k < 10; ++k) QApplication::processEvents();
    cap.ventana("radiacion_ventana");
    w.preview_Click();
    cap.pagina("radiacion_previa");
}

} // namespace
} // namespace vt::energy::ui
