#pragma once
// The pocket wheel's planet ring: three ticks at each point's true longitude
// and its glyph in the band between the aspect circle (kini) and the signs
// ring (kfin), starting on the base circle kbas and moved outward, and when
// the band is full 2 degrees sideways, until it clears the glyphs placed
// before it in the same pass. At most 200 collisions are resolved per point;
// after that the glyph stays where the last move put it.
namespace vt::platform { class Surface; }

namespace vt::charts {

// Places point m into carta().radio_glifos / long_glifos without drawing;
// `minimo_divisor` is 3.2 on the window, 3.5 on paper. Returns the
// collisions counted (above 200 when the cap was reached).
int coloca_rp(double kini, double kfin, double kbas, int m, int sihj, double minimo_divisor);

void planetas_rp(double kini, double kfin, double kbas, int m, int sihj);
void pr_planetas_rp(double kini, double kfin, double kbas, int m, int sihj);

} // namespace vt::charts
