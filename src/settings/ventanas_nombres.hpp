#pragma once
// Names the settings windows take from the user or from a file list: a
// typed orb-file or profile name must be a plain base name, so that the file
// lands in the program folder and nowhere else; the lists show the files of
// the program folder whose extension matches, in any letter case.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::settings {

// The message for a typed name that cannot be a file name of the program
// folder (a folder part, "." or "..", a control character, nothing but
// blanks); nullopt when the name can be used as it stands.
std::optional<std::string> rechazo_nombre(std::string_view nombre);

// A name typed into a name box (Dialogs::input_name: the file system's
// bytes, as typed) in the Windows-1252 form the profile and CONFIG.TXT keep
// it in; where that form lacks some of its letters (the file would be named
// with "?" for them), the message naming them instead.
struct NombreTecleado {
    std::string nombre;
    std::optional<std::string> rechazo;
};
NombreTecleado nombre_tecleado(const std::string& escrito);

// The file names (Windows-1252) of `carpeta` that end in `extension`
// (".orb", ".ts"), letter case ignored, in name order without regard to
// case. A missing folder lists nothing.
std::vector<std::string> archivos_con_extension(const std::string& carpeta, std::string_view extension);

// Copies the file `origen` of `carpeta` over its file `destino` (each name
// matched without regard to case). Throws vt::platform::FileError.
void copia_en_carpeta(const std::string& carpeta, const std::string& origen, const std::string& destino);

} // namespace vt::settings
