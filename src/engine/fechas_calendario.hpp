#pragma once
// Moving a date between the Julian and the Gregorian calendar, and the one
// preparation every chart computation makes of its universal date.
//
// The shift is the arithmetic difference between the calendars at the 1st of
// the date's month: Int(Y/100) - Int(Y/400) - 2 days from Julian to
// Gregorian, where Y is the year, or the year before for January and
// February, since a century step takes effect on 1 March (Julian). So -2 in
// the first two centuries, +10 in 1582, +13 from March 1900 to February 2100.
// It holds for every year, also below 1 (proleptic calendars).
//
// Input: day, month and year read by position (fechas_texto.hpp); the
// letter is not read. Result: day and month in two characters (a blank below
// 10), "/", the year's digits without padding, no letter ("28/12/49").
// Both leave dias_mes_anio holding the input year's month lengths under the
// rule of the target calendar. The result may be the input variable.
#include "engine/fechas_texto.hpp"

#include <string>

namespace vt::engine {

// Days a Julian date of this month and year lies behind its Gregorian label.
double desfase_calendarios(double mes, double anio);

void juliana_a_gregoriana(const std::string& fecha, std::string& resultado);
void gregoriana_a_juliana(const std::string& fecha, std::string& resultado);

// Prepares a chart's universal date (calendar letter last, as hora_universal
// writes it) for the day-number routine, which reads a date before
// 15 October 1582 as Julian and any later one as Gregorian:
//   "J" from 15 October 1582 on  -> converted to Gregorian
//   "G" before 15 October 1582   -> converted to Julian
//   anything else                -> left as it is
// Every chart path (radix, local chart, technique moment, the client
// record's position cache, the research recomputation) goes through here so
// that a date is never shifted twice. Rewrites `fecha` (a converted date has
// no letter) and returns its day, month and year.
FechaNumeros prepara_fecha_carta(std::string& fecha);

} // namespace vt::engine
