#pragma once
// The calculation window's small wheel: the radix of record 1 of
// datosn.tmp, read back from the file into the chart it is given so that it
// shows what the chart windows will show, drawn on the wheel panel's surface.
namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::app {

// Loads the radix record into `c` and draws the whole wheel on `panel`
// (scale in pixels). False, with the panel and the chart left as they were,
// when datosn.tmp has no record.
bool grafica_W(vt::platform::Surface& panel, drawing::EstadoCarta& c);
// The wheel of `c` as grafica_W loaded it, drawn again (a new size): no
// file is read.
void dibuja_rueda_calculo(vt::platform::Surface& panel, drawing::EstadoCarta& c);

} // namespace vt::app
