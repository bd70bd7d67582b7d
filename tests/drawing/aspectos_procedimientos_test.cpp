/*
 * Runs the complete aspect drawing, from shared settings through search and list files to the
 * strokes on a surface, for the window, image, printer and preview targets. SetUp points the
 * temporary folder at a directory of this process and puts known values into the settings; a test
 * then switches on rows, bodies and orbs, calls traza or traza_comparada, and reads back the files
 * and the recorded strokes. Because settings, folders and aspect state are global, TearDown
 * restores the first two and resets the last. Surfaces keep their log between calls, so line
 * counts add up unless a test clears it.
 */
#include "drawing/aspectos.hpp"

#include "aspectos_comun.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace vt::drawing;
using vt::drawing::prueba::bytes_de;
using vt::drawing::prueba::datos;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;
using vt::platform::Surface;

namespace fs = std::filesystem;

namespace {

// Fixture that isolates the global state. GoogleTest builds a new object for each test, so the
// saved copies below are taken by the member initialisers before SetUp changes anything; moving
// those copies into SetUp after the assignments would save the test's own values.
class AspectosProcedimientos : public ::testing::Test {
protected:
    fs::path carpeta;
    // One surface per target, so that strokes of one target cannot be counted for another.
    RecordingSurface ventana, imagen, papel, previa;
    double lon[61] = {};
    // The shared state as the test found it, put back afterwards.
    vt::settings::AjustesOrbes orbes_previos = vt::settings::ajustes_orbes();
    vt::settings::AjustesPerfil perfil_previo = vt::settings::ajustes_perfil();
    vt::settings::AjustesColores colores_previos = vt::settings::ajustes_colores();
    vt::platform::Folders carpetas_previas = vt::platform::folders();

    void SetUp() override {
        // The process id keeps test programs that run at the same time from sharing files.
        carpeta = fs::temp_directory_path() / ("vt_aspectos_" + std::to_string(getpid()));
        fs::create_directories(carpeta);
        vt::platform::folders().temp_folder = carpeta.string() + "/";

        auto& a = vt::settings::ajustes_orbes();
        auto& perfil = vt::settings::ajustes_perfil();
        auto& colores = vt::settings::ajustes_colores();
        a.n_aspectos = 15;
        a.n_cuerpos = 19;
        // Each row gets its class angle, its own number as colour number and line code 1, but
        // stays off. A test has only to set column 0.
        for (int f = 1; f <= 15; ++f) {
            a.tabla_aspectos[f][0] = 0;
            a.tabla_aspectos[f][1] = prueba::kAngulos[f];
            a.tabla_aspectos[f][2] = f;
            a.tabla_aspectos[f][3] = 1;
        }
        // Every body off and every orb 0, so that only the pairs a test names can reach the list.
        // The synastry tables are not touched here; a comparison test fills the entries it needs.
        for (int b = 0; b <= 60; ++b) {
            a.tabla_cuerpos[b][0] = 0;
            for (int k = 0; k <= 30; ++k) a.tabla_orbes[b][k] = 0;
        }
        a.factor_orbe = 1;
        perfil.asp_transpersonales = perfil.asp_nodo_lunar = true;
        // The comparison test relies on this: with the switch off, orbs are taken from the
        // synastry table.
        a.orbe_fijo_si = true;
        perfil.divisiones_trazo = 50;
        perfil.paso_trazo = 1.6;
        colores.ancho_fuerte = 5;
        colores.ancho_debil = 1;
        for (int c = 1; c <= 16; ++c) colores.paleta_colores[c] = 1000 + c;

        // Starts from default state, because a drawing leaves num_puntos, orbe_actual and other
        // values behind.
        aspectos() = EstadoAspectos{};
        g.centro_x = 320;
        g.centro_y = 240;
        g.radio_aspectos = 100;
        g.radio_centro = 8;
        varias_ruedas = false;
    }

    void TearDown() override {
        vt::settings::ajustes_orbes() = orbes_previos;
        vt::settings::ajustes_perfil() = perfil_previo;
        vt::settings::ajustes_colores() = colores_previos;
        vt::platform::folders() = carpetas_previas;
        aspectos() = EstadoAspectos{};
        fs::remove_all(carpeta);
    }

    std::string archivo(const char* nombre) const { return (carpeta / nombre).string(); }

    // The wheel the lines are drawn in, alone on its surface or not.
    GeometriaCarta g;
    bool varias_ruedas = false;
    // The chart's three numbers per body, of one chart or of the two of a comparison.
    double lat_vel[61][4] = {};
    // Column 1 is latitude and column 2 daily motion, as in lat_vel, one table for each chart.
    double lat_vel_1[61][4] = {}, lat_vel_2[61][4] = {};
    void traza(RecordingSurface& s, Destino d) {
        traza_aspectos(s, d, g, lon, lat_vel, vt::drawing::TipoCarta::Radix, varias_ruedas);
    }
    void traza_comparada(RecordingSurface& s, Destino d, const double* uno, const double* dos) {
        traza_aspectos_comparada(s, d, g, uno, dos, lat_vel_1, lat_vel_2, vt::drawing::TipoCarta::Radix, 2);
    }

