/*
 * Lays out the printed page of one text table: header, title, the table itself and footer. A code
 * is looked up in one list that pairs it with its title and the routine that draws it, and
 * pagina_tabla calls that routine with the paper form selected. The print position is kept in the
 * shared state returned by tablas(), where the table routines can read or replace it.
 */
#include "tables/pagina_tabla.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/pagina.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_fuentes.hpp"
#include "tables/escritura.hpp"
#include "tables/lunaciones.hpp"
#include "tables/mensajes_luna.hpp"
#include "tables/partes_arabes.hpp"
#include "tables/sabianos.hpp"
#include "tables/tablas_texto.hpp"

namespace vt::tables {

namespace {

// Page coordinates are written as multiples of this step, so 200 steps are 5000 and 60 steps are
// 1500.
constexpr double unidad_pagina_tabla = 25;

using Rutina = void (*)(platform::Surface&, bool);

struct Tabla {
    const char* codigo;
    const char* titulo;
    Rutina pagina;
};

// A new table needs just a row here; titulo_tabla and pagina_tabla both find it through busca.
const Tabla tablas_texto[] = {
    {"DAT", "Text Data", datos_texto},
    {"SPE", "Speculum", speculo},
    {"CAR", "Harmonics", armonicas},
    {"PME", "Midpoints", puntos_medios},
    {"PAR", "Arabic Parts", partes_arab},
    {"SFP", "Fixed Stars Positions", estrellas_pos_tabla},
    {"SFA", "Fixed Star to Radix Aspects", estrellas_asp_tabla},
    {"MLU", "Moon's Messages", mensaje_luna},
    {"SAB", "Sabian Symbols", pr_sabianos},
    {"LUN", "Lunation", lunacion_tabla},
};

const Tabla* busca(const std::string& codigo) {
    for (const auto& t : tablas_texto)
        if (codigo == t.codigo) return &t;
    return nullptr;
}

} // namespace

// Built on the first call and the same object from then on, so a change made through the reference
// is seen by all callers.
EstadoTablas& tablas() {
    static EstadoTablas e;
    return e;
}

std::string titulo_tabla(const std::string& codigo) {
    const Tabla* t = busca(codigo);
    return t ? t->titulo : "";
}

void pagina_tabla(platform::Surface& s, const std::string& codigo, const std::string& titulo,
                  const std::string& encabezado) {
    const auto& a = settings::ajustes_fuentes();
    s.set_font_name("Arial");
    s.print("  ");
    s.set_font_name(a.fuente_texto);

    // A reference to the shared flag, not a copy: the assignment at the end restores the drawing
    // state itself, and it comes after the footer so that the whole page is laid out with the flag
    // off.
    auto& huber = drawing::aspectos().modo_huber;
    const bool antes = huber;
    huber = false;

    auto& e = tablas();
    e.x_impresion = 10 * unidad_pagina_tabla;
    e.y_impresion = 20 * unidad_pagina_tabla;
    s.set_font_size(10);
    s.set_current_y(e.y_impresion);
    // The table follows the header's four lines: a name too long for the
    // room left of the title is cut at a blank.
    drawing::imprime_encabezado(s, encabezado, e.x_impresion, 190 * unidad_pagina_tabla - s.text_width("  "),
                                1);

    s.set_font_size(15);
    e.x_impresion = 200 * unidad_pagina_tabla;
    e.y_impresion = 20 * unidad_pagina_tabla;
    s.move_to(e.x_impresion, e.y_impresion);
    if (const Tabla* t = busca(codigo)) {
        s.print(t->titulo);
        s.set_font_size(9);
        e.y_impresion = 60 * unidad_pagina_tabla;
        s.set_current_y(e.y_impresion);
        if (t->pagina) t->pagina(s, true);
    }
    drawing::pie_pagina_pr(s, titulo);
    huber = antes;
}

} // namespace vt::tables
