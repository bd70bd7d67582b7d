// The aspect legend of the four reports on screens of every size: each
// harmonic proportion stands under its heading, and the legend keeps clear
// of the aspect grid's lines.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"

#include <algorithm>
#include <cctype>
#include <set>

namespace vt::program::prueba {
namespace {

using ColumnasInforme = ProgramaTest;

std::string sin_blancos(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Stricter than a general number test: "2.5" and "-3" fail, as does a legend row such as "Green =
// 4", so only texts made of digits alone can be taken for a proportion. Blanks around the digits
// are allowed.
bool es_entero(const std::string& t) {
    const std::string r = sin_blancos(t);
    return !r.empty() && std::all_of(r.begin(), r.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

TEST_F(ColumnasInforme, ProportionsStandUnderTheirHeadingClearOfTheGrid) {
    for (const Pantalla p : {Pantalla{1024, 768}, Pantalla{1280, 800}, Pantalla{1920, 1080}}) {
        // Twelve runs in all, four reports at three sizes, each with its own SetUp and its own
        // listener, so no traces carry over from one report to the next.
        for (const std::string informe : {"radix report", "house report", "nodal report", "local report"}) {
            SCOPED_TRACE(informe + " at " + std::to_string(p.ancho) + "x" + std::to_string(p.alto));
            pon_pantalla(p);
            SetUp();
            test::EscuchaDibujo dibujo;
            platform::ui::ChildWindow* w = abre(ventana_programa(informe));
            ASSERT_NE(w, nullptr);
            procesa();
            // The listener also hears surfaces outside this report; only traces on the visible
            // surfaces of w are kept. The const_cast serves to reach surface(), and the pointer is
            // merely compared, never drawn through.
            std::set<const platform::ui::PainterSurface*> suyas;
            for (const platform::ui::SurfaceWidget* c : test::superficies_visibles(w))
                suyas.insert(&const_cast<platform::ui::SurfaceWidget*>(c)->surface());
            std::vector<test::EscuchaDibujo::Trazo> trazos;
            for (const auto& t : dibujo.trazos)
                if (suyas.count(t.superficie)) trazos.push_back(t);

            // leyenda grows into the box around the title and the colour rows. The PROPORTION
            // heading and the numbers below it are not part of it, so the grid check further down
            // does not cover that column by itself.
            QRectF proporcion, leyenda;
            std::vector<QRectF> filas;  // "Green = n", "Red = n", "Blue = n"
            for (const auto& t : trazos) {
                const std::string r = sin_blancos(t.que);
                if (r == "PROPORTION") proporcion = t.extension;
                // rfind with position 0 is a prefix test. The blank after "Red" and after
                // "ASPECTS" keeps out longer words that merely begin the same way.
                if (r == "ASPECTS" || r.rfind("ASPECTS ", 0) == 0 || r.rfind("Yellow", 0) == 0 ||
                    r.rfind("Green", 0) == 0 || r.rfind("Red ", 0) == 0 || r.rfind("Blue", 0) == 0)
                    leyenda = leyenda.isNull() ? t.extension : leyenda.united(t.extension);
                // Yellow widens the legend but is left out here, as no proportion is looked for on
                // its row.
                if (r.rfind("Green", 0) == 0 || r.rfind("Red ", 0) == 0 || r.rfind("Blue", 0) == 0)
                    filas.push_back(t.extension);
            }
            // An undrawn heading would leave an empty rectangle at 0,0, and the overlap test below
            // would then blame the numbers instead of the missing heading.
            ASSERT_FALSE(proporcion.isNull()) << "no heading PROPORTION of its own";
            ASSERT_EQ(filas.size(), 3u);
            for (const QRectF& fila : filas) {
                // The number right of the count on the same row: the proportion.
                std::vector<QRectF> numeros;
                for (const auto& t : trazos)
                    if (es_entero(t.que) && t.extension.left() > fila.right() &&
                        std::abs(t.extension.center().y() - fila.center().y()) < 0.6 * fila.height())
                        numeros.push_back(t.extension);
                // Exactly one: none means the proportion left its row, two that some other whole
                // number stands level with it. It also guards numeros[0] below.
                ASSERT_EQ(numeros.size(), 1u) << "row at y " << fila.top();
                EXPECT_TRUE(numeros[0].left() < proporcion.right() && numeros[0].right() > proporcion.left())
                    << "the proportion at x " << numeros[0].left() << "-" << numeros[0].right() << ", its heading at "
                    << proporcion.left() << "-" << proporcion.right();
            }
            // No grid line runs through the legend or within 3 px of its left.
            for (const auto& t : trazos) {
                // Keeps only upright lines, at most 1 px wide, that share some height with the
                // legend; horizontal and slanting ones are skipped.
                if (t.que != "line" || t.extension.width() > 1 || t.extension.bottom() < leyenda.top() ||
                    t.extension.top() > leyenda.bottom())
                    continue;
                // With a legend from 500 to 700, a line at 498 fails and one at 497 passes, as
                // does one at 700.
                EXPECT_FALSE(t.extension.left() > leyenda.left() - 3 && t.extension.left() < leyenda.right())
                    << "a grid line at x " << t.extension.left() << ", the legend from " << leyenda.left();
            }
            // Taken after the EXPECT checks, which let the test go on, so a misplaced column or
            // line still gets its picture; a failed ASSERT leaves before this point.
            foto("informe-" + informe + "-" + std::to_string(p.ancho));
            ASSERT_TRUE(elige({"Quit"}));
        }
    }
}

} // namespace
} // namespace vt::program::prueba
