#pragma once
// The whole program under test, started once per test binary as its entry
// starts it: a temporary XDG_DATA_HOME, the real start routine behind the
// cover window's Start button, the real main window MDIBASE and its child
// windows. The client database holds the clients below, the events
// database the events, and the atlas is the supplied one.
//
// Captions and texts are given as shown, in UTF-8. Driving, as a user does:
//   elige({"Forecast", "Events Analysis", "Activate"})  a menu entry by its
//       captions (without "&") on the menu bar now shown; every menu on the
//       way is opened first (its aboutToShow runs), like a click does
//   entrada(ruta)        the same entry without triggering it (nullptr: none)
//   pulsa(ventana, "OK") a button by caption (no "&") or object name, a
//       shown one before a hidden one of the same caption
//   elige_cliente("Hans Keller")  a click on the client in DATA ENTRY
//   responde_modal(true/false)    the next QDialog (exec) is accepted or
//       rejected; message and input boxes answer from dialogos()
// Looking:
//   activa()  the active child window; delante() the topmost visible one
//   barra()   the menu-bar captions shown; muestra_menus_de(w) whether the
//       bar shows w's own menus (or the main window's when w has none)
//   marcada(ruta)   the check mark of an entry
//   registro("datos.tmp")  the chart record's name, moment and place
// Each test starts from the state a fresh start gives, whatever the tests
// before it in the same process did (ProgramaTest::SetUp): the main window
// active, DATA ENTRY in front with the Zurich client chosen, no other window
// loaded but the few whose close box only hides them (as in any session:
// their openings start them anew), the scripted dialogs in force with their
// script and record emptied.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QStringList>

#include <string>
#include <vector>

#include "data/clientes_guardar.hpp"
#include "platform/dialogs.hpp"
#include "platform/ui/child_window.hpp"
#include "support/disposicion.hpp"

class QWidget;
class QPushButton;

namespace vt::app::ui { class MDIBASE; }

namespace vt::program::prueba {

// The clients of the client database (table "Clients"), as DATA ENTRY lists them.
inline const std::string cliente_zurich = "Keller, Hans";    // 12/07/1968 08:15 Zurich
inline const std::string cliente_segundo = "Moreno, Lucia";  // 03/11/1972 21:40 Madrid
inline const std::string cliente_tercero = "Weber, Anna";    // 29/02/1980 06:05 Basel
// The event group of the events database and its events.
inline const std::string grupo_eventos = "Keller";
inline const std::string evento_mudanza = "Mudanza";  // 24/01/2001 12:00 Madrid

// The started program. Start it through programa().
struct Programa {
    std::string raiz;  // the program folder, ending in "/"
    platform::ScriptedDialogs dialogos;
    app::ui::MDIBASE* principal = nullptr;
    // The window that had the keyboard and the clicks once the cover handed over.
    QWidget* activa_tras_portada = nullptr;
};
Programa& programa();
// A test may start the program again in a process of its own under another
// home: HOME a folder under this prefix, XDG_DATA_HOME unset. That start
// takes the home's default Vantorell folder; every other start takes a
// temporary XDG_DATA_HOME.
inline const std::string prefijo_hogar_propio = "/tmp/vt-hogar-";
bool en_hogar_propio();
app::ui::MDIBASE& principal();
platform::ScriptedDialogs& dialogos();

// Base of the tests: the program started, DATA ENTRY in front with the
// Zurich client chosen and the other windows unloaded.
class ProgramaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { programa(); }
    void SetUp() override;
};

// A test that opens or makes other client databases: after it the
// database and the table of the start are in use again, and the files it
// named with nueva() are gone (and what was told of them forgotten).
class ConOtrasBases : public ProgramaTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A file of that name in the databases folder, removed after the test.
    std::string nueva(const std::string& nombre);

    std::string original;
    std::string tabla_inicial;
    std::vector<std::string> hechas;
};

// Lets the event loop run (posted events, deferred deletes, timers due).
void procesa();

// A screen size in pixels.
struct Pantalla {
    int ancho, alto;
};
// The main window maximised on a screen of that size, as the start leaves it.
void pon_pantalla(const Pantalla& p);
// The main window made that size on the same screen, as a user drags its
// corner; the client area's new size has reached the child windows on return.
void pon_principal(const Pantalla& p);

// Menus.
QAction* entrada(const std::vector<std::string>& ruta);
// Triggers the entry; fails the test (false) when there is none or it is disabled.
bool elige(const std::vector<std::string>& ruta);
bool marcada(const std::vector<std::string>& ruta);
QStringList barra();
// A caption as shown, without its access-key "&".
QString sin_acceso(const QString& caption);

