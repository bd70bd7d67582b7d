#pragma once
// The aspects of the figures shown on the figure detail window, found afresh
// among the figure's points: the raw pairs (salidk.d), the pairs within orbs
// (salidak.d) and their lines over the wheel; and the mark of an unaspected
// planet. The window draws the wheel first; these routines draw over it on
// the surface, with the wheel geometry and from the chart the window gives.
#include "drawing/aspectos_archivos.hpp"
#include "drawing/rueda_geometria.hpp"
#include "drawing/tipo_carta.hpp"

#include <array>
#include <string>
#include <vector>

namespace vt::platform { class Surface; }
namespace vt::drawing { struct EstadoCarta; }

namespace vt::figures {

inline constexpr const char* kArchivoParesFigura = "salidk.d";
inline constexpr const char* kArchivoListaFigura = "salidak.d";

using Miembros = std::array<bool, 12>;  // points 0..11

// Points of a figure: fields at characters 3, 6, 9 and 12 of figura_detalle.
Miembros miembros_figura(const std::string& figura_detalle);
// Points of a linked chain: the count in characters 2-3, then two fields a
// link from character 4. Numbers above 11 are no members.
Miembros miembros_cadena(const std::string& figura_detalle);

// Pass 1: every switched-on aspect of every pair of members (bodies switched
// on), then the latitude pairs of the bodies 1 to 10 switched on; `lat_vel`
// the three numbers of the points of `longitudes` (EstadoCarta::carta_lat_vel).
std::vector<drawing::Contacto> pares_figura(const Miembros& m, const double* longitudes,
                                            const double (*lat_vel)[4]);
// Pass 2: the pairs within orbs. An orb of 0 gives strength 100 for an exact
// aspect and 0 otherwise; an angle with no orb column is dropped.
std::vector<drawing::AspectoLista> filtra_pares_figura(const std::vector<drawing::Contacto>& pares);

// The three passes on chart c (its pos_planetas, numbers and kind): writes
// both working files of temp_folder and draws.
void aspectos_cr(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c);
void aspectos_cr_link(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c);

// Pass 3 alone, over records already filtered, for a chart of kind `tipo`
// (a nodal one mirrors the lines).
void dibuja_aspectos_figura(platform::Surface& s, const drawing::GeometriaCarta& g,
                            const std::vector<drawing::AspectoLista>& lista, drawing::TipoCarta tipo);

// The mark of unaspected planet m of chart c: ticks at its true position on
// the sign ring, the outer circle and the aspect circle, and a circle around
// its glyph, replaying the wheel's crowding rule (divisor 3) between the
// aspect circle and the sign ring from the planet ring against the glyph
// places the wheel left in c (m's own is left there). sihj -1: longitudes
// clockwise (a nodal chart).
void planetas_cr(platform::Surface& s, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c, int m, int sihj);

} // namespace vt::figures
