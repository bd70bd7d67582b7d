#pragma once
// The double wheels of the double clicks and bridge windows: two clicks
// wheels side by side, each the clicks wheel's row with its own frame
// (centre at the member's fraction of the width), rings, sign bands (glyph
// radius from the centre's height, house-chart glyphs narrowed below 30
// degrees, never widened), house numbers and point rings.
#include "clicks/contactos.hpp"
#include "drawing/anillo_planetas.hpp"
#include "drawing/rueda.hpp"

#include <string>

namespace vt::clicks {

const drawing::ParametrosRueda& rueda_doble(bool papel);

// The point rings of the two clients, on the window and on paper.
extern const drawing::MiembroAnillo anillo_doble_clicks;
extern const drawing::MiembroAnillo anillo_doble_clicks_exterior;
extern const drawing::MiembroAnillo anillo_doble_clicks_papel;
extern const drawing::MiembroAnillo anillo_doble_clicks_papel_exterior;

// The contacts of the double wheels (the narrow form of several wheels).
extern const FilaClicks clicks_doble;
extern const FilaClicks clicks_doble_papel;

// The wheel's frame in a W x H area, centred at `prop` of the width.
drawing::GeometriaCarta geometria_doble(const drawing::ParametrosRueda& fila, double prop, double W, double H);

// The bridge and double clicks windows, as rows: captions, the two wheels'
// pairs (client I a house chart on the left wheel, ...), their labels and
// page titles.
struct DobleClicks {
    const char* caption;            // design caption
    const char* para;               // caption before the names
    const char* para_superpuesta;   // in Overlapping
    const char* titulo;             // page title
    const char* titulo_superpuesta;
    bool casas_1[2], casas_2[2];    // left, right: each client a house chart?
    const char* rotulo[2];          // window labels
    const char* titulo_rueda[2];    // page labels
    const char* aviso;              // no second client
    bool puente;
};
extern const DobleClicks puente;        // Frmclick_pu
extern const DobleClicks doble_clicks;  // Frmclick_do

// The page's titles: the title at (10u, 20u) in 15 points, client I's and
// client O's header lines from (200u, 20u) and (360u, 20u) in 10, "Good Will
// Aspects" under client O's at orb factor 1.1, the wheels' titles at 70u.
void pr_texto_doble(platform::Surface& s, const DobleClicks& d, bool superpuesta, const std::string& texto_1,
                    const std::string& texto_2, double u);

} // namespace vt::clicks
