#pragma once
// What kind of surface a drawing goes to. The caller knows it and passes it
// down with the surface; nothing below the windows looks it up.
//   ventana    a chart window's own area
//   imagen     a picture box inside a window
//   impresora  the printer
//   previa     the preview canvas (a page, drawn with screen pens)
namespace vt::drawing {

enum class Destino { ventana, imagen, impresora, previa };

constexpr bool en_papel(Destino d) { return d == Destino::impresora || d == Destino::previa; }

// The paper the print command in progress draws on: the preview canvas or
// the printer. For the window edge's print wrappers.
Destino destino_papel();

} // namespace vt::drawing
