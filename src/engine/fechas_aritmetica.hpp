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
//
// The day carries below (dias_del_mes .. lleva_dias) read and write no shared
// table; the calendar conversion and the universal time of a Julian date ask
// them for the Julian leap rule.

namespace vt::engine {

bool es_bisiesto_gregoriano(double anio);

// Copies the common-year lengths of fechas().dias_mes into dias_mes_anio and
// gives February 29 days in a Gregorian leap year.
void prepara_dias_mes_anio(double anio);

// Slot `mes` of dias_mes_anio; 0 outside the table.
int largo_mes(double mes);

// Days of month `mes` of `anio`; 0 for anything but a whole month 1..12.
int dias_del_mes(double mes, double anio, bool juliano = false);

// The next day: past its month's end the 1st of the next month. The day
// before: before the 1st the last day of the month before. Years carry.
// `juliano`: February by the Julian leap rule (a date marked "J").
void dia_siguiente(double& dia, double& mes, double& anio, bool juliano = false);
void dia_anterior(double& dia, double& mes, double& anio, bool juliano = false);

// A day past its month's length, or below 1, brought into a month by
// carrying whole months (and years) as often as needed. A month outside
// 1..12 has no days: it carries on to the next one.
void lleva_dias(double& dia, double& mes, double& anio, bool juliano = false);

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