    // Points 3 and 7 in a square within both orbs, their latitudes within
    // the class-16 orb, and the 144-degree row that admits them.
    void carta_del_ejemplo() {
        auto& a = vt::settings::ajustes_orbes();
        // Row 8 is the square: 102.5 - 10 = 92.5 is 2.5 off, half of the orb of 5. Row 12 has to
        // be on for latitude pairs to be listed: 1.5 and -1.2 differ by 0.3 in size, within the
        // orb of 1.
        a.tabla_aspectos[8][0] = a.tabla_aspectos[12][0] = 1;
        a.tabla_cuerpos[3][0] = a.tabla_cuerpos[7][0] = 1;
        a.tabla_orbes[3][8] = a.tabla_orbes[7][8] = 5;
        a.tabla_orbes[3][12] = 5;
        a.tabla_orbes[3][16] = 1;
        // The conjunction row is off, yet these orbs matter: on paper a point whose conjunction
        // orb is 0 draws no line.
        a.tabla_orbes[3][1] = a.tabla_orbes[7][1] = 5;
        lon[3] = 10;
        lon[7] = 102.5;
        lat_vel[3][1] = 1.5;
        lat_vel[7][1] = -1.2;
    }
};

// Counts everything logged so far, not just the last drawing.
size_t lineas(const RecordingSurface& s) { return s.of_kind(Primitive::Kind::Line).size(); }

} // namespace

TEST_F(AspectosProcedimientos, WindowMemberWritesBothFilesAndDraws) {
    carta_del_ejemplo();
    traza(ventana, Destino::ventana);
    EXPECT_EQ(bytes_de(archivo("salid.d")), bytes_de(datos("salid_ejemplo.d")));
    EXPECT_EQ(bytes_de(archivo("salida.d")), bytes_de(datos("salida_ejemplo.d")));
    // One spindle is nine polylines of three strokes.
    EXPECT_EQ(lineas(ventana), 27u);  // the square's spindle; the latitude pair is not drawn
    EXPECT_EQ(ventana.log.back().kind, Primitive::Kind::Ellipse);
    EXPECT_EQ(aspectos().num_puntos, 19);
    EXPECT_EQ(aspectos().color_trazo, vt::platform::rgb(255, 255, 255));
    EXPECT_EQ(aspectos().orbe_actual, 1);  // class-16 orb of point 3, the last record
}

TEST_F(AspectosProcedimientos, PrintWritesWhatTheScreenWrites) {
    carta_del_ejemplo();
    // Point 4 has no conjunction orb but squares point 3.
    auto& a = vt::settings::ajustes_orbes();
    // From 10 to 280 is 270, which is 90 the short way round, an exact square. Points 4 and 7 are
    // 177.5 apart, and the opposition row is off. The conjunction orb of point 4 stays 0.
    a.tabla_cuerpos[4][0] = 1;
    a.tabla_orbes[4][8] = 5;
    lon[4] = 280;

    traza(ventana, Destino::ventana);
    const std::string pantalla = bytes_de(archivo("salida.d"));
    EXPECT_EQ(lee_lista(archivo("salida.d")).size(), 3u);  // 3-4, 3-7, latitudes of 3-7
    EXPECT_EQ(lineas(ventana), 2 * 27u);

    traza(papel, Destino::impresora);
    EXPECT_EQ(bytes_de(archivo("salida.d")), pantalla);
    EXPECT_EQ(lineas(papel), 27u);  // on paper point 4 draws no line

    traza(previa, Destino::previa);
    EXPECT_EQ(bytes_de(archivo("salida.d")), pantalla);
    EXPECT_EQ(lineas(previa), 27u);
}

TEST_F(AspectosProcedimientos, GoodWillLabelIsTheWindowsAndNoTargetSetsIt) {
    std::vector<std::string> rotulos;
    // The callback collects each label, so a drawing that set one would lengthen the vector.
    aspectos().rotulo_good_will = [&](const std::string& t) { rotulos.push_back(t); };
    vt::settings::ajustes_orbes().factor_orbe = 1.1;
    rotula_good_will();
    vt::settings::ajustes_orbes().factor_orbe = 1;
    rotula_good_will();
    traza(ventana, Destino::ventana);
    traza(imagen, Destino::imagen);
    traza(papel, Destino::impresora);
    // The blank label is as long as the text: 4 + 1 + 4 + 1 + 7 = 17 characters.
    EXPECT_EQ(rotulos, (std::vector<std::string>{"Good Will Aspects", std::string(17, ' ')}));
}

