/*
 * Runs the real program inside the test process and drives it through its own menus, buttons and
 * lists. The first call of programa() starts it, fills its databases and keeps a copy of the
 * record files; that one instance then serves the tests of the process. Before each test, SetUp
 * closes and unloads windows, puts files and preferences back and chooses the Zurich client, in
 * that order. The helpers act on the live widgets and then call procesa(), so that the effects of
 * an action have arrived when they return. Dialogs answer from a script that has to be filled
 * before the action that opens them.
 */
#include "program/ui/programa_prueba.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "app/preferencias.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "data/base_ilegible.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_guardar.hpp"
#include "data/eventos.hpp"
#include "data/eventos_estado.hpp"
#include "data/eventos_lectura.hpp"
#include "data/grupo.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/eventos.hpp"
#include "data/ui/lugares.hpp"
#include "engine/sujeto.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/printer_surface.hpp"
#include "platform/ui/surface_window.hpp"
#include "program/ui/programa.hpp"
#include "support/disposicion.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/ganchos.hpp"
#include "settings/ui/portada.hpp"

namespace vt::program::prueba {

namespace {

// The gmt text is what is added to local time to reach universal time, so places east of Greenwich
// carry a minus: 08:15 in Zurich with "-01:00" is 07:15 universal time.
data::EntradaCliente cliente(const std::string& apellido, const std::string& nombre, const char* fecha,
                             const char* hora, const char* gmt, const char* lat, const char* lon, const char* ciudad,
                             const char* pais_codigo, const char* pais) {
    data::EntradaCliente e;
    e.apellido = apellido;
    e.nombre = nombre;
    e.fecha = fecha;
    e.hora = hora;
    e.gmt = gmt;
    e.latitud = lat;
    e.longitud = lon;
    e.ciudad = ciudad;
    e.pais_codigo = pais_codigo;
    e.pais_nombre = pais;
    return e;
}

// Writes straight to the database files, not through the windows, so the folders must be known
// already and DATA ENTRY has to be activated afterwards to show the clients. A client that cannot
// be stored fails the test, but the rest are still tried.
void llena_bases(const std::string& raiz) {
    const std::string base = platform::folders().databases_folder + "clients.mdb";
    for (data::EntradaCliente e :
         {nacido_en_zurich("Keller", "Hans"), nacido_en_madrid("Moreno", "Lucia"),
          cliente("Weber", "Anna", "29/02/1980", "06:05:00", "-01:00", "47.33.00 N", "007.35.00 E", "BASEL",
                  "CH", "Switzerland")}) {
        if (!data::guarda_cliente(e, data::Guardado::Agregar, base, "Clients").guardado)
            ADD_FAILURE() << "the client " << e.apellido << " could not be stored";
    }
    const std::string ev = data::archivo_eventos(raiz);
    data::agrega_grupo(ev, grupo_eventos);
    // The last field is computed from the same date and hour as the record's texts; change both
    // together. MADRID in January has "-01:00", while the summer event in ZURICH below has
    // "-02:00".
    data::Evento mudanza{evento_mudanza, "24/01/2001", "G", "12:00:00", "-01:00", "40.24.00 N", "003.41.00 W",
                         "MADRID", "ES-Spain", data::juliano_registro("24/01/2001", "12:00:00")};
    data::agrega_evento(ev, grupo_eventos, mudanza);
    data::Evento boda{"Boda", "15/06/1995", "G", "17:30:00", "-02:00", "47.22.00 N", "008.33.00 E",
                      "ZURICH", "CH-Switzerland", data::juliano_registro("15/06/1995", "17:30:00")};
    data::agrega_evento(ev, grupo_eventos, boda);
    data::eventos().grupo_eventos = grupo_eventos;
}

// The records a test may change: the client databases, the events and the
// group file, as the start left them (by path).
std::map<std::string, std::string>& registros_iniciales() {
    // Filled at the end of arranca() and read by repone_registros(). A file missing from this map
    // counts as made by a test and is deleted.
    static std::map<std::string, std::string> r;
    return r;
}

std::vector<std::string> archivos_registros(const std::string& raiz) {
    std::vector<std::string> r;
    std::error_code ec;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception. Subfolders are not entered.
    for (const auto& e : std::filesystem::directory_iterator(platform::folders().databases_folder, ec))
        if (e.is_regular_file()) r.push_back(e.path().string());
    for (const std::string& a : {data::archivo_eventos(raiz), data::ruta_grupo()})
        if (std::filesystem::exists(a)) r.push_back(a);
    return r;
}

// A file that cannot be opened gives an empty string, the same as an empty file, so a caller that
// must tell them apart checks for existence first.
std::string bytes_de(const std::string& archivo) {
    std::ifstream f(archivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Puts the records back as the start left them; whether any had changed.
bool repone_registros(const std::string& raiz) {
    bool cambiados = false;
    const auto& iniciales = registros_iniciales();
    // First pass: files the start did not have are removed. The paths were collected beforehand,
    // so deleting does not disturb a directory walk in progress.
    for (const std::string& a : archivos_registros(raiz))
        if (!iniciales.count(a)) {
            std::error_code ec;
            std::filesystem::remove(a, ec);
            cambiados = true;
        }
    for (const auto& [a, bytes] : iniciales) {
        // The existence check is needed because a missing file reads as empty and would pass for a
        // file that was empty at the start.
        if (std::filesystem::exists(a) && bytes_de(a) == bytes) continue;
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before the next file is looked at.
        std::ofstream(a, std::ios::binary | std::ios::trunc) << bytes;
        cambiados = true;
    }
    return cambiados;
}

// Runs while the static in programa() is being initialised. Nothing called from here may use
// programa(), principal() or dialogos(): entering that initialisation again is undefined
// behaviour. That is why the code below works through p and ui::principal().
Programa* arranca() {
    auto* p = new Programa;
    // A home the program started in before (its lock file is there) keeps
    // the records of that start.
    const bool arrancado_antes = en_hogar_propio() && std::filesystem::exists(platform::default_root() + "vantorell.lock");
    if (en_hogar_propio()) {
        // Started again by a test under a home of its own: the Vantorell
        // folder the start finds there, as on a user's first start.
        p->raiz = platform::default_root();
    } else {
        // mkdtemp overwrites the six X in place with a unique suffix and creates the folder, so
        // the template must be a writable string. The variable is set before inicia_programa()
        // runs, so that the start already finds it.
        std::string plantilla = "/tmp/vt-programa-XXXXXX";
        const std::string xdg = mkdtemp(plantilla.data());
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
        p->raiz = xdg + "/vantorell/";
    }
    // Installed before the start routine, so that a box shown during the start goes to the script
    // instead of waiting for a user.
    platform::set_dialogs(&p->dialogos);
    // The working day of every run, so that dates the windows propose are fixed.
    settings::ganchos().hora_local = [] {
        std::tm t{};
        // tm_mon counts from 0 and tm_year from 1900, so these values mean 17/12/2026, 10:30.
        t.tm_mday = 17;
        t.tm_mon = 11;
        t.tm_year = 2026 - 1900;
        t.tm_hour = 10;
        t.tm_min = 30;
        return t;
    };
    // Static, so that the cover window outlives this function: its button is clicked below, and
    // handlers may still refer to it later.
    static std::unique_ptr<settings::ui::Frmportada> portada = ui::inicia_programa();
    procesa();
    portada->SSCommand1()->click();
    procesa();
    // A window system tells the activation when it has made it.
    static_cast<void>(QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 2000));
    p->activa_tras_portada = QApplication::activeWindow();
    p->principal = &ui::principal();
    // Replaced by an empty function, so that what the main window calls to end the program does
    // nothing and the test process goes on.
    p->principal->termina = [] {};
    // No desktop viewer in a test run.
    p->principal->abre_documento = [](const std::string&, std::function<void()>) { return false; };
    if (!arrancado_antes) llena_bases(p->raiz);
    data::ui::frm_datos().Form_Activate();
    procesa();
    // The copy is taken last, after the databases are filled and DATA ENTRY has been activated, so
    // that whatever these steps write belongs to the state that later tests return to.
    for (const std::string& a : archivos_registros(p->raiz)) registros_iniciales()[a] = bytes_de(a);
    // atexit takes a plain function, so the lambda captures nothing and reads the folder from the
    // environment again. The prefix test limits the deletion to the temporary folder made above; a
    // start under a home of its own has no such variable and keeps its files.
    std::atexit([] {
        std::error_code ec;
        const char* x = std::getenv("XDG_DATA_HOME");
        if (x && std::string(x).rfind("/tmp/vt-programa-", 0) == 0) std::filesystem::remove_all(x, ec);
    });
    return p;
}

QList<QAction*> acciones_barra() { return principal().menuBar()->actions(); }

// Compares whole captions, case included, after removing the access key, and returns the first
// match. Disabled and hidden entries are found too; elige() is the one that rejects them.
QAction* busca(const QList<QAction*>& lista, const std::string& caption) {
    const QString buscado = QString::fromStdString(caption);
    for (QAction* a : lista)
        if (!a->isSeparator() && sin_acceso(a->text()) == buscado) return a;
    return nullptr;
}

// The windows an earlier test left loaded and hidden (Quit hides a window
// and keeps its state; so does cierra_ventanas with the calculation window)
// are unloaded by their close box: a fresh start has loaded none of them.
// The calculation window's unload drops the relocation place and the event
// analysis, as the user's return to DATA ENTRY does. A window whose close
// box only hides it stays, as through a whole session.
void descarga_ocultas() {
    // The list is a copy, so closing windows does not disturb the loop. Visible windows are
    // skipped, so cierra_ventanas() has to hide the calculation window first.
    for (QMdiSubWindow* s : principal().area()->subWindowList()) {
        auto* w = dynamic_cast<platform::ui::ChildWindow*>(s->widget());
        if (!w || w == &data::ui::frm_datos() || s->isVisible()) continue;
        s->close();
        procesa();
    }
}

} // namespace

data::EntradaCliente nacido_en_madrid(const std::string& apellido, const std::string& nombre) {
    return cliente(apellido, nombre, "03/11/1972", "21:40:00", "-01:00", "40.24.00 N", "003.41.00 W", "MADRID", "ES",
                   "Spain");
}

data::EntradaCliente nacido_en_zurich(const std::string& apellido, const std::string& nombre) {
    return cliente(apellido, nombre, "12/07/1968", "08:15:00", "-01:00", "47.22.00 N", "008.33.00 E", "ZURICH", "CH",
                   "Switzerland");
}

std::vector<std::string> mensajes_dichos() {
    std::vector<std::string> r;
    for (const auto& c : dialogos().calls)
        if (!c.is_input && !c.is_file) r.push_back(c.text);
    return r;
}

// A set XDG_DATA_HOME decides against a home of its own. A temporary start sets it for the whole
// process, and child processes inherit it, so they must unset it before starting under their own
// HOME. rfind with position 0 tests the beginning only: "/tmp/vt-hogar-a" matches,
// "/x/tmp/vt-hogar-a" does not.
bool en_hogar_propio() {
    const char* home = std::getenv("HOME");
    return !std::getenv("XDG_DATA_HOME") && home && std::string(home).rfind(prefijo_hogar_propio, 0) == 0;
}

Programa& programa() {
    static Programa* p = arranca();
    return *p;
}

app::ui::MDIBASE& principal() { return *programa().principal; }
platform::ScriptedDialogs& dialogos() { return programa().dialogos; }

void procesa() {
    // processEvents() alone does not carry out deleteLater() requests, hence the explicit
    // DeferredDelete call. Several rounds are run because handling one event may post another; the
    // fixed number keeps a handler that posts itself again from hanging the test.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

namespace {

// The Preferences and Counsellor marks a test switched are put back as the
// start set them, through their menu entries as a user would (the factor,
// zodiac, houses and glyph maps follow the entries).
void repone_preferencias() {
    // A copy, made at the first call, which the first SetUp makes before its test body runs. The
    // line below takes a reference instead, so it follows the marks as the menu entries change
    // them.
    static const app::MarcasMenu inicio = app::marcas();
    const app::MarcasMenu& ahora = app::marcas();
    if (ahora.good_will != inicio.good_will) elige({"File", "Preferences", "Good Will"});
    if (ahora.consejero != inicio.consejero)
        elige({"File", "Counsellor Information", "Show Counsellor Information"});
    const auto repone = [](const bool* antes, const bool* hoy, const std::vector<std::string>& menu,
                           const std::vector<std::string>& entradas) {
        // Only a mark that was on and is now off is chosen again. If the start had Tropic and a
        // test chose Sideral, index 0 differs and Tropic is chosen; clearing Sideral is left to
        // the menu entry. The captions passed below must stand in the order of the marks in their
        // array.
        for (std::size_t i = 0; i < entradas.size(); ++i)
            if (antes[i] && !hoy[i]) {
                std::vector<std::string> ruta = menu;
                ruta.push_back(entradas[i]);
                elige(ruta);
            }
    };
    repone(inicio.zodiaco, ahora.zodiaco, {"File", "Preferences", "Zodiac"}, {"Tropic", "Sideral", "Draconic"});
    repone(inicio.casas, ahora.casas, {"File", "Preferences", "House System"},
           {"Koch", "Topocentric", "Placidus", "Equatorial", "Equal"});
    repone(inicio.glifos, ahora.glifos, {"File", "Preferences", "Glyph Style"}, {"Standard", "Huber"});
    procesa();
}

} // namespace

void ProgramaTest::SetUp() {
    programa();
    // The main window has the keyboard, as the start leaves it: offscreen no
    // window manager gives it back after a real dialog an earlier test showed.
    platform::set_dialogs(&dialogos());
    principal().activateWindow();
    QApplication::setActiveWindow(&principal());
    dialogos().inputs.clear();
    dialogos().files.clear();
    // What a test left unsaved is dropped, not stored: the records stay as
    // the start found them.
    dialogos().answers.assign(8, platform::Answer::No);
    // This order matters: closing hides the calculation window, and only hidden windows are
    // unloaded by the next call.
    cierra_ventanas();
    descarga_ocultas();
    // The answers not used up by the closing must not reach the boxes of the coming test.
    dialogos().answers.clear();
    // Clients, events or a group a test stored are gone again, and so is a
    // table it made, which DATA ENTRY showed: the start's table is in use.
    static const std::string tabla_de_arranque = settings::ajustes_perfil().tabla_clientes;
    // Compared after the windows are closed, so that anything their closing wrote is undone as
    // well.
    if (repone_registros(programa().raiz)) {
        settings::ajustes_perfil().tabla_clientes = tabla_de_arranque;
        data::ui::frm_datos().Form_Activate();
        procesa();
    }
    // Group analysis off, as a test that switched it on leaves it.
    if (data::clientes().analisis_grupo) {
        data::ui::frm_datos().Command2->click();
        procesa();
    }
    repone_preferencias();
    dialogos().calls.clear();
    // A fatal failure here makes the test framework skip the test body; TearDown still runs.
    ASSERT_TRUE(elige_cliente(cliente_zurich));
    dialogos().calls.clear();
}

void ConOtrasBases::SetUp() {
    // The base goes first, because it may reset the table name that is remembered below. If its
    // assertion fails, only the base's function returns, so both fields are still set for
    // TearDown.
    ProgramaTest::SetUp();
    original = platform::folders().databases_folder + "clients.mdb";
    tabla_inicial = settings::ajustes_perfil().tabla_clientes;
}

void ConOtrasBases::TearDown() {
    // The profile and DATA ENTRY go back to the start's database before the files are deleted, so
    // that the window is not left on a database that has gone.
    settings::ajustes_perfil().base_actual = original;
    settings::ajustes_perfil().tabla_clientes = tabla_inicial;
    data::ui::frm_datos().Form_Activate();
    procesa();
    for (const std::string& r : hechas) {
        std::error_code ec;
        std::filesystem::remove(r, ec);
        data::base_leida(r);
    }
    hechas.clear();
}

std::string ConOtrasBases::nueva(const std::string& nombre) {
    // Only notes the path; the file is made by the test. Asking for the name first means TearDown
    // removes the file even when the test stops halfway.
    hechas.push_back(platform::folders().databases_folder + nombre);
    return hechas.back();
}

QString sin_acceso(const QString& caption) {
    QString r;
    for (int i = 0; i < caption.size(); ++i) {
        // Drops the mark and takes the next character as it is, so "&File" gives "File" and "A &&
        // B" gives "A & B". A lone "&" at the very end stays.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        r += caption[i];
    }
    return r;
}

QAction* entrada(const std::vector<std::string>& ruta) {
    QList<QAction*> lista = acciones_barra();
    QAction* a = nullptr;
    for (const std::string& c : ruta) {
        a = busca(lista, c);
        if (!a) return nullptr;
        // Compares addresses, not texts, so a path may hold the same caption twice. Menus are read
        // without being opened here, so entries filled in by aboutToShow are as the last opening
        // left them.
        if (&c != &ruta.back()) {
            if (!a->menu()) return nullptr;
            lista = a->menu()->actions();
        }
    }
    return a;
}

bool elige(const std::vector<std::string>& ruta) {
    QList<QAction*> lista = acciones_barra();
    std::string camino;
    for (const std::string& c : ruta) {
        camino += (camino.empty() ? "" : " > ") + c;
        QAction* a = busca(lista, c);
        if (!a) {
            ADD_FAILURE() << "no menu entry " << camino << " (the bar shows " << barra().join(", ").toStdString()
                          << "; active: " << titulo(activa()) << ")";
            return false;
        }
        // Checked at each level, since trigger() and reading a submenu would not by themselves
        // show that a user could not get there.
        if (!a->isEnabled() || !a->isVisible()) {
            ADD_FAILURE() << "the menu entry " << camino << " is disabled or hidden";
            return false;
        }
        if (&c == &ruta.back()) {
            // If the entry opens a modal dialog, this call does not return until the dialog is
            // closed; its answer must be arranged beforehand, by responde_modal() or the script.
            a->trigger();
            procesa();
            return true;
        }
        QMenu* m = a->menu();
        if (!m) {
            ADD_FAILURE() << camino << " opens no menu";
            return false;
        }
        // Sent before the actions are read, because a handler of this signal may build, enable or
        // rename them.
        emit m->aboutToShow();
        lista = m->actions();
    }
    // Reached only with an empty path, which returns false without failing the test.
    return false;
}

bool marcada(const std::vector<std::string>& ruta) {
    QAction* a = entrada(ruta);
    // An entry that is missing or cannot be checked also gives false, so a false result does not
    // prove that the entry exists.
    return a && a->isCheckable() && a->isChecked();
}

QStringList barra() {
    QStringList r;
    for (QAction* a : acciones_barra())
        if (a->isVisible()) r << sin_acceso(a->text());
    return r;
}

QPushButton* boton(QWidget* dentro, const std::string& caption_o_nombre) {
    const QString buscado = QString::fromStdString(caption_o_nombre);
    QPushButton* oculto = nullptr;
    for (QPushButton* b : dentro->findChildren<QPushButton*>()) {
        if (b->objectName() != buscado && sin_acceso(b->text()) != buscado) continue;
        if (b->isVisible()) return b;
        // Keeps the first hidden match while the search for a visible one goes on.
        if (!oculto) oculto = b;
    }
    return oculto;
}

std::vector<test::EscuchaDibujo::Trazo> trazos_impresos(const std::vector<std::string>& entrada,
                                                        const std::string& guarda) {
    auto& papel = platform::ui::printer_surface();
    // Set up before the menu entry is chosen, so that the drawing is heard from its first stroke.
    test::EscuchaDibujo dibujo;
    dialogos().answers = {platform::Answer::Ok};
    EXPECT_TRUE(elige(entrada));
    procesa();
    // The document is ended before the copy below, so that the PDF file is complete.
    papel.end_doc();
    const char* capturas = std::getenv("VT_CAPTURAS");
    if (capturas && !guarda.empty() && !papel.pdf_file().empty())
        std::filesystem::copy_file(papel.pdf_file(), std::string(capturas) + "/" + guarda + ".pdf",
                                   std::filesystem::copy_options::overwrite_existing);
    std::vector<test::EscuchaDibujo::Trazo> t;
    for (const auto& d : dibujo.trazos)
        if (d.superficie == &papel) t.push_back(d);
    return t;
}

std::vector<std::string> textos_de(const test::EscuchaDibujo& dibujo, platform::ui::ChildWindow* w) {
    auto* s = dynamic_cast<platform::ui::SurfaceWindow*>(w);
    EXPECT_NE(s, nullptr);
    std::vector<std::string> t;
    if (s)
        for (const auto& d : dibujo.trazos)
            if (d.superficie == &s->surface() && !d.que.empty()) t.push_back(d.que);
    return t;
}

bool escoge(QComboBox* c, const char* texto) {
    const int i = c->findText(QString::fromUtf8(texto));
    if (i < 0) return false;
    c->setCurrentIndex(i);
    // setCurrentIndex() does not send activated(), which Qt keeps for a user's choice, so it is
    // sent by hand. It also goes out when the entry was already the current one.
    emit c->activated(i);
    procesa();
    return true;
}

bool pulsa(QWidget* dentro, const std::string& caption_o_nombre) {
    QPushButton* b = boton(dentro, caption_o_nombre);
    if (!b) {
        ADD_FAILURE() << "no button " << caption_o_nombre;
        return false;
    }
    // click() on a disabled button does nothing and reports nothing, so the case is turned into a
    // failure here.
    if (!b->isEnabled()) {
        ADD_FAILURE() << "the button " << caption_o_nombre << " is disabled";
        return false;
    }
    b->click();
    procesa();
    return true;
}

bool elige_cliente(const std::string& texto) {
    data::ui::FrmDatos& f = data::ui::frm_datos();
    if (!f.shown()) f.show_window();
    const QString buscado = QString::fromStdString(texto);
    for (int i = 0; i < f.DBList1->count(); ++i) {
        QListWidgetItem* it = f.DBList1->item(i);
        if (it->text() != buscado) continue;
        // Scrolled into view before its rectangle is read; otherwise the click could land outside
        // the visible part of the list.
        f.DBList1->scrollToItem(it);
        const QRect r = f.DBList1->visualItemRect(it);
        // Item views receive mouse events on their viewport, and visualItemRect() uses its
        // coordinates.
        QTest::mouseClick(f.DBList1->viewport(), Qt::LeftButton, {}, r.center());
        procesa();
        // Compares row numbers and leaves the item pointer alone, since the click's handlers may
        // have refilled the list.
        return f.DBList1->currentRow() == i;
    }
    ADD_FAILURE() << "DATA ENTRY lists no client " << texto;
    return false;
}

bool importa_aaf(const std::string& archivo, const std::string& lineas) {
    const std::string ruta = platform::folders().temp_folder + archivo;
    text::write_file(ruta, lineas);
    // The answers are queued before the menu entry is triggered, because the import asks its
    // questions while elige() is still running.
    dialogos().inputs = {"Clients"};
    dialogos().files = {ruta};
    dialogos().answers = {platform::Answer::Ok};
    if (!elige({"File", "Import AAF"})) return false;
    procesa();
    dialogos().calls.clear();
    return true;
}

bool abre_calculo(const std::string& texto) {
    if (!elige_cliente(texto)) return false;
    if (!elige({"Calculation"})) return false;
    // Returns false without a failure of its own when another window is active, so the caller has
    // to check the result.
    return activa() == &app::ui::frm_kalculo();
}

bool elige_en_atlas(const std::string& continente, const std::string& pais, const std::string& ciudad) {
    const auto& c = data::ui::lugares().panel().controles();
    // The order is part of the work: each list is searched only after the handler of the choice
    // before it has run, since that choice may change what the next list holds.
    for (const auto& [lista, texto] : {std::pair{c.DBCombo2, continente}, {c.DBCombo1, pais}, {c.list3, ciudad}}) {
        const int i = lista->findText(QString::fromStdString(texto));
        if (i < 0) {
            ADD_FAILURE() << "the atlas lists no " << texto;
            return false;
        }
        lista->setCurrentIndex(i);
        emit lista->activated(i);
        procesa();
    }
    return true;
}

void responde_modal(bool acepta) {
    // Polls until the dialog's own event loop runs, then answers it.
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, acepta] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // Stopped before answering, so that it cannot fire again and answer a second dialog opened
        // from the first. deleteLater() is used because the timer is still sending this very
        // signal.
        t->stop();
        t->deleteLater();
        if (acepta) d->accept();
        else d->reject();
    });
    t->start();
}

