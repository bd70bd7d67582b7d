#pragma once
// The clicks window tests' world: the window tests' program state with two
// computed clients in datos-do.tmp, the reference client first and a second
// one born in Zurich.
#include "charts/ui/entorno_ui.hpp"

#include "app/estado.hpp"
#include "app/ui/ventanas.hpp"
#include "clicks/ui/clicks_pareja.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "platform/print_target.hpp"

#include <QApplication>

namespace vt::clicks::ui::prueba {

class EntornoClicksUi : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        charts::prueba::Momento zurich;
        zurich.dia = 5;
        zurich.mes = 7;
        zurich.anio = 1992;
        zurich.hora = 6.5;
        zurich.lat = 47.3769;
        zurich.lon_este = 8.5417;
        zurich.fecha_hora = "19920705063000";
        segundo = registro("Second Client with a long name", "[LT:08:30:00]", zurich);
        escribe("datos-do.tmp", {natal, segundo});
        instala_ventana_clicks();
        app::app().cliente_1 = "1";
        app::app().cliente_2 = "2";
    }
    // What the calculation window's "&Synastry" entry does, then the window.
    void abre(const char* superpuesta) {
        app::app().superpuesta = superpuesta;
        drawing::aspectos().modo_huber = true;
        app::ui::muestra_ventana("Frmclick");
        for (int k = 0; k < 3; ++k) QApplication::processEvents();
    }
    std::string segundo;
};

} // namespace vt::clicks::ui::prueba
