#pragma once
// The page of a text table: the chart header at the top left, the table's
// title at (5000, 500), the table's page form from 1500 down, the page
// footer. Coordinates are twips on the printer and on the preview canvas
// alike. Each window passes its own table code.
#include "tables/armonicos.hpp"
#include "tables/estrellas.hpp"

#include <string>

namespace vt::platform { class Surface; }

namespace vt::tables {

// The tables' shared values: the print position of the pages, the date
// last typed for a dated table and the harmonics listed last (the harmonic
// chart and the comparison read them).
struct EstadoTablas {
    double x_impresion = 0;
    double y_impresion = 0;
    std::string fecha_tabla;
    TablaArmonicos tabla_armonicos = {};
    TablaEstrellas tabla_estrellas;
};
EstadoTablas& tablas();

// Title printed for a table code; empty for a code with no table.
std::string titulo_tabla(const std::string& codigo);

// Draws the page of table `codigo` on `s`. An unknown code gives the header
// and the footer only. modo_huber is off while the page is laid out and has
// its earlier value again afterwards. `titulo`: the caption of the window
// printing, for the page frame; `encabezado`: the header of the chart the
// table belongs to (its four lines, CR between).
void pagina_tabla(platform::Surface& s, const std::string& codigo, const std::string& titulo,
                  const std::string& encabezado);

} // namespace vt::tables
