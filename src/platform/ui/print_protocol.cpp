/*
 * Runs a window's page drawing against the preview canvas or the printer. Both commands note their
 * destino in the shared print_state() before the drawing runs, and the drawing is handed whatever
 * print_surface() yields. The preview ends in a saved page file, the printer command in a closed
 * document.
 */
#include "platform/ui/print_protocol.hpp"

#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "platform/ui/preview_canvas.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/printer_surface.hpp"

namespace vt::platform::ui {

void install_print_targets() {
    auto& e = print_state();
    // Stored as a call, so the look-up of the default printer waits until the printer is first
    // asked for.
    e.printer = []() -> Surface& { return printer_surface(); };
    e.preview_canvas = []() -> Surface& { return preview_canvas(); };
}

std::string preview_command(ChildWindow& window, int index, const DibujaPagina& draw) {
    auto& e = print_state();
    e.destino = Destino::previa;
    e.page_kind = page_kind_of(index);
    window.set_pointer(Pointer::Icon, folders().program_folder + "screen.ico");
    preview_canvas().prepare(e.page_kind);
    if (draw) draw(print_surface(), Destino::previa);
    const std::string file = preview_canvas().save_page();
    preview_window().show_window();
    window.set_pointer(Pointer::Default);
    return file;
}

std::string printing_text(int index, const std::string& device) {
    // Index 1 and device X give "Printing Portrait in ", a carriage return and X.
    const char* lead = index == 1 ? "Printing Portrait in "
                     : index == 2 ? "Printing Landscape in "
                                   : "Printing in ";
    return std::string(lead) + "\r" + device;
}

bool print_command(ChildWindow& window, int index, const DibujaPagina& draw) {
    return print_command(window, index, draw, {});
}

void comando_sin_pagina(Destino d) { print_state().destino = d; }

void new_printer_page() { printer_surface().new_page(); }

bool print_command(ChildWindow& window, int index, const DibujaPagina& draw,
                      const std::string& prompt) {
    print_state().destino = Destino::impresora;
    PrinterSurface& printer = printer_surface();
    const std::string device = vt::text::utf8_to_cp1252(printer.device_name());
    const Answer a = dialogs().message(prompt.empty() ? printing_text(index, device)
                                                        : prompt + " \r" + device,
                                       Buttons::OkCancel, Icon::Information, "");
    if (a == Answer::Cancel) return false;
    window.set_pointer(Pointer::Icon, folders().program_folder + "print.ico");
    // Index 0 and 2 both become 2, landscape. This has to come before the drawing, as the first
    // stroke begins the document.
    printer.set_orientation(index == 1 ? 1 : 2);
    if (draw) draw(print_surface(), Destino::impresora);
    // Also clears the mark of a document that could not begin, so the next command tries afresh.
    printer.end_doc();
    window.set_pointer(Pointer::Default);
    return true;
}

} // namespace vt::platform::ui
