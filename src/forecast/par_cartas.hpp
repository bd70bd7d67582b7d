#pragma once
// The record file of a two-chart window, datos-do.tmp: record 1 the first
// line of one chart file, record 2 the first line of another, both in the
// working folder, and the record numbers "1" and "2".
#include <optional>
#include <string>

namespace vt::forecast {

// Writes datos-do.tmp in `carpeta` from `primero` and `segundo`. A missing
// or empty file is named in the message returned, and datos-do.tmp is left
// as it was.
std::optional<std::string> escribe_par(const std::string& carpeta, const std::string& primero,
                                       const std::string& segundo);

} // namespace vt::forecast
