// Real charts (the first reference moments: 7 August 1919 17:33 UT at
// 15.4129 N, 149.5513 E, and 6 August 2027 19:16 UT at 52.5772 S,
// 141.8968 E) computed by the engine, written as chart records, loaded and
// drawn as a radix wheel on an image and on the portrait preview canvas, and
// as a comparison wheel. The pictures go to /tmp/vt_rueda_radix.png,
// /tmp/vt_rueda_vertical.png and /tmp/vt_rueda_comparada.png for a look.
#include "drawing/dibujo.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "support/rutas.hpp"
#include "support/trazos.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/comparada.hpp"
#include "drawing/glifos.hpp"
#include "drawing/rueda_radix.hpp"
#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/tiempo.hpp"
#include "platform/text.hpp"
#include "platform/ui/preview_canvas.hpp"
#include "settings/orbes.hpp"
#include "settings/perfil.hpp"

#include "drawing/carta_comun.hpp"
#include "platform/folders.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <QColor>
#include <QImage>

#include <cmath>

using namespace vt::drawing;

namespace {


// Each test starts from records computed anew: SetUp loads the settings and glyphs, then writes
// the first moment to datos.tmp and both to datos-do.tmp. The tests read those files back through
// the chart loaders, so the whole path from engine to picture is exercised.
class RuedaImagen : public prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        auto& a = vt::settings::ajustes_fuentes();
        auto& perfil = vt::settings::ajustes_perfil();
        vt::platform::folders().program_folder = (::vt::test::supplied_dir() + "/");
        // A failed ASSERT in SetUp makes the framework skip the test body, so no wheel is drawn
        // with settings that were not read.
        ASSERT_TRUE(vt::settings::lee_perfil("Default.ts"));
        ASSERT_TRUE(vt::settings::lee_orbes((::vt::test::supplied_dir() + "/Huber.orb")));
        // Assigned after the profile is read, so these values stand whatever the file holds.
        a.fuente_texto = "Lucida Sans Typewriter";
        perfil.version_programa = "6.97E";
        glifos() = MapasGlifos{};
        carga_glifos_de((::vt::test::supplied_dir() + "/"), a.estilo_glifos);
        const Momento uno{"Reference 1919", 7, 8, 1919, 17, 33, 15.4129, 149.5513};
        const Momento dos{"Reference 2027", 6, 8, 2027, 19, 16, -52.5772, 141.8968};
        escribe("datos.tmp", {registro(uno)});
        escribe("datos-do.tmp", {registro(uno), registro(dos)});
    }
    void TearDown() override {
        glifos() = MapasGlifos{};
        EntornoCarta::TearDown();
    }

    // Latitude and longitude are decimal degrees, north and east positive. The engine call and the
    // record both want east negative, so registro turns the longitude's sign.
    struct Momento {
        const char* nombre;
        int dia, mes, anio, horas, minutos;
        double lat, lon_este;
    };

    // Computes the moment in the shared motor() and turns the result into one record line.
    // copia_carta_calculada is handed only the record, so it must run before another moment is
    // computed over this one.
    std::string registro(const Momento& mo) {
        auto& m = vt::engine::motor();
        m.sistema_casas = vt::engine::SistemaCasas::koch;
        m.zodiaco = vt::engine::Zodiaco::tropical;
        // Only the magnitude is converted to the packed form; the sign is put back afterwards, so
        // 52.5772 S ends up negative.
        const double packed = vt::engine::decimal_a_sexa4(std::fabs(mo.lat));
        m.latitud = mo.lat < 0 ? -packed : packed;
        // The hour is a decimal fraction: 17:33 becomes 17.55.
        double dia = mo.dia, mes = mo.mes, anio = mo.anio, hora = mo.horas + mo.minutos / 60.0;
        double lon = -mo.lon_este;
        double j0 = 0, frac = 0, eps = 0, tsh = 0, desp = 0;
        // This has to come first: the houses and bodies below take the sidereal time, obliquity,
        // mean node and day values that it fills in.
        vt::engine::tiempo_sideral(dia, mes, anio, hora, lon, m.latitud, m.oblicuidad, m.ramc, j0, frac,
                                   m.nodo_medio, eps, tsh, desp);
        vt::engine::calcula_casas(dia, mes, anio, hora, lon, m.latitud, m.ramc, m.oblicuidad, tsh, desp);
        // Body codes start at 0 here, while the chart's body arrays in these tests are read from
        // 1.
        for (int c = 0; c < vt::engine::n_codigos_cuerpo; ++c)
            vt::engine::calcula_cuerpo(dia, mes, anio, hora, j0, frac, c, m.nodo_medio, m.ascension_recta,
                                       m.declinacion, eps, desp);

        prueba::Registro r;
        r.nombre = mo.nombre;
        // The first two characters of each dms text are the zero-padded whole number, so 7 August
        // 1919 17:33 gives 19190807173300, with the seconds fixed at 00.
        r.fecha_hora = std::to_string(mo.anio) + prueba::dms(mo.mes, 2).substr(0, 2) + prueba::dms(mo.dia, 2).substr(0, 2) +
                       prueba::dms(mo.horas, 2).substr(0, 2) + prueba::dms(mo.minutos, 2).substr(0, 2) + "00";
        r.latitud = (mo.lat < 0 ? "-" : "+") + prueba::dms(std::fabs(mo.lat), 2);
        // East is written with a minus, the opposite of the latitude's rule, where the minus marks
        // south.
        r.longitud = (mo.lon_este > 0 ? "-" : "+") + prueba::dms(std::fabs(mo.lon_este), 3);
        prueba::copia_carta_calculada(r);
        r.etiqueta = "REFERENCE PLACE";
        return r.linea();
    }

    // Loads the first record and copies its radix cusps and bodies into cuspides and pos_planetas,
    // the working arrays of the same chart state. It relies on SetUp having written datos.tmp.
    void carga_rueda() {
        ASSERT_EQ(carga_datos_carta(vt::drawing::carta(), "datos.tmp", 1), ResultadoCarga::cargada);
        auto& e = carta();
        for (int h = 1; h <= 12; ++h) e.cuspides[h] = e.cuspide_radix(h);
        for (int b = 1; b <= 19; ++b) e.pos_planetas[b] = e.cuerpo_radix(b);
        aspectos().modo_huber = true;
        e.muestra_anios = true;
        // The same day as the first moment in SetUp, written day first; change both together.
        vt::engine::sujeto().fecha_cli = "07/08/1919G";
    }
};

