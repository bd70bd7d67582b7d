#pragma once
// The print target of the preview protocol. A Printer or Preview command
// notes its destino, prepares its surface and hands the surface to the page
// drawing. The window layer installs the two surfaces (the system printer
// and the preview canvas); tests put their own in their place.
// The surfaces themselves: platform/surface.hpp.
#include "platform/surface.hpp"

#include <functional>
#include <string>

namespace vt::platform {

struct EstadoImpresion {
    // The last command's paper: impresora or previa; ventana before any.
    Destino destino = Destino::ventana;
    std::string tipo_pagina;        // last preview: "U" one layout, "V" portrait, "H" landscape
    int nro_imagen = 0;             // running page-file number, never reset in a run
    int pagina_previa = 1;          // page of a multi-page output

    // Installed by the window layer; unset, a page draws on a surface that
    // keeps nothing.
    std::function<Surface&()> impresora;
    std::function<Surface&()> lienzo_previa;
};

EstadoImpresion& impresion();

// The surface of `destino`: the preview canvas for previa, else the printer.
Surface& superficie_impresion();
// Whether that is the preview canvas.
bool impresion_en_previa();

// Page-file names: ruta_temp + "tmp_" + n + ".bmp" (a separator is put
// between when the folder does not end with one).
std::string archivo_pagina(const std::string& ruta_temp, int n);
// Deletes one page file; false when it was not there or could not go.
bool borra_pagina(const std::string& ruta_temp, int n);
// Working-file clean-up: deletes every tmp_<digits>.bmp of the folder (any
// letter case); returns how many went.
int borra_paginas_previa(const std::string& ruta_temp);

// The page kind of a Printer / Preview command index: 0 (no index) "U",
// 1 portrait "V", 2 landscape "H".
std::string tipo_pagina_de(int indice);

// What the preview window asks of the window that drew its page (the one
// registered in form_activo). Chart and table windows implement it.
class PreviewClient {
public:
    virtual ~PreviewClient() = default;
    // The window's Printer command: index 0 for a window with one page
    // layout ("U"), 1 portrait ("V"), 2 landscape ("H").
    virtual void ap37_Click(int indice) = 0;
    // The window's Preview command; the preview window's page buttons call
    // it without index (0) after stepping `pagina_previa`.
    virtual void vp36_Click(int indice) = 0;
};

// The preview window's Print: calls the client's Printer command with the
// index of `tipo_pagina` ("U" 0, "V" 1, "H" 2); any other kind, or no
// client, calls nothing. Returns whether it called.
bool imprime_desde_previa(PreviewClient* cliente);

} // namespace vt::platform
