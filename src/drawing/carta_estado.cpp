#include "drawing/carta_estado.hpp"

#include "drawing/aspectos.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>

namespace vt::drawing {

EstadoCarta& carta() {
    static EstadoCarta c;
    return c;
}

int fija_num_puntos() {
    constexpr int kPuntosHuber = 11;
    constexpr int kMaxPuntos = 60;
    auto& a = aspectos();
    a.num_puntos = a.modo_huber ? kPuntosHuber : std::min(settings::ajustes_orbes().n_cuerpos, kMaxPuntos);
    return a.num_puntos;
}

} // namespace vt::drawing
