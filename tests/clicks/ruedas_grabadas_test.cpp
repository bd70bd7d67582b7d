// The combined clicks wheel of both windows, on the window and on the page,
// drawn for two fixed clients of the group file and compared primitive for
// primitive with the recordings kept in tests/data/ruedas.
#include "support/rutas.hpp"
#include "clicks/entorno.hpp"
#include "support/grabacion.hpp"

#include "clicks/rueda_combinada.hpp"
#include "drawing/aspectos_archivos.hpp"
#include "drawing/glifos.hpp"

namespace vt::clicks::prueba {
namespace {

using drawing::prueba::Registro;

Registro cliente_i() {
    Registro r;
    const int cusp[6][4] = {{8, 14, 22, 31}, {5, 2, 10, 1}, {9, 12, 40, 1},
                            {10, 18, 5, 1},  {6, 1, 59, 1}, {7, 5, 30, 1}};
    for (int k = 0; k < 6; ++k)
        for (int j = 0; j < 4; ++j) r.cuspides[k][j] = cusp[k][j];
    const int lugares[11][3] = {{12, 25, 4}, {1, 3, 5},  {12, 28, 4}, {11, 20, 3}, {12, 27, 4}, {4, 10, 8},
                                {9, 2, 1},   {7, 18, 11}, {9, 9, 1},  {7, 1, 11},  {3, 14, 6}};
    for (int b = 0; b < 11; ++b) {
        r.cuerpos[b].signo = lugares[b][0];
        r.cuerpos[b].grados = lugares[b][1];
        // Minutes step by 7 and wrap at 60, so the last body, b = 10, gets 70 % 60 = 10 and the
        // value stays a valid minute.
        r.cuerpos[b].minutos = (7 * b) % 60;
        r.cuerpos[b].casa = lugares[b][2];
    }
    return r;
}

Registro cliente_o() {
    Registro r;
    r.nombre = "Bruno Ensayo";
    const int cusp[6][4] = {{4, 28, 40, 1}, {2, 2, 2, 1}, {5, 24, 0, 1},
                            {6, 26, 13, 1}, {3, 1, 20, 1}, {4, 2, 45, 1}};
    for (int k = 0; k < 6; ++k)
        for (int j = 0; j < 4; ++j) r.cuspides[k][j] = cusp[k][j];
    for (int b = 0; b < 11; ++b) {
        // Adding 1 after the remainder keeps signs and houses within 1 to 12: b = 0 gives sign 7
        // and house 3, b = 2 gives sign 16 % 12 + 1 = 5 and house 12 % 12 + 1 = 1. As 5 and 12
        // share no factor, the eleven bodies land in eleven different signs.
        r.cuerpos[b].signo = (5 * b + 6) % 12 + 1;
        r.cuerpos[b].grados = (11 * b + 3) % 30;
        r.cuerpos[b].minutos = (13 * b) % 60;
        r.cuerpos[b].casa = (5 * b + 2) % 12 + 1;
    }
    return r;
}

struct Caso {
    int tipo;
    bool papel;
    const char* nombre;
};

class RuedasCombinadasGrabadas : public EntornoClicks, public ::testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        EntornoClicks::SetUp();
        drawing::carga_glifos_de((::vt::test::supplied_dir() + "/"), "std");
        carta_.presentacion_multiple = true;
        // The test projects clients "1" and "2" from these records, so changing a value in either
        // one, or their order, changes the drawing that is held against the recordings.
        escribe("datos-do.tmp", {cliente_i().linea(), cliente_o().linea()});
    }
};

TEST_P(RuedasCombinadasGrabadas, DrawsAsRecorded) {
    const Caso& c = GetParam();
    LimitesSignos lim;
    // Projection must come before drawing, because graf_cli takes the sign borders left in lim. If
    // it fails, the test stops here instead of comparing a wheel that was not projected.
    ASSERT_TRUE(proyecta_combinada(carta_, c.tipo, "1", "2", lim));
    platform::RecordingSurface ventana(1024, 700);
    if (c.papel) {
        lienzo.set_scale(0, 0, 18000, 12000);
        graf_cli(lienzo, carta_, c.tipo, lim, "N", drawing::Destino::previa);
    } else {
        graf_cli(ventana, carta_, c.tipo, lim, "N");
    }
    const std::string hoy = vt::prueba::grabacion({{c.papel ? "page" : "window", c.papel ? &lienzo : &ventana}});
    vt::prueba::compara_con_grabada(c.nombre, hoy);
    // The clicks are part of the recording: there are some.
    EXPECT_FALSE(drawing::lee_contactos(carpeta + "salida_cli.d", drawing::FormaContactos::clicks).empty());
}

// The nombre of a case serves twice: it picks the recording to compare with and becomes the suffix
// of the test's name. GoogleTest needs those suffixes to be unique and free of spaces and
// punctuation other than the underscore.
INSTANTIATE_TEST_SUITE_P(Todas, RuedasCombinadasGrabadas,
                         ::testing::Values(Caso{kRuedaNodal, false, "combined_nodal_window"},
                                           Caso{kRuedaNodal, true, "combined_nodal_page"},
                                           Caso{kRuedaCasas, false, "combined_house_window"},
                                           Caso{kRuedaCasas, true, "combined_house_page"}),
                         [](const auto& i) { return std::string(i.param.nombre); });

} // namespace
} // namespace vt::clicks::prueba
