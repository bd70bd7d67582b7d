#pragma once
// What a window hands the drawing routines it calls: its surface, the
// geometry of the wheel it drew last (the side tables space their rows by
// its scales), and its boxes, labels and caption. Each window keeps its own
// and passes it; nothing is read from another window's drawing.
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"

#include <functional>
#include <string>

namespace vt::platform { class Surface; }

namespace vt::drawing {

struct Dibujo {
    platform::Surface* superficie = nullptr;  // none: the wheel is laid out, not drawn
    Destino destino = Destino::ventana;
    GeometriaCarta geometria;

    // The window's caption; the page frame leaves the signature off, and the
    // radix wheel its zones, on a composite chart.
    std::function<std::string()> titulo;

    // The boxes and labels the wheels and side tables fill; a window sets
    // what it has.
    platform::Surface* pic_pos = nullptr;    // positions table
    platform::Surface* pic_cas = nullptr;    // cusp table
    platform::Surface* pic_datos = nullptr;  // house-zones table
    std::function<void(platform::Surface&)> muestra_caja;  // makes a box visible
    std::function<void(double x)> coloca_rotulo_orbes;     // laborbe's left edge
    std::function<void(const std::string&)> rotulo_orbe;   // caption of Label3

    std::string caption() const { return titulo ? titulo() : std::string(); }
};

} // namespace vt::drawing
