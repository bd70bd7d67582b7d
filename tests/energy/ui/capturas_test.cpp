// Pictures of the balance window in its three modes, with both frames shown,
// their preview pages and a printed page, for a person to look at. Runs only
// when VT_CAPTURAS names a folder to keep them in.
#include "charts/ui/entorno_ui.hpp"

#include "energy/ui/frm_balance1.hpp"
#include "drawing/carta_carga.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_orbes.hpp"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>

namespace vt::energy::ui {
namespace {

class CapturasBalance : public charts::prueba::EntornoUi {};

TEST_F(CapturasBalance, ThreeModesAndTheirPages) {
    const char* carpeta_salida = std::getenv("VT_CAPTURAS");
    if (!carpeta_salida) GTEST_SKIP() << "VT_CAPTURAS not set";
    const std::string salida = std::string(carpeta_salida) + "/";
    const int pesos[12] = {0, 12, 12, 8, 8, 8, 8, 12, 6, 6, 6, 4};
    std::copy(std::begin(pesos), std::end(pesos), settings::ajustes_orbes().peso_planetas);
    drawing::carga_datos_carta("datos.tmp", 1);
    auto& m = engine::motor();
    for (int i = 1; i <= 19; ++i)
        for (int c = 1; c <= 4; ++c) m.posiciones_natal[i][c] = m.posiciones[i][c];
    for (int i = 1; i <= 12; ++i) m.cuspides_natal[i] = m.cuspides_calculadas[i];
    m.tipo_carta = "RADIX";
    drawing::aspectos().modo_huber = "S";
    instala_ventana_balance();
    principal.resize(1280, 800);

    for (const char* tipo : {"CD", "BE", "RI"}) {
        charts::ventanas_carta().tipo_balance = tipo;
        app::ui::muestra_ventana("frmBalance1");
        FrmBalance1& w = frm_balance1();
        if (w.Frame1()->isHidden()) w.ver35_Click();
        if ((std::string(tipo) == "CD") == w.Frame2()->isHidden()) w.det35_Click();
        for (int k = 0; k < 10; ++k) QApplication::processEvents();
        principal.grab().save(QString::fromStdString(salida + "ventana_" + tipo + ".png"));
        w.vp36_Click();
        const std::string bmp = platform::archivo_pagina(carpeta, platform::impresion().nro_imagen);
        QImage(QString::fromStdString(bmp)).save(QString::fromStdString(salida + "previa_" + tipo + ".png"));
        dialogos.answers = {platform::Answer::Ok};
        w.ap37_Click();
    }
    for (const auto& f : std::filesystem::directory_iterator(carpeta))
        if (f.path().extension() == ".pdf") std::filesystem::copy_file(f.path(), salida + f.path().filename().string(),
                                                                      std::filesystem::copy_options::overwrite_existing);
}

} // namespace
} // namespace vt::energy::ui
