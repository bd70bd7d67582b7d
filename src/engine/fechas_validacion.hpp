#pragma once
// The six field validators: they bring a typed date, time, zone difference,
// latitude or longitude into its standard text form, asking again through
// vt::platform::dialogs() until the text passes or the answer is empty.
//
// Each takes the text to test (in and out) and the result (out); callers may
// pass one variable for both. An empty text is first replaced by the
// routine's proposed answer (fechas().fecha_hoy / hora_actual, the home
// location's dgmt_ubic / lat_ubic / lon_ubic), which is also what the prompt
// offers; the date prompts offer the failing text instead, so that keys
// typed on into the prompt never store today's date by mistake.
//
// A date holds digits, "/", "-", blanks and at most one calendar letter at
// its end; any other character fails. A latitude above 90 or a longitude
// above 180 degrees is named in its prompt above the pattern.
//
// Returns true when the result was written. On an empty answer it returns
// false, the text is empty and the result keeps its earlier value: a caller
// must not go on with that earlier value as if it had just been checked.
//
// Standard forms written:
//   verifica_fecha        "dd/mm/yyyy" + letter ("G" when none was given)
//   verifica_fecha_datos  "dd/mm/yyyy" + the letter given, nothing when none
//   verifica_hora         "hh:mm:ss", each field a blank and a digit below 10
//   verifica_gmt          sign, "hh:mm", each field a blank and a digit below 10
//   verifica_latitud      "dd.mm.ss N" (10 characters, leading zeros)
//   verifica_longitud     "ddd.mm.ss E" (11 characters, leading zeros)
//
// Refused besides the range tests: a text without any digit, a field with a
// fraction (a day, an hour or a minute must be whole), more separators than
// the form has fields, a time or coordinate without any separator, and a
// zone difference with more than one sign or a sign anywhere but in front.
#include <functional>
#include <optional>
#include <string>

namespace vt::engine {

// After success the text holds the first six characters of the result
// ("01/03/"), and dia_interes, mes_interes, anio_interes and dias_mes_anio
// describe the date. The year is limited by nothing. The leap rule is the
// calendar's: a date with "J" has 29 February every fourth year (1700 and
// 1900 too), one with "G" or no letter the Gregorian rule. The letter of an
// answer typed at the prompt is dropped: correcting the date keeps the
// field's letter, and its calendar.
bool verifica_fecha(std::string& texto, std::string& resultado);
bool verifica_fecha_datos(std::string& texto, std::string& resultado);
// The same for a form whose calendar is chosen beside the date: a date
// without a letter is checked in the calendar `juliano` names; a letter
// typed after the date still names its own. No letter is written for it.
bool verifica_fecha_en_calendario(std::string& texto, std::string& resultado, bool juliano);

bool verifica_hora(std::string& texto, std::string& resultado);
bool verifica_gmt(std::string& texto, std::string& resultado);
bool verifica_latitud(std::string& texto, std::string& resultado);
bool verifica_longitud(std::string& texto, std::string& resultado);

// Where a text comes from, for a caller that knows it (an import names the
// record and what its file held): the lines it gives stand above the
// pattern of the prompt, formed only when the user is asked, and the prompt
// offers the failing text itself rather than the home value, so that the
// user corrects what was read.
using Procedencia = std::function<std::string()>;
bool verifica_fecha_de(std::string& texto, std::string& resultado, const Procedencia& de);
bool verifica_hora_de(std::string& texto, std::string& resultado, const Procedencia& de);
bool verifica_gmt_de(std::string& texto, std::string& resultado, const Procedencia& de);
bool verifica_latitud_de(std::string& texto, std::string& resultado, const Procedencia& de);
bool verifica_longitud_de(std::string& texto, std::string& resultado, const Procedencia& de);

// The standard form of a text that passes its check as it stands, without
// asking anything; nullopt for any other text, an empty one too.
std::optional<std::string> forma_gmt(const std::string& texto);
std::optional<std::string> forma_latitud(const std::string& texto);
std::optional<std::string> forma_longitud(const std::string& texto);

// The date prompt: language text 1295, a blank, a carriage return and text
// 925, under the title text 926.
std::string prompt_fecha();
std::string titulo_fecha();

} // namespace vt::engine
