/*
 * Converts the chart record loaded last into house or nodal wheel positions and writes them back
 * into the same chart, in the slots of the inner or outer person. The Persona passed along holds
 * bare pointers into the chart and the window's EstadoTransformas, so it must not outlive them.
 * The four short functions at the end pair each transform with each person.
 */
#include "clicks/transformas.hpp"

#include "charts/espacio_casas.hpp"
#include "drawing/carta_estado.hpp"

namespace vt::clicks {

namespace {
constexpr int kPuntos = 11;
} // namespace

Persona persona_1(drawing::EstadoCarta& c, EstadoTransformas& t) {
    return {c.pos_planetas, c.cuspides, t.signos_en_casas_1};
}

Persona persona_2(drawing::EstadoCarta& c, EstadoTransformas& t) {
    return {c.planetas_2, c.cuspides_2, t.signos_en_casas_2};
}

// The house frame in t exists once, so a second call overwrites it, while points, cusps and sign
// borders go to the person's own arrays.
void carta_casas(const drawing::EstadoCarta& c, const Persona& p, EstadoTransformas& t) {
    double L[13] = {};
    for (int h = 1; h <= 12; ++h) L[h] = c.cuspide_radix(h);
    const charts::EspacioCasas e = charts::espacio_casas(L);
    for (int h = 1; h <= 12; ++h) {
        p.cuspides[h] = e.cuspides[h];
        p.signos[h] = e.signos_en_casas[h];
        t.tamanio_casa_cs[h] = e.tamanio_casa_cs[h];
        t.escala_casa[h] = e.escala_casa[h];
        t.cuspides_cs[h] = L[h];
        t.casa_de_signo[h] = e.casa_inicio_signo[h];
    }
    for (int i = 1; i <= kPuntos; ++i) p.puntos[i] = e.posicion(c.cuerpo_radix(i), int(c.carta_cuerpos[i][5]));
}

void carta_nodal(const drawing::EstadoCarta& c, const Persona& p) {
    // Slot 0 stays unused; body 11 is not in this array but goes in as a separate argument, next
    // to cusp 1.
    double lon[11] = {};
    for (int i = 1; i <= 10; ++i) lon[i] = c.cuerpo_radix(i);
    const charts::NodalRueda n = charts::nodal_en_rueda(lon, c.cuerpo_radix(11), c.cuspide_radix(1));
    for (int h = 1; h <= 12; ++h) {
        p.cuspides[h] = n.cuspides[h];
        p.signos[h] = n.signos_en_casas[h];
    }
    for (int i = 1; i <= kPuntos; ++i) p.puntos[i] = n.pos_planetas[i];
}

void carta_casas_1(drawing::EstadoCarta& c, EstadoTransformas& t) { carta_casas(c, persona_1(c, t), t); }
void carta_casas_2(drawing::EstadoCarta& c, EstadoTransformas& t) { carta_casas(c, persona_2(c, t), t); }
void carta_nodal_1(drawing::EstadoCarta& c, EstadoTransformas& t) { carta_nodal(c, persona_1(c, t)); }
void carta_nodal_2(drawing::EstadoCarta& c, EstadoTransformas& t) { carta_nodal(c, persona_2(c, t)); }

} // namespace vt::clicks
