/*
 * Prints one position as a run of continued prints, switching font, size and colour around the
 * glyph, so the caller's line stays open with the text font back in force.
 */
#include "tables/escritura.hpp"

#include "app/listado.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"

namespace vt::tables {

void escribe_posicion(platform::Surface& s, const TextoPosicion& t, const FormaEscritura& f) {
    const auto& a = settings::ajustes_fuentes();
    const auto& colores = settings::ajustes_colores();
    const auto negro = static_cast<platform::Color>(colores.color_negro);
    // Returning before the first font change leaves font and size as the caller set them; only the
    // colour changes.
    if (t.signo == 0) {
        s.set_fore_color(negro);
        return;
    }
    s.print_continue(t.texto);
    s.set_font_name(a.fuente_simbolos);
    if (f.tamanio_glifo) s.set_font_size(*f.tamanio_glifo);
    s.set_fore_color(static_cast<platform::Color>(app::color_elemento(t.signo)));
    // Sign 1 is character 240 and sign 12 is character 251 of the symbol font.
    s.print_continue(std::string(1, static_cast<char>(239 + t.signo)) + f.tras_glifo);
    s.set_font_name(a.fuente_texto);
    if (f.tamanio_texto) s.set_font_size(*f.tamanio_texto);
    s.set_fore_color(platform::rgb(0, 0, 0));
    if (f.con_casa) {
        if (f.avance_casa != 0) s.set_current_x(s.current_x() + f.avance_casa);
        if (f.casa_coloreada)
            s.set_fore_color(static_cast<platform::Color>(app::color_elemento(t.casa)));
        s.print_continue(casa_tres(t.casa));
    }
    s.set_fore_color(negro);
}

} // namespace vt::tables
