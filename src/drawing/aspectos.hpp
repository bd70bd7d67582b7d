#pragma once
// The aspect procedures the wheels call: search a chart, rewrite the
// aspect-list files in the working folder, draw the lines and the centre
// disc, on the surface and at the geometry the caller gives, and the
// cross-aspects of a comparison wheel. Screen and paper write the same
// records, so a grid opened after printing lists what the screen showed.
//
// Reads the orb tables, colours and chart-window options of
// vt::settings::ajustes(); the chart (longitudes, latitudes and motions,
// kind) comes from the caller. A missing surface or an unwritable working
// folder loses only that output; nothing here shows a message.
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"
#include "drawing/tipo_carta.hpp"

#include <functional>
#include <string>

namespace vt::platform { class Surface; }

namespace vt::drawing {

struct EstadoAspectos {
    bool modo_huber = false;  // only the eleven Huber points
    int num_puntos = 0;            // points searched by the last call
    double orbe_actual = 0;        // orb of the lower point of the last record classified
    long color_trazo = 0;          // white after every call: the centre disc's fill

    // Sets the caption of the Good Will label of form_activo; the window
    // installs it while it is active and clears it when it has no label.
    std::function<void(const std::string&)> rotulo_good_will;
};

EstadoAspectos& aspectos();

// Searches, rewrites the files and draws on `s` at the geometry `g` (its
// unit on paper); `varias_ruedas`: several wheels share the surface.
// `longitudes` holds points 1..num_puntos in degrees (pos_planetas, or
// planetas_2), `lat_vel` their three numbers (EstadoCarta::carta_lat_vel;
// none: all zero). `tipo_carta`: the chart kind the lines are drawn for (a
// composite has no parallels; nodal mirrors when `direccion` is 0).
// `direccion`: the wheel's own direction (1 counter-clockwise, -1
// mirrored); 0 takes it from the kind. `familia`: the family model's list
// (clasifica_pares), so the grid and figures opened after it show only the
// aspects of the Sun, the Moon and Saturn. `latitudes` false: the chart
// carries no latitudes of its own, so no parallels are sought. The lines
// stand by g's angle unit.
void traza_aspectos(platform::Surface& s, Destino d, const GeometriaCarta& g, const double* longitudes,
                    const double (*lat_vel)[4], TipoCarta tipo_carta, bool varias_ruedas, int direccion = 0,
                    bool familia = false, bool latitudes = true);
// Chart 1 (inner, pos_planetas) against chart 2 (outer, planetas_2), bodies
// 1..n_cuerpos, each with its three numbers; `tipo_carta` is the outer
// chart's kind (a composite has no parallels); `orbe_fijo` is used unless
// orbe_fijo_si is off.
void traza_aspectos_comparada(platform::Surface& s, Destino d, const GeometriaCarta& g,
                              const double* longitudes_1, const double* longitudes_2, const double (*lat_vel_1)[4],
                              const double (*lat_vel_2)[4], TipoCarta tipo_carta, double orbe_fijo);
// The window's Good Will label, as the window members set it.
void rotula_good_will();

} // namespace vt::drawing
