// The age-point aspects: which points a window reaches, salida-e.d as
// written and read back, their lines, and the position line.
#include <gtest/gtest.h>

#include "agepoint/aspectos_pe.hpp"
#include "agepoint/edad.hpp"
#include "platform/recording_surface.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/reinicio.hpp"

#include <cstdlib>
#include <filesystem>

namespace vt::agepoint {
namespace {

using platform::Primitive;

// Builds a small settings state by hand and checks the age-point search, its record file, its
// drawing and its position line against it. Each test sets longitudes in puntos, switches rows on
// in the global settings and takes tablas_ajustes() for the search. Since that state is shared
// between tests, SetUp resets it before each one. Files go to a temporary folder of the test's
// own, which TearDown removes.
class AspectosPe : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's final name over the X's, so this must be a writable array
        // and not a pointer to a literal.
        char plantilla[] = "/tmp/vt-pe-XXXXXX";
        carpeta = std::string(mkdtemp(plantilla)) + "/";
        // The reset comes before the assignments below; run after them it would wipe the table the
        // tests rely on.
        settings::reinicia_estado();
        auto& a = settings::ajustes_orbes();
        auto& colores = settings::ajustes_colores();
        auto& fuentes = settings::ajustes_fuentes();
        a.n_aspectos = 15;
        // Indexed by row from 1. Rows 6 and 15 both hold 90 on purpose: they tell apart the reach
        // and the colour of two rows with the same angle.
        const double angulos[16] = {0, 0, 30, 45, 60, 72, 90, 120, 135, 144, 150, 180, 0, 0, 0, 90};
        for (int r = 1; r <= 15; ++r) {
            a.tabla_aspectos[r][1] = angulos[r];
            a.tabla_aspectos[r][2] = r;
            colores.paleta_colores[r] = 1000 + r;
        }
        // Column 0 is the on switch, 1 the angle and 2 the row number. Only the conjunction starts
        // switched on; tests add rows with enciende.
        a.tabla_aspectos[1][0] = 1;
        for (int b = 1; b <= 19; ++b) a.tabla_cuerpos[b][0] = 1;
        colores.color_fuego = 0x0000FF;
        fuentes.fuente_texto = "Letter Gothic";
        fuentes.fuente_simbolos = "Zodgly";
        for (double& p : puntos) p = 250;  // away from every window below
    }
    void TearDown() override { std::filesystem::remove_all(carpeta); }
    void enciende(int fila) { settings::ajustes_orbes().tabla_aspectos[fila][0] = 1; }

    std::string carpeta;
    double puntos[61] = {};
};

TEST_F(AspectosPe, VentanaCruzando0AriesYFilasAnchas) {
    // Age point 359.9 reaching 0.2 ahead: a point at 0.05 is a hit.
    puntos[3] = 0.05;
    auto t = tablas_ajustes();
    // The window's upper end stays unfolded at 360.1, so the point at 0.05 is found only if the
    // comparison wraps: it lies 0.15 ahead of 359.9.
    const auto h = busca_aspectos_pe(puntos, 11, t, {359.9, 359.7, 360.1});
    ASSERT_EQ(h.size(), 2u);  // a conjunction: two equal records
    EXPECT_EQ(h[0], h[1]);
    EXPECT_EQ(h[0].cuerpo, 3);

    // Reaches 0.63 behind and 1.0 ahead of the age point (100 unless given):
    // 0.945 and 1.5 for rows 1 and 15, unchanged for the others.
    struct Caso {
        int fila;
        double lon;
        bool hit;
        double pe = 100;
    } casos[] = {
        {1, 101.49, true}, {1, 101.51, false}, {1, 99.06, true}, {1, 99.05, false},
        {15, 11.49, true}, {15, 11.51, false}, {15, 189.06, true}, {15, 189.05, false},
        {6, 10.99, true},  {6, 11.01, false},  {6, 189.38, true}, {6, 189.36, false},
        // A point at 10 squares 100 and 280; one at 300 trines 60 and 180.
        {6, 10, true, 100}, {6, 10, true, 280}, {7, 300, true, 60}, {7, 300, true, 180},
        {7, 300, false, 100},
    };
    for (const auto& k : casos) {
        // Exactly one row is on per case, so a hit can come from no other angle.
        for (int r = 1; r <= 15; ++r) settings::ajustes_orbes().tabla_aspectos[r][0] = r == k.fila;
        for (double& p : puntos) p = 250;
        puntos[2] = k.lon;
        // For row 15 at age point 100 the window 99.055 to 101.5 is shifted by 90 to each side:
        // 101.5 - 90 = 11.5 and 99.055 + 90 = 189.055, which the cases bracket.
        const VentanaPe v{k.pe, k.pe - 0.63, k.pe + 1};
        const auto r = busca_aspectos_pe(puntos, 11, tablas_ajustes(), v);
        EXPECT_EQ(!r.empty(), k.hit) << "row " << k.fila << " at " << k.lon << ", age point " << k.pe;
    }
}

