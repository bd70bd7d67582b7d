#pragma once
// The Printer and Preview commands of every window that prints, as one pair
// of routines: the window passes its page drawing, which gets the surface to
// draw on and its destino (printer or previa).
//
// Preview: destino previa, page_kind from the index, pointer screen.ico,
// canvas cleared and scaled for the page kind, page drawn, page_file_number + 1,
// page saved as tmp_<n>.bmp in the working folder, preview window shown,
// pointer back.
// Printer: destino printer, the "Printing in " prompt with the device name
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
std::string preview_command(ChildWindow& window, int index, const DibujaPagina& draw);

// Returns whether the page was sent (false when the prompt was cancelled).
bool print_command(ChildWindow& window, int index, const DibujaPagina& draw);
// The same with the window's own prompt: `prompt`, a blank, a carriage
// return and the device name.
bool print_command(ChildWindow& window, int index, const DibujaPagina& draw,
                      const std::string& prompt);
// A Printer (printer) or Preview (previa) command that draws no page (the
// window has nothing loaded) still notes its destino: after a Printer
// command the preview window closes as it is activated.
void comando_sin_pagina(Destino d);
// Inside a Printer command's drawing: ends the page, so that one document
// holds several pages.
void new_printer_page();

// The prompt text of the Printer command for an index.
std::string printing_text(int index, const std::string& device);

} // namespace vt::platform::ui
