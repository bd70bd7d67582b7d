#pragma once
// What the profile window perfil_u and the counsellor window astrologo do,
// apart from their controls.
#include <array>
#include <optional>
#include <string>

namespace vt::settings {

// Language text `numero`, or the form's own caption `propio` while the
// texts are not loaded.
std::string texto_idioma(int numero, const char* propio);

// The label the main window gives perfil_u before showing it: language text
// 268, a blank and the profile in use, in capitals.
std::string etiqueta_perfil_en_uso();

// The label after a click on a listed profile: "Perfil en Uso " and the
// file name, in capitals.
std::string etiqueta_perfil_elegido(const std::string& archivo);

// "&Aceptar" on the profile `archivo` (the listed file itself): it becomes
// the profile in use, in capitals, is read, and takes effect at once by the
// start's own rules (aplica_reglas_perfil: zodiac, "&Good Will" check, ...).
// An error message when it cannot be read or names an empty or unknown house
// system; the profile in use and the settings then stay as they were.
std::optional<std::string> acepta_perfil(const std::string& archivo);

// "Crear &Perfil" with the typed `nombre` (not empty): the current settings
// written to nombre + ".ts", which becomes the profile in use. An error
// message for a name that is not a base name or a file that cannot be
// written; the profile in use then stays as it was.
std::optional<std::string> crea_perfil(const std::string& nombre);

// The first four lines of program_folder + "nombre.nom", whole, for the
// counsellor window's boxes; lines the file lacks (or a missing file) give
// empty boxes.
std::array<std::string, 4> lineas_para_astrologo();

} // namespace vt::settings
