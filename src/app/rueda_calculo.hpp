#pragma once
// The calculation window's small wheel: the radix of record 1 of
// datosn.tmp, read back from the file so that it shows what the chart
// windows will show, drawn on the wheel panel's surface.
namespace vt::platform { class Surface; }

namespace vt::app {

// Draws the whole wheel on `panel` (scale in pixels). False, with the panel
// left as it was, when datosn.tmp has no record.
bool grafica_W(vt::platform::Surface& panel);

} // namespace vt::app
