#pragma once
// Stored dates and times of client records in their display forms. The
// fields hold either a serial date (see platform/date_serial.hpp) or a date
// text as typed, padded or not.
#include <optional>
#include <string>
#include <string_view>

#include "platform/database.hpp"

namespace vt::data {

// The serial date of a date text, blanks trimmed; nullopt when it reads as
// no date.
std::optional<double> serial_de_texto(std::string_view texto);
// The serial date of a stored value: a number as it is, a text read as
// above; nullopt for null, unreadable text or a number out of the dates'
// range (1e300, inf: a damaged value).
std::optional<double> serial_de(const platform::Value& v);

// "hh:mm:ss" of the time of day of a serial date.
std::string hhmmss(double serial);
// "dd/mm/yyyy" of its date.
std::string ddmmyyyy(double serial);

} // namespace vt::data
