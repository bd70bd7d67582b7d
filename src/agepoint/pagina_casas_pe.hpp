#pragma once
// The Radix Data block of the house age-point page: the points' places in
// house space with the house they stand in, and where each sign begins,
// at x = 10u from y = 100u (the signs from 210u).
#include "charts/casas_paneles.hpp"
#include "engine/regla_casas.hpp"

namespace vt::platform { class Surface; }

namespace vt::agepoint {

// ex, ey: the page's scales (width / 640, height / 480); u its print unit.
// Each point's house counted among `cuspides` by `regla` goes to
// casa_planetas (1..n) when given; "R" after a place marked retrograde in
// d.marcas_movimiento.
void datos_pagina_casas(platform::Surface& s, const charts::DatosPanelCasas& d, const double* cuspides,
                        engine::ReglaCasas regla, double ex, double ey, double u, int* casa_planetas = nullptr);

} // namespace vt::agepoint
