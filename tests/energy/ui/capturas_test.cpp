// Pictures of the balance window in its three modes, with both frames shown,
// their preview pages and a printed page; and of the radix window's preview
// page with the windows opened from it after the page. For a person to look
// at; runs only when VT_CAPTURAS names a folder to keep them in.
#include "energy/ui/entorno_balance.hpp"
#include "support/disposicion.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/radix.hpp"
#include "charts/ui/rejilla.hpp"
#include "drawing/aspectos.hpp"
#include "figures/ui/carta_figuras.hpp"
#include "figures/ui/estructuras.hpp"
#include "platform/print_target.hpp"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace vt::energy::ui {
namespace {

class CapturasBalance : public prueba::EntornoBalance {};

TEST_F(CapturasBalance, ThreeModesAndTheirPages) {
    vt::test::Capturas cap;
    const char* carpeta_salida = cap.carpeta().c_str();
    const std::string salida = std::string(carpeta_salida) + "/";
    drawing::aspectos().modo_huber = true;
    principal.resize(1280, 800);

    for (const char* tipo : {"CD", "BE", "RI"}) {
        charts::ventanas_carta().tipo_balance = tipo;
        app::ui::muestra_ventana("frmBalance1");
        FrmBalance1& w = frm_balance1();
        if (w.Frame1()->isHidden()) w.muestra_datos_Click();
        if ((std::string(tipo) == "CD") == w.Frame2()->isHidden()) w.detalle_planetas_Click();
        for (int k = 0; k < 10; ++k) QApplication::processEvents();
        cap.ventana_en(salida + "ventana_" + tipo + ".png");
        w.preview_Click();
        cap.pagina_en(salida + "previa_" + tipo + ".png");
        dialogos.answers = {platform::Answer::Ok};
        w.print_Click();
    }
    if (!cap.guarda()) return;  // the printed pages are kept only beside the pictures
    for (const auto& f : std::filesystem::directory_iterator(carpeta))
        if (f.path().extension() == ".pdf") std::filesystem::copy_file(f.path(), salida + f.path().filename().string(),
                                                                      std::filesystem::copy_options::overwrite_existing);
}

TEST_F(CapturasBalance, WindowsOpenedFromTheRadixWindowAfterItsPage) {
    vt::test::Capturas cap;
    const char* carpeta_salida = cap.carpeta().c_str();
    const std::string salida = std::string(carpeta_salida) + "/tras_pagina_";
    textos_figuras();
    drawing::aspectos().modo_huber = true;
    charts::ui::instala_ventanas_carta();
    figures::ui::instala_ventanas_figuras();
    principal.resize(1280, 800);
    auto foto = [&](const std::string& nombre) {
        for (int k = 0; k < 10; ++k) QApplication::processEvents();
        cap.ventana_en(salida + nombre + ".png");
    };
    // Each window opened from the radix window's menu right after its landscape page.
    auto tras_pagina = [&](const std::string& nombre, const std::function<void(charts::ui::FrmHuber&)>& abre) {
        charts::ui::abre_radix();
        auto& h = charts::ui::frm_huber();
        h.preview_Click(2);
        abre(h);
        foto(nombre);
    };
    charts::ui::abre_radix();
    charts::ui::frm_huber().preview_Click(2);
    cap.pagina("radix_pagina");
    foto("radix");
    tras_pagina("balance", [](charts::ui::FrmHuber& h) {
        h.balance_Click(1);
        if (frm_balance1().Frame1()->isHidden()) frm_balance1().muestra_datos_Click();
    });
    tras_pagina("figuras", [](charts::ui::FrmHuber& h) { h.estru()->trigger(); });
    tras_pagina("detalle", [](charts::ui::FrmHuber& h) {
        h.estru()->trigger();
        QApplication::processEvents();
        figures::ui::estructuras().figura_Click(0);
    });
    tras_pagina("carta_completa", [](charts::ui::FrmHuber& h) {
        h.estru()->trigger();
        QApplication::processEvents();
        figures::ui::estructuras().carta_completa_Click();
    });
    tras_pagina("rejilla", [](charts::ui::FrmHuber& h) { h.aspe()->trigger(); });
    if (figures::ui::hay_frm_carta_r()) delete &figures::ui::frm_carta_r();
    delete &figures::ui::estructuras();
}

} // namespace
} // namespace vt::energy::ui
