#pragma once
// The horizontal transit graph drawn on any surface: the frame with its
// time scale (days, months, years), sign bands, natal markers and cusp
// lines; the transit curves with their key; the natal aspect levels with
// their caption; the natal glyph column; the printed title and footer.
#include "drawing/destino.hpp"
#include "forecast/transitos_horizontales.hpp"

#include <string>

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::forecast {

// What one drawing of the graph shows.
struct GraficaHorizontal {
    const Muestreo* muestreo = nullptr;
    bool transito_draconico = false;
    bool transitos[n_cuerpos_horizontal + 1] = {};  // [0] "All", [1..12] the bodies
    int aspectos = 0;                               // the Aspects entry checked: 1..12, 0 none
    const std::string* fecha_evento = nullptr;      // the event marker's date, when shown
    double escala_x = 1, escala_y = 1;              // the surface's own
};

// Boxes of the window beside the graph (on paper all is on the page):
// the key of the curves, the caption of the levels, the glyph column.
struct CajasHorizontal {
    platform::Surface* clave = nullptr;
    platform::Surface* leyenda = nullptr;
    platform::Surface* columna = nullptr;
};

// The whole graph of the radix `c` (its pos_planetas and cuspides as the
// window put them: tropical or draconic), in the order of the window:
// frame, cusp lines, curves of the checked entries, levels of the checked
// body 1..10, glyph column (its places left in c.lugares_glifos). Returns
// the frame (for later curves and levels on the same surface).
MarcoHorizontal graf_horizontal(platform::Surface& s, drawing::Destino d, drawing::EstadoCarta& c,
                                const GraficaHorizontal& g, const CajasHorizontal& cajas);

// One Transit entry: 0 every offered body (the draconic frame stops at the
// true node), 1..12 that body; its curve and key.
void dibuja_curvas(platform::Surface& s, drawing::Destino d, const MarcoHorizontal& f, const GraficaHorizontal& g,
                   int cuerpo, platform::Surface* clave);

// The levels of natal body 1..11 (c.pos_planetas) and their caption.
void lineas_natal(platform::Surface& s, drawing::Destino d, const MarcoHorizontal& f, const drawing::EstadoCarta& c,
                  const GraficaHorizontal& g, int cuerpo, platform::Surface* leyenda);

// The page's title block, headed by the header of `c`, and footer.
void titulo_transitos(platform::Surface& s, const drawing::EstadoCarta& c, double u, const std::string& tipo_transito,
                      const Periodo& p);
void copyri_arriba1(platform::Surface& s);

// The screen and paper colours of curve b.
long color_curva(int b, bool papel);

} // namespace vt::forecast
