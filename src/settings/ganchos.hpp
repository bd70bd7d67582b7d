#pragma once
// Calls of the start and stop routines into layers above settings (glyph
// maps, client database, windows). Who installs each is said at the hook:
// the layer's own installer, called from src/main.cpp at program start
// (tests install their own). An empty hook is skipped. A hook may throw:
// the start and stop routines pass over its failure and go on, as they do
// for every step.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace vt::settings {

// Which window a font face is tried on: the client data window or the cover.
enum class VentanaFuente { Datos, Portada };

struct GanchosAjustes {
    // drawing::instala_ganchos_glifos: loads the glyph maps of estilo_glifos.
    std::function<void()> carga_glifos;
    // data::instala_ganchos_clientes: creates an empty client table in the
    // database at `ruta`.
    std::function<void(const std::string& ruta, const std::string& tabla)> crea_tabla_clientes;
    // data::instala_ganchos_clientes: the client tables DATA ENTRY lists
    // for the database at `ruta` (the start picks one after a fallback).
    std::function<std::vector<std::string>(const std::string& ruta)> tablas_clientes;
    // src/main.cpp: loads the main window without showing it and sets the
    // check mark of its "&Good Will" entry.
    std::function<void(bool marcado)> marca_buena_voluntad;
    // src/main.cpp: shows the main window, not modal; the last step of the start.
    std::function<void()> muestra_ventana_principal;
    // src/main.cpp: hides every loaded window (Quit).
    std::function<void()> cierra_formularios;

    // settings::ui::instala_fuentes_ventanas, the window layer's font table:
    // adds a font file, and tells whether a face can be used as the font of
    // the given window (assigning it there).
    std::function<void(const std::string& archivo)> agrega_fuente;
    std::function<bool(const std::string& cara, VentanaFuente ventana)> fuente_utilizable;

    // Installed by tests only: the local date and time the start records;
    // unset, the system clock.
    std::function<std::tm()> hora_local;
};

GanchosAjustes& ganchos();

} // namespace vt::settings
