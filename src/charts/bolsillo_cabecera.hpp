#pragma once
// The pocket page's header: the chart header's four lines in small print in
// the lower left, the frame round the wheel and the tables, then the tables.
//   texto_pocket   the window it is given
//   pr_texto_huca  the page it is given
namespace vt::platform { class Surface; }

namespace vt::charts {

void texto_pocket(platform::Surface& s);
void pr_texto_huca(platform::Surface& s);

} // namespace vt::charts