void pon_pantalla(const Pantalla& p) {
    auto& a = settings::ajustes_perfil();
    a.resolucion_x = p.ancho;
    // The profile holds the width both in pixels and in twips, and the preview window has its own
    // copy; the three must agree before the resize reaches the windows. At 15 twips per pixel,
    // 1024 pixels give 15360.
    a.screen_width = static_cast<float>(p.ancho * platform::ui::screen_twips_per_pixel());
    platform::ui::preview_window().screen_width = a.screen_width;
    pon_principal(p);
}

void pon_principal(const Pantalla& p) {
    if (principal().geometry() == QRect(0, 0, p.ancho, p.alto)) return;
    principal().setGeometry(0, 0, p.ancho, p.alto);
    procesa();
}

platform::ui::ChildWindow* activa() { return principal().active_child(); }

std::vector<platform::ui::ChildWindow*> visibles() {
    std::vector<platform::ui::ChildWindow*> r;
    // Stacking order lists the topmost window last, which delante() relies on; Qt's default is the
    // order of creation.
    for (QMdiSubWindow* s : principal().area()->subWindowList(QMdiArea::StackingOrder))
        if (s->isVisible())
            if (auto* w = dynamic_cast<platform::ui::ChildWindow*>(s->widget())) r.push_back(w);
    return r;
}

