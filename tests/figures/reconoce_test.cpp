/*
 * Tests figure recognition from aspect records to named figures. lee_aspectos fills a symmetric
 * matrix of aspect codes, and reconoce_figuras matches it against a catalogue of models, using the
 * positions to choose between names, add direction marks or reject a figure. Pairs left outside a
 * figure become linear figures and chains, and points without an aspect are listed apart. Most
 * tests use small catalogues made by hand; the Catalogo tests load the supplied database and try
 * the complete shapes of a figure table on shuffled points.
 */
#include "support/rutas.hpp"
#include "figures/modelos.hpp"
#include "figures/reconoce.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "drawing/aspectos_archivos.hpp"
#include "settings/estado_textos.hpp"
#include "settings/idioma.hpp"
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

namespace vt::figures {
namespace {

const std::string kBase = (::vt::test::supplied_dir() + "/idiomaVT.mdb");

drawing::AspectoLista registro(int a, double angulo, int b) {
    drawing::AspectoLista r;
    r.clase = 1;
    r.tipo = 1;
    r.par.punto_1 = a;
    r.par.angulo = angulo;
    r.par.punto_2 = b;
    return r;
}

void pon_aspecto(MatrizAspectos& m, int a, int b, double codigo) { m.celda[a][b] = m.celda[b][a] = codigo; }

// Holds all that one recognition needs. reconoce() takes the addresses of the members anew on each
// call, so a Carta returned by value, as cuadrilatero does, never points into the old object. An
// empty catalogue is allowed and simply yields no triangles or quadrangles.
struct Carta {
    MatrizAspectos m;
    double pos[12] = {};
    ModelosFiguras modelos;
    TextosFiguras textos;
    double cuspide = 0;

