#pragma once
// What the calculation window's menus, toolbar and listing double click do
// before a window opens: the shared values each entry sets, whether it
// copies the radix record over datos.tmp (or writes the local chart there),
// and which window it opens. The window layer shows the window by its name
// when one is installed for it; an entry whose window is not built is
// disabled.
#include <optional>
#include <string>
#include <vector>

namespace vt::app {

enum class Menu {
    na46, ca46, no46, lo46, en46, do46, hu46, ck5, ck6, va5, pe34, tr34,
    sin35, sin36, sin37, sin38, listado  // listado: double click on the listing
};

struct EntradaMenu {
    Menu menu;
    int indice;
    const char* caption;
    const char* atajo;    // "Ctrl+R", "" for none
    const char* ventana;  // window the entry opens
};

// Every entry that opens a window, in menu order.
const std::vector<EntradaMenu>& entradas_menu();
const EntradaMenu* entrada(Menu menu, int indice);

// Runs the entry's steps and returns the window to show (nullopt: none,
// e.g. the nodal chart of a draconic chart, or an index without command).
// The window disables the entries whose window is not built, so their
// steps never run.
std::optional<std::string> despacha(Menu menu, int indice);

// The common steps a submenu header runs when it is opened.
void pasos_comunes(Menu menu);

// The zodiac caption from zodiaco ("T", "S", "D"); others leave it.
void refresca_zodiaco();

struct BotonBarra {
    const char* clave;
    const char* ayuda;  // tooltip
    Menu menu;
    int indice;
};
const std::vector<BotonBarra>& botones_barra();
// The button whose key matches without regard to letter case.
const BotonBarra* boton(const std::string& clave);

// The Data entry: event analysis off, relocation cleared (the window then
// hides and the client picker shows; the next Calculation computes anew).
void kdatos();

} // namespace vt::app
