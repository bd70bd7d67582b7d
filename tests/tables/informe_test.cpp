/*
 * Checks the figures behind the report before anything is drawn: points and cusps per report kind,
 * their texts, the aspect list and its two files, the grid cells, the legend and the count scores.
 * Longitudes and cusps go into the points, from which the texts and scores are made; orbs,
 * switches and latitudes go into the aspect list, whose rows feed the files, the cells and the
 * colour counts. Arrays are indexed from 1, with element 0 unused. Expected values sit mostly on a
 * boundary, such as the last admitted hundredth of an orb or a cusp at 0 degrees, so small changes
 * in rounding or comparison show up here.
 */
#include "tables/informe.hpp"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vt::tables {
namespace {

using drawing::AspectoLista;
using drawing::Contacto;

TEST(PuntosInforme, NodalHousesRunBackFromTheNode) {
    double lon[12] = {0, 15, 45, 75, 105, 135, 165, 195, 225, 255, 285, 10};
    double cusp[13] = {0, 123, 150, 180, 210, 240, 270, 303, 330, 0, 30, 60, 90};
    // The house array may be null here, since the nodal kind works from the cusps and the node
    // alone.
    const PuntosInforme p = puntos_informe(TipoInforme::Nodal, lon, nullptr, cusp);
    // House 1 starts at the node, longitude 10, and each further cusp lies 30 degrees back: house
    // 2 at 10 - 30 + 360 = 340.
    const double esperadas[13] = {0, 10, 340, 310, 280, 250, 220, 190, 160, 130, 100, 70, 40};
    for (int h = 1; h <= 12; ++h) EXPECT_DOUBLE_EQ(p.cuspides[h], esperadas[h]) << h;
    // The node has become the first cusp, so place 11 is free and takes the radix Ascendant,
    // cusp[1] = 123. The other places keep their longitudes.
    EXPECT_DOUBLE_EQ(p.pos_planetas[11], 123);
    EXPECT_DOUBLE_EQ(p.pos_planetas[3], 75);
    for (int h = 1; h <= 12; ++h) EXPECT_NEAR(p.tamanio_casa[h], 30, 1e-9) << h;
    // Each house runs back from its cusp: its invert and low points lie
    // before the cusp, as the nodal chart draws them, across 0 Aries too.
    for (int h = 1; h <= 12; ++h) {
        // 11.45898 and 18.54102 are 0.381966 and 0.618034 of a 30 degree house. Adding 360 before
        // fmod keeps the result positive: for house 1, 10 - 11.45898 becomes 358.54102.
        EXPECT_NEAR(p.punto_inversion[h], std::fmod(esperadas[h] - 11.45898 + 360, 360), 1e-9) << h;
        EXPECT_NEAR(p.punto_bajo[h], std::fmod(esperadas[h] - 18.54102 + 360, 360), 1e-9) << h;
    }
    // 172.45 - 11.45898 = 160.99102, which is 10.99102 degrees into sign 6. The minutes come to
    // 59.46 and the seconds to 27.7, cut to 27.
    lon[11] = 172 + 27 / 60.0;  // the node at 22 Virgo 27
    const PuntosInforme v = puntos_informe(TipoInforme::Nodal, lon, nullptr, cusp);
    EXPECT_EQ(grados_informe(v.punto_inversion[1], ' ').texto, "10\xB0" "59'27 ");
    EXPECT_EQ(grados_informe(v.punto_bajo[1], ' ').texto, " 3\xB0" "54'32 ");
    EXPECT_EQ(grados_informe(v.punto_bajo[1], ' ').signo, 6);

    // With the node at 0 the second cusp would be -30, so this pins the wrap to 330.
    lon[11] = 0;
    EXPECT_DOUBLE_EQ(puntos_informe(TipoInforme::Nodal, lon, nullptr, cusp).cuspides[2], 330);
}

TEST(PuntosInforme, HouseSpace) {
    // Equal houses from 10 degrees: every point lies 30 (h - 1) past its distance.
    double cusp[13];
    for (int h = 1; h <= 12; ++h) cusp[h] = 10 + 30 * (h - 1);
    double lon[12] = {0, 10, 25, 40.5, 100, 130, 200, 250, 300, 355, 5, 9.99};
    int casa[12] = {0, 1, 1, 2, 4, 5, 7, 9, 10, 12, 12, 12};
    const PuntosInforme p = puntos_informe(TipoInforme::Casas, lon, casa, cusp);
    for (int i = 1; i <= 11; ++i) {
        // The distance from the cusp must also wrap. Point 11 at 9.99 in house 12, whose cusp is
        // 340, is 29.99 degrees in and lands at 330 + 29.99 = 359.99.
        const double d = std::fmod(lon[i] - cusp[casa[i]] + 360, 360);
        EXPECT_NEAR(p.pos_planetas[i], 30 * (casa[i] - 1) + d, 1e-9) << i;
    }
    for (int h = 1; h <= 12; ++h) {
        EXPECT_DOUBLE_EQ(p.cuspides[h], 30 * (h - 1));
        EXPECT_EQ(grados_informe(p.punto_inversion[h], ' ').texto, "11\xB0" "27'32 ") << h;
        EXPECT_EQ(grados_informe(p.punto_bajo[h], ' ').texto, "18\xB0" "32'27 ") << h;
    }

    // House 12 across 0 degrees, Aries beginning inside it: 20 degrees into a
    // house of 40 is half way, 345 in house space.
    double c2[13] = {0, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320, 340};
    // The points and their house numbers still belong to the first set of cusps, so only the sign
    // starts are checked in this result.
    const PuntosInforme q = puntos_informe(TipoInforme::Casas, lon, casa, c2);
    EXPECT_NEAR(q.signos_en_casas[1], 330 + 15, 1e-9);
    const TextoPosicion t = grados_casa_informe(q.signos_en_casas[1]);
    EXPECT_EQ(t.texto, "15\xB0 0' 0 ");
    EXPECT_EQ(t.casa, 12);
}

TEST(PuntosInforme, RadixKeepsTheRecordAndHouseValues) {
    double lon[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    double cusp[13] = {0, 20, 50, 80, 110, 140, 170, 200, 230, 260, 290, 320, 350};
    const PuntosInforme p = puntos_informe(TipoInforme::Radix, lon, nullptr, cusp);
    EXPECT_DOUBLE_EQ(p.pos_planetas[11], 11);
    EXPECT_DOUBLE_EQ(p.cuspides[12], 350);
    EXPECT_NEAR(p.tamanio_casa[12], 30, 1e-9);  // across 0 degrees, the short arc
    EXPECT_NEAR(p.punto_inversion[12], 350 + 0.381966 * 30 - 360, 1e-9);

    // A low point that comes out at exactly 360 reads 0 Aries, never an empty cell.
    PuntosInforme r;
    // The cusp is placed so that adding 0.618034 of the house reaches 360. grados_informe answers
    // 360 with an empty text and sign 0, so valores_casas has to bring the value back to 0 first.
    r.cuspides[1] = 360 - 0.618034 * 30;
    for (int h = 2; h <= 12; ++h) r.cuspides[h] = std::fmod(r.cuspides[1] + 30 * (h - 1), 360);
    valores_casas(r);
    const TextoPosicion t = grados_informe(r.punto_bajo[1], ' ');
    EXPECT_EQ(t.signo, 1);
    EXPECT_EQ(t.texto, " 0\xB0 0' 0 ");
}

TEST(TextosInforme, PositionsTable) {
    EXPECT_EQ(rotulo_fila(9, TipoInforme::Radix), " 9  ");
    EXPECT_EQ(rotulo_fila(10, TipoInforme::Nodal), "10  ");
    EXPECT_EQ(rotulo_fila(9, TipoInforme::Casas), " 9   ");
    EXPECT_EQ(rotulo_fila(12, TipoInforme::Casas), "12   ");
    // Values are cut, not rounded: 29.99999 stays at 29 degrees 59'59 in sign 1 and does not move
    // on to sign 2. A minus sign is dropped, so -100.5 reads as 100.5, which is 10 degrees 30' in
    // sign 4. Exactly 360 gives an empty text and sign 0.
    const struct {
        double v;
        char marca;
        const char* texto;
        int signo;
    } casos[] = {
        {29.99999, ' ', "29\xB0" "59'59 ", 1},
        {59.9999999, 'R', "29\xB0" "59'59R", 2},
        {5 + 7 / 60.0 + 9.5 / 3600, ' ', " 5\xB0 7' 9 ", 1},
        {-100.5, 'R', "10\xB0" "30' 0R", 4},
        {360, ' ', "", 0},
    };
    for (const auto& c : casos) {
        const TextoPosicion t = grados_informe(c.v, c.marca);
        EXPECT_EQ(t.texto, c.texto) << c.v;
        EXPECT_EQ(t.signo, c.signo) << c.v;
    }
}

// A small orb file: every body on, every aspect on with the fifteen angles,
// orbs by body.
struct Orbes {
    // In cuerpos and aspectos column 0 is the switch, and in aspectos column 1 is the angle. orbes
    // is indexed by body and then by aspect code, where column 16 is the latitude orb. lat_vel
    // holds latitude in column 1 and speed in column 2.
    double cuerpos[61][4] = {};
    double orbes[61][31] = {};
    double aspectos[19][4] = {};
    double lat_vel[61][4] = {};
    double puntos[12] = {};
    Orbes() {
        // The index is the aspect code used as column in orbes, so the order matters: 0 degrees is
        // code 1, 120 is code 10 and 180 is code 15.
        const double ang[16] = {0, 0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
        for (int a = 1; a <= 15; ++a) {
            aspectos[a][0] = 1;
            aspectos[a][1] = ang[a];
        }
        for (int b = 1; b <= 11; ++b) cuerpos[b][0] = 1;
    }
    // Called again for each calculation, after the test has changed the arrays. The factor widens
    // orbs, and 1 leaves them as they are.
    EntradaAspectos entrada(double factor = 1) {
        EntradaAspectos e;
        e.puntos = puntos;
        e.cuerpos = cuerpos;
        e.orbes = orbes;
        e.aspectos = aspectos;
        e.lat_vel = lat_vel;
        e.factor_orbe = factor;
        return e;
    }
    // Only points a and b on, only the aspect of angle `angulo`.
    void solo(int a, int b, double angulo) {
        for (int k = 1; k <= 11; ++k) cuerpos[k][0] = (k == a || k == b) ? 1 : 0;
        // An exact comparison of doubles works because the angles are whole numbers copied from
        // the constructor's table. An angle not in that table would switch every aspect off.
        for (int k = 1; k <= 15; ++k) aspectos[k][0] = aspectos[k][1] == angulo ? 1 : 0;
    }
};

std::vector<AspectoLista> aspectos_sin_latitud(const ListaInforme& l) {
    std::vector<AspectoLista> v;
    for (const auto& r : l.lista)
        if (r.clase != 0) v.push_back(r);
    return v;
}

TEST(ListaInforme, OrbsClassesAndKinds) {
    // Deviations are in hundredths of a degree and the orb itself is still admitted. Kind 1 is
    // two-sided and kind 2 one-sided, with the admitting point written first. Class 3 appears
    // where only the widened first orb reaches: 8 x 1.1 = 8.8 covers 8.5. The second orb is not
    // widened, so 7.9 gives nothing although 1.1 times it would be 8.69.
    const struct {
        double lon_1, lon_2, angulo, orbe_1, orbe_2, factor;
        int clase, tipo, punto_a;  // clase -1: nothing written
        long long desviacion;
    } casos[] = {
        {10, 130, 120, 8, 8, 1, 1, 1, 1, 0},
        {10, 138, 120, 8, 8, 1, 1, 1, 1, 800},      // 800 admitted
        {10, 138.0101, 120, 8, 8, 1, -1, 0, 0, 0},  // 801 rejected
        {350, 10, 0, 20, 20, 1, 1, 1, 1, 2000},     // 20 apart, not 340
        {0, 180, 180, 1, 1, 1, 1, 1, 1, 0},         // exactly 180 stays
        {10, 135, 120, 3, 8, 1, 1, 2, 2, 500},      // the second point's orb only
        {10, 135, 120, 8, 3, 1, 1, 2, 1, 500},      // the first point's orb only
        {10, 138.5, 120, 8, 2, 1.1, 3, 1, 1, 850},  // Good Will widens the first orb
        {10, 138.5, 120, 8, 2, 1, -1, 0, 0, 0},     // not without it
        {10, 138.5, 120, 2, 9, 1.1, 1, 2, 2, 850},
        {10, 138.5, 120, 2, 7.9, 1.1, -1, 0, 0, 0}, // 1.1 x the second's orb: nothing
    };
    for (const auto& c : casos) {
        Orbes o;
        o.solo(1, 2, c.angulo);
        o.puntos[1] = c.lon_1;
        o.puntos[2] = c.lon_2;
        // The orbs have to go into the column of the tested aspect, as the code picks the orb to
        // compare with.
        const int code = c.angulo == 0 ? 1 : c.angulo == 120 ? 10 : 15;
        o.orbes[1][code] = c.orbe_1;
        o.orbes[2][code] = c.orbe_2;
        const ListaInforme l = aspectos_informe(o.entrada(c.factor));
        const auto v = aspectos_sin_latitud(l);
        const std::string caso = std::to_string(c.lon_2) + "/" + std::to_string(c.orbe_2);
        if (c.clase < 0) {
            EXPECT_TRUE(v.empty()) << caso;
            continue;
        }
        ASSERT_EQ(v.size(), 1u) << caso;
        EXPECT_EQ(v[0].clase, c.clase) << caso;
        EXPECT_EQ(v[0].tipo, c.tipo) << caso;
        EXPECT_EQ(v[0].par.punto_1, c.punto_a) << caso;
        // With points 1 and 2 only, 3 minus one of them is the other.
        EXPECT_EQ(v[0].par.punto_2, 3 - c.punto_a) << caso;
        EXPECT_EQ(v[0].par.desviacion, c.desviacion) << caso;
        // A's longitude in field 7.
        const double lon_a = c.punto_a == 1 ? c.lon_1 : c.lon_2;
        // Positions are stored in ten-thousandths of a degree, rounded down: 138.5 is kept as
        // 1385000.
        EXPECT_EQ(v[0].par.pos_1, static_cast<long long>(std::floor(10000 * lon_a))) << caso;
    }
}

TEST(ListaInforme, AnySwitchButZeroIsOn) {
    // Body and aspect switches of 2 or -1 count as on, as 1 does.
    for (double on : {1.0, 2.0, -1.0, 0.5}) {
        Orbes o;
        o.solo(1, 2, 120);
        o.cuerpos[1][0] = o.cuerpos[2][0] = on;
        o.aspectos[10][0] = on;
        o.puntos[1] = 10;
        o.puntos[2] = 130;
        o.orbes[1][10] = o.orbes[2][10] = 8;
        const ListaInforme l = aspectos_informe(o.entrada());
        ASSERT_EQ(aspectos_sin_latitud(l).size(), 1u) << on;
        o.cuerpos[2][0] = 0;
        // The whole list is checked here, without the filter: one body switched off removes
        // latitude pairs as well as aspects.
        EXPECT_TRUE(aspectos_informe(o.entrada()).lista.empty()) << on;
    }
}

TEST(ListaInforme, LatitudePairsAndMotion) {
    Orbes o;
    o.solo(1, 2, 0);
    // The latitude orb is 1 degree for all bodies.
    for (int b = 1; b <= 11; ++b) o.orbes[b][16] = 1;
    o.aspectos[1][0] = 0;  // no aspect rows at all: the latitude pair stays
    // The marker is 888 for latitudes on the same side and 999 for opposite ones. Only the
    // distance from the equator counts against the orb, so 1.0 and -1.5 pair although they lie 2.5
    // apart. Field x holds the second body's latitude and y the first's, in ten-thousandths
    // rounded down: 0.00004 becomes 0 and -0.00004 becomes -1. A latitude cut to 0 counts as
    // opposite to 0.5, but as the same side when both are 0.
    const struct {
        double b1, b2;
        double marcador;
        long long x, y;
    } casos[] = {
        {1.0, 1.5, 888, 15000, 10000},
        {1.0, -1.5, 999, -15000, 10000},
        {0.00004, 0.0, 888, 0, 0},
        {0.00004, 0.5, 999, 5000, 0},
        {-0.00004, 0.5, 999, 5000, -1},
    };
    for (const auto& c : casos) {
        o.lat_vel[1][1] = c.b1;
        o.lat_vel[2][1] = c.b2;
        const ListaInforme l = aspectos_informe(o.entrada());
        ASSERT_EQ(l.lista.size(), 1u) << c.b1 << " " << c.b2;
        const AspectoLista& r = l.lista[0];
        EXPECT_EQ(r.clase, 0);
        EXPECT_EQ(r.tipo, 0);
        EXPECT_EQ(r.par.angulo, c.marcador) << c.b1 << " " << c.b2;
        EXPECT_EQ(r.par.pos_1, c.x);
        EXPECT_EQ(r.par.pos_2, c.y);
    }

    // Point 11 takes part in aspects, never in latitude pairs.
    Orbes p;
    p.solo(10, 11, 0);
    // Both orb columns are wide and both latitudes are 0, so a latitude pair would be admitted if
    // point 11 were allowed one. The single pair left is the conjunction, 2 degrees off.
    for (int b = 1; b <= 11; ++b) p.orbes[b][1] = p.orbes[b][16] = 10;
    p.puntos[10] = 5;
    p.puntos[11] = 7;
    const ListaInforme l = aspectos_informe(p.entrada());
    ASSERT_EQ(l.pares.size(), 1u);
    EXPECT_EQ(l.pares[0].angulo, 0);

    // Motion: a shrinking separation gives 0, a growing one 1.
    p.lat_vel[10][2] = 1;
    EXPECT_EQ(aspectos_informe(p.entrada()).pares[0].movimiento, 0);
    p.lat_vel[10][2] = -1;
    EXPECT_EQ(aspectos_informe(p.entrada()).pares[0].movimiento, 1);
}

TEST(ListaInforme, FileBytes) {
    Contacto par{1, 120, 5, 800, 1234567, -25, 1};
    // Each number takes a leading space or its minus sign and then a trailing space, hence two
    // spaces between positive numbers but one before -25. Lines end in \r\n. A list line puts
    // class and kind before the same fields.
    EXPECT_EQ(linea_par_informe(par), " 1  120  5  800  1234567 -25  1 \r\n");
    EXPECT_EQ(linea_lista_informe({1, 2, par}), " 1  2  1  120  5  800  1234567 -25  1 \r\n");

    std::string plantilla = (std::filesystem::temp_directory_path() / "vt-informe-XXXXXX").string();
    // mkdtemp writes the final name over the X letters in place, so it needs a writable string,
    // and the path may be taken from it only after this call.
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    const std::filesystem::path dir = plantilla;
    const std::string carpeta = dir.string() + "/";
    Orbes o;
    for (int b = 1; b <= 11; ++b) o.cuerpos[b][0] = 0;
    const ListaInforme vacia = aspectos_informe(o.entrada());
    EXPECT_TRUE(vacia.pares.empty());
    // An empty list still creates both files, with no bytes in them.
    ASSERT_TRUE(escribe_aspectos_informe(carpeta, vacia));
    EXPECT_EQ(std::filesystem::file_size(dir / "salid.d"), 0u);
    EXPECT_EQ(std::filesystem::file_size(dir / "salida.d"), 0u);

    ListaInforme l;
    l.pares.push_back(par);
    l.lista.push_back({1, 2, par});
    ASSERT_TRUE(escribe_aspectos_informe(carpeta, l));
    // Binary mode keeps the \r\n as written on platforms that would translate it when reading
    // text.
    std::ifstream f(dir / "salida.d", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(ss.str(), linea_lista_informe(l.lista[0]));
    std::filesystem::remove_all(dir);
    // The folder is not created on demand: a path that does not exist makes the writer return
    // false.
    EXPECT_FALSE(escribe_aspectos_informe(carpeta + "missing/", l));
}

TEST(RejillaInforme, CellsMarksAndCounts) {
    double cuerpos[61][4] = {};
    for (int b = 1; b <= 11; ++b) cuerpos[b][0] = 1;
    cuerpos[1][0] = 0;  // place 1 off: place 2 has rank 1
    // Cells go by rank among the places switched on. With place 1 off, places 3 and 6 have ranks 2
    // and 5, so their aspect falls in column 2, row 5. The lower rank gives the column whichever
    // point comes first.
    const charts::PuntosRejilla p = charts::puntos_rejilla(11, cuerpos);

    Contacto par{3, 120, 6, 123, 0, 0, 1};
    const struct {
        int clase, tipo, a, b;
        // The sixth character is G for class 3 and the seventh is # for a one-sided aspect, with
        // spaces in their place otherwise, so the text keeps its width of seven.
        const char* texto;
        int columna, fila;
    } casos[] = {
        {1, 1, 3, 6, " 1.23  ", 2, 5},
        {1, 2, 6, 3, " 1.23 #", 2, 5},   // one-sided, admitted by the later point: lower rank's column
        {3, 1, 3, 6, " 1.23G ", 2, 5},
        {1, 2, 11, 3, " 1.23  ", 2, 10},  // place 11: no "#"
        {1, 2, 4, 2, " 1.23 #", 1, 3},    // never in the heading row over a label
    };
    for (const auto& c : casos) {
        AspectoLista r{c.clase, c.tipo, par};
        r.par.punto_1 = c.a;
        r.par.punto_2 = c.b;
        EXPECT_EQ(texto_celda_informe(r), c.texto);
        charts::Celda celda;
        ASSERT_TRUE(celda_informe(p, r, celda));
        EXPECT_EQ(celda.columna, c.columna) << c.a << "-" << c.b;
        EXPECT_EQ(celda.fila, c.fila) << c.a << "-" << c.b;
    }
    AspectoLista cincuenta{1, 1, {2, 0, 3, 50, 0, 0, 0}};
    EXPECT_EQ(texto_celda_informe(cincuenta).substr(0, 3), " .5");

    charts::Celda celda;
    EXPECT_FALSE(celda_informe(p, {1, 1, {1, 0, 3, 0, 0, 0, 0}}, celda));     // place off
    EXPECT_FALSE(celda_informe(p, {0, 0, {2, 888, 3, 0, 0, 0, 0}}, celda));   // latitude pair
    EXPECT_FALSE(celda_informe(p, {1, 1, {2, 0, 14, 0, 0, 0, 0}}, celda));    // outside 1..11

    const std::vector<AspectoLista> lista = {
        {1, 1, {2, 0, 3, 0, 0, 0, 0}},   {1, 1, {2, 30, 3, 0, 0, 0, 0}},
        {1, 1, {2, 150, 4, 0, 0, 0, 0}}, {1, 1, {2, 90, 5, 0, 0, 0, 0}},
        {1, 1, {2, 60, 6, 0, 0, 0, 0}},  {1, 1, {2, 45, 6, 0, 0, 0, 0}},
        {0, 0, {2, 999, 3, 0, 0, 0, 0}}, {1, 1, {1, 60, 3, 0, 0, 0, 0}}};
    // Five of the eight rows count: 0 is yellow, 30 and 150 green, 90 red and 60 blue. The 45
    // degree row has no colour here, the latitude pair is no aspect, and the last row uses place
    // 1, which is off.
    const charts::Recuento n = recuento_informe(p, lista);
    EXPECT_EQ(n.amarillo, 1);
    EXPECT_EQ(n.verde, 2);
    EXPECT_EQ(n.rojo, 1);
    EXPECT_EQ(n.azul, 1);

    // Each row holds a total and its green, red and blue targets: a sixth and a third rounded
    // down, and a half rounded up. They need not add up to the total: 5 gives 0, 1 and 3.
    const int metas[][4] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {5, 0, 1, 3}, {6, 1, 2, 3}, {7, 1, 2, 4}, {12, 2, 4, 6}};
    for (const auto& m : metas) {
        charts::Recuento r;
        r.verde = m[0];
        EXPECT_EQ(r.verde_armonico(), m[1]) << m[0];
        EXPECT_EQ(r.rojo_armonico(), m[2]) << m[0];
        EXPECT_EQ(r.azul_armonico(), m[3]) << m[0];
    }
}

TEST(RejillaInforme, LegendHeadings) {
    const auto radix = leyenda_informe(TipoInforme::Radix, false);
    const auto casas = leyenda_informe(TipoInforme::Casas, false);
    const auto papel = leyenda_informe(TipoInforme::Nodal, true);
    // Rows are the radix window, the house window and the nodal paper legend. Spaces count in
    // these lengths, so a change in padding fails here too.
    const size_t largos[3][3] = {{27, 27, 29}, {27, 28, 30}, {22, 22, 24}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(radix[i].size(), largos[0][i]);
        EXPECT_EQ(casas[i].size(), largos[1][i]);
        EXPECT_EQ(papel[i].size(), largos[2][i]);
    }
    EXPECT_EQ(radix[3].size(), 14u);
    EXPECT_EQ(papel[6].size(), 13u);
    EXPECT_EQ(leyenda_informe(TipoInforme::Local, false), radix);
}

TEST(ConteoInforme, ScoresOfTheReport) {
    const int peso[13] = {0, 12, 12, 8, 8, 8, 8, 12, 6, 6, 6, 4, 0};
    // Ascendant in Libra; the points spread so that none but the one tested
    // shares a sign with a spill.
    PuntosInforme p;
    for (int h = 1; h <= 12; ++h) p.cuspides[h] = std::fmod(185 + 30 * (h - 1), 360);
    const double base[12] = {0, 0.5, 65, 95, 125, 155, 215, 245, 275, 305, 335, 65};
    for (int i = 1; i <= 11; ++i) p.pos_planetas[i] = base[i];
    const energy::ResultadoConteo a = conteo_informe(p, peso);
    // Point 1 stands at 0 30' of sign 1, close enough to the start to spill into sign 12. The
    // spill is half the score with the fraction dropped: 9 gives 4.
    EXPECT_EQ(a.aporte_signo[1][1], 9);
    EXPECT_EQ(a.aporte_signo[1][12], 4);
    EXPECT_TRUE(a.positivas.empty() && a.negativas.empty());  // no stamp

    // Alone in the Ascendant sign at 0 30': the bonus joins before the
    // degree adjustment and spills halved.
    for (int h = 1; h <= 12; ++h) p.cuspides[h] = std::fmod(5 + 30 * (h - 1), 360);
    p.pos_planetas[11] = 200;
    const energy::ResultadoConteo b = conteo_informe(p, peso);
    // With the Ascendant now in sign 1 the bonus lifts the score from 9 to 14, and the spill
    // follows it to 7.
    EXPECT_EQ(b.aporte_signo[1][1], 14);
    EXPECT_EQ(b.aporte_signo[1][12], 7);

    // The node at 29 10': +1 and +1.
    p.pos_planetas[11] = 90 + 29 + 10 / 60.0;
    const energy::ResultadoConteo c = conteo_informe(p, peso);
    EXPECT_EQ(c.aporte_signo[11][4], 1);
    EXPECT_EQ(c.aporte_signo[11][5], 1);

    // House bands with the report's factors.
    const double* f = energy::reglas_informe().factores;
    const double S = 30;
    EXPECT_EQ(energy::prueba_distancia(0.206 * S, S, f), 6);
    EXPECT_EQ(energy::prueba_distancia(0.8727 * S, S, f), 2);
    EXPECT_EQ(energy::prueba_distancia(0.966 * S, S, f), 2);
    EXPECT_EQ(energy::prueba_distancia(0.9661 * S, S, f), 7);
    EXPECT_EQ(energy::prueba_distancia(0.206 * S, S), 1);  // the energy tables' own bound

    // House 12 past 0.966 S: house 1 gets w + 5.
    p.pos_planetas[1] = std::fmod(p.cuspides[12] + 0.97 * 30, 360);
    const energy::ResultadoConteo d = conteo_informe(p, peso);
    EXPECT_EQ(d.aporte_casa[1][1], 12 + 5);
    EXPECT_EQ(d.aporte_casa[1][12], 0);
}

} // namespace
} // namespace vt::tables