TEST_F(AspectosPe, SoloPuntosDibujadosYEncendidos) {
    enciende(6);
    settings::ajustes_orbes().tabla_aspectos[1][0] = 0;
    puntos[4] = 10;       // square from 100
    puntos[12] = 190;     // a point the wheel does not show
    puntos[5] = 10;
    settings::ajustes_orbes().tabla_cuerpos[5][0] = 0;  // switched off
    const auto h = busca_aspectos_pe(puntos, 11, tablas_ajustes(), {100, 99, 101});
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].cuerpo, 4);
    // With 12 as the last point, the one at 190 squares 100 too and joins point 4. Point 5 stays
    // out, being switched off.
    EXPECT_EQ(busca_aspectos_pe(puntos, 12, tablas_ajustes(), {100, 99, 101}).size(), 2u);
    settings::ajustes_orbes().tabla_aspectos[6][0] = 0;
    settings::ajustes_orbes().tabla_aspectos[15][0] = 0;
    EXPECT_TRUE(busca_aspectos_pe(puntos, 11, tablas_ajustes(), {100, 99, 101}).empty());
}

TEST_F(AspectosPe, VentanaDelEspacioDeCasas) {
    // House chart, age point at 100 with the orb of 165 days.
    const double dia = 100 / (5 / 365.24);
    const VentanaPe v = orbe_pe_natal_casas(dia, 165);
    EXPECT_NEAR(v.bajo, 98.5770, 5e-5);
    EXPECT_NEAR(v.alto, 102.2588, 5e-5);
    enciende(6);  // 90
    puntos[7] = 10;
    // Row 1's reach: 1.5 times each side (97.8654 .. 103.3882).
    for (double lon : {97.87, 103.38}) {
        puntos[2] = lon;
        // Three records: two for the conjunction of point 2 and one for the square of point 7,
        // which remains alone once point 2 is out of reach.
        EXPECT_EQ(busca_aspectos_pe(puntos, 11, tablas_ajustes(), v).size(), 3u) << lon;
    }
    for (double lon : {97.86, 103.39}) {
        puntos[2] = lon;
        EXPECT_EQ(busca_aspectos_pe(puntos, 11, tablas_ajustes(), v).size(), 1u) << lon;
    }
    // Point 2 still stands at 103.39 from the loop above, outside the reach, so the square is the
    // only record.
    const auto h = busca_aspectos_pe(puntos, 11, tablas_ajustes(), {100, v.bajo, v.alto});
    ASSERT_EQ(h.size(), 1u);
    const std::string r = registro_salida_e(h[0]);
    // Fields start every 14 columns. The last three are scaled integers: the angle by 100, the age
    // point and the longitude by 10000, so 10 degrees reads 100000.
    const char* campos[6] = {" 1 ", " 90 ", " 7 ", " 9000 ", " 1000000 ", " 100000 "};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(r.substr(14 * k, std::string(campos[k]).size()), campos[k]) << k;
}

