// One chart's aspect lines painted on a real image. With VT_CAPTURAS set to
// a folder the picture is kept there (aspectos.png) for a look.
#include "drawing/aspectos.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "platform/folders.hpp"
#include "platform/ui/image_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <gtest/gtest.h>

#include <QColor>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace vt::drawing;
namespace fs = std::filesystem;

TEST(AspectosImagen, ChartLinesOnAnImage) {
    // The process number in the name keeps two runs at the same time out of each other's folder.
    const fs::path carpeta = fs::temp_directory_path() / ("vt_aspectos_ui_" + std::to_string(getpid()));
    fs::create_directories(carpeta);
    // Plain auto makes copies here, taken before the references below start changing the live
    // settings; with auto& there would be nothing left to restore.
    const auto carpetas_previas = vt::platform::folders();
    const auto orbes_previos = vt::settings::ajustes_orbes();
    const auto perfil_previo = vt::settings::ajustes_perfil();
    const auto colores_previos = vt::settings::ajustes_colores();
    vt::platform::folders().temp_folder = carpeta.string() + "/";

    auto& a = vt::settings::ajustes_orbes();
    auto& perfil = vt::settings::ajustes_perfil();
    auto& a_colores = vt::settings::ajustes_colores();
    // Rows count from 1, so the first 0 is only padding: row 1 is 0 degrees, row 8 is 90 and row
    // 15 is 180.
    const double angulos[16] = {0, 0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
    // Rows, not angles: these switch on 0, 30, 60, 90, 120, 135, 150 and 180 degrees.
    const int encendidas[] = {1, 3, 5, 8, 10, 11, 13, 15};
    a.n_aspectos = 15;
    a.n_cuerpos = 19;
    for (int f = 1; f <= 15; ++f) {
        a.tabla_aspectos[f][1] = angulos[f];
        a.tabla_aspectos[f][2] = f;
        a.tabla_aspectos[f][3] = 1;
    }
    for (int f : encendidas) a.tabla_aspectos[f][0] = 1;
    a.tabla_aspectos[3][3] = 3;  // semi-sextile dotted
    for (int b = 1; b <= 11; ++b) {
        a.tabla_cuerpos[b][0] = 1;
        // The orb depends on the body alone, the same for all 16 columns: 9 for bodies 1 and 2, 6
        // for 3 to 7, 3 for 8 to 11.
        for (int k = 1; k <= 16; ++k) a.tabla_orbes[b][k] = b <= 2 ? 9 : (b <= 7 ? 6 : 3);
    }
    a.factor_orbe = 1.1;
    perfil.asp_transpersonales = perfil.asp_nodo_lunar = true;
    perfil.divisiones_trazo = 50;
    perfil.paso_trazo = 1.6;
    a_colores.ancho_fuerte = 4;
    a_colores.ancho_debil = 1;
    const long colores[17] = {0, 0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                              0x008080, 0x0000FF, 0x808080, 0x00C000, 0x0080FF, 0xFF0000,
                              0x00FF00, 0xFF00FF, 0xFFFFFF, 0xFFFF00};
    for (int c = 1; c <= 16; ++c) a_colores.paleta_colores[c] = colores[c];

    vt::platform::ui::ImageSurface s(640, 480);
    s.set_back_color(vt::platform::rgb(255, 255, 255));
    s.clear();
    GeometriaCarta g;
    g.centro_x = 320;
    g.centro_y = 240;
    g.radio_aspectos = 200;
    g.radio_centro = 16;
    g.giro_carta = -15;

    // Index 0 is padding again. The values give near aspects to draw: bodies 1 and 6, at 15 and
    // 196, stand 181 degrees apart, one off an opposition, and bodies 6 and 11 are one degree
    // apart.
    const double lon[12] = {0, 15, 21, 40, 107, 140, 196, 230, 255, 281, 322, 197};
    aspectos().modo_huber = true;
    const double lat_vel[61][4] = {};
    traza_aspectos(s, Destino::ventana, g, lon, lat_vel, vt::drawing::TipoCarta::Radix, false);
    // The picture is complete in the surface by now, so the shared settings go back before the
    // checks; the aspect state returns to its defaults, not to a saved copy.
    vt::settings::ajustes_orbes() = orbes_previos;
    vt::settings::ajustes_perfil() = perfil_previo;
    vt::settings::ajustes_colores() = colores_previos;
    vt::platform::folders() = carpetas_previas;
    aspectos() = EstadoAspectos{};

    const QImage img = s.area_image();
    if (const char* c = std::getenv("VT_CAPTURAS")) img.save(QString(c) + "/aspectos.png");
    // The disc: white inside, its black outline at the radius.
    EXPECT_EQ(QColor(img.pixel(320, 240)), QColor(Qt::white));
    // With the centre at 320 and a radius of 16, the outline may fall on column 335 or 336, so the
    // darker of the two is the one tested.
    EXPECT_LT(std::min(qGray(img.pixel(320 + 16, 240)), qGray(img.pixel(320 + 15, 240))), 160);  // antialiased edge
    int pintados = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)) != QColor(Qt::white)) ++pintados;
    // A low floor, under one per cent of the 307200 pixels: it tells drawn lines from an empty
    // page without fixing their exact shape.
    EXPECT_GT(pintados, 2000);
    fs::remove_all(carpeta);
}
