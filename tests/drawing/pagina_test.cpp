// The page frame on recording surfaces: counsellor lines, footer and
// signature in the three print layouts, the window footer and signature, and
// the header split.
#include <gtest/gtest.h>

#include "drawing/aspectos.hpp"
#include "drawing/pagina.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "settings/estado_fuentes.hpp"

#include <functional>
#include "settings/estado_perfil.hpp"
#include "settings/reinicio.hpp"

using namespace vt::drawing;
using vt::platform::Primitive;
using vt::platform::RecordingSurface;
using K = Primitive::Kind;

namespace {

const std::string kPie = "Prepared with Vantorell 6.97E";  // 29 characters

class MarcoPagina : public ::testing::Test {
protected:
    void SetUp() override {
        auto& a = vt::settings::ajustes_perfil();
        auto& fuentes = vt::settings::ajustes_fuentes();
        vt::settings::reinicia_estado();
        a.version_programa = "6.97E";
        fuentes.fuente_texto = "Letter Gothic";
        a.muestra_consejero = true;
        a.lineas_consejero[1] = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25, the longest allowed
        a.lineas_consejero[2] = "";
        a.lineas_consejero[3] = "xyz";
        aspectos().modo_huber = true;
        titulo = "Radix Chart";
        previa.set_scale(0, 0, 18000, 12000);
    }
    void TearDown() override {
        aspectos().modo_huber = false;
    }

    static std::vector<Primitive> textos(const RecordingSurface& s) { return s.of_kind(K::Text); }
    static const Primitive* busca(const std::vector<Primitive>& t, const std::string& texto) {
        for (const auto& p : t)
            if (p.text == texto) return &p;
        return nullptr;
    }

    std::string titulo;
    RecordingSurface ventana;
    RecordingSurface previa{1200, 800, 15};
    RecordingSurface printer{3300, 2400, 4.8};
};

TEST_F(MarcoPagina, CounsellorLinesAreRightAlignedAtAFixedPitch) {
    pie_pagina_pr(previa, titulo);
    const auto t = textos(previa);
    // Line 1 printed from its last character: k = 1 at 0.96 W - 135.
    ASSERT_GE(t.size(), 28u);
    EXPECT_EQ(t[0].text, "Y");
    EXPECT_DOUBLE_EQ(t[0].x1, 0.96 * 18000 - 135);
    EXPECT_EQ(t[24].text, "A");
    EXPECT_DOUBLE_EQ(t[24].x1, 0.96 * 18000 - 3375);
    EXPECT_DOUBLE_EQ(t[24].y1, 0.87 * 12000);
    EXPECT_EQ(t[24].font.name, "Letter Gothic");
    EXPECT_DOUBLE_EQ(t[24].font.size, 9);
    // The empty second line keeps its slot: the third stands 340 lower.
    EXPECT_EQ(t[25].text, "z");
    EXPECT_DOUBLE_EQ(t[25].y1, 0.87 * 12000 + 340);
    EXPECT_EQ(t[28].text, kPie);
}

TEST_F(MarcoPagina, ThreeLayouts) {
    struct Caso {
        std::function<void(vt::platform::Surface&)> marco;
        double consejero_y, pie_x, firma_x, pie_y;
    };
    const double W = 18000, H = 12000, F = 9, L = 29;
    const Caso casos[] = {
        {[this](vt::platform::Surface& s) { pie_pagina_pr(s, titulo); }, 0.87 * H, 0.96 * W - 13 * F * L, 0.88 * W, 0.94 * H},
        {[this](vt::platform::Surface& s) { pie_pagina_pr_doble(s, titulo); }, 0.05 * H, 0.3 * W, 0.7 * W, 0.94 * H},
        {[this](vt::platform::Surface& s) { pie_pagina_pr_informe(s, titulo); }, 0.05 * H, W - 13 * F * L, 0.7 * W, 0.97 * H},
        // The signature moved right, the rest of the report frame kept.
        {[this](vt::platform::Surface& s) { pie_pagina_pr_informe(s, titulo, 0.88); }, 0.05 * H, W - 13 * F * L, 0.88 * W, 0.97 * H},
    };
    for (const Caso& c : casos) {
        previa.log.clear();
        c.marco(previa);
        const auto t = textos(previa);
        const Primitive* a = busca(t, "A");
        const Primitive* pie = busca(t, kPie);
        const Primitive* huber = busca(t, "Huber");
        const Primitive* method = busca(t, "Method");
        ASSERT_TRUE(a && pie && huber && method);
        EXPECT_DOUBLE_EQ(a->y1, c.consejero_y);
        EXPECT_DOUBLE_EQ(pie->x1, c.pie_x);
        EXPECT_DOUBLE_EQ(pie->y1, c.pie_y);
        EXPECT_DOUBLE_EQ(huber->x1, c.firma_x);
        EXPECT_DOUBLE_EQ(huber->y1, 0.05 * H);
        EXPECT_DOUBLE_EQ(method->x1, c.firma_x);
        EXPECT_DOUBLE_EQ(method->y1, 0.08 * H);
        EXPECT_EQ(huber->font.name, "Arial");
        EXPECT_DOUBLE_EQ(huber->font.size, 15);
        EXPECT_TRUE(huber->font.italic);
        EXPECT_FALSE(huber->font.bold);
        EXPECT_FALSE(previa.font_italic());
        EXPECT_EQ(previa.font_name(), "Arial");
    }
}

TEST_F(MarcoPagina, WhenTheCounsellorLinesAndTheSignatureAreLeftOut) {
    struct Caso {
        bool muestra;
        bool modo_huber;
        const char* titulo;
        bool consejero, firma;
    };
    const Caso casos[] = {
        {false, true, "Radix Chart", false, true},
        {true, false, "Radix Chart", true, false},
        {true, true, "Composite Radix Chart (inner)", true, false},
        {true, true, "COMPOSITE Radix Chart", true, true},
    };
    for (const Caso& c : casos) {
        vt::settings::ajustes_perfil().muestra_consejero = c.muestra;
        aspectos().modo_huber = c.modo_huber;
        titulo = c.titulo;
        previa.log.clear();
        previa.set_font_bold(true);
        pie_pagina_pr(previa, titulo);
        const auto t = textos(previa);
        EXPECT_EQ(busca(t, "A") != nullptr, c.consejero) << c.muestra << c.modo_huber << c.titulo;
        EXPECT_EQ(busca(t, "Huber") != nullptr, c.firma) << c.muestra << c.modo_huber << c.titulo;
        ASSERT_NE(busca(t, kPie), nullptr);
        EXPECT_TRUE(busca(t, kPie)->font.bold) << "bold as the caller left it";
        EXPECT_FALSE(previa.font_bold());
        if (!c.firma) {
            EXPECT_EQ(previa.font_name(), "Letter Gothic");
        }
    }
}

// The list pages' frame: the report frame's footer where the report has
// it, nothing at the top where the list runs, counsellor and method on.
TEST_F(MarcoPagina, ListFrameIsTheFooterLineAlone) {
    const double W = 18000, H = 12000, F = 9, L = 29;
    pie_pagina_pr_lista(previa);
    const auto t = textos(previa);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, kPie);
    EXPECT_DOUBLE_EQ(t[0].x1, W - 13 * F * L);
    EXPECT_DOUBLE_EQ(t[0].y1, 0.97 * H);
}

