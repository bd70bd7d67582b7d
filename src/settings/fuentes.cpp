/*
 * Adds the font files through the window layer's hooks, then asks that layer whether the needed
 * faces work. A failed addition stops nothing by itself; the check after it decides. The symbol
 * font is checked first, and the text fonts are added only once it passes.
 */
#include "settings/fuentes.hpp"

#include <string>

#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/ganchos.hpp"

namespace vt::settings {
namespace {

void agrega(const std::string& archivo) {
    try {
        if (ganchos().agrega_fuente) ganchos().agrega_fuente(platform::folders().program_folder + archivo);
    } catch (...) {
        // Not reported here: the check of the face that follows says what is missing.
    }
}

bool utilizable(const std::string& cara, VentanaFuente ventana) {
    try {
        // With no hook set, a face counts as usable, so the font checks pass without a window
        // layer.
        return !ganchos().fuente_utilizable || ganchos().fuente_utilizable(cara, ventana);
    } catch (...) {
        return false;  // an unusable face, which the caller reports
    }
}

void falta(const std::string& texto) {
    platform::dialogs().message(texto + ajustes_perfil().contacto_soporte, platform::Buttons::Ok,
                                platform::Icon::Information, "Vantorell");
}

} // namespace

bool instala_fuente_simbolos() {
    agrega("Zodgly.ttf");
    if (!utilizable(ajustes_fuentes().fuente_simbolos, VentanaFuente::Datos)) {
        falta("Vantorell could not find Symbol Font 'Zodgly.ttf' - Please Contact to ");
        return false;
    }
    return instala_fuentes_texto();
}

bool instala_fuentes_texto() {
    agrega("Ltype.ttf");
    agrega("lc______.ttf");
    if (utilizable("Lucida Sans Typewriter", VentanaFuente::Portada)) return true;
    // Must be set before the check, which reads the face from the settings: with "Lucida Sans
    // Typewriter" refused, the check asks for "Letter Gothic", and the message appears only if
    // that is refused too.
    ajustes_fuentes().fuente_texto = "Letter Gothic";
    return verifica_fuente_texto();
}

bool verifica_fuente_texto() {
    if (utilizable(ajustes_fuentes().fuente_texto, VentanaFuente::Datos)) return true;
    falta("Vantorell could not find Text Font 'LTYPE.TTF' - Please Contact to ");
    return false;
}

} // namespace vt::settings
