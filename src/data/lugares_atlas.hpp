#pragma once
// The atlas window and the home-location window without their widgets: the
// atlas's start on a place, what its accept hands back in either mode, and
// the home window's accept.
#include <array>
#include <optional>
#include <string>

#include "data/panel_lugar.hpp"

namespace vt::data {

// The atlas's activation from the map set-up on: starts on the country text
// ("code-name", or a bare code or name of one atlas country) and city given
// (the home window's boxes, or the home location when relocating), then
// fills the continent and country lists. Nothing of the place shown before
// stays.
void arranca_atlas(PanelLugar& p, const std::string& pais_texto, const std::string& ciudad);

// Accept in relocation mode: nothing when the city list's text is empty.
struct Reubicacion {
    std::string lat_local;     // " " + latitude box
    std::string lon_local;
    std::string lugar_actual;  // "city, CODE"
};
std::optional<Reubicacion> reubicacion_elegida(const PanelLugar& p);

// Accept in home-place mode: the home window's boxes 1..5 (city, "code-name",
// zone difference, latitude, longitude); nothing when no city is chosen.
std::optional<std::array<std::string, 5>> lugar_para_casa(const PanelLugar& p);

// The home window's accept over its boxes 1..5 (cajas[0..4]). Every
// check runs before anything is stored: an empty or abandoned zone, latitude
// or longitude stops with nothing stored and `foco` naming the box (1-5).
// On success the home location holds the five texts and the boxes their
// checked forms.
bool acepta_casa(std::array<std::string, 5>& cajas, int& foco);

} // namespace vt::data
