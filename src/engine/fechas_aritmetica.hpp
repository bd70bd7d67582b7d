#pragma once
// Day arithmetic on dates given as separate day, month and year numbers.
// Everything here counts with the Gregorian leap rule for every year, also
// before 1582 and for dates a subject gives in the Julian calendar: the
// calendars only meet when a chart is computed (fechas_calendario.hpp).
//
// Inputs are taken by value, so a caller's date and count (often the shared
// date-of-interest or birth-date numbers) keep their values; results go to
// the output arguments, which may be the same variables as the inputs.
// Each routine rewrites fechas().dias_mes_anio; what it leaves there:
//   diferencia_fechas  the second date's year
//   suma_dias          the result's year
//   resta_dias         the given year, or the year where the walk back ended
// Month 0 (the zero date of a cancelled prompt) counts as a month of no days.

namespace vt::engine {

bool es_bisiesto_gregoriano(double anio);

// Copies the common-year lengths of fechas().dias_mes into dias_mes_anio and
// gives February 29 days in a Gregorian leap year.
void prepara_dias_mes_anio(double anio);

// Slot `mes` of dias_mes_anio; 0 outside the table.
int largo_mes(double mes);

// Days from the first date to the second; negative when the second date is
// earlier.
void diferencia_fechas(double dia_1, double mes_1, double anio_1, double dia_2, double mes_2,
                       double anio_2, double& dias);

// The date `dias` days later (a negative count moves back like resta_dias).
// A fractional count is not made whole: it lands on a fractional day.
void suma_dias(double dia, double mes, double anio, double dias, double& dia_nuevo,
               double& mes_nuevo, double& anio_nuevo);

// The date |dias| days earlier. Moving back exactly the day number lands on
// the last day of the month before (10 March - 38 days = 31 January).
void resta_dias(double dia, double mes, double anio, double dias, double& dia_nuevo,
                double& mes_nuevo, double& anio_nuevo);

} // namespace vt::engine