TEST_F(RuedaImagen, RadixWheelOfAReferenceChart) {
    carga_rueda();
    // The Sun of the record lies in Leo, the Moon in Sagittarius.
    EXPECT_EQ(carta().carta_cuerpos[1][1], 5);
    // Signs count from 1 at Aries, which makes Leo 5 and Sagittarius 9.
    EXPECT_EQ(carta().carta_cuerpos[2][1], 9);

    vt::platform::ui::ImageSurface s(960, 720);
    s.set_back_color(vt::platform::rgb(255, 255, 255));
    s.clear();
    Dibujo dibujo;
    dibujo.superficie = &s;
    GeometriaCarta marco;
    marco.centro_x = 480;
    marco.centro_y = 360;
    marco.radio_carta = 260;
    marco.escala_x = 960 / 640.0;
    marco.escala_y = 720 / 480.0;
    // The checks below use the returned geometry, not marco, so that they measure the radius the
    // drawing reports.
    const GeometriaCarta g = grafica_radix(dibujo, carta(), marco);
    const QImage img = s.area_image();
    img.save(QString::fromStdString(carpeta + "vt_rueda_radix.png"));
    EXPECT_TRUE(vt::test::rueda_dibujada(s, g));
    EXPECT_EQ(QColor(img.pixel(480, 360)), QColor(Qt::white));  // the centre disc
    // The Ascendant's mark in the fire colour, left of the outer circle.
    bool fuego = false;
    // Five rows around the centre line at 360 are searched and one red pixel is enough, which
    // allows for small shifts of the mark. With a radius of 260 the column would be 480 - 260 - 12
    // = 208.
    for (int y = 358; y <= 362; ++y)
        fuego = fuego || QColor(img.pixel(int(480 - g.radio_carta - 12), y)) == QColor(Qt::red);
    EXPECT_TRUE(fuego);
}

TEST_F(RuedaImagen, PortraitPreviewPage) {
    carga_rueda();
    auto& lienzo_qt = vt::platform::ui::preview_canvas();
    // The canvas is shared and not made by this test, so it is prepared for the portrait page
    // before anything is drawn on it.
    lienzo_qt.prepare("V");
    const GeometriaCarta g = pr_grafica_radix_vertical(lienzo_qt, Destino::previa, vt::drawing::carta(), "");
    EXPECT_EQ(g.radio_carta, 4500);
    const QImage img = lienzo_qt.area_image();
    img.save(QString::fromStdString(carpeta + "vt_rueda_vertical.png"));
    EXPECT_TRUE(vt::test::rueda_dibujada(lienzo_qt, g));
}

TEST_F(RuedaImagen, ComparisonWheelOfTwoReferenceCharts) {
    ASSERT_EQ(carga_cartas_comparadas(vt::drawing::carta(), "datos-do.tmp", 1, 2), ResultadoCarga::cargada);
    auto& a = vt::settings::ajustes_orbes();
    // Gives the synastry table the same values as the ordinary body table, so both charts' bodies
    // follow the settings read in SetUp.
    for (int b = 1; b <= 19; ++b)
        for (int k = 0; k <= 3; ++k) a.tabla_cuerpos_sinastria[b][k] = a.tabla_cuerpos[b][k];
    vt::platform::ui::ImageSurface s(960, 720);
    s.set_back_color(vt::platform::rgb(255, 255, 255));
    Dibujo dibujo;
    dibujo.superficie = &s;
    std::string rotulo;
    // The callback writes to the local rotulo by reference, so rotulo must outlive the drawing
    // call.
    dibujo.rotulo_orbe = [&](const std::string& t) { rotulo = t; };
    GeometriaCarta marco;
    // Gives a centre near (600, 355) and a radius of 297.6, so the circle spans about 302 to 898
    // across and 57 to 652 down, inside the 960 by 720 image.
    marco.centro_x = 960 / 1.6;
    marco.centro_y = 720 / 2.03;
    marco.radio_carta = 0.62 * 960 / 2;
    marco.escala_x = 960 / 640.0;
    marco.escala_y = 720 / 480.0;
    grafica_comparada(dibujo, carta(), marco, 2);
    const QImage img = s.area_image();
    img.save(QString::fromStdString(carpeta + "vt_rueda_comparada.png"));
    // The 2 is the last argument given to grafica_comparada; the label has two blanks before it,
    // and the comparison is exact.
    EXPECT_EQ(rotulo, "Orb =  2");
    EXPECT_TRUE(vt::test::rueda_dibujada(s, marco));
}

} // namespace
