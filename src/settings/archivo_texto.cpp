/*
 * Reads a file without letting a FileError out, and trims spaces from text.
 */
#include "settings/archivo_texto.hpp"

#include "platform/textfile.hpp"

namespace vt::settings::archivo {

std::optional<std::string> lee(const std::string& ruta, std::string* motivo) {
    try {
        return text::read_file(ruta, text::settings_file_limit);
    } catch (const platform::FileError& e) {
        if (motivo) *motivo = e.what();
        return std::nullopt;
    }
}

std::string sin_blancos(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    // Empty or all spaces: substr would throw on npos.
    if (a == std::string_view::npos) return {};
    std::size_t b = s.find_last_not_of(' ');
    // Both ends are inclusive: " TROPIC  " gives a = 1 and b = 6, so 6 characters.
    return std::string(s.substr(a, b - a + 1));
}

} // namespace vt::settings::archivo