platform::ui::ChildWindow* delante() {
    const auto v = visibles();
    return v.empty() ? nullptr : v.back();
}

bool muestra_menus_de(const platform::ui::ChildWindow* w) {
    auto& propios = const_cast<platform::ui::ChildWindow*>(w)->menus();
    const QList<QAction*>& esperadas = propios.empty() ? principal().menus().actions() : propios.actions();
    // Compares the action objects themselves and their order, so menus with equal captions from
    // another window do not count as the same.
    return acciones_barra() == esperadas;
}

void cierra_ventanas() {
    procesa();
    // Front first, each by its close box, as a user tidies up; the
    // calculation window is only hidden, so that its work stays. A window
    // closed may bring back the one it was opened from: again, until only
    // DATA ENTRY is left.
    for (int vez = 0; vez < 4; ++vez) {
        bool cerrada = false;
        auto v = visibles();
        for (auto it = v.rbegin(); it != v.rend(); ++it) {
            platform::ui::ChildWindow* w = *it;
            // The list was taken before this round, so a window that an earlier closing has hidden
            // is passed over.
            if (w == &data::ui::frm_datos() || !w->shown()) continue;
            if (w == &app::ui::frm_kalculo() || !w->frame()) w->quit();
            else w->frame()->close();
            procesa();
            cerrada = true;
        }
        if (!cerrada) break;
    }
    data::ui::frm_datos().show_window();
    procesa();
}

