#pragma once
// Calls of the start and stop routines into layers above settings (glyph
// maps, client database, windows). Each upper layer installs its hooks at
// program start; an empty hook is skipped. A hook may throw: the start and
// stop routines pass over its failure and go on, as they do for every step.
#include <ctime>
#include <functional>
#include <string>

namespace vt::settings {

// Which window a font face is tried on: the client data window or the cover.
enum class VentanaFuente { Datos, Portada };

struct GanchosAjustes {
    // drawing: loads the glyph maps of estilo_glifos.
    std::function<void()> carga_glifos;
    // data: creates an empty client table in the database at `ruta`.
    std::function<void(const std::string& ruta, const std::string& tabla)> crea_tabla_clientes;
    // app: loads the main window without showing it and sets the check
    // mark of its "&Good Will" entry.
    std::function<void(bool marcado)> marca_buena_voluntad;
    // app: shows the main window, not modal; the last step of the start.
    std::function<void()> muestra_ventana_principal;
    // data: rebinds the client window to the empty table "temp" and
    // releases the client database (Quit).
    std::function<void()> libera_base_clientes;
    // windows: hides and unloads every loaded window.
    std::function<void()> cierra_formularios;

    // Window layer's font table: adds a font file, and tells whether a face
    // can be used as the font of the given window (assigning it there).
    std::function<void(const std::string& archivo)> agrega_fuente;
    std::function<bool(const std::string& cara, VentanaFuente ventana)> fuente_utilizable;

    // The local date and time the start records (tests fix it); unset, the
    // system clock.
    std::function<std::tm()> hora_local;
};

GanchosAjustes& ganchos();

} // namespace vt::settings
