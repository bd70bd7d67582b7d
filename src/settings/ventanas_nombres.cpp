/*
 * Checks typed file names, lists a folder's files by extension and copies one file over another
 * within a folder. nombre_tecleado puts typed text into Windows-1252 or explains why it cannot,
 * and rechazo_nombre tests whether a name is a plain base name. None of the functions keeps state
 * between calls.
 */
#include "settings/ventanas_nombres.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "platform/textfile.hpp"

namespace vt::settings {

std::optional<std::string> rechazo_nombre(std::string_view nombre) {
    const std::string n(nombre);
    const std::string mensaje = "\"" + n + "\" is not a valid file name.\r\n"
                                "Type a name without a folder.";
    if (n.find_first_of("/\\") != std::string::npos) return mensaje;
    // Without the cast, Windows-1252 letters from 0x80 up would be negative where char is signed
    // and would be refused as control characters.
    if (std::any_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        return mensaje;
    const auto ini = n.find_first_not_of(' ');
    if (ini == std::string::npos) return mensaje;
    // Blanks are trimmed for the dot test only: " .. " is refused like "..", while " a " passes
    // and the caller's text keeps its blanks.
    const std::string recortado = n.substr(ini, n.find_last_not_of(' ') - ini + 1);
    if (recortado == "." || recortado == "..") return mensaje;
    return std::nullopt;
}

NombreTecleado nombre_tecleado(const std::string& escrito) {
    if (auto nombre = text::path_field(escrito)) return {*nombre, std::nullopt};
    return {text::shown_path(escrito),
            "\"" + text::shown_path(escrito) + "\" cannot be a file name here: Windows-1252, the character set of "
            "the program's files, has no form for its characters " + text::outside_cp1252(escrito) +
            ".\r\nType a name without them."};
}

std::vector<std::string> archivos_con_extension(const std::string& carpeta, std::string_view extension) {
    namespace fs = std::filesystem;
    std::vector<std::string> nombres;
    std::error_code ec;
    fs::directory_iterator it(carpeta, ec);
    if (ec) return nombres;
    const std::string ext = text::to_lower(extension);
    for (const auto& e : it) {
        if (!e.is_regular_file(ec)) continue;
        std::string n = text::utf8_to_cp1252(e.path().filename().string());
        // The strict size test asks for at least one character before the extension, so a file
        // called just ".orb" is not listed, and it keeps the subtraction from wrapping round on
        // short names.
        if (n.size() > ext.size() && text::to_lower(n.substr(n.size() - ext.size())) == ext)
            nombres.push_back(std::move(n));
    }
    std::sort(nombres.begin(), nombres.end(), [](const std::string& a, const std::string& b) {
        const std::string la = text::to_lower(a), lb = text::to_lower(b);
        // Names that differ only in case are ordered by their bytes, so the result does not depend
        // on the order the directory gives.
        return la != lb ? la < lb : a < b;
    });
    return nombres;
}

void copia_en_carpeta(const std::string& carpeta, const std::string& origen, const std::string& destino) {
    // The source is read whole before the destination is written, so copying a file onto itself
    // keeps its contents.
    const std::string bytes = text::read_file(platform::file_in_folder(carpeta, origen));
    text::write_file(platform::file_in_folder(carpeta, destino), bytes);
}

} // namespace vt::settings
