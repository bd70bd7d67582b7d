#pragma once
// The two-client windows' tests: two clients of a group in datos-do.tmp,
// Anna (21/01/1952) and Peter (21/06/1987), chosen as client I ("1-") and
// client O, with Show Years on; and a picture of a window and its preview page.
#include "charts/ui/entorno_ui.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/frm_doble_clientes.hpp"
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
    // VT_CAPTURAS's folder, with a window of the design screen's size; empty when unset.
    std::string carpeta_capturas() {
        const char* c = std::getenv("VT_CAPTURAS");
        if (!c) return {};
        principal.resize(1280, 960);
        settings::ajustes_perfil().ancho_pantalla = 1280 * 15.0;
        app::app().alto_ventana = 900 * 15.0;
        return std::string(c) + "/";
    }
    // <salida><name>.png of the window and <name>_pagina.png of its preview page.
    void captura(ui::FrmDobleClientes& w, const std::string& salida) {
        ui::abre_ventana(w);
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
        const std::string base = salida + w.diseno().nombre;
        principal.grab().save(QString::fromStdString(base + ".png"));
        w.vp36_Click();
        const std::string bmp = platform::archivo_pagina(carpeta, platform::impresion().nro_imagen);
        QImage(QString::fromStdString(bmp)).save(QString::fromStdString(base + "_pagina.png"));
    }
};

} // namespace vt::charts::prueba
