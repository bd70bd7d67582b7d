/*
 * Brings the program up to its cover window. inicia_programa runs the settings start, then lets
 * each layer install its hooks and windows, and shows the cover last. The two local installers
 * connect lower layers to the main window and the app state through function objects, so those
 * layers can call upward without depending on the layers above. Their lambdas capture nothing and
 * look up principal() or the app state when they run, not when they are installed.
 */
#include "program/ui/programa.hpp"

#include "agepoint/ui/fechas_pe.hpp"
#include "agepoint/ui/progresion_horizontal.hpp"
#include "agepoint/ui/progresion_radix.hpp"
#include "app/calculo.hpp"
#include "app/estado.hpp"
#include "app/preferencias.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/comandos_archivo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "app/ui/ventanas.hpp"
#include "charts/ui/abre.hpp"
#include "charts/ui/comparacion.hpp"
#include "clicks/ui/clicks_individuales.hpp"
#include "clicks/ui/clicks_pareja.hpp"
#include "clicks/ui/doble_clientes_clicks.hpp"
#include "data/clientes_ganchos.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/lugares.hpp"
#include "drawing/glifos.hpp"
#include "energy/ui/balance.hpp"
#include "energy/ui/cuadrantes.hpp"
#include "energy/ui/energias.hpp"
#include "energy/ui/radiacion.hpp"
#include "energy/ui/rayos.hpp"
#include "figures/ui/estructuras.hpp"
#include "forecast/tecnicas.hpp"
#include "forecast/ui/carta_tecnica.hpp"
#include "forecast/ui/rueda_transito.hpp"
#include "forecast/ui/transitos_horizontales.hpp"
#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "platform/ui/print_protocol.hpp"
#include "platform/ui/qt_dialogs.hpp"
#include "research/ui/investiga.hpp"
#include "settings/arranque.hpp"
#include "settings/estado_textos.hpp"
#include "settings/ganchos.hpp"
#include "settings/ui/portada.hpp"
#include "tables/ui/informe_ventana.hpp"
#include "tables/ui/ventana_texto.hpp"

#include <QApplication>
#include <QMdiSubWindow>
#include <QScreen>

namespace vt::program::ui {

namespace {

void instala_ganchos_ventanas() {
    auto& g = vt::settings::ganchos();
    // Both steps are needed: the mark is stored in the app state first, then the main window
    // redraws its marks from there.
    g.marca_buena_voluntad = [](bool marcado) {
        vt::app::marcas().good_will = marcado;
        principal().refresca_marcas();
    };
    g.muestra_ventana_principal = [] {
        // Take the whole screen even where no window manager maximises.
        if (QScreen* pantalla = QGuiApplication::primaryScreen())
            principal().setGeometry(pantalla->availableGeometry());
        principal().showMaximized();
        // The cover had the keyboard and the clicks; without a window manager
        // nobody hands them on, and the first click would only activate.
        principal().raise();
        principal().activateWindow();
    };
    g.cierra_formularios = [] {
        // The child windows are hidden, not closed, so they and their contents stay alive and can
        // be shown again.
        for (QMdiSubWindow* s : principal().area()->subWindowList()) s->hide();
        principal().hide();
    };
}

// The atlas and home windows live below the app layer: their menu entries
// and the relocation place reach them through these.
void instala_lugares() {
    using namespace vt::data::ui;
    // Each window is registered under a text key with the function that shows it; a menu entry
    // must use the same key to reach it.
    vt::app::ui::instala_ventana("lugares", [] { lugares().show_window(); });
    vt::app::ui::instala_ventana("ubicacion", [] { ubicacion().show_window(); });
    instala_lugares_editor();
    instala_zona_editor();
    auto& g = ganchos_lugares();
    g.en_reubicacion = [] { return vt::app::app().modo_reubica; };
    // Runs when a place has been chosen while relocating. The order counts: the place is set
    // first, the menu text is then built from the app state, and the mode is switched off at the
    // end.
    g.reubica = [](const vt::data::Reubicacion& r) {
        // Chosen for the current subject: the local chart keeps it, not the birth place.
        vt::app::elige_lugar_local(r.lugar_actual, r.lat_local, r.lon_local);
        auto& e = vt::app::app();
        // The action may be null, in which case only the label is skipped. The caption is joined
        // in Windows-1252 and converted to UTF-8 as a whole, because QString::fromStdString
        // expects UTF-8.
        if (QAction* a = vt::app::ui::frm_kalculo().lo46_1())
            a->setText(QString::fromStdString(vt::text::cp1252_to_utf8(vt::settings::ajustes_textos().textos[261] + ": " + e.lugar_actual)));
        e.modo_reubica = false;
    };
    // Cancelling only leaves the mode; the current place and the menu text stay as they were.
    g.cancela_reubicacion = [] { vt::app::app().modo_reubica = false; };
}

} // namespace

vt::app::ui::MDIBASE& principal() {
    // The window is built at the first call, so a QApplication must exist by then. It is held by a
    // plain pointer that is never deleted, which keeps it out of the destruction of statics at
    // exit, when the QApplication may already be gone.
    static vt::app::ui::MDIBASE* w = new vt::app::ui::MDIBASE();
    return *w;
}

std::unique_ptr<vt::settings::ui::Frmportada> inicia_programa() {
    // Nothing is installed and no window is made when the start is refused; the caller must test
    // for null before entering the event loop.
    if (!vt::settings::Main()) return nullptr;
    QApplication::setWindowIcon(vt::app::ui::icono_programa());
    vt::drawing::instala_ganchos_glifos();
    vt::data::instala_ganchos_clientes();
    vt::forecast::instala_ganchos_tecnicas();
    vt::forecast::ui::instala_carta_h();
    vt::settings::ui::instala_fuentes_ventanas();
    vt::platform::ui::install_print_targets();
    vt::app::ui::prepara_vista_previa();
    vt::app::ui::instala_comandos_archivo();
    vt::research::ui::instala_investiga();
    // The hooks that show and hide the main window have to be in place before the cover appears,
    // since the cover's Start button leads to it.
    instala_ganchos_ventanas();
    instala_lugares();
    vt::charts::ui::instala_ventanas_carta();
    vt::charts::ui::instala_ventanas_comparacion();
    vt::agepoint::ui::instala_ventanas_pe();
    vt::agepoint::ui::instala_ventanas_horizontales();
    vt::forecast::ui::instala_ventana_transito();
    vt::forecast::ui::instala_ventana_thn();
    vt::clicks::ui::instala_ventana_clicks();
    vt::clicks::ui::instala_ventanas_individuales();
    vt::clicks::ui::instala_dobles_clicks();
    vt::tables::ui::instala_ventanas_informe();
    vt::agepoint::ui::instala_ventana_fechas();
    vt::energy::ui::instala_ventana_balance();
    vt::energy::ui::instala_ventana_energia();
    vt::energy::ui::instala_ventana_rayos();
    vt::energy::ui::instala_ventana_radiacion();
    vt::energy::ui::instala_ventana_cuadrante();
    vt::figures::ui::instala_ventanas_figuras();
    vt::tables::ui::instala_ventanas_tablas();

    // The cover is made after the installers have run, so a click on it finds them done. The
    // caller owns it: dropping the returned pointer destroys the window.
    auto portada = std::make_unique<vt::settings::ui::Frmportada>();
    portada->show();
    return portada;
}

} // namespace vt::program::ui
