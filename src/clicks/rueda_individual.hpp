#pragma once
// The wheel of one client's nodal chart (inside) and house chart (outside):
// the clicks wheel's rows with their own frame, point rings and glyph
// heights, for the individual clicks and the integration windows.
#include "drawing/rueda.hpp"

namespace vt::clicks {

const drawing::ParametrosRueda& rueda_individual(bool integracion, bool papel);

} // namespace vt::clicks
