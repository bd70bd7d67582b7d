#pragma once
// Where a chart window's chart lives. A window that holds its own (propia)
// loads its record and kind into it at each activation, draws its wheels,
// tables and pages from it, and puts it in force as the chart on display
// (drawing::carta()) for the sub-windows and other windows that still read
// that; its state kept for redraws behind another window leaves the chart
// out. A window built on the chart on display (en_pantalla) loads into and
// draws from carta() itself, and its kept state holds carta() too: the
// windows of the age-point, clicks, forecast and table layers built on these
// bases, until they hold theirs.
namespace vt::charts::ui {

enum class CartaVentana { propia, en_pantalla };

} // namespace vt::charts::ui
