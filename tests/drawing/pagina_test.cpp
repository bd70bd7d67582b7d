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

// The end of the text is version_programa as SetUp sets it. The length enters the expected footer
// positions as L = 29, so the text, the version and L have to change together.
const std::string kPie = "Prepared with Vantorell 6.97E";  // 29 characters

class MarcoPagina : public ::testing::Test {
protected:
    // The scale of 18000 by 12000 is the preview's 1200 by 800 pixels at 15 units each. The second
    // counsellor line is left empty between two filled ones to show what happens to its place on
    // the page.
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
    // modo_huber sits in the shared aspectos() object, so it is switched off again for the tests
    // that run after this fixture.
    void TearDown() override {
        aspectos().modo_huber = false;
    }

    static std::vector<Primitive> textos(const RecordingSurface& s) { return s.of_kind(K::Text); }
    // Returns the first primitive whose text is exactly the one asked for, or null. The pointer
    // refers into the vector passed in, so the vector must outlive it; a temporary will do only
    // when the result is compared within the same expression.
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
    // F is the font size and L the footer's length; the footer is given 13 * F * L = 13 * 9 * 29 =
    // 3393 units. It starts at 17280 - 3393 = 13887 in the first layout and at 18000 - 3393 =
    // 14607 in the report layout.
    const double W = 18000, H = 12000, F = 9, L = 29;
    const Caso casos[] = {
        {[this](vt::platform::Surface& s) { pie_pagina_pr(s, titulo); }, 0.87 * H, 0.96 * W - 13 * F * L, 0.88 * W, 0.94 * H},
        {[this](vt::platform::Surface& s) { pie_pagina_pr_doble(s, titulo); }, 0.05 * H, 0.3 * W, 0.7 * W, 0.94 * H},
        {[this](vt::platform::Surface& s) { pie_pagina_pr_informe(s, titulo); }, 0.05 * H, W - 13 * F * L, 0.7 * W, 0.97 * H},
        // The signature moved right, the rest of the report frame kept.
        {[this](vt::platform::Surface& s) { pie_pagina_pr_informe(s, titulo, 0.88); }, 0.05 * H, W - 13 * F * L, 0.88 * W, 0.97 * H},
    };
    for (const Caso& c : casos) {
        // busca takes the first match, so texts left over from the previous layout would be found
        // instead of the new ones.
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
        // The print frames do not restore the font: italics are off again, but the name stays
        // Arial after the signature. A caller that goes on printing must choose its own font.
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
    // The signature needs modo_huber and a title without "Composite", matched with regard to case,
    // which is why "COMPOSITE" keeps it. The counsellor lines depend on their own setting and not
    // on the title.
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
        // Bold is set before the call because the footer inherits it from the caller, while the
        // frame switches it off before it returns.
        previa.set_font_bold(true);
        pie_pagina_pr(previa, titulo);
        const auto t = textos(previa);
        EXPECT_EQ(busca(t, "A") != nullptr, c.consejero) << c.muestra << c.modo_huber << c.titulo;
        EXPECT_EQ(busca(t, "Huber") != nullptr, c.firma) << c.muestra << c.modo_huber << c.titulo;
        ASSERT_NE(busca(t, kPie), nullptr);
        EXPECT_TRUE(busca(t, kPie)->font.bold) << "bold as the caller left it";
        EXPECT_FALSE(previa.font_bold());
        if (!c.firma) {
            // Without a signature nothing changes the font after the footer, so the text font is
            // the one left behind.
            EXPECT_EQ(previa.font_name(), "Letter Gothic");
        }
    }
}

