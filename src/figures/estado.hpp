#pragma once
// What the figures window tells the figure detail window: the figure to show.
// The option "Linear Figures Linked" is the profile flag lineales_enlazadas,
// which both windows read.
#include <string>

namespace vt::figures {

struct EstadoFiguras {
    // "TODOS" for the complete chart; else the figure's code padded to 16,
    // its box number in two characters and its name (cajas.hpp, texto_detalle).
    std::string figura_detalle;
};

EstadoFiguras& estado_figuras();

} // namespace vt::figures
