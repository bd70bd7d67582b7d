#pragma once
// The aspect procedures the wheels call: search the chart on display, rewrite
// the aspect-list files in the working folder, draw the lines and the centre
// disc, on the surface and at the geometry the caller gives, and the
// cross-aspects of a comparison wheel. Screen and paper write the same
// records, so a grid opened after printing lists what the screen showed.
//
// Reads the orb tables, colours and chart-window options of
// vt::settings::ajustes() and the kind of the chart on display
// (carta_en_pantalla()). A missing surface or an unwritable working folder
// loses only that output; nothing here shows a message.
#include "drawing/destino.hpp"
#include "drawing/rueda_geometria.hpp"
#include "drawing/tipo_carta.hpp"

#include <functional>
#include <optional>
#include <string>

namespace vt::platform { class Surface; }

namespace vt::drawing {

struct EstadoAspectos {
    // Latitude and daily motions of the loaded chart record, row = point:
    // [1] latitude, [2] motion in longitude, [3] motion in latitude.
    double carta_lat_vel[61][4] = {};
    // The same for chart 1 and chart 2 of a comparison window.
    double carta_lat_vel_1[61][4] = {};
    double carta_lat_vel_2[61][4] = {};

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
// planetas_2). `direccion`: the wheel's own direction (1 counter-clockwise, -1 mirrored);
// 0 takes it from tipo_carta ("NODAL" mirrors). `familia`: the family
// model's list (clasifica_pares), so the grid and figures opened after it
// show only the aspects of the Sun, the Moon and Saturn. `latitudes` false:
// the chart carries no latitudes of its own, so no parallels are sought.
// `tipo_carta`: the chart kind the lines are drawn for (nodal mirrors when
// `direccion` is 0, a composite has no parallels); none: the chart on
// display's. The lines stand by g's angle unit.
void traza_aspectos(platform::Surface& s, Destino d, const GeometriaCarta& g, const double* longitudes,
                    bool varias_ruedas, int direccion = 0, bool familia = false, bool latitudes = true,
                    std::optional<TipoCarta> tipo_carta = std::nullopt);
// Chart 1 (inner, pos_planetas) against chart 2 (outer, planetas_2), bodies
// 1..n_cuerpos; `orbe_fijo` is used unless orbe_fijo_si is off.
void traza_aspectos_comparada(platform::Surface& s, Destino d, const GeometriaCarta& g,
                              const double* longitudes_1, const double* longitudes_2, double orbe_fijo);
// The window's Good Will label, as the window members set it.
void rotula_good_will();

} // namespace vt::drawing