TEST_F(AspectosPe, SalidaEEnZonasYDeVuelta) {
    const std::vector<ImpactoPe> h = {{90, 4, 100.12345, 10.5}, {0, 11, 359.99, 0.00004}};
    escribe_salida_e(carpeta + "salida-e.d", h);
    const std::string bytes = text::read_file(carpeta + "salida-e.d");
    const auto lineas = text::split_lines(bytes);
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(bytes.find("\r\n"), lineas[0].size());
    // 100.12345 scales to 1001234.5 and is written 1001234, so the age point comes back as
    // 100.1234. The second record's 0.00004 comes back as 0 for the same reason.
    const char* campos[6] = {" 1 ", " 90 ", " 4 ", " 9000 ", " 1001234 ", " 105000 "};
    for (int k = 0; k < 6; ++k) {
        const std::string c = campos[k];
        EXPECT_EQ(lineas[0].substr(14 * k, c.size()), c) << k;
    }
    const auto r = lee_salida_e(carpeta + "salida-e.d");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].cuerpo, 4);
    EXPECT_DOUBLE_EQ(r[0].angulo, 90);
    EXPECT_NEAR(r[0].pe, 100.1234, 1e-9);
    EXPECT_NEAR(r[1].lon, 0, 1e-9);
    // Free form: fields split over lines read alike; a damaged record ends it.
    text::write_file(carpeta + "libre.d", " 1 90\r\n 4 9000 1000000\r\n 20000\r\n 1 x");
    const auto l = lee_salida_e(carpeta + "libre.d");
    ASSERT_EQ(l.size(), 1u);
    EXPECT_DOUBLE_EQ(l[0].lon, 2);
    EXPECT_TRUE(lee_salida_e(carpeta + "no-existe.d").empty());
}

TEST_F(AspectosPe, LineasEnElColorDeLaUltimaFilaDelAngulo) {
    enciende(6);
    enciende(15);  // both rows hold 90: the later row's colour
    puntos[4] = 10;
    platform::RecordingSurface s;
    drawing::GeometriaCarta g;
    g.centro_x = 320;
    g.centro_y = 240;
    g.radio_aspectos = 120;
    g.radio_centro = 20;
    // The call also writes salida-e.d into the folder it is given, besides drawing.
    aspectos_pe(s, g, puntos, 11, {100, 99, 101}, tablas_ajustes(), carpeta);
    EXPECT_TRUE(std::filesystem::exists(carpeta + "salida-e.d"));
    int guiones = 0;
    for (const auto& p : s.of_kind(Primitive::Kind::Line))
        if (p.pen.style == platform::DrawStyle::DashDot) {
            ++guiones;
            // The line of row 6 takes 1015 as well, the palette entry of row 15, because the
            // colour goes by the angle and not by the row that hit.
            EXPECT_EQ(p.pen.color, 1015);
        }
    EXPECT_EQ(guiones, 2);  // rows 6 and 15 both hit
    const auto discos = s.of_kind(Primitive::Kind::Ellipse);
    ASSERT_EQ(discos.size(), 1u);
    EXPECT_EQ(discos[0].pen.fill_style, platform::FillStyle::Solid);
    // The solid fill of the disc must not leak into whatever is drawn next on the surface.
    EXPECT_EQ(s.fill_style(), platform::FillStyle::Transparent);
}

TEST_F(AspectosPe, LineaDePosicion) {
    // 123 degrees is 3 degrees into the fifth sign, counted from 1. The 5 seconds are 0.083
    // minutes and show as 0.0, so tenths are cut and not rounded up.
    const LineaPe l = texto_linea_pe("NATAL AP", 120 + 3 + 5 / 3600.0);
    EXPECT_EQ(l.texto, "NATAL AP  3  0.0 ");
    EXPECT_EQ(l.signo, 5);
    EXPECT_EQ(texto_linea_pe("TEMP. AP", 15 + 23 / 60.0 + 31 / 3600.0).texto, "TEMP. AP 15 23.5 ");

    platform::RecordingSurface s;
    linea_pe(s, "NODAL AP", 123.0014, 1, 16);
    const auto t = s.of_kind(Primitive::Kind::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0].x1, 1);
    EXPECT_DOUBLE_EQ(t[0].y1, 16);
    EXPECT_EQ(t[1].text, std::string(1, char(244)));
    EXPECT_EQ(t[1].font.name, "Zodgly");
    // Sign 5 is Leo, a fire sign, hence color_fuego from SetUp.
    EXPECT_EQ(t[1].pen.color, 0x0000FF);

    // House space: the house in text after the position (36.5: house 2).
    platform::RecordingSurface c;
    // The last argument selects house space: 36.5 is 6 degrees 30 minutes into the second
    // 30-degree house, and the house number is written in the text font instead of a sign symbol.
    linea_pe(c, "NATAL AP", 36.5, 1, 1, true);
    const auto u = c.of_kind(Primitive::Kind::Text);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0].text, "NATAL AP  6 30.0 ");
    EXPECT_EQ(u[1].text, "2");
    EXPECT_EQ(u[1].font.name, "Letter Gothic");
}

} // namespace
} // namespace vt::agepoint