// The list pages' frame: the report frame's footer where the report has
// it, nothing at the top where the list runs, counsellor and method on.
TEST_F(MarcoPagina, ListFrameIsTheFooterLineAlone) {
    const double W = 18000, H = 12000, F = 9, L = 29;
    // SetUp has both the counsellor lines and the method switched on, so the single text shows
    // that this frame ignores the two settings. The footer stands at 14607, as in the report
    // frame.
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
    // The four font values differ from those the footer is printed with, so a value that is not
    // put back shows at the end of the test.
    ventana.set_font_name("Courier");
    ventana.set_font_size(12);
    ventana.set_font_bold(true);
    ventana.set_font_italic(true);
    pie_pagina(ventana);
    firma_metodo(ventana, titulo);
    const auto t = textos(ventana);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, kPie);
    // 8 points are 10.67 pixels at 96 dpi; rounded to 11 pixels that is 11 * 72 / 96 = 8.25
    // points. The same size places the text at 640 - 8.25 * 28 = 409.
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
    // The footer's offset from the right edge, 8.25 * 28 = 231, is larger than the window is wide,
    // so the text starts left of the edge and is printed all the same.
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
    // A line is written only when the return that ends it is found, and the fourth takes
    // everything after the third return, further returns included. In "A\rB" only "A" has its
    // return, so "B" is dropped and the caller's "2" stays. The first line is cut to 27 characters
    // even when there is no return and it still holds the caller's text. A line feed after a
    // return is kept at the start of the next line.
    const Caso casos[] = {
        {"A\rB\rC\rD\rE", "", "", "", "", "A", "B", "C", "D\rE"},
        {"no return", cuarenta, "2", "3", "4", cuarenta.substr(0, 27), "2", "3", "4"},
        {"A\rB", "1", "2", "3", "4", "A", "2", "3", "4"},
        {"A\rB\rC", "1", "2", "3", "4", "A", "B", "3", "4"},
        {cuarenta + "\r\nB\rC\rD", "", "", "", "", cuarenta.substr(0, 27), "\nB", "C", "D"},
    };
    for (const Caso& c : casos) {
        // The function writes into its arguments, so the constant case values are copied first.
        std::string l1 = c.l1, l2 = c.l2, l3 = c.l3, l4 = c.l4;
        separa_encabezado(c.texto, l1, l2, l3, l4);
        EXPECT_EQ(l1, c.e1) << c.texto;
        EXPECT_EQ(l2, c.e2) << c.texto;
        EXPECT_EQ(l3, c.e3) << c.texto;
        EXPECT_EQ(l4, c.e4) << c.texto;
    }
}

// A header's name kept to a number of lines: broken at blanks within the
// width, the last line cut after a whole word with an ellipsis when the
// name needs more; one that fits keeps its lines whole.
TEST(NombreEnSuBloque, BreaksAtBlanksAndCutsTheLastLineAfterAWord) {
    RecordingSurface s(1200, 800);
    s.set_scale(0, 0, 18000, 12000);
    s.set_font_size(10);
    const std::string nombre = "FUENTE Y MONTALVO DE LARA, MARIA JOSEFA CONSUELO";
    // The widths below are fractions of the whole name's width, which keeps the cases independent
    // of the font's measures.
    const double entero = s.text_width(nombre);
    struct Caso {
        double ancho;
        int lineas;       // the limit (0: none)
        bool cortado;     // the last line ends in an ellipsis
    };
    // At 0.6 of the width the name needs two lines, so a limit of 2 leaves it whole and a limit of
    // 1 cuts it. At 0.3 two lines hold at most 0.6 of it and must cut, while no limit gives as
    // many lines as needed.
    const Caso casos[] = {
        {entero + 1, 0, false}, {entero + 1, 1, false}, {0.6 * entero, 0, false}, {0.6 * entero, 2, false},
        {0.6 * entero, 1, true}, {0.3 * entero, 2, true}, {0.3 * entero, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho / entero) + " of the name, " + std::to_string(c.lineas) + " lines");
        const std::vector<std::string> l = lineas_en_ancho(s, nombre, c.ancho, c.lineas);
        ASSERT_FALSE(l.empty());
        if (c.lineas > 0) EXPECT_LE(l.size(), std::size_t(c.lineas));
        std::string junto;
        for (const std::string& x : l) {
            EXPECT_LE(s.text_width(x), c.ancho) << x;
            // Lines lose the blank they were broken at, so joining them with one blank has to give
            // the name back.
            junto += (junto.empty() ? "" : " ") + x;
        }
        if (!c.cortado) {
            EXPECT_EQ(junto, nombre);
            continue;
        }
        ASSERT_GE(junto.size(), 2u);
        // The ellipsis is the single character 0x85 of Windows-1252, which is why removing one
        // char below is enough.
        EXPECT_EQ(junto.back(), '\x85') << junto;
        const std::string leido = junto.substr(0, junto.size() - 1);
        // Whole words of the name, cut where a blank or a comma stood.
        ASSERT_LT(leido.size(), nombre.size());
        EXPECT_EQ(nombre.substr(0, leido.size()), leido);
        // A comma before the cut is dropped together with the blank: a cut after "LARA," reads
        // "LARA" and the ellipsis, and the next character of the name is then the comma.
        EXPECT_TRUE(nombre[leido.size()] == ' ' || nombre[leido.size()] == ',') << leido;
    }
    // A text exactly as wide as the limit fits and is returned unchanged.
    EXPECT_EQ(corta_en_ancho(s, "A B", s.text_width("A B")), "A B");
}