TEST_F(MarcoPagina, TheFrameGoesOnThePageItIsGiven) {
    pie_pagina_pr(printer, titulo);
    EXPECT_NE(busca(textos(printer), kPie), nullptr);
    EXPECT_TRUE(previa.log.empty());
    EXPECT_TRUE(ventana.log.empty());
}

TEST_F(MarcoPagina, WindowFooterAndSignatureRestoreTheWindowsFont) {
    ventana.set_font_name("Courier");
    ventana.set_font_size(12);
    ventana.set_font_bold(true);
    ventana.set_font_italic(true);
    pie_pagina(ventana);
    firma_metodo(ventana, titulo);
    const auto t = textos(ventana);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, kPie);
    EXPECT_DOUBLE_EQ(t[0].font.size, 8.25);  // 8 points as a 96 dpi screen renders them
    EXPECT_FALSE(t[0].font.bold || t[0].font.italic);
    EXPECT_DOUBLE_EQ(t[0].x1, 640 - 8.25 * 28);
    EXPECT_DOUBLE_EQ(t[0].y1, 0.975 * 480);
    EXPECT_EQ(t[1].text, "Huber");
    EXPECT_DOUBLE_EQ(t[1].x1, 0.9 * 640);
    EXPECT_DOUBLE_EQ(t[1].y1, 0.05 * 480);
    EXPECT_TRUE(t[1].font.bold && t[1].font.italic);
    EXPECT_EQ(t[1].font.name, "Arial");
    EXPECT_DOUBLE_EQ(t[2].y1, 0.08 * 480);
    EXPECT_EQ(ventana.font_name(), "Courier");
    EXPECT_DOUBLE_EQ(ventana.font_size(), 12);
    EXPECT_TRUE(ventana.font_bold() && ventana.font_italic());
}

TEST_F(MarcoPagina, WindowFooterIsNotClippedAndTheSignatureFollowsItsTest) {
    ventana.resize(100, 100);
    pie_pagina(ventana);
    EXPECT_LT(textos(ventana).at(0).x1, 0);
    titulo = "Composite Radix Chart";
    ventana.log.clear();
    firma_metodo(ventana, titulo);
    EXPECT_TRUE(ventana.log.empty());
}

TEST(SeparaEncabezado, SplitsAtTheFirstThreeCarriageReturns) {
    struct Caso {
        std::string texto;
        std::string l1, l2, l3, l4;  // as passed in, expected out
        std::string e1, e2, e3, e4;
    };
    const std::string cuarenta(40, 'n');
    const Caso casos[] = {
        {"A\rB\rC\rD\rE", "", "", "", "", "A", "B", "C", "D\rE"},
        {"no return", cuarenta, "2", "3", "4", cuarenta.substr(0, 27), "2", "3", "4"},
        {"A\rB", "1", "2", "3", "4", "A", "2", "3", "4"},
        {"A\rB\rC", "1", "2", "3", "4", "A", "B", "3", "4"},
        {cuarenta + "\r\nB\rC\rD", "", "", "", "", cuarenta.substr(0, 27), "\nB", "C", "D"},
    };
    for (const Caso& c : casos) {
        std::string l1 = c.l1, l2 = c.l2, l3 = c.l3, l4 = c.l4;
        separa_encabezado(c.texto, l1, l2, l3, l4);
        EXPECT_EQ(l1, c.e1) << c.texto;
        EXPECT_EQ(l2, c.e2) << c.texto;
        EXPECT_EQ(l3, c.e3) << c.texto;
        EXPECT_EQ(l4, c.e4) << c.texto;
    }
}

} // namespace