TEST_F(AspectosProcedimientos, HuberModeSearchesElevenPoints) {
    auto& a = vt::settings::ajustes_orbes();
    for (int f = 1; f <= 15; ++f) a.tabla_aspectos[f][0] = 1;
    for (int b = 1; b <= 19; ++b) {
        a.tabla_cuerpos[b][0] = 1;
        lon[b] = 17.3 * b;
    }
    aspectos().modo_huber = true;
    traza(imagen, Destino::imagen);
    EXPECT_EQ(aspectos().num_puntos, 11);
    const auto pares = lee_contactos(archivo("salid.d"), FormaContactos::pares);
    // salid.d takes each pair for each active row, even with every orb at 0: 11 * 10 / 2 = 55
    // pairs times 15 rows, plus 10 * 9 / 2 = 45 latitude pairs.
    EXPECT_EQ(pares.size(), 55 * 15 + 45u);
    for (const auto& p : pares) EXPECT_LE(p.punto_2, p.angulo == 999 ? 10 : 11);

    aspectos().modo_huber = false;
    traza(imagen, Destino::imagen);
    EXPECT_EQ(aspectos().num_puntos, 19);
    // With 19 points there are 19 * 18 / 2 = 171 pairs; the 45 latitude pairs stay, as they use
    // bodies 1 to 10 only.
    EXPECT_EQ(lee_contactos(archivo("salid.d"), FormaContactos::pares).size(), 171 * 15 + 45u);
}

TEST_F(AspectosProcedimientos, EverySwitchOffLeavesAnEmptyListAndOnlyTheDisc) {
    auto& a = vt::settings::ajustes_orbes();
    // All bodies stand at 0 with latitude 0 and wide orbs, so every pair would be an exact
    // conjunction and parallel. Only the switched-off rows keep the list empty.
    for (int b = 1; b <= 19; ++b) a.tabla_cuerpos[b][0] = 1;
    for (int b = 1; b <= 19; ++b)
        for (int k = 1; k <= 16; ++k) a.tabla_orbes[b][k] = 10;
    traza(ventana, Destino::ventana);
    EXPECT_EQ(lee_contactos(archivo("salid.d"), FormaContactos::pares).size(), 45u);
    // bytes_de also returns an empty string for a file that cannot be opened, so existence is
    // checked separately.
    EXPECT_TRUE(fs::exists(archivo("salida.d")));
    EXPECT_EQ(bytes_de(archivo("salida.d")), "");
    ASSERT_EQ(ventana.log.size(), 1u);
    EXPECT_EQ(ventana.log[0].kind, Primitive::Kind::Ellipse);
}

TEST_F(AspectosProcedimientos, UnwritableFolderStillDraws) {
    carta_del_ejemplo();
    // The subfolder is never created, so opening a file in it fails.
    vt::platform::folders().temp_folder = (carpeta / "missing" / "").string();
    traza(ventana, Destino::ventana);
    EXPECT_EQ(lineas(ventana), 27u);
    traza_comparada(ventana, Destino::ventana, lon, lon);

    vt::platform::folders().temp_folder.clear();  // no working folder yet
    traza(ventana, Destino::ventana);
    // The count covers both single-chart drawings, 27 + 27; the comparison in between, for which
    // no synastry row was switched on, added none.
    EXPECT_EQ(lineas(ventana), 2 * 27u);
}

TEST_F(AspectosProcedimientos, CrossAspectMembersWriteOneFile) {
    auto& a = vt::settings::ajustes_orbes();
    a.tabla_aspectos_sinastria[10][0] = 1;
    a.tabla_aspectos_sinastria[10][1] = 120;
    a.tabla_cuerpos_sinastria[1][0] = a.tabla_cuerpos_sinastria[2][0] = 1;
    double uno[61] = {}, dos[61] = {};
    // 131.25 - 10.5 = 120.75, a trine 0.75 off between body 1 of the first chart and body 2 of the
    // second.
    uno[1] = 10.5;
    uno[2] = 300;
    dos[1] = 200;
    dos[2] = 131.25;
    lat_vel_1[1][2] = 1;
    lat_vel_2[2][2] = 13;

    traza_comparada(ventana, Destino::ventana, uno, dos);
    EXPECT_EQ(bytes_de(archivo("salida1.d")), bytes_de(datos("salida1_ejemplo.d")));
    EXPECT_EQ(lineas(ventana), 27u);

    // Without the removal, the window's file could satisfy the next comparison even if printing
    // wrote nothing.
    fs::remove(archivo("salida1.d"));
    g.escala_x = 5;
    traza_comparada(papel, Destino::impresora, uno, dos);
    EXPECT_EQ(bytes_de(archivo("salida1.d")), bytes_de(datos("salida1_ejemplo.d")));
    const auto l = papel.of_kind(Primitive::Kind::Line);
    ASSERT_EQ(l.size(), 27u);
    // The inset is 8 times the scale.
    EXPECT_NEAR(std::hypot(l[0].x1 - 320, l[0].y1 - 240), 60, 1e-3);

    // The synastry orb of the chart-1 body when orbe_fijo_si is off.
    a.orbe_fijo_si = false;
    // An orb of 0.5 is smaller than the 0.75 deviation, so the only contact drops out.
    a.tabla_orbes_sinastria[1][10] = 0.5;
    traza_comparada(ventana, Destino::ventana, uno, dos);
    EXPECT_TRUE(lee_contactos(archivo("salida1.d"), FormaContactos::comparados).empty());
}

