#pragma once
// The calculation window's small wheel: the radix of record 1 of
// datosn.tmp, read back from the file into the chart it is given so that it
// shows what the chart windows will show, drawn on the wheel panel's surface.
namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::app {

// Draws the whole wheel on `panel` (scale in pixels). False, with the panel
// and the chart left as they were, when datosn.tmp has no record.
bool grafica_W(vt::platform::Surface& panel, drawing::EstadoCarta& c);
// The same into the chart on display, carta(): the calculation window's,
// until it holds a chart of its own.
bool grafica_W(vt::platform::Surface& panel);

} // namespace vt::app
