/*
 * Builds the main window's menus and carries out their commands. Commands belonging to other
 * layers run by name through muestra_ventana and are enabled only if that name was installed
 * before the menus were built. Settings commands call the app layer's handler first, and
 * refresca_marcas then copies the resulting marks to the menus. Activation and resizing work out
 * the child-window height and hand it to app() and the preview window. The Quit entries and the
 * close box all go through salir_Click, which the client editor can stop.
 */
#include "app/ui/ventana_principal.hpp"

#include "app/calculo.hpp"
#include "app/estado.hpp"
#include "app/preferencias.hpp"
#include "app/salida.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventanas.hpp"
#include "data/clientes_estado.hpp"
#include "data/grupo.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "drawing/glifos.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/ui/documents.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/printer_surface.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/ui/acerca.hpp"
#include "settings/ui/astrologo.hpp"
#include "settings/ui/colores.hpp"
#include "settings/ui/configura.hpp"
#include "settings/ui/orbes_ventana.hpp"
#include "settings/ui/perfil.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QPixmap>
#include <QPrintDialog>

#include <filesystem>

namespace vt::app::ui {

namespace {

using platform::ui::MenuArray;
// Null until the constructor runs, so mdibase() returns null before then.
MDIBASE* instancia = nullptr;

// These pointers turn null when Qt destroys their window, so a later command sees an empty slot
// and not a stale address.
QPointer<settings::ui::ORBES> orbes_slot;
QPointer<settings::ui::configura> configura_slot;
QPointer<settings::ui::confi_1> confi_slot;
QPointer<settings::ui::astrologo> astrologo_slot;
QPointer<settings::ui::perfil_u> perfil_slot;
QPointer<settings::ui::acerca> acerca_slot;

// Loaded once and shown; one the user left hidden comes back with its state.
template <class T>
void carga_una_vez(QPointer<T>& slot) {
    if (slot && slot->shown()) return;
    platform::ui::load_window(slot).show_window();
}

// The enabled state is read once, here. A name installed after the menu is built leaves its entry
// disabled.
void menu_de_otra_capa(MenuArray& array, QMenu* menu, int indice, const char* caption,
                       const std::string& nombre) {
    QAction* a = array.add(menu, indice, caption);
    a->setEnabled(ventana_instalada(nombre));
}

// Gives "ar37(1)" for "ar37" and 1. The spelling must match the installed name exactly, since the
// lookup is by the whole string.
std::string nombre_indexado(const char* menu, int indice) {
    return std::string(menu) + "(" + std::to_string(indice) + ")";
}

} // namespace

MDIBASE* mdibase() { return instancia; }

QIcon icono_programa() {
    QIcon icono;
    for (int n : {16, 32, 64}) {
        const QPixmap p(QString::fromStdString(platform::folders().program_folder + "vantorell-" + std::to_string(n) + ".xpm"));
        // A picture that is absent or unreadable gives a null pixmap and is skipped; if all three
        // are, the icon returned is empty.
        if (!p.isNull()) icono.addPixmap(p);
    }
    return icono;
}

MDIBASE::MDIBASE() {
    instancia = this;
    termina = [] { QApplication::exit(0); };
    abre_documento = &MDIBASE::abre_en_escritorio;
    area()->setBackground(QColor(0xAB, 0xAB, 0xAB));
    // Looks up which windows are installed, so the instala_ventana calls must come before this
    // object is created.
    construye_menus();
    data::ui::ganchos_selector().calc_Click = [this] { calc_Click(); };
    // Reads the height at each call, so the picker gets the one from the latest activation or
    // resize.
    data::ui::ganchos_selector().window_height = [] { return app().window_height; };
}

bool MDIBASE::abre_en_escritorio(const std::string& ruta, std::function<void()> falla) {
    std::error_code ec;
    // The error_code overload turns a file system error into false instead of an exception.
    // `falla` is not called on this path: the false result tells the caller to report it.
    if (!std::filesystem::exists(ruta, ec)) return false;
    return platform::ui::open_document(ruta, std::move(falla));
}

void MDIBASE::construye_menus() {
    auto& bar = menus();
    QMenu* archivo = bar.add_menu("&File");
    auto de_otra_capa = [&](std::unique_ptr<MenuArray>& a, const char* nombre,
                            std::initializer_list<std::pair<int, const char*>> entradas) {
        const std::string n = nombre;
        // One handler serves the whole group and completes the name with the index chosen: entry 2
        // of "tb37" runs "tb37(2)". It holds its own copy of the prefix because it outlives this
        // function.
        a = std::make_unique<MenuArray>([n](int i) { muestra_ventana(nombre_indexado(n.c_str(), i)); });
        for (auto [i, c] : entradas) menu_de_otra_capa(*a, archivo, i, c, nombre_indexado(nombre, i));
    };
    de_otra_capa(menu_base_datos_, "ar37", {{0, "&New Database"}, {1, "&Open Database"}, {2, "&Save Database As..."}});
    archivo->addSeparator();
    de_otra_capa(menu_tabla_, "tb37", {{0, "New &Table"}, {1, "&Eliminate Table"}, {2, "&Rename Table"}});
    archivo->addSeparator();
    de_otra_capa(menu_intercambio_aaf_, "aa37", {{0, "E&xport AAF"}, {1, "I&mport AAF"}});
    platform::ui::add_entry(archivo, "&Import Ternivox", [] { muestra_ventana("imas36"); })
        ->setEnabled(ventana_instalada("imas36"));
    archivo->addSeparator();

    QMenu* pref = archivo->addMenu(platform::ui::caption_text("&Preferences"));
    op_ = std::make_unique<MenuArray>([this](int i) { op_Click(i); });
    op_->add(pref, 0, "&Good Will")->setCheckable(true);
    op_->add(pref, 1, "&Orbs File Selection");
    op_->add(pref, 2, "&Planets, Aspects and Orbs");
    op_->add(pref, 3, "&Colors and Graphic Details");
    auto sub = [&](int i, const char* caption, std::unique_ptr<MenuArray>& a,
                   std::function<void(int)> h, std::initializer_list<const char*> entradas) {
        QMenu* m = op_->add_submenu(pref, i, caption);
        // Opening a submenu counts as choosing its entry: op_Click(i) runs just before the list
        // appears, so the marks are already up to date when the user sees them.
        connect(m, &QMenu::aboutToShow, this, [this, i] { op_Click(i); });
        a = std::make_unique<MenuArray>(std::move(h));
        // Indices follow the order of the captions, and refresca_marcas uses the same ones:
        // "&Placidus" is third, so it shows casas[2]. Reordering the captions would put the marks
        // on the wrong entries.
        int k = 0;
        for (const char* c : entradas) a->add(m, k++, c)->setCheckable(true);
    };
    sub(4, "&Zodiac", menu_zodiaco_, [this](int i) { zodiaco_Click(i); }, {"&Tropic", "&Sideral", "&Draconic"});
    sub(5, "&House System", menu_sistema_casas_, [this](int i) { sistema_casas_Click(i); },
        {"&Koch", "&Topocentric", "&Placidus", "&Equatorial", "E&qual"});
    sub(6, "G&lyph Style", tsim_, [this](int i) { tsim_Click(i); }, {"&Standard", "&Huber"});
    platform::ui::add_entry(pref, "Ho&me", [this] { inicio_Click(); })->setEnabled(ventana_instalada("ubicacion"));
    archivo->addSeparator();

    QMenu* consejero = archivo->addMenu(platform::ui::caption_text("&Counsellor Information"));
    menu_consejero_ = std::make_unique<MenuArray>([this](int i) { consejero_Click(i); });
    menu_consejero_->add(consejero, 0, "&Show Counsellor Information")->setCheckable(true);
    menu_consejero_->add(consejero, 1, "&Define Counsellor Information");
    platform::ui::add_entry(archivo, "&Define User Profile", [this] { perfil_usuario_Click(); });
    archivo->addSeparator();
    platform::ui::add_entry(archivo, "Printer Con&figuration", [this] { configura_impresora_Click(); });
    archivo->addSeparator();
    platform::ui::add_entry(archivo, "&Quit", [this] { salir_Click(); });

    bar.add_command("&Calculation", [this] { calc_Click(); });
    bar.add_command("&Ephemeris", [] { muestra_ventana("frmEfem"); })->setEnabled(ventana_instalada("frmEfem"));
    bar.add_command("&Research", [] { muestra_ventana("Investiga"); })->setEnabled(ventana_instalada("Investiga"));
    QMenu* ayuda = bar.add_menu("&Help");
    menu_ayuda_ = std::make_unique<MenuArray>([this](int i) { ayuda_Click(i); });
    menu_ayuda_->add(ayuda, 0, "Topics &Help of Vantorell")->setShortcut(QKeySequence(Qt::Key_F1));
    menu_ayuda_->add(ayuda, 1, "&About Vantorell");
    menu_ayuda_->add(ayuda, 2, "&Improvements in Present Version")->setVisible(false);
    ayuda->addSeparator();
    // The index is the case number in ayuda_Click, not the position in the menu, so 3 can stay
    // unused.
    menu_ayuda_->add(ayuda, 4, "&Tutorial - 11 Lessons for New Users");
    bar.add_command("&Quit", [this] { salir_Click(); });
}

// Qt flips a checkable entry by itself when it is clicked, even one that is already the current
// choice. The handlers therefore call this after the setting has changed, to show what marcas()
// really holds. It uses all the menu arrays, so construye_menus must have finished, and the loop
// limits must match the number of entries there.
void MDIBASE::refresca_marcas() {
    const auto& k = marcas();
    op_->set_checked(0, k.good_will);
    for (int i = 0; i < 3; ++i) menu_zodiaco_->set_checked(i, k.zodiaco[i]);
    for (int i = 0; i < 5; ++i) menu_sistema_casas_->set_checked(i, k.casas[i]);
    for (int i = 0; i < 2; ++i) tsim_->set_checked(i, k.glifos[i]);
    menu_consejero_->set_checked(0, k.consejero);
}

// The order matters. The height goes into app() before the preview window copies it,
// marcas_activacion runs before refresca_marcas so that the menus show whatever it changed, and
// the picker comes last, when its height hook already returns the new value.
void MDIBASE::MDIForm_Activate() {
    auto& a = settings::ajustes_perfil();
    app().window_height = alto_ventana_de(inner_height_twips(), a.resolucion_x);
    auto& previa = platform::ui::preview_window();
    previa.screen_width = a.screen_width;
    previa.window_height = app().window_height;
    pon_titulo_propio();
    marcas_activacion();
    refresca_marcas();
    unsetCursor();
    data::ui::frm_datos().show_window();
}

std::string titulo_propio() { return "Vantorell " + settings::ajustes_perfil().version_programa; }

void MDIBASE::pon_titulo_propio() { set_caption(titulo_propio()); }

void MDIBASE::client_area_resized() {
    app().window_height = alto_ventana_de(inner_height_twips(), settings::ajustes_perfil().resolucion_x);
    platform::ui::preview_window().window_height = app().window_height;
    // Runs after the height is stored, so whatever the base class lays out from it finds the new
    // value.
    MainWindow::client_area_resized();
}

void MDIBASE::aviso_sin_cliente() {
    platform::dialogs().message("You MUST Define a Client", platform::Buttons::Ok,
                                platform::Icon::Critical, "Attention");
}

// Checks the input before anything is calculated. A group analysis needs its first two places
// filled: with only lleno[0] set it is refused as a group of one. Otherwise a single client must
// have been picked, shown by a key that is not empty. Each refusal returns before the place or the
// calculation window is touched.
void MDIBASE::calc_Click() {
    if (data::clientes().analisis_grupo) {
        const auto& g = data::carpeta_grupo();
        if (!g.lleno[0]) {
            platform::dialogs().message("You MUST define the Clients", platform::Buttons::Ok,
                                        platform::Icon::None, "Vantorell");
            return;
        }
        if (!g.lleno[1]) {
            platform::dialogs().message("It isn't possible doing a Group Analysis with just ONE Client",
                                        platform::Buttons::Ok, platform::Icon::None, "Vantorell");
            return;
        }
    } else if (data::clientes().clave_elegida.empty()) {
        aviso_sin_cliente();
        return;
    }
    // Only fills the gap: a place already chosen for this subject stays as it is.
    if (!lugar_elegido_para_sujeto()) app().lugar_actual = "NATAL LOCATION";
    auto& k = frm_kalculo();
    // Cleared before calcula, so that text from an earlier calculation does not stand beside the
    // new one.
    k.Label11()->clear();
    k.Label13()->clear();
    k.calcula();
}

// The app layer handles the index first, so a window opened below starts from the settings it
// left. Indices 1 to 3 open a window; 0 and the submenus' 4 to 6 only change or refresh marks.
void MDIBASE::op_Click(int indice) {
    app::op_Click(indice);
    refresca_marcas();
    if (indice == 1) carga_una_vez(orbes_slot);
    if (indice == 2) carga_una_vez(configura_slot);
    if (indice == 3) carga_una_vez(confi_slot);
}

void MDIBASE::zodiaco_Click(int indice) {
    app::zodiaco_Click(indice);
    refresca_marcas();
}

void MDIBASE::sistema_casas_Click(int indice) {
    app::sistema_casas_Click(indice);
    refresca_marcas();
}

void MDIBASE::tsim_Click(int indice) {
    // The loader is passed in for the app layer to call. Its exceptions are caught inside the
    // callback, so a failed load ends in a message and the marks below are still refreshed.
    app::tsim_Click(indice, [] {
        try {
            drawing::carga_glifos();
        } catch (const std::exception& e) {
            platform::dialogs().message(std::string("The glyph maps could not be loaded:\r\n") + e.what(),
                                        platform::Buttons::Ok, platform::Icon::Exclamation, "Glyph Style");
        }
    });
    refresca_marcas();
}

void MDIBASE::inicio_Click() { muestra_ventana("ubicacion"); }

void MDIBASE::consejero_Click(int indice) {
    if (indice == 0) {
        muestra_consejero_Click();
        refresca_marcas();
    } else if (indice == 1) {
        platform::ui::load_window(astrologo_slot).define();
    }
}

void MDIBASE::perfil_usuario_Click() {
    settings::ui::perfil_u& w = platform::ui::load_window(perfil_slot);
    // Runs at every opening, also when the window is already loaded, and before it is shown.
    w.prepara();
    w.show_window();
}

void MDIBASE::configura_impresora_Click() {
    // The dialog works on the shared printer object, so accepted choices stay there for later
    // printing. Its result is not needed because nothing is printed here.
    QPrintDialog d(&platform::ui::printer_surface().printer(), this);
    d.exec();
}

void MDIBASE::ayuda_Click(int indice) {
    auto& d = platform::dialogs();
    const std::string guia = platform::folders().program_folder + "help/index.html";
    switch (indice) {
    case 0: {
        // Without a browser the opener fails after it started: the user is
        // told then where the guide is.
        auto falla = [guia] {
            platform::dialogs().message("The help guide could not be opened:\r\n" + text::shown_path(guia),
                                        platform::Buttons::Ok, platform::Icon::Exclamation, "Help");
        };
        // A viewer that does not start is reported here; one that fails later calls `falla`
        // itself, possibly after this function has returned, which is why it holds its own copy of
        // the path.
        if (!abre_documento || !abre_documento(guia, falla)) falla();
        break;
    }
    case 1: {
        platform::ui::load_window(acerca_slot).show_window();
        if (!acerca_slot->shown())
            d.message("The About window could not be shown", platform::Buttons::Ok,
                      platform::Icon::Exclamation, "About Vantorell");
        break;
    }
    case 4:
        // No tutorial program ships with this system, and none is ever
        // started from the program folder.
        d.message(aviso_tutorial, platform::Buttons::Ok, platform::Icon::None, "Vantorell");
        break;
    default: break;
    }
}

// The editor is asked before anything is undone, so Cancel leaves the program as it was. saliendo_
// is set before the closing steps, so that a close event or second Quit arriving during them does
// not run them again.
void MDIBASE::salir_Click() {
    if (saliendo_) return;
    if (!data::ui::editor_puede_perder_cambios()) return;  // Cancel: the program goes on
    saliendo_ = true;
    sk37_pasos();
    if (termina) termina();
}

void MDIBASE::closeEvent(QCloseEvent* e) {
    // salir_Click may return without setting saliendo_, when the user cancels, so the flag is
    // tested again below: the window closes only if quitting went ahead. After the Quit entry it
    // is already set and the event is accepted at once.
    if (!saliendo_) salir_Click();
    if (saliendo_) e->accept();
    else e->ignore();
}

} // namespace vt::app::ui
