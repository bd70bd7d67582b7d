#pragma once
// Every child window the program opens, with the way a user opens it and
// leaves it: the opener (the main window, the calculation window for the
// Zurich client, or another window of the table), the menu path or button
// on the opener, the answers to the prompts it asks while opening, its exit
// (Quit, Cancel, or a button), its preview entry and whether it prints.
//
//   for (const VentanaPrograma& v : ventanas_programa()) {
//       platform::ui::ChildWindow* w = abre(v);   // nullptr: it did not open
//       ...
//   }
//
// abre() starts from the state ProgramaTest::SetUp leaves (DATA ENTRY in
// front, the Zurich client chosen) and opens the chain of openers first.
// Two-client windows switch group analysis on with two clients (and
// quita_grupo() switches it off again; ProgramaTest::SetUp does too).
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/child_window.hpp"

namespace vt::program::prueba {

enum class Desde {
    Principal,  // the main window's menus, DATA ENTRY in front
    Calculo,    // the calculation window's menus, the Zurich client computed
    Grupo,      // the calculation window with group analysis on for two clients
    Ventana,    // another row's window (`abridor`)
};

struct VentanaPrograma {
    std::string nombre;               // unique in the table
    std::string titulo;               // the caption it opens with
    Desde desde = Desde::Principal;
    std::vector<std::string> abre;    // menu path on the opener's bar, or one button caption
    bool abre_boton = false;          // `abre` names a button of the opener
    std::string abridor;              // Desde::Ventana: the row that opens it
    // The opener is left by its exit first and `abre` chosen on the window
    // that comes back (the technique aspect list of the technique chart on
    // show is a calculation window entry).
    bool abre_tras_salir = false;
    std::vector<std::string> respuestas;  // typed into the prompts it asks while opening
    std::vector<std::string> salida;  // its exit: a menu path, or a button (salida_boton)
    bool salida_boton = false;
    std::vector<std::string> previa;  // the menu path of its preview; empty: none
    bool imprime = false;             // it has printer entries
    // What the user does in the window before its preview can be chosen
    // (the research window needs a search with results); false: it failed.
    std::function<bool(platform::ui::ChildWindow*)> prepara_previa;
    // Leaving it brings back DATA ENTRY rather than the opener (the pocket
    // chart's Quit shows the client picker again).
    bool vuelve_a_datos = false;
};

const std::vector<VentanaPrograma>& ventanas_programa();
const VentanaPrograma& ventana_programa(const std::string& nombre);
// The Printer entry beside a preview entry: "Preview - Portrait" becomes
// "Printer - Portrait".
std::vector<std::string> entrada_impresora(std::vector<std::string> previa);

// Opens the row's window as a user does (its openers first); the window
// now active, or nullptr when it did not come up (the test has failed then).
platform::ui::ChildWindow* abre(const VentanaPrograma& v);
// The same in two steps: the chain of openers (the opener now in front, or
// nullptr), then the user's own step on it.
platform::ui::ChildWindow* abre_abridor(const VentanaPrograma& v);
platform::ui::ChildWindow* abre_desde(const VentanaPrograma& v, platform::ui::ChildWindow* abridor);
// The window the row opens from: DATA ENTRY, the calculation window or the
// opener row's window (valid after abre).
platform::ui::ChildWindow* abridor_de(const VentanaPrograma& v);
// The window that must come back when the row's window is left: the
// nearest opener on the way still shown (the request window hides itself
// when its OK opens the technique chart), or DATA ENTRY for vuelve_a_datos.
platform::ui::ChildWindow* vuelta_de(const VentanaPrograma& v);

// The client the calculation window and the group are opened for: the
// Zurich client unless a test puts another for its run (and back after it).
std::string& cliente_de_ventanas();

// Group analysis on with that client and the second client in the group
// folder; off again.
bool pon_grupo();
void quita_grupo();

} // namespace vt::program::prueba