Registro registro(const std::string& archivo) {
    Registro r;
    std::ifstream f(platform::folders().temp_folder + archivo, std::ios::binary);
    std::getline(f, r.linea);
    if (!r.linea.empty() && r.linea.back() == '\r') r.linea.pop_back();
    // A missing file, an empty one or a short first line returns here with only the raw line
    // filled in.
    if (r.linea.size() < 115) return r;
    r.nombre = r.linea.substr(0, 35);
    while (!r.nombre.empty() && r.nombre.back() == ' ') r.nombre.pop_back();
    // Offsets count from 0: the moment takes 35 to 48 and the place 49 to 63.
    r.momento = r.linea.substr(35, 14);
    r.lugar = r.linea.substr(49, 15);
    const std::size_t n = 19;
    // With n = 19 the label begins at offset 874, so a line of 874 characters or fewer leaves it
    // empty.
    if (r.linea.size() > 114 + 40 * n) r.etiqueta = r.linea.substr(114 + 40 * n);
    return r;
}

bool activa_evento(const std::string& evento) {
    if (!elige({"Forecast", "Events Analysis", "Activate"})) return false;
    data::ui::DataEve& e = data::ui::data_eve();
    for (int i = 0; i < e.List1->count(); ++i) {
        QListWidgetItem* it = e.List1->item(i);
        if (it->text().trimmed().toStdString() != evento) continue;
        QTest::mouseClick(e.List1->viewport(), Qt::LeftButton, {}, e.List1->visualItemRect(it).center());
        procesa();
        e.Command21->click();
        procesa();
        // The calculation window in front again, as the user's click on it does.
        if (activa() != &app::ui::frm_kalculo()) app::ui::frm_kalculo().show_window();
        procesa();
        // The flag alone would also be true with another event in force, so the name is compared
        // too, ignoring case and surrounding blanks.
        return settings::ajustes_perfil().analisis_eventos &&
               QString::fromStdString(engine::sujeto().nombre_evento)
                       .trimmed()
                       .compare(QString::fromStdString(evento), Qt::CaseInsensitive) == 0;
    }
    ADD_FAILURE() << "the event form lists no event " << evento;
    return false;
}

