#pragma once
// The prompt for the date of interest, the date the transit and age-point
// windows show a chart for.

namespace vt::engine {

// Zeroes dia_interes, mes_interes and anio_interes, asks "Date <dd/mm/yyyy>"
// under "Define Date of Interest" proposing fechas().fecha_hoy, stores the
// answer in fecha_interes, checks it with verifica_fecha (which asks again
// until it is valid) and takes the three numbers from its positions 1-2,
// 4-5 and 7-10. Returns false when the user gave no date: then fecha_interes
// is empty and the date of interest is the zero date (0, 0, 0), which the
// caller must not draw a chart for.
bool pide_fecha_interes();

} // namespace vt::engine
