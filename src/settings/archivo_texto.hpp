#pragma once
// Small helpers the settings files share on top of platform/textfile.hpp.
#include <optional>
#include <string>
#include <string_view>

namespace vt::settings::archivo {

// The whole file, or nothing when it cannot be read, is no regular file or
// is far larger than a settings file can be (the readers of the settings
// files treat a missing file as a case of their own). `motivo`, when given,
// receives why.
std::optional<std::string> lee(const std::string& ruta, std::string* motivo = nullptr);

// Blanks (spaces) removed at both ends.
std::string sin_blancos(std::string_view s);

} // namespace vt::settings::archivo