std::vector<ImportacionDeUnCliente> importaciones_de_un_cliente(const std::string& carpeta, const std::string& nombre) {
    // Only describes the files; the caller writes the bytes to the path. The folder is joined as
    // it is and must end in "/". Both formats give the same birth: 01/01/2000, 12:00, one hour
    // east, 46 57 N, 007 26 E.
    return {{"AAF", {"File", "Import AAF"}, carpeta + nombre + ".aaf",
             "#A93:Roth,Ben,M,01.01.2000g,12:00:00,Bern,CH-Switzerland\r\n"
             "#B93:*,46N57:00,007E26:00,01he00,0\r\n\r\n"},
            {"Ternivox", {"File", "Import Ternivox"}, carpeta + nombre + ".txt", ternivox_de_un_cliente()}};
}

std::string ternivox_de_un_cliente() {
    std::string linea(187, ' ');
    // Columns count from 1, as in a fixed-width layout: pon(31, "Ben") fills offsets 30 to 32.
    // Replacing as many characters as are written keeps the line at 187, provided that no text
    // runs past its end.
    const auto pon = [&](std::size_t columna, const std::string& t) { linea.replace(columna - 1, t.size(), t); };
    pon(1, "Roth");
    pon(31, "Ben");
    pon(96, "01/01/2000");
    pon(107, "12:00");
    pon(112, "+01 00");
    pon(121, "CH");
    pon(125, "BERN");
    pon(157, "46 57 N 007 26 E");
    return "NAME\r\n" + linea + "\r\n";
}

