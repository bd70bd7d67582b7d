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
    auto& e = impresion();
    e.impresora = []() -> Surface& { return impresora(); };
    e.lienzo_previa = []() -> Surface& { return lienzo_previa(); };
}

std::string comando_vista_previa(ChildWindow& window, int indice, const DibujaPagina& dibuja) {
    auto& e = impresion();
    e.destino = Destino::previa;
    e.tipo_pagina = tipo_pagina_de(indice);
    window.set_pointer(Pointer::Icon, folders().ruta_programa + "screen.ico");
    lienzo_previa().prepare(e.tipo_pagina);
    if (dibuja) dibuja(superficie_impresion(), Destino::previa);
    const std::string file = lienzo_previa().save_page();
    vista_previa().show_window();
    window.set_pointer(Pointer::Default);
    return file;
}

std::string texto_imprimiendo(int indice, const std::string& dispositivo) {
    const char* lead = indice == 1 ? "Printing Portrait in "
                     : indice == 2 ? "Printing Landscape in "
                                   : "Printing in ";
    return std::string(lead) + "\r" + dispositivo;
}

bool comando_imprimir(ChildWindow& window, int indice, const DibujaPagina& dibuja) {
    return comando_imprimir(window, indice, dibuja, {});
}

void comando_sin_pagina(Destino d) { impresion().destino = d; }

void nueva_pagina_impresora() { impresora().new_page(); }

bool comando_imprimir(ChildWindow& window, int indice, const DibujaPagina& dibuja,
                      const std::string& pregunta) {
    impresion().destino = Destino::impresora;
    PrinterSurface& printer = impresora();
    const std::string dispositivo = vt::text::utf8_to_cp1252(printer.device_name());
    const Answer a = dialogs().message(pregunta.empty() ? texto_imprimiendo(indice, dispositivo)
                                                        : pregunta + " \r" + dispositivo,
                                       Buttons::OkCancel, Icon::Information, "");
    if (a == Answer::Cancel) return false;
    window.set_pointer(Pointer::Icon, folders().ruta_programa + "print.ico");
    printer.set_orientation(indice == 1 ? 1 : 2);
    if (dibuja) dibuja(superficie_impresion(), Destino::impresora);
    printer.end_doc();
    window.set_pointer(Pointer::Default);
    return true;
}

} // namespace vt::platform::ui
