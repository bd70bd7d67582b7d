/*
 * Prepares the cover's texts and, when the cover loads, stores the screen size in the profile
 * settings, warns about an unsuitable display and settles which profile name is in use.
 * carga_portada picks only the name; the profile's contents are not read here.
 */
#include "settings/portada.hpp"

#include "settings/arranque.hpp"

#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/perfil.hpp"

namespace vt::settings {

std::string titulo_portada() { return "Vantorell " + ajustes_perfil().version_programa + " - for Windows 95/98/NT"; }

std::string texto_video(int ancho_px, int alto_px, int bits_color) {
    return "Present Video Configuration " + text::str_single(ancho_px) + "x" + text::str_single(alto_px) + "x" +
           text::str_single(bits_color);
}

void carga_portada(int ancho_px, float ancho_twips, double twips_por_pixel_y) {
    AjustesPerfil& a = ajustes_perfil();
    a.resolucion_x = ancho_px;
    a.screen_width = ancho_twips;
    std::string texto;
    // Widths are compared exactly: 640 warns whatever the font size, 800 only below 15 twips per
    // pixel (1440 / 96 dots per inch). So 800 pixels at 12 twips warns, and 1024 gives no message.
    if (ancho_px == 640) {
        texto = "Actual Video Configuration isn't Adequate.\r"
                "For better Visualization please follow the Recommendation : Use Resolution 800 x 600 "
                "Small Font or Resolution 1024 x 768 with Small or Large Fonts";
    } else if (ancho_px == 800 && twips_por_pixel_y < 15) {
        texto = "Fontsize of Video Configuration isn't Adequate.\r"
                "For better Visualization please follow the Recommendation : Use Small Font or Change "
                "Resolution to 1024 x 768";
    }
    if (!texto.empty())
        platform::dialogs().message(texto, platform::Buttons::Ok, platform::Icon::Information, "Vantorell");
    std::string dano;
    a.archivo_perfil = perfil_de_config(&dano);
    if (!dano.empty()) anota_archivo_danado(dano, "the profile Default.ts is used");
}

} // namespace vt::settings
