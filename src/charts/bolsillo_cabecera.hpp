#pragma once
// The pocket page's header: a chart's header's four lines in small print in
// the lower left, the frame round the wheel and the tables, then the chart's
// tables.
//   texto_pocket   the window it is given
//   pr_texto_huca  the page it is given
#include "drawing/destino.hpp"

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; struct GeometriaCarta; }

namespace vt::charts {

void texto_pocket(platform::Surface& s, drawing::EstadoCarta& c);
// `g`: the page's wheel, drawn for `d`. The header's name is printed whole,
// broken at blanks short of the wheel's cusp marks, axis ends and labels
// beside its lines; the frame reaches down past the lines it adds.
void pr_texto_huca(platform::Surface& s, drawing::EstadoCarta& c, const drawing::GeometriaCarta& g,
                   drawing::Destino d = drawing::Destino::impresora);

} // namespace vt::charts