// A word wider than the width is cut inside it with the ellipsis, on its
// own line, and the name reads on below it: no line runs past its box.
TEST(NombreEnSuBloque, AWordWiderThanTheWidthIsCutInsideIt) {
    RecordingSurface s(1200, 800);
    s.set_scale(0, 0, 18000, 12000);
    s.set_font_size(10);
    const std::string nombre = "OBERHOLLENZER-WINTERSTEIN, MATHILDE";
    // The width is that of the first 13 letters, and the hyphen is no place to break, so the word
    // cannot fit on any line.
    const double ancho = s.text_width("OBERHOLLENZER");
    const std::vector<std::string> l = lineas_en_ancho(s, nombre, ancho);
    ASSERT_EQ(l.size(), 2u);
    for (const std::string& x : l) EXPECT_LE(s.text_width(x), ancho) << x;
    ASSERT_GE(l[0].size(), 6u) << l[0];
    EXPECT_EQ(l[0].back(), '\x85');
    // The line is a beginning of the word; what did not fit is lost, not carried over, and the
    // next line starts with the next word.
    EXPECT_EQ(nombre.substr(0, l[0].size() - 1), l[0].substr(0, l[0].size() - 1));
    EXPECT_EQ(l[1], "MATHILDE");
    EXPECT_EQ(lineas_en_ancho(s, nombre, ancho, 1), std::vector<std::string>{l[0]});
    // The ellipsis counts towards the width, so it takes room from the letters of "MONT"; at least
    // "MO" must remain before it.
    const std::string corto = corta_en_ancho(s, "MONTALVO", s.text_width("MONT"));
    EXPECT_LE(s.text_width(corto), s.text_width("MONT"));
    EXPECT_TRUE(corto.size() >= 2 && corto.back() == '\x85' && corto.rfind("MO", 0) == 0) << corto;
}

// The header prints its name within the lines it is given, its date,
// place and label under the last of them.
TEST(NombreEnSuBloque, TheHeaderLinesFollowTheName) {
    RecordingSurface s(1200, 800);
    s.set_scale(0, 0, 18000, 12000);
    s.set_font_size(10);
    const std::string nombre = "FUENTE Y MONTALVO DE LARA, MARIA JOSEFA CONSUELO";
    // Two lines of 0.45 hold at most 0.9 of the name, so it needs three or more. Limits of 1 and 2
    // are therefore used up in full, which is what lets n equal the limit below.
    const double ancho = 0.45 * s.text_width(nombre);
    for (const int lineas : {0, 1, 2}) {
        SCOPED_TRACE(lineas);
        s.log.clear();
        // Printing moves the current position down, so each pass starts again from the same
        // height.
        s.set_current_y(500);
        imprime_encabezado(s, nombre + "\rdate\rplace\rlabel", 300, ancho, lineas);
        std::vector<const Primitive*> t;
        for (const auto& p : s.log)
            if (p.kind == K::Text) t.push_back(&p);
        const std::size_t n = lineas == 0 ? lineas_en_ancho(s, nombre, ancho).size() : std::size_t(lineas);
        ASSERT_EQ(t.size(), n + 3);
        // Without a limit this asks for more than two name lines; with one the right-hand side is
        // 0 and any name line satisfies it.
        EXPECT_GT(n, 2u * (lineas == 0));
        for (std::size_t k = 0; k < t.size(); ++k) {
            EXPECT_DOUBLE_EQ(t[k]->x1, 300);
            if (k > 0) EXPECT_GT(t[k]->y1, t[k - 1]->y1) << t[k]->text;
            // Only the name lines are held to the width; the date, place and label after them are
            // not measured.
            if (k < n) EXPECT_LE(s.text_width(t[k]->text), ancho) << t[k]->text;
        }
        EXPECT_EQ(t[n]->text, "date");
        EXPECT_EQ(t.back()->text, "label");
    }
}

} // namespace
