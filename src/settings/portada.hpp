#pragma once
// What the cover window computes on loading, apart from its widgets: the
// caption, the video-configuration text and warnings, the screen values it
// leaves in the settings and the profile it chooses.
#include <string>

namespace vt::settings {

// "Vantorell 6.97E - for Windows 95/98/NT".
std::string titulo_portada();

// "Present Video Configuration  1024x 768x 32": each number in the standard
// number-to-text form, with its leading blank.
std::string texto_video(int ancho_px, int alto_px, int bits_color);

// The cover's load: resolucion_x, screen_width, the video warning (640
// pixels; 800 pixels with fewer than 15 twips per vertical pixel) and
// archivo_perfil from CONFIG.TXT.
void carga_portada(int ancho_px, float ancho_twips, double twips_por_pixel_y);

} // namespace vt::settings
