#pragma once
// The circular transit chart drawn on any surface: the radix wheel of the
// chart its caller hands as two rows of the wheel composer (window and
// page: the dotted circle at 0.7 R between the radix ring and the transiting ring),
// the transiting bodies on their own ring with their table lines and their
// aspects to the radix, and the page's text column.
#include "drawing/destino.hpp"
#include "drawing/rueda.hpp"
#include "forecast/transitos.hpp"

#include <string>

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::forecast {

extern const drawing::ParametrosRueda rueda_transito_ventana;
extern const drawing::ParametrosRueda rueda_transito_papel;

// The wheel of `c` (its cusps, pos_planetas and kind; its house zones and
// glyph places are left in it), with the radix aspects when asked; radix
// glyphs placed before any transit glyph. The radii: radio_medio is the
// dotted circle, radio_planetas_2 the transiting glyphs' first radius.
void rueda_transito(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g,
                    drawing::EstadoCarta& c, bool aspectos_radix);

// Where the table lines of the transiting bodies go: line i at
// (x0, y0 + paso * (i - 1)); the house after a blank, or at x_casa when not 0.
struct TablaTransito {
    platform::Surface* s = nullptr;
    double x0 = 0, y0 = 0, paso = 0;
    double x_casa = 0;
};

struct OpcionesTransito {
    bool aspectos = true;        // "&Transit Planets Aspects"
    double orbe = 2;
    std::string archivo_aspectos;  // salida-t.d in the working folder
    // [0] "All", [1..11] the bodies of the Transiting Planet menu.
    bool filtro[n_transitos + 1] = {true};
};

// Searches the aspects of one transiting longitude to `radix` (1..18),
// rewrites the aspect file, reads it back and draws each line: a tick at
// each end on the aspect circle and the dash-dot line between them in the
// aspect's colour; then the white centre disc.
void aspectos_tra(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g,
                  const double* radix, double longitud, double orbe, const std::string& archivo);

// One transiting body i (1..11) about the radix `c`: its table line (its
// house by the cusps and kind of `c`), its tick and glyph on the transiting
// ring (after c.planetas_2[i] = |longitude|), its aspects to c.pos_planetas.
void planeta_transito(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g,
                      drawing::EstadoCarta& c, const TablaTransito& t, int i, const LongitudesTransito& l,
                      const OpcionesTransito& o);

// Every body the filter lets through, in ascending order.
void planetas_transito(platform::Surface& s, drawing::Destino d, const drawing::GeometriaCarta& g,
                       drawing::EstadoCarta& c, const TablaTransito& t, const LongitudesTransito& l,
                       const OpcionesTransito& o);

// The page's left column at 10u: title, the header lines of `c`, its kind
// and zodiac, its bodies (retrograde by its own marks) and cusps under its
// house system, "Transits for 5-3-2004", the event when there is a list,
// "Orb = ". The bodies' houses are left in c.casa_planetas.
void texto_transito_pagina(platform::Surface& s, drawing::EstadoCarta& c, double u, double escala_y,
                           const agepoint::Fecha& interes, const std::string* evento, double orbe);

// The whole page of the radix `c`: wheel, text column and the transits of
// `fecha` at `hora` in the zodiac of `c`.
void pagina_transito(platform::Surface& s, drawing::Destino d, drawing::EstadoCarta& c, bool aspectos_radix,
                     const agepoint::Fecha& fecha, double hora, const std::string* evento,
                     const OpcionesTransito& o);

} // namespace vt::forecast
