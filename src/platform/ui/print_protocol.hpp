#pragma once
// The Printer and Preview commands of every window that prints, as one pair
// of routines: the window passes its page drawing, which gets the surface to
// draw on and its destino (impresora or previa).
//
// Preview: destino previa, tipo_pagina from the index, pointer screen.ico,
// canvas cleared and scaled for the page kind, page drawn, nro_imagen + 1,
// page saved as tmp_<n>.bmp in the working folder, preview window shown,
// pointer back.
// Printer: destino impresora, the "Printing in " prompt with the device name
// (Cancel prints nothing), pointer print.ico, orientation, page drawn, end of
// document, pointer back.
// Index 0 is a window with one page layout ("U", landscape); 1 portrait,
// 2 landscape.
#include "platform/surface.hpp"
#include "platform/ui/child_window.hpp"

#include <functional>
#include <string>

namespace vt::platform::ui {

// Points the print twins at the program's printer and preview canvas.
void install_print_targets();

// The page drawing: the surface and its destino.
using DibujaPagina = std::function<void(Surface&, Destino)>;

// Returns the page file written (empty when it could not be written).
std::string comando_vista_previa(ChildWindow& window, int indice, const DibujaPagina& dibuja);

// Returns whether the page was sent (false when the prompt was cancelled).
bool comando_imprimir(ChildWindow& window, int indice, const DibujaPagina& dibuja);
// The same with the window's own prompt: `pregunta`, a blank, a carriage
// return and the device name.
bool comando_imprimir(ChildWindow& window, int indice, const DibujaPagina& dibuja,
                      const std::string& pregunta);
// A Printer (impresora) or Preview (previa) command that draws no page (the
// window has nothing loaded) still notes its destino: after a Printer
// command the preview window closes as it is activated.
void comando_sin_pagina(Destino d);
// Inside a Printer command's drawing: ends the page, so that one document
// holds several pages.
void nueva_pagina_impresora();

// The prompt text of the Printer command for an index.
std::string texto_imprimiendo(int indice, const std::string& dispositivo);

} // namespace vt::platform::ui
