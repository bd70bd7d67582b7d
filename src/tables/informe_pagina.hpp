#pragma once
// The elements of a report page, drawn on the surface the caller gives:
// the window's header lines and positions table, the aspect grid with its
// legend, the dynamic-count table, and on paper the title block. The same
// routine serves the window and the page; `papel` picks the paper layout.
#include "drawing/destino.hpp"
#include "tables/informe.hpp"

#include <string>
#include <vector>

namespace vt::platform { class Surface; }

namespace vt::tables {

// What one activation of a report window leaves for its drawing and for
// the Printer and Preview commands after it.
struct DatosInforme {
    TipoInforme tipo = TipoInforme::Radix;
    PuntosInforme puntos;
    std::vector<drawing::AspectoLista> lista;  // the report's own list
    charts::PuntosRejilla rejilla;             // places 1..11 switched on
    std::string encabezado;                    // the loaded record's header
    std::string sistema_casas;
    std::string marcas[12];                    // motion marks, "r" retrograde
    // Header lines of the window: universal date and time, birth place.
    std::string fecha_universal, hora_universal, latitud, longitud;
};

// Header lines and positions table. On paper: rows from grid row 55 in the
// text font at 9, no header lines. Leaves the text font and black.
void posiciones_informe(platform::Surface& s, drawing::Destino d, const DatosInforme& x);
// The grid and legend; returns the counts.
charts::Recuento aspectos_informe_rejilla(platform::Surface& s, drawing::Destino d, const DatosInforme& x);
// The dynamic-count table (radix and local reports).
void conteo_informe_tabla(platform::Surface& s, drawing::Destino d, const DatosInforme& x);
// Paper title block: the title at (250, 250) in 15 points, the header's four
// lines from (6250, 250) in 10 points.
void titulo_informe_papel(platform::Surface& s, const DatosInforme& x);

// The whole paper page: positions, grid, count (radix and local), title and
// the report page frame (`titulo`: the caption of the window printing).
void pagina_informe(platform::Surface& s, drawing::Destino d, const DatosInforme& x, const std::string& titulo);

} // namespace vt::tables
