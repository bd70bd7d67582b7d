/*
 * Holds the one chart shared by its callers and brings it up to date from the motor, the settings
 * and the aspect files in the temporary folder. The chart keeps copies, so a later change
 * elsewhere shows after the next call.
 */
#include "drawing/carta_estado.hpp"

#include "drawing/aspectos.hpp"
#include "engine/estado.hpp"
#include "platform/folders.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>

namespace vt::drawing {

EstadoCarta& carta() {
    static EstadoCarta c;
    return c;
}

EstadoCarta& carta_en_vigor() {
    auto& c = carta();
    const auto& m = engine::motor();
    c.sistema_casas = m.sistema_casas;
    c.zodiaco = m.zodiaco;
    c.texto_zodiaco = m.texto_zodiaco;
    const auto& codigos = settings::ajustes_orbes().codigos_cuerpos;
    for (int b = 1; b <= 60; ++b) c.marcas_movimiento[b] = codigos[b][2];
    return c;
}

void toma_aspectos_dibujados(EstadoCarta& c) {
    const auto& a = aspectos();
    c.aspectos_dibujados = lee_lista(platform::folders().temp_folder + kArchivoLista);
    // Copied as it stands: fija_num_puntos has to run after a change of mode or body count, or
    // this is the old number.
    c.num_puntos = a.num_puntos;
    c.modo_huber = a.modo_huber;
}

void toma_contactos_dibujados(EstadoCarta& c) {
    c.contactos_dibujados = lee_contactos(platform::folders().temp_folder + kArchivoComparado, FormaContactos::comparados);
    // The cross search tests every body of both charts, whatever the mode.
    c.num_puntos = puntos_del_modo(false);
}

int puntos_del_modo(bool huber) {
    constexpr int kPuntosHuber = 11;
    constexpr int kMaxPuntos = 60;
    // Huber mode gives 11 whatever the settings say; otherwise 70 bodies would give 60.
    return huber ? kPuntosHuber : std::min(settings::ajustes_orbes().n_cuerpos, kMaxPuntos);
}

int fija_num_puntos() {
    auto& a = aspectos();
    a.num_puntos = puntos_del_modo(a.modo_huber);
    return a.num_puntos;
}

} // namespace vt::drawing