    Figuras reconoce() const {
        EntradaFiguras e;
        e.matriz = &m;
        e.modelos = &modelos;
        e.pos_planetas = pos;
        e.cuspide_1 = cuspide;
        e.textos = textos;
        return reconoce_figuras(e);
    }
};

TEST(MatrizAspectos, KeepsOnlyFigureAspects) {
    MatrizAspectos m;
    m.celda[12][13] = 7;  // above 11: nothing reads it, the reader clears it
    // A conjunction stores no code, and reading starts by clearing the matrix, so the 7 set by
    // hand goes too.
    lee_aspectos(m, {registro(1, 0, 2)});
    for (int a = 0; a <= 30; ++a)
        for (int b = 0; b <= 30; ++b) EXPECT_EQ(m(a, b), 0) << a << "," << b;

    // Latitude records never change a cell, whatever their order.
    lee_aspectos(m, {registro(3, 888, 4), registro(3, 90, 4), registro(3, 999, 4), registro(5, 30, 6)});
    EXPECT_EQ(m(3, 4), 3);
    EXPECT_EQ(m(4, 3), 3);
    EXPECT_EQ(m(5, 6), 1);
    EXPECT_EQ(m(6, 5), 1);

    // Angles outside the six figure aspects are dropped or kept as they are.
    const double angulos[] = {0, 15, 30, 45, 60, 72, 90, 120, 135, 144, 150, 180};
    // The multiples of 30 from 30 to 180 become 1 to 6. 15 stays 15, while 45, 72, 135 and 144
    // become 0, which reads as no aspect.
    const double codigos[] = {0, 15, 1, 0, 2, 0, 3, 4, 0, 0, 5, 6};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(codigo_aspecto(angulos[i]), codigos[i]) << angulos[i];

    // Points out of range are skipped; a later record of a pair wins.
    lee_aspectos(m, {registro(31, 90, 2), registro(-1, 90, 2), registro(1, 90, 2), registro(2, 120, 1)});
    EXPECT_EQ(m(1, 2), 4);
}

TEST(MatrizAspectos, ReadsTheAspectListFile) {
    // mkdtemp writes the final name over the six X's in place, so it needs a writable buffer and
    // not a literal.
    std::string plantilla = "/tmp/vt-figuras-XXXXXX";
    const std::string dir = std::string(mkdtemp(plantilla.data())) + "/";
    const std::string ruta = dir + "salida.d";
    ASSERT_TRUE(drawing::escribe_lista(ruta, {registro(1, 120, 5), registro(2, 60, 12)}));
    MatrizAspectos m;
    lee_aspectos(m, ruta);
    EXPECT_EQ(m(5, 1), 4);
    EXPECT_EQ(m(2, 12), 2);
    MatrizAspectos otra;
    lee_aspectos(otra, ruta);
    EXPECT_EQ(std::memcmp(&m, &otra, sizeof m), 0);
    // A file that cannot be read still clears the matrix: the 4 from the earlier read must not
    // survive.
    lee_aspectos(m, dir + "missing.d");
    EXPECT_EQ(m(5, 1), 0);
    std::filesystem::remove_all(dir);
}

TEST(Reconoce, LoneConjunctionAndOddAnglesLeaveEveryPointUnaspected) {
    Carta c;
    lee_aspectos(c.m, {registro(1, 0, 2)});
    const Figuras f = c.reconoce();
    ASSERT_EQ(f.no_aspectados.size(), 11u);
    EXPECT_EQ(f.no_aspectados[0], "I   1");
    EXPECT_EQ(f.no_aspectados[10], "I  11");
    EXPECT_TRUE(f.lineales.empty());
    EXPECT_TRUE(f.cadenas_lineales.empty());

    // A 15-degree aspect makes its pair aspected without completing a figure.
    std::string error;
    ASSERT_TRUE(carga_modelos(kBase, false, false, c.modelos, error)) << error;
    // The 15-degree side keeps the three from matching a model, yet all three points count as
    // aspected, which leaves 11 - 3 = 8 unaspected.
    lee_aspectos(c.m, {registro(1, 120, 2), registro(2, 120, 3), registro(1, 15, 3)});
    const Figuras g = c.reconoce();
    EXPECT_TRUE(g.triangulos.empty());
    EXPECT_EQ(c.m(1, 3), 15);
    EXPECT_EQ(g.lineales.size(), 0u);  // the closed chain of three keeps its pairs
    EXPECT_EQ(g.no_aspectados.size(), 8u);
}

// The sort covers slots 1 to n, so the 99 in slot 0 stays put. Point numbers are padded to three
// characters, the field width of the figure records.
TEST(Reconoce, OrdenaPuntosSortsAscending) {
    double c[5] = {99, 7, 3, 9, 1};
    ordena_puntos(c, 4);
    EXPECT_EQ(c[0], 99);
    EXPECT_EQ(c[1], 1);
    EXPECT_EQ(c[2], 3);
    EXPECT_EQ(c[3], 7);
    EXPECT_EQ(c[4], 9);
    EXPECT_EQ(campo_punto(5), "  5");
    EXPECT_EQ(campo_punto(10), " 10");
}

// Fixture catalogue: one four-cornered model of four semisextile sides.
Carta cuadrilatero(const std::string& nombre, double p1, double p2, double p3, double p4) {
    // A quadrangle code lists the four sides in order round the figure, then the two diagonals,
    // with 0 for a pair without aspect. Here points 1 to 4 form a ring of code 1. The aspects are
    // set by hand, so the positions need not agree with them and can be varied freely to drive the
    // position tests.
    Carta c;
    c.modelos.cuadrangulares = {{" 1 1 1 1 0 0", nombre}};
    c.textos.puntiagudo = "Pointed Quadrangle";
    c.textos.redondeado = "rounded quadrangle";
    c.textos.rectangulo = "Excitation Rectangle";
    pon_aspecto(c.m, 1, 2, 1);
    pon_aspecto(c.m, 2, 3, 1);
    pon_aspecto(c.m, 3, 4, 1);
    pon_aspecto(c.m, 4, 1, 1);
    c.pos[1] = p1;
    c.pos[2] = p2;
    c.pos[3] = p3;
    c.pos[4] = p4;
    return c;
}

// The model bears the rounded name in all three cases, so the positions alone decide the result.
// Gaps of 120, 120, 10 and 110 give the pointed name, four gaps of 90 the rounded one. The padding
// and capitals of the model's name differ from the text it is compared with, so neither may
// matter.
TEST(Reconoce, NamingTestByTheOutlyingPoint) {
    struct Caso {
        double p[4];
        const char* nombre;
    } casos[] = {
        {{10, 130, 250, 260}, "POINTED QUADRANGLE"},
        {{10, 100, 190, 280}, "ROUNDED QUADRANGLE"},
        {{350, 10, 100, 190}, "ROUNDED QUADRANGLE"},  // 350 and 10 lie 20 apart
    };
    for (const auto& k : casos) {
        const Figuras f = cuadrilatero(" Rounded Quadrangle ", k.p[0], k.p[1], k.p[2], k.p[3]).reconoce();
        ASSERT_EQ(f.cuadrangulares.size(), 1u);
        EXPECT_EQ(f.cuadrangulares[0].nombre, k.nombre);
        EXPECT_EQ(f.cuadrangulares[0].texto, "C   1  2  3  4");
    }
}

TEST(Reconoce, WidthTestKeepsOnlyWideExcitationRectangles) {
    Figuras f = cuadrilatero("EXCITATION RECTANGLE", 0, 150, 145, 300).reconoce();
    ASSERT_EQ(f.cuadrangulares.size(), 1u);
    Carta c = cuadrilatero("Excitation Rectangle", 0, 30, 60, 90);
    c.modelos.triangulos = {{" 1 1 1", "Semisextile triangle"}};
    // The extra aspect 1-3 closes two triangles of code 1, 1-2-3 and 1-3-4. 2-4 has none, so the
    // other two triples stay open.
    pon_aspecto(c.m, 1, 3, 1);
    f = c.reconoce();
    EXPECT_TRUE(f.cuadrangulares.empty());
    // Its triangles are free again.
    ASSERT_EQ(f.triangulos.size(), 2u);
    EXPECT_EQ(f.triangulos[0].texto, "T   1  2  3");
    EXPECT_EQ(f.triangulos[1].texto, "T   1  3  4");
}

TEST(Reconoce, ClosePairTestOnRow79) {
    auto carta = [](double p2, double p3, double p4) {
        Carta c = cuadrilatero("x", 0, p2, p3, p4);
        // 78 rows that cannot match push the model to index 78, row 79 counted from one, because
        // this test is tied to the row and not to the name. With points 2 and 3 at 45 and 40, only
        // 5 apart, the figure is kept; at 60 and 100 it is rejected.
        c.modelos.cuadrangulares.assign(78, {" 6 6 6 6 6 6", "Filler"});
        c.modelos.cuadrangulares.push_back({" 1 1 1 1 0 0", "Close Figure"});
        return c;
    };
    Figuras f = carta(45, 40, 200).reconoce();
    ASSERT_EQ(f.cuadrangulares.size(), 1u);
    EXPECT_EQ(f.cuadrangulares[0].nombre, "Close Figure");
    EXPECT_TRUE(carta(60, 100, 200).reconoce().cuadrangulares.empty());
}

TEST(Reconoce, CycleOrdersButNeverMirrors) {
    Carta c;
    pon_aspecto(c.m, 1, 2, 1);
    pon_aspecto(c.m, 2, 3, 2);
    pon_aspecto(c.m, 3, 4, 3);
    pon_aspecto(c.m, 4, 1, 4);
    // The ring reads 1 2 3 4 from point 1. A model may start at another corner, but 4 3 2 1 runs
    // the other way round and must not match.
    c.modelos.cuadrangulares = {{" 4 3 2 1 0 0", "Mirror"}};
    Figuras f = c.reconoce();
    EXPECT_TRUE(f.cuadrangulares.empty());
    EXPECT_EQ(f.lineales.size(), 4u);  // an unrecognised chain of four leaves linear figures

    // Read from point 4 the sides are 4 1 2 3, so the second row matches. The third has the same
    // code and loses: the first match in catalogue order gives the name, while the text still
    // lists the points ascending.
    c.modelos.cuadrangulares = {{" 9 9 9 9 9 9", "Other"}, {" 4 1 2 3 0 0", "From p4"}, {" 4 1 2 3 0 0", "Later"}};
    f = c.reconoce();
    ASSERT_EQ(f.cuadrangulares.size(), 1u);
    EXPECT_EQ(f.cuadrangulares[0].texto, "C   1  2  3  4");
    EXPECT_EQ(f.cuadrangulares[0].nombre, "From p4");
    EXPECT_TRUE(f.lineales.empty());
}

// With all six pairs aspected, the four points can be ringed in several orders that fit the same
// model, yet only one figure may come out. Its triangles go with it; without the quadrangle model
// all four triples appear.
TEST(Reconoce, FullyAspectedFourListedOnceAndItsTrianglesDropped) {
    Carta c;
    for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b) pon_aspecto(c.m, a, b, 2);
    c.modelos.cuadrangulares = {{" 2 2 2 2 2 2", "Full"}};
    c.modelos.triangulos = {{" 2 2 2", "Triple"}};
    Figuras f = c.reconoce();
    ASSERT_EQ(f.cuadrangulares.size(), 1u);
    EXPECT_TRUE(f.triangulos.empty());
    EXPECT_TRUE(f.lineales.empty());
    c.modelos.cuadrangulares.clear();
    f = c.reconoce();
    EXPECT_EQ(f.triangulos.size(), 4u);
}

TEST(Reconoce, LearningTriangleDirectionMarks) {
    struct Caso {
        double p[3];
        const char* texto_1078;
        const char* texto_1077;
    } casos[] = {
        {{10, 100, 130}, " (R)", " (D)"},
        {{10, 40, 130}, " (D)", " (R)"},
        {{10, 200, 350}, " (R)", " (D)"},
    };
    for (const auto& k : casos)
        for (int cual : {1077, 1078}) {
            Carta c;
            c.textos.aprendizaje_2 = "Medium";
            c.textos.aprendizaje_3 = "Large";
            // The model's name matches one of the two learning texts, and that decides which way
            // the mark goes: the same positions give opposite marks for the medium and the large
            // triangle.
            c.modelos.triangulos = {{" 1 2 3", cual == 1077 ? "Medium" : "Large"}};
            pon_aspecto(c.m, 1, 2, 1);
            pon_aspecto(c.m, 2, 3, 2);
            pon_aspecto(c.m, 3, 1, 3);
            c.cuspide = 5;
            // Cusp and points move by the same 5 degrees, so relative to the cusp the points stand
            // where the table says.
            for (int i = 0; i < 3; ++i) c.pos[i + 1] = k.p[i] + 5;
            const Figuras f = c.reconoce();
            ASSERT_EQ(f.triangulos.size(), 1u);
            EXPECT_EQ(f.triangulos[0].nombre, std::string(cual == 1077 ? "Medium" : "Large") +
                                                  (cual == 1077 ? k.texto_1077 : k.texto_1078))
                << k.p[0] << " " << k.p[1] << " " << k.p[2];
        }
}

TEST(Reconoce, DominantTriangleMarkedBySquareCorner) {
    // A (square-quincunx corner) at 100; B (square-trine corner) at 10 or 190.
    for (double b : {10.0, 190.0}) {
        Carta c;
        c.textos.dominante = "Dominant Triangle";
        c.modelos.triangulos = {{" 3 4 5", "Dominant Triangle"}};
        pon_aspecto(c.m, 1, 2, 3);  // A-B square
        pon_aspecto(c.m, 1, 3, 5);  // A-C quincunx
        pon_aspecto(c.m, 2, 3, 4);  // B-C trine
        c.pos[1] = 100;
        c.pos[2] = b;
        c.pos[3] = 250;
        const Figuras f = c.reconoce();
        ASSERT_EQ(f.triangulos.size(), 1u);
        EXPECT_EQ(f.triangulos[0].nombre, b == 10 ? "Dominant Triangle (D)" : "Dominant Triangle (R)");
    }
}

TEST(Reconoce, LinearFiguresAndTheirChains) {
    Carta c;
    pon_aspecto(c.m, 1, 5, 2);
    pon_aspecto(c.m, 2, 6, 3);
    pon_aspecto(c.m, 5, 6, 4);
    Figuras f = c.reconoce();
    EXPECT_EQ(f.lineales, (std::vector<std::string>{"L   1  5", "L   2  6", "L   5  6"}));
    // Linear figures are sorted by point, but a chain follows its links: from 1-5 through 5-6 to
    // 2-6. Each link keeps its lower point first.
    EXPECT_EQ(f.cadenas_lineales, (std::vector<std::string>{"L 3  1  5  5  6  2  6"}));
    EXPECT_EQ(enlaces_de(f.cadenas_lineales[0]), 3);
    EXPECT_EQ(punto_de(f.cadenas_lineales[0], 5, 4), 6);
    EXPECT_EQ(f.no_aspectados.size(), 7u);

    // Two chains apart; a pair of a closed chain of three is no linear figure.
    Carta d;
    pon_aspecto(d.m, 1, 2, 1);
    pon_aspecto(d.m, 3, 4, 1);
    // Points 7, 8 and 9 close a ring of trines. No model names it, yet its pairs are left out of
    // the linear figures, unlike those of an unrecognised ring of four.
    pon_aspecto(d.m, 7, 8, 4);
    pon_aspecto(d.m, 8, 9, 4);
    pon_aspecto(d.m, 9, 7, 4);
    f = d.reconoce();
    EXPECT_EQ(f.lineales, (std::vector<std::string>{"L   1  2", "L   3  4"}));
    EXPECT_EQ(f.cadenas_lineales, (std::vector<std::string>{"L 1  1  2", "L 1  3  4"}));

    // A chain of ten links counts in two digits.
    Carta e;
    // Links 1-2 to 10-11 make ten; the second digit takes the place of the blank after the L.
    for (int a = 1; a <= 10; ++a) pon_aspecto(e.m, a, a + 1, 1);
    e.modelos.triangulos.clear();
    f = e.reconoce();
    ASSERT_EQ(f.cadenas_lineales.size(), 1u);
    EXPECT_EQ(f.cadenas_lineales[0].substr(0, 3), "L10");
}

// The supplied catalogue: every complete shape of the figure table on any
// points, in either direction, under its name.
struct Forma {
    std::string id;
    std::vector<double> posiciones;
    const char* nombre;
};

// Reads the tab-separated figure table, whose seventh field holds the corner longitudes, separated
// by commas. VT_TEST_DATA must be set, since its value goes straight into a string. A file that
// does not open gives an empty list, which the caller's check for 41 shapes catches.
std::vector<Forma> formas_del_catalogo() {
    std::ifstream in(std::string(std::getenv("VT_TEST_DATA")) + "/../../data/figures/huber-figures.tsv");
    std::vector<Forma> r;
    static const std::map<std::string, const char*> nombres = {
        {"T01", "Achievement Triangle"}, {"T02", "Large Talent Triangle"}, {"T03", "Small Talent Triangle"},
        {"T04", "Ambivalence Triangle"}, {"T05", "Eye"}, {"T06", "Projection Triangle"},
        {"T07", "Search Figure"}, {"T08", "Excitation Triangle"}, {"T09", "Small Learning Triangle"},
        {"T10", "Medium Learning Triangle"}, {"T11", "Large Learning Triangle"}, {"T12", "Dominant Triangle"},
        {"Q01", "Achievement Quadrangle"}, {"Q02", "Righteousness Quadrangle"}, {"Q03", "Kite"},
        {"Q04", "Cradle"}, {"Q05", "Excitation Rectangle"},
        {"U01", "Quadrangle 30-30-30-90"}, {"U24", "Quadrangle 60-90-120-90"},
    };
    std::string linea;
    std::getline(in, linea);
    while (std::getline(in, linea)) {
        std::vector<std::string> campos;
        std::stringstream ss(linea);
        std::string campo;
        while (std::getline(ss, campo, '\t')) campos.push_back(campo);
        // Rows with too few fields, or with ? or - for the positions, have no longitudes to place
        // and are skipped.
        if (campos.size() < 7 || campos[6] == "?" || campos[6] == "-") continue;
        Forma f;
        f.id = campos[0];
        std::stringstream ps(campos[6]);
        while (std::getline(ps, campo, ',')) f.posiciones.push_back(std::stod(campo));
        auto it = nombres.find(campos[0]);
        // Shapes outside the table of names need only start with "Quadrangle ".
        f.nombre = it == nombres.end() ? "Quadrangle " : it->second;
        r.push_back(f);
    }
    return r;
}

TEST(Catalogo, EveryCompleteShapeOnAnyPointsInEitherDirection) {
    ModelosFiguras modelos;
    std::string error;
    ASSERT_TRUE(carga_modelos(kBase, false, false, modelos, error)) << error;
    EXPECT_EQ(modelos.cuadrangulares.size(), 138u);
    EXPECT_EQ(modelos.triangulos.size(), 19u);
    const std::vector<Forma> formas = formas_del_catalogo();
    ASSERT_EQ(formas.size(), 41u);
    // A fixed seed keeps the shuffles and turns the same from run to run, so a failure can be
    // repeated.
    std::mt19937 azar(25);
    for (const Forma& forma : formas)
        for (int espejo = 0; espejo < 2; ++espejo)
            for (int prueba = 0; prueba < 12; ++prueba) {
                std::vector<int> puntos = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
                std::shuffle(puntos.begin(), puntos.end(), azar);
                const double giro = std::uniform_int_distribution<int>(0, 359)(azar);
                Carta c;
                c.modelos = modelos;
                c.textos = textos_figuras();
                c.textos.rectangulo = "Excitation Rectangle";
                const int n = static_cast<int>(forma.posiciones.size());
                for (int i = 0; i < n; ++i) {
                    // 360 - x mirrors the shape. The fmod below brings the sum back under 360: x =
                    // 0 mirrored is 360, and with a turn of 20 it becomes 380 and then 20.
                    const double x = espejo ? 360 - forma.posiciones[i] : forma.posiciones[i];
                    c.pos[puntos[i]] = std::fmod(x + giro, 360);
                }
                for (int i = 0; i < n; ++i)
                    for (int j = i + 1; j < n; ++j) {
                        double d = std::fabs(forma.posiciones[i] - forma.posiciones[j]);
                        // Takes the shorter way round: corners at 10 and 310 differ by 300, which
                        // counts as 60.
                        if (d > 180) d = 360 - d;
                        const double codigo = codigo_aspecto(d);
                        // Only whole multiples of 30 enter the matrix. A distance of 0 has code 0,
                        // equal to itself, and is left out.
                        if (std::fmod(d, 30) == 0 && codigo != d) pon_aspecto(c.m, puntos[i], puntos[j], codigo);
                    }
                const Figuras f = c.reconoce();
                const auto& lista = n == 4 ? f.cuadrangulares : f.triangulos;
                ASSERT_EQ(lista.size(), 1u) << forma.id << " mirror " << espejo;
                // rfind from position 0 tests for a prefix, because the name may go on with a
                // direction mark or with the angles of a quadrangle.
                EXPECT_EQ(lista[0].nombre.rfind(forma.nombre, 0), 0u) << forma.id << ": " << lista[0].nombre;
                if (n == 4) {
                    EXPECT_TRUE(f.triangulos.empty()) << forma.id;
                }
            }
}

TEST(Catalogo, StartTextsNameTheSpecialFigures) {
    auto& t = settings::ajustes_textos().textos;
    settings::carga_nombres_figuras(kBase);
    EXPECT_EQ(t[1075], "Excitation Rectangle");
    EXPECT_EQ(t[1076], "Small Learning Triangle");
    EXPECT_EQ(t[1077], "Medium Learning Triangle");
    EXPECT_EQ(t[1078], "Large Learning Triangle");
    EXPECT_EQ(t[1079], "Dominant Triangle");
    ModelosFiguras con_todas;
    std::string error;
    ASSERT_TRUE(carga_modelos(kBase, true, true, con_todas, error));
    EXPECT_EQ(con_todas.cuadrangulares.size(), 138u);  // the new and incomplete tables are empty
    // Index 78 is row 79, the row that ClosePairTestOnRow79 fills with its own model.
    EXPECT_EQ(con_todas.cuadrangulares[78].nombre, "Quadrangle 30-90-30-150");
    EXPECT_EQ(con_todas.cuadrangulares[0].codigo, " 3 3 3 3 6 6");
    EXPECT_EQ(con_todas.triangulos[0].codigo, " 3 3 6");
    // A failed load must return false and also leave a message in error.
    EXPECT_FALSE(carga_modelos("/nonexistent/idiomaVT.mdb", false, false, con_todas, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace vt::figures
