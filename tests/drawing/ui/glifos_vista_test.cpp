// A page of every glyph drawn on an image surface: the twelve signs in the
// symbol font, the signs and aspect glyphs of the sign map, the body figures
// and the number map's characters, in one style per test. Each glyph must
// leave ink in its own cell; the page is saved as glifos_<style>.png in the
// test temporary folder for a look.
#include "support/rutas.hpp"
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "drawing/glifos.hpp"
#include "platform/ui/image_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/reinicio.hpp"

using namespace vt::drawing;

namespace {

constexpr int kCelda = 60;

struct Celda { int x, y; };

class VistaGlifos : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        auto& a = vt::settings::ajustes_colores();
        auto& fuentes = vt::settings::ajustes_fuentes();
        auto& perfil = vt::settings::ajustes_perfil();
        auto& orbes = vt::settings::ajustes_orbes();
        vt::settings::reinicia_estado();
        fuentes.estilo_glifos = GetParam();
        fuentes.fuente_simbolos = "Zodgly";
        perfil.contorno_pantalla = false;
        a.color_fuego = vt::platform::rgb(200, 0, 0);
        a.color_tierra = vt::platform::rgb(0, 140, 0);
        a.color_aire = vt::platform::rgb(200, 160, 0);
        a.color_agua = vt::platform::rgb(0, 0, 200);
        a.color_ip = vt::platform::rgb(200, 0, 200);
        a.color_lp = vt::platform::rgb(0, 150, 150);
        orbes.n_aspectos = 15;
        const double angulos[16] = {0, 0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
        for (int i = 1; i <= 15; ++i) {
            orbes.tabla_aspectos[i][1] = angulos[i];
            orbes.tabla_aspectos[i][2] = 1 + i % 3;
        }
        a.paleta_colores[1] = vt::platform::rgb(0, 0, 0);
        a.paleta_colores[2] = vt::platform::rgb(0, 0, 180);
        a.paleta_colores[3] = vt::platform::rgb(180, 0, 0);
        for (int b = 1; b <= 40; ++b) orbes.tabla_cuerpos[b][2] = 1 + b % 3;
        glifos() = MapasGlifos{};
        carga_glifos_de((::vt::test::supplied_dir() + "/"), GetParam());
        // The map's own signs, copied where a map glyph code can reach them.
        auto& g = glifos();
        for (int s = 1; s <= 12; ++s) {
            g.puntos_signos[50 + s] = g.puntos_signos[s];
            g.codigos_signos[50 + s] = g.codigos_signos[s];
            for (int p = 0; p <= 100; ++p)
                for (int c = 1; c <= 2; ++c) g.glifos_signos[50 + s][p][c] = g.glifos_signos[s][p][c];
        }
    }

    void glifo(int columna, int fila, int codigo, double tam, double angulo = 0) {
        const Celda c{40 + columna * kCelda, 50 + fila * 90};
        double x = c.x, y = c.y, a = angulo, tx = tam, ty = tam;
        dibuja_glifo(hoja, Destino::ventana, x, y, a, codigo, tx, ty);
        celdas.push_back(c);
        codigos.push_back(codigo);
    }

    // Number-map characters as plain polylines (the age-point windows have
    // their own vector text; this only shows the strokes).
    void caracter(int columna, int fila, int g, double escala) {
        const auto& m = glifos();
        const Celda c{40 + columna * 30, 50 + fila * 90};
        const int P = static_cast<int>(m.puntos_numeros[g]);
        const int C = static_cast<int>(m.codigos_numeros[g]);
        auto punto = [&](int p) {
            return std::pair{c.x + (m.glifos_numeros[g][p][1] - m.glifos_numeros[g][0][1]) * escala,
                             c.y - (m.glifos_numeros[g][p][2] - m.glifos_numeros[g][0][2]) * escala};
        };
        for (int p = 1; p < P; ++p) {
            if (p == C) continue;
            const auto [x1, y1] = punto(p);
            const auto [x2, y2] = punto(p + 1);
            hoja.line(x1, y1, x2, y2, 0);
        }
        if (g != 11) {  // the blank leaves no ink
            celdas.push_back(c);
            codigos.push_back(1000 + g);
        }
    }

    vt::platform::ui::ImageSurface hoja{1280, 700};
    std::vector<Celda> celdas;
    std::vector<int> codigos;
};

TEST_P(VistaGlifos, EveryGlyphLeavesInkInItsCell) {
    for (int s = 1; s <= 12; ++s) glifo(s - 1, 0, s, 3.5);           // symbol font
    for (int s = 1; s <= 12; ++s) glifo(s - 1, 1, 50 + s, 5);         // the map's signs
    for (int c = 13; c <= 31; ++c) glifo(c - 13, 2, c, 5);            // aspects, markers, marks
    for (int c = 32; c <= 50; ++c) glifo(c - 32, 3, c, 5 / 0.95);     // bodies
    for (int c = 22; c <= 27; c += 5) glifo(c == 22 ? 19 : 20, 2, c, 5, 30);  // turned
    for (int g = 0; g <= 39; ++g) caracter(g, 4, g, 2.5);
    for (int s = 1; s <= 12; ++s) glifo(s - 1, 5, s, 2, 30.0 * s);   // signs turned round the ring

    const QImage imagen = hoja.area_image();
    const QString archivo = QString::fromStdString(::testing::TempDir()) + "glifos_" + GetParam() + ".png";
    EXPECT_TRUE(imagen.save(archivo));

    const QRgb fondo = imagen.pixel(0, 0);
    for (size_t i = 0; i < celdas.size(); ++i) {
        int tinta = 0;
        for (int y = celdas[i].y - 22; y <= celdas[i].y + 22; ++y)
            for (int x = celdas[i].x - 22; x <= celdas[i].x + 22; ++x)
                if (x >= 0 && y >= 0 && x < imagen.width() && y < imagen.height() && imagen.pixel(x, y) != fondo)
                    ++tinta;
        EXPECT_GT(tinta, 6) << "glyph code " << codigos[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Estilos, VistaGlifos, ::testing::Values("std", "hub"));

} // namespace
