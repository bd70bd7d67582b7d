/*
 * Holds the logic of editing orb grid cells and of choosing the orb file in use. Keys change an
 * EdicionCelda, which entra_celda must reset whenever another cell is entered. Saving and
 * selecting end alike: the .orb file is copied to orbe.dm, its name goes into archivo_orbes, and
 * lee_orbes reads the copy.
 */
#include "settings/ventanas_orbes.hpp"

#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/ventanas_nombres.hpp"

namespace vt::settings {

int ancho_columna_twips(int columna) {
    if (columna == 0) return 1950;
    if (columna == 1 || columna == 3) return 750;
    return 500;
}

std::string titulo_configura() { return "ORBS for  " + text::to_upper(ajustes_orbes().archivo_orbes); }

void entra_celda(EdicionCelda& e, const std::string& texto_celda) {
    e.texto_anterior = texto_celda;
    e.texto_tecleado.clear();
}

std::optional<std::string> tecla_celda(EdicionCelda& e, char tecla) {
    switch (tecla) {
    case kTeclaRetroceso:
        // Backspace works on the typed text alone, so in a cell just entered it returns an empty
        // text and blanks the cell instead of shortening the old content.
        if (!e.texto_tecleado.empty()) e.texto_tecleado.pop_back();
        return e.texto_tecleado;
    case kTeclaEscape:
        // texto_anterior is kept, so typing can start afresh after Escape and a second Escape
        // gives the same text again.
        e.texto_tecleado.clear();
        return e.texto_anterior;
    default:
        if (static_cast<unsigned char>(tecla) < 32 || tecla == 127) return std::nullopt;
        e.texto_tecleado += tecla;
        return e.texto_tecleado;
    }
}

std::string nombre_orbes_de_respuesta(const std::string& respuesta) { return respuesta.substr(0, 8); }

void guarda_configura(const std::string& nombre, const RejillaOrbes& radix, const RejillaOrbes& sinastria,
                      const std::array<long, 16>& paleta) {
    auto& a = ajustes_colores();
    auto& orbes = ajustes_orbes();
    const std::string archivo = nombre + ".orb";
    graba_orbes(platform::file_in_folder(platform::folders().program_folder, archivo), radix, sinastria);
    // paleta counts from 0 and paleta_colores from 1: paleta[0] becomes colour 1 and paleta[15]
    // colour 16.
    for (int i = 1; i <= 16; ++i) a.paleta_colores[i] = paleta[static_cast<std::size_t>(i - 1)];
    graba_colores(platform::file_in_folder(platform::folders().program_folder, "colores.txt"));
    // The copy must come before archivo_orbes changes, so that a throw here leaves the old name
    // and tables standing.
    copia_en_carpeta(platform::folders().program_folder, archivo, "orbe.dm");
    orbes.archivo_orbes = nombre;
    lee_orbes(platform::file_in_folder(platform::folders().program_folder, "orbe.dm"));
}

void selecciona_orbes(const std::string& archivo) {
    auto& a = ajustes_orbes();
    // The last four characters go whatever they are: "Huber.orb" gives "Huber". The size test
    // keeps a shorter name from wrapping the length round.
    const std::string nombre = archivo.size() > 4 ? archivo.substr(0, archivo.size() - 4) : std::string();
    copia_en_carpeta(platform::folders().program_folder, nombre + ".orb", "orbe.dm");
    a.archivo_orbes = nombre;
    lee_orbes(platform::file_in_folder(platform::folders().program_folder, "orbe.dm"));
}

} // namespace vt::settings
