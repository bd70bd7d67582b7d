#pragma once
#include "support/disposicion.hpp"
// The two-client windows' tests: two clients of a group in datos-do.tmp,
// Anna (21/01/1952) and Peter (21/06/1987), chosen as client I ("1-") and
// client O, with Show Years on; and a picture of a window and its preview page.
#include "charts/ui/entorno_ui.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/doble_clientes.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QImage>

#include <cstdlib>
#include <string>

namespace vt::charts::prueba {

class EntornoDosClientes : public EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        Momento a;
        a.anio = 1952;
        a.fecha_hora = "19520121215200";
        Momento b;
        b.anio = 1987;
        b.mes = 6;
        b.fecha_hora = "19870621215200";
        escribe("datos-do.tmp", {registro("Anna", "[A]", a), registro("Peter", "[P]", b)});
        app::app().cliente_1 = "1-";
        app::app().cliente_2 = "2";
        settings::ajustes_perfil().opciones_dibujo[8] = 1;
    }
    // VT_CAPTURAS's folder (empty when unset), with a window of the design screen's size.
    std::string carpeta_capturas() {
        principal.resize(1280, 960);
        settings::ajustes_perfil().screen_width = 1280 * 15.0;
        app::app().window_height = 900 * 15.0;
        return cap_.carpeta();
    }
    // <salida><name>.png of the window and <name>_pagina.png of its preview page.
    void captura(ui::FrmDobleClientes& w, const std::string& salida) {
        ui::abre_ventana(w);
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
        const std::string base = salida + w.diseno().nombre;
        cap_.ventana_en(base + ".png", &w);
        w.preview_Click();
        cap_.pagina_en(base + "_pagina.png");
    }
    vt::test::Capturas cap_;
};

} // namespace vt::charts::prueba
