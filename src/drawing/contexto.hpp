#pragma once
// The drawing context every wheel routine reads and leaves behind: where the
// chart stands on the current surface and how it is turned and scaled.
#include "drawing/rueda_geometria.hpp"

#include <functional>
#include <string>

namespace vt::platform { class Surface; }

namespace vt::drawing {

struct ContextoDibujo {
    vt::platform::Surface* superficie = nullptr;  // target of the drawing in progress
    double centro_x = 0;
    double centro_y = 0;
    double radio_carta = 0;
    double radio_centro = 0;
    double giro_carta = 0;   // minus cusp 1
    double escala_x = 1;     // drawing width / 640
    double escala_y = 1;     // drawing height / 480

    double radio_aspectos = 0;      // the aspect circle; its lines end inside it
    // The angle unit the zone marks, the aspect lines and the planet ticks
    // read: the wheel's until a glyph is drawn, then the one the last glyph
    // call left (a map glyph's, a sign's, or the ring's after a point with no
    // glyph). The recorded drawings depend on that order.
    double grados_por_radian = grados_por_radian_rueda;
    double unidad = 1;              // of the geometry installed: 1 on a window, the print unit on paper
    bool presentacion_multiple = false;  // several wheels on the surface
    // Caption of the window in form_activo, installed by the window as it
    // registers; the page frame leaves the signature off composite charts.
    std::function<std::string()> titulo_activo;

    // Rings of the wheel drawn last (whole numbers of the target's units).
    double radio_planetas = 0;     // first try of the planet glyphs
    double radio_signos = 0;       // inner edge of the zodiac band
    double radio_planetas_2 = 0;   // outer ring of a comparison wheel

    // Boxes and labels of the window in form_activo that the wheels and
    // side tables fill; each window sets what it has and clears the rest.
    vt::platform::Surface* pic_pos = nullptr;    // positions table
    vt::platform::Surface* pic_cas = nullptr;    // cusp table
    vt::platform::Surface* pic_datos = nullptr;  // house-zones table
    std::function<void(vt::platform::Surface&)> muestra_caja;     // makes a box visible
    std::function<void(double x)> coloca_rotulo_orbes;            // laborbe's left edge
    std::function<void(const std::string&)> rotulo_orbe;          // caption of Label3
};

ContextoDibujo& contexto();

} // namespace vt::drawing
