// Pictures of the radix, draconic and pocket windows and their pages for a
// person to look at; only when VT_CAPTURAS names a folder.
#include "charts/ui/entorno_ui.hpp"
#include "engine/estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "support/disposicion.hpp"

#include "charts/ui/abre.hpp"
#include "charts/ui/draconica.hpp"
#include "charts/ui/pocket.hpp"
#include "charts/ui/radix.hpp"
#include "drawing/aspectos.hpp"
#include "platform/print_target.hpp"
#include "settings/estado_perfil.hpp"

#include <QCoreApplication>
#include <QImage>

#include <cstdlib>
#include <functional>
#include <utility>

namespace vt::charts::ui {
namespace {

// Opens the radix, draconic and pocket windows in turn and saves images of them and of their
// preview pages. SetUp fixes the shared chart state before a window is opened, since the windows
// read it from globals that outlive a test. The two helpers build file names from the prefix in
// salida, so the test must fill it before calling them and changes it for each screen size in the
// last loop.
class CapturasCartas : public prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        drawing::aspectos().modo_huber = true;
        drawing::publica_tipo_carta("NATAL");
        pocket().ventana_datos = nullptr;
        settings::ajustes_perfil().opciones_dibujo[8] = 1;
        principal.resize(1280, 800);
    }
    void ventana(const std::string& nombre) {
        // Handling one event can queue another, such as a repaint after a layout, so several
        // rounds run before the image is taken.
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
        cap.ventana_en(salida + nombre + "_ventana.png");
    }
    void pagina(const std::string& nombre, const std::function<void()>& preview_window) {
        // The preview has to run first, because it draws the page that is then saved.
        preview_window();
        cap.pagina_en(salida + nombre + ".png");
    }
    std::string salida;
    vt::test::Capturas cap;
};

TEST_F(CapturasCartas, RadixDraconicPocket) {
    const char* carpeta_salida = cap.carpeta().c_str();
    salida = std::string(carpeta_salida) + "/";

    abre_radix();
    ventana("radix");
    pagina("radix_vertical", [] { frm_huber().preview_Click(1); });
    pagina("radix_apaisada", [] { frm_huber().preview_Click(2); });
    ventana("radix_despues");  // the window as it stands after its pages

    abre_draconica();
    ventana("draconica");
    pagina("draconica_pagina", [] { frm_draco().preview_Click(); });

    abre_bolsillo();
    ventana("bolsillo");
    pagina("bolsillo_pagina", [] { pocket().preview_Click(); });

    // The windows at the screen sizes counsellors use.
    const std::string base = salida;
    // The first pair fixes the element type, which lets the others be plain braces.
    for (const auto& [ancho, alto] : {std::pair{1024, 768}, {1280, 800}, {1366, 768}, {1600, 1000}, {1920, 1080}}) {
        principal.resize(ancho, alto);
        // Both measures take 15 units per pixel, and the height loses 60 pixels first: 1024x768
        // gives 15360 and 10620.
        settings::ajustes_perfil().screen_width = float(ancho * 15);
        app::app().window_height = (alto - 60) * 15;
        // Built from the saved base, not from salida itself, or the size prefixes would pile up
        // from one round to the next.
        salida = base + std::to_string(ancho) + "x" + std::to_string(alto) + "_";
        abre_radix();
        ventana("radix");
        abre_draconica();
        ventana("draconica");
        abre_bolsillo();
        ventana("bolsillo");
    }
}

} // namespace
} // namespace vt::charts::ui