// Buttons, by caption or object name, among the widgets of `dentro`.
QPushButton* boton(QWidget* dentro, const std::string& caption_o_nombre);
bool pulsa(QWidget* dentro, const std::string& caption_o_nombre);
// Picks the entry of a list box as a user does (its choice handler runs);
// false when the list has no such entry.
bool escoge(QComboBox* c, const char* texto);
// Whether some texts drawn one after another read `texto`, joined by
// blanks (a long title or name is broken onto several lines).
bool se_lee(const std::vector<std::string>& textos, const std::string& texto);
// A Ternivox file of one client (Roth, Ben, Bern), after its header line.
std::string ternivox_de_un_cliente();
// That client as an AAF file and as a Ternivox file, each with the menu
// entry that imports it and the file's path: `nombre` + ".aaf" or ".txt"
// in `carpeta`.
struct ImportacionDeUnCliente {
    const char* formato;
    std::vector<std::string> menu;
    std::string archivo;
    std::string bytes;
};
std::vector<ImportacionDeUnCliente> importaciones_de_un_cliente(const std::string& carpeta, const std::string& nombre);
// Every primitive the printer's page received while the menu entry ran,
// its print prompt answered OK; with VT_CAPTURAS set and `guarda` given,
// the printed file is kept there as <guarda>.pdf.
std::vector<test::EscuchaDibujo::Trazo> trazos_impresos(const std::vector<std::string>& entrada,
                                                        const std::string& guarda = "");
// The texts drawn on a window's own drawing surface, in their order.
std::vector<std::string> textos_de(const test::EscuchaDibujo& dibujo, platform::ui::ChildWindow* w);

// A client of the given names born as the supplied Madrid client (Moreno,
// Lucia) or Zurich client (Keller, Hans), to store with data::guarda_cliente:
// what differs from theirs is the name alone.
data::EntradaCliente nacido_en_madrid(const std::string& apellido, const std::string& nombre);
data::EntradaCliente nacido_en_zurich(const std::string& apellido, const std::string& nombre);

// Clients in DATA ENTRY; false when no row shows that text.
bool elige_cliente(const std::string& texto);
// File > Import AAF of an AAF file of these lines (CR LF ends included),
// named `archivo` in the temporary folder, into the table DATA ENTRY shows;
// false when the entry could not be chosen. The dialogs' record is emptied.
bool importa_aaf(const std::string& archivo, const std::string& lineas);
// The calculation window for the client (its radix computed), in front.
bool abre_calculo(const std::string& cliente = cliente_zurich);

// With the atlas in front: the continent, the country and the city chosen
// in its lists, each as a user picks it (the list's choice handler runs);
// false when a list holds no such entry. Its OK and Cancel stay to press.
bool elige_en_atlas(const std::string& continente, const std::string& pais, const std::string& ciudad);

// With the calculation window in front: Forecast > Events Analysis >
// Activate, the event clicked in the event form's list, "Select and Exit",
// the calculation window in front again; false when event analysis is not
// on with that event (the test has failed when the form lists no such event).
bool activa_evento(const std::string& evento);

// The next modal QDialog that opens is accepted (true) or rejected.
void responde_modal(bool acepta);
// The texts of the message boxes dialogos() answered since its record was
// last emptied (input and file boxes left out).
std::vector<std::string> mensajes_dichos();

// Child windows.
platform::ui::ChildWindow* activa();
platform::ui::ChildWindow* delante();
bool muestra_menus_de(const platform::ui::ChildWindow* w);
// The child windows shown now, front last.
std::vector<platform::ui::ChildWindow*> visibles();
// Closes every child window but DATA ENTRY with its close box (the
// calculation window is hidden): the state a test starts from.
void cierra_ventanas();

// The first chart record of a working file (name in the working folder).
struct Registro {
    std::string nombre;   // columns 1-35, blanks cut
    std::string momento;  // yyyymmddhhmmss in universal time, as the record writes it (blank-padded: "1968 712 715 0")
    std::string lugar;    // latitude sign ddmmss, longitude sign dddmmss (east "-")
    std::string etiqueta; // the label at the end
    std::string linea;
};
Registro registro(const std::string& archivo = "datos.tmp");

// With VT_CAPTURAS set, keeps a picture of the main window there as
// <nombre>.png.
void foto(const std::string& nombre);

// The text of a label-like widget or a window caption, UTF-8.
std::string titulo(const platform::ui::ChildWindow* w);

} // namespace vt::program::prueba
