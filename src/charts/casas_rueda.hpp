#pragma once
// The house and nodal wheels as rows of the one wheel composer: the radix
// rows with the house chart's sign ring (sign beginnings in house space) or
// the nodal chart's mirrored direction, for the window and both pages.
#include "charts/casas_paneles.hpp"
#include "charts/espacio_casas.hpp"
#include "drawing/rueda.hpp"

namespace vt::charts {

const drawing::ParametrosRueda& rueda_ventana(bool nodal);
const drawing::ParametrosRueda& rueda_papel(bool nodal, bool vertical);

// What the wheel shows: the chart's arrays, with the house chart's sign
// beginnings; zones always, years by its muestra_anios.
drawing::DatosRueda datos_rueda(drawing::EstadoCarta& c, bool nodal, const EspacioCasas& espacio);
// The house chart's panels from the same arrays, headed by its kind and
// zodiac, with its motion marks.
DatosPanelCasas datos_panel(const drawing::EstadoCarta& c, const EspacioCasas& espacio);

} // namespace vt::charts
