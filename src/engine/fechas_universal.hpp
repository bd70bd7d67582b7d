#pragma once
// Local time to universal time, coordinate texts to the numbers the engine
// takes, and the zone difference of local mean time. Texts are read by
// position (fechas_texto.hpp); nothing here reports a failure.
#include <string>

namespace vt::engine {

// Universal date and time of a local moment: UT = local + zone when the
// zone's first character is "+", local - zone otherwise, carrying one day
// forward (above 24 h; exactly 24 h stays) or back (below 0 h), in the
// calendar of the letter (a "J" date's February by the Julian leap rule).
// Writes the date as day and month in two characters (a blank below 10), the
// year right-aligned in four characters, and the calendar letter ("G"/"J"
// as last character of the input, upper case only) or a blank at position 11;
// the time as hours with a blank below 10 and minutes and seconds with a
// leading zero, seconds rounded (halves up) with their carry into minutes
// and hours. Then sets `zona` to "+00:00", so a second call on the same
// variables changes nothing. Leaves the local date's year in
// fechas().anio_nac and its month lengths in dias_mes_anio.
// The outputs may be the same variables as the inputs.
void hora_universal(std::string& fecha, std::string& hora, std::string& zona,
                    std::string& fecha_universal, std::string& hora_universal);

// Latitude text (11 characters with its leading blank) to packed degrees,
// degrees + minutes/100 + seconds/10000, negative for "S"; longitude text to
// decimal degrees, negative for "E". Only upper-case "S"/"E" at position 11
// negate.
void convierte_coordenadas(const std::string& latitud_texto, const std::string& longitud_texto,
                           double& latitud, double& longitud);

// Zone difference of local mean time, one hour per 15 degrees, cut (not
// rounded) to whole minutes: "+" for a western longitude, "-" otherwise,
// written in the zone form by verifica_gmt. Returns false only when that
// check was cancelled (a longitude beyond 360 degrees).
bool gmt_de_longitud(const std::string& longitud_texto, std::string& resultado);

} // namespace vt::engine