bool se_lee(const std::vector<std::string>& textos, const std::string& texto) {
    for (std::size_t i = 0; i < textos.size(); ++i) {
        std::string junto;
        for (std::size_t j = i; j < textos.size(); ++j) {
            junto += (j == i ? "" : " ") + textos[j];
            if (junto == texto) return true;
            // Gives up on this starting text once the joined words no longer begin the wanted one.
            // For "Keller Hans" in {"Sun", "Keller", "Hans"}, "Sun" stops at once, while "Keller"
            // continues and matches with "Hans". The added blank keeps "Kel" from passing as a
            // beginning.
            if (texto.compare(0, junto.size() + 1, junto + " ") != 0) break;
        }
    }
    return false;
}

void foto(const std::string& nombre) {
    const char* d = std::getenv("VT_CAPTURAS");
    // Without the variable the event loop is not run either, so a test must not count on foto() to
    // deliver pending events.
    if (!d) return;
    procesa();
    principal().grab().save(QString::fromStdString(std::string(d) + "/" + nombre + ".png"), "PNG");
}

std::string titulo(const platform::ui::ChildWindow* w) {
    // Accepts null and gives an empty text, which elige() needs for its message when no child
    // window is active.
    return w ? (w->frame() ? w->frame()->windowTitle() : w->windowTitle()).toStdString() : std::string();
}

} // namespace vt::program::prueba