TEST_F(AspectosProcedimientos, EachMemberSizesItsLines) {
    auto& a = vt::settings::ajustes_orbes();
    auto& colores = vt::settings::ajustes_colores();
    a.tabla_aspectos[8][0] = 1;
    for (int b = 1; b <= 4; ++b) {
        a.tabla_cuerpos[b][0] = 1;
        // Class 1 is set along with the square because the paper target skips points without a
        // conjunction orb.
        a.tabla_orbes[b][1] = a.tabla_orbes[b][8] = 3;
    }
    a.tabla_orbes[2][8] = 1;  // 1-2 is two off: a one-sided, half-dashed square
    colores.ancho_debil = 1.3;
    lon[1] = 0;
    lon[2] = 92;
    lon[3] = 200;
    lon[4] = 290;  // 3-4 exact: a spindle at full strength
    g.radio_aspectos = 1000;

    enum Miembro { Ventana, Imagen, Papel, Previa };
    // On paper the spindle's strokes are wide pens standing 0.85 of its
    // half-width out, so that their edges reach it and no gap shows.
    struct Caso { Miembro m; const char* multiple; double margen; int ancho_trazos; double w; bool pluma_ancha; };
    const Caso casos[] = {
        {Ventana, "N", 10, 3, 4, false},         {Ventana, "S", 7, 3, 4, false},
        {Imagen, "S", 5, 3, 4, false},           {Papel, "N", 250, 8, 87.5 * 0.85, true},
        {Papel, "S", 175, 8, 70 * 0.85, true},   {Previa, "N", 250, 3, 87.5 * 0.85, true},
    };
    for (const auto& c : casos) {
        varias_ruedas = std::string(c.multiple) == "S";
        // Paper margins scale with this unit: 10 * 25 = 250 for a single wheel and 7 * 25 = 175
        // for several.
        g.unidad = c.m == Papel || c.m == Previa ? 25 : 1;
        RecordingSurface* s = nullptr;
        switch (c.m) {
        case Ventana: s = &ventana; traza(ventana, Destino::ventana); break;
        case Imagen: s = &imagen; traza(imagen, Destino::imagen); break;
        case Papel: s = &papel; traza(papel, Destino::impresora); break;
        case Previa: s = &previa; traza(previa, Destino::previa); break;
        }
        // Copied before the log is cleared, since the next case may use the same surface and must
        // start from an empty one.
        const auto l = s->of_kind(Primitive::Kind::Line);
        s->log.clear();
        const std::string caso = std::to_string(c.m) + c.multiple;
        // More than 27 means that the half-dashed 1-2 square was drawn too. It comes first, so
        // l[0] is one of its strokes and the last 27 are the spindle of 3-4.
        ASSERT_GT(l.size(), 27u) << caso;
        const std::vector<Primitive> huso(l.end() - 27, l.end());
        EXPECT_NEAR(std::hypot(huso[0].x1 - 320, huso[0].y1 - 240), 1000 - c.margen, 1e-2) << caso;
        EXPECT_EQ(l[0].pen.width, c.ancho_trazos) << caso;
        double w = 0;
        for (const auto& p : huso) {
            // Spindle of a chord at 200 and 290 degrees: its offset from the chord.
            const double ax = huso[0].x1, ay = huso[0].y1, bx = huso[2].x2, by = huso[2].y2;
            // Twice the triangle's area divided by the chord gives the distance from the chord.
            // Looking at stroke ends is enough, as each shoulder ends a stroke.
            w = std::max(w, std::fabs((bx - ax) * (ay - p.y2) - (ax - p.x2) * (by - ay)) /
                                std::hypot(bx - ax, by - ay));
        }
        EXPECT_NEAR(w, c.w, 1e-2) << caso;
        EXPECT_EQ(huso[0].pen.width > 1, c.pluma_ancha) << caso;
    }
}
