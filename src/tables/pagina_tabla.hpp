#pragma once
// The page of a text table on the print target: the chart header at the top
// left, the table's title at (5000, 500), the table's print routine from
// 1500 down, the page footer. Coordinates are twips on the printer and on
// the preview canvas alike. Each window passes its own table code.
#include <string>

namespace vt::platform { class Surface; }

namespace vt::tables {

// Print position of the table pages, in target units.
struct EstadoTablas {
    double x_impresion = 0;
    double y_impresion = 0;
};
EstadoTablas& tablas();

// Title printed for a table code; empty for a code with no table.
std::string titulo_tabla(const std::string& codigo);

// Draws the page of table `codigo` on superficie_impresion(). An unknown
// code gives the header and the footer only. modo_huber is "N" while the
// page is laid out and has its earlier value again afterwards.
void aprint(const std::string& codigo);

// Print routine of the Arabic parts: 22 lines from the position left.
void pr_partes_arab(platform::Surface& s);

} // namespace vt::tables
