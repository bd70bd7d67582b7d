#pragma once
// The drawing context every wheel routine reads and leaves behind: where the
// chart stands on the current surface and how it is turned and scaled.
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
};

ContextoDibujo& contexto();

} // namespace vt::drawing
