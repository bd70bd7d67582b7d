// The energy analysis tables on screens of every size: each value stands
// under its heading, on the row of its body, as a reader needs to tell
// whose number is whose.
#include "program/ui/programa_prueba.hpp"
#include "support/disposicion.hpp"

#include "energy/ui/energias.hpp"

#include <algorithm>
#include <cctype>
#include <map>

namespace vt::program::prueba {
namespace {

using ColumnasEnergia = ProgramaTest;

// Takes blanks off both ends only; tabs would stay. An all-blank text returns early, because
// substr from npos would throw. For "  Energy " the first letter is at 2 and the last at 7, so 7 -
// 2 + 1 = 6 characters are kept.
std::string recorta(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Accepts digits, dots and minus signs in any arrangement, so a lone "-" passes too. A position
// text fails on its inner blank, which keeps it out of the values of its own row. The empty case
// needs its own test, since all_of is true for an empty range.
bool es_numero(const std::string& t) {
    const std::string r = recorta(t);
    if (r.empty()) return false;
    return std::all_of(r.begin(), r.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-'; });
}

// A position text of the tables: "15 42.8R", " 5  7.0 ".
bool es_posicion(const std::string& t) {
    // The length is tested first, so the fixed indexes stay inside the text. Positions 0, 3, 4 and
    // 7 are left free: that lets through a blank for the tens and either a letter or a blank at
    // the end.
    return t.size() == 8 && t[2] == ' ' && t[5] == '.' && std::isdigit(static_cast<unsigned char>(t[1])) &&
           std::isdigit(static_cast<unsigned char>(t[6]));
}

// Compares horizontal extent only; the row is matched elsewhere. Edges that merely touch do not
// count: 10-20 and 20-30 are apart, 10-20 and 19-30 overlap.
bool se_solapan(const QRectF& a, const QRectF& b) { return a.left() < b.right() && a.right() > b.left(); }

TEST_F(ColumnasEnergia, ValuesStandUnderTheirHeadingsOnTheirRows) {
    for (const Pantalla p : {Pantalla{1024, 768}, Pantalla{1280, 800}, Pantalla{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(p.ancho) + "x" + std::to_string(p.alto));
        pon_pantalla(p);
        SetUp();
        ASSERT_TRUE(abre_calculo());
        // Has to exist before the menu choice opens the window, or the texts drawn on opening
        // would be missing from trazos.
        test::EscuchaDibujo dibujo;
        ASSERT_TRUE(elige({"Huber Method", "Energy", "Energy Analysis"}));
        energy::ui::FrmEnergia& w = energy::ui::frm_energia();
        ASSERT_EQ(activa(), &w);
        foto("energia-" + std::to_string(p.ancho));
        // Scales with the surface: at a scale width of 1280 the limit is 456. Texts starting at or
        // beyond it are dropped, so nothing written among the bars can pass for a table value.
        const double grafica = w.surface().scale_width() * 228 / 640;  // where the bars begin

        std::vector<test::EscuchaDibujo::Trazo> textos;
        for (const auto& t : dibujo.trazos)
            if (t.superficie == &w.surface() && t.extension.left() < grafica) textos.push_back(t);
        // The headings, each its own text; "Energy" three times, top to bottom, left to right.
        std::map<std::string, QRectF> cabeza;
        std::vector<QRectF> energia;
        for (const auto& t : textos) {
            const std::string r = recorta(t.que);
            if (r == "Sign *" || r == "House *" || r == "Quadrant*") cabeza[r] = t.extension;
            if (r == "Energy") energia.push_back(t.extension);
        }
        // The indexes 0 to 2 used below rest on this count. ADD_FAILURE does not leave the test,
        // so after Quit the remaining sizes are still checked.
        if (cabeza.size() != 3u || energia.size() != 3u) {
            ADD_FAILURE() << "a column heading is not a text of its own";
            ASSERT_TRUE(elige({"Quit"}));
            continue;
        }
        // Tops within 1 px count as one line and are ordered by left edge: tops 300 and 300.5 with
        // lefts 400 and 200 put the second box first. Afterwards energia[0] is the sign heading,
        // [1] the house heading and [2] the quadrant heading.
        std::sort(energia.begin(), energia.end(), [](const QRectF& a, const QRectF& b) {
            return a.top() + 1 < b.top() || (std::abs(a.top() - b.top()) <= 1 && a.left() < b.left());
        });
        // The house heading divides the two tables: a position lower than its top belongs to the
        // house table, any other to the sign table.
        const double y_casas = cabeza["House *"].top();

        int filas_signos = 0, filas_casas = 0;
        for (const auto& fila : textos) {
            if (!es_posicion(fila.que)) continue;
            const bool casas = fila.extension.top() > y_casas;
            // The numbers right of the position on the same row: the sign
            // energy; or the house number, the house and the quadrant energy.
            std::vector<QRectF> numeros;
            const double alto = fila.extension.height();
            // A number belongs to the row when its centre lies right of the position and less than
            // 0.6 of the row height away vertically: with a height of 20, 11 px off counts and 12
            // does not.
            for (const auto& t : textos)
                if (es_numero(t.que) && t.extension.center().x() > fila.extension.right() &&
                    std::abs(t.extension.center().y() - fila.extension.center().y()) < 0.6 * alto)
                    numeros.push_back(t.extension);
            // Drawing order says nothing sure about columns, so the values are put left to right
            // before they are picked by index.
            std::sort(numeros.begin(), numeros.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
            const std::string que = fila.que + (casas ? " in the house table" : " in the sign table");
            if (!casas) {
                ++filas_signos;
                // Fatal on purpose: numeros[0] is read next and must exist.
                ASSERT_EQ(numeros.size(), 1u) << que;
                EXPECT_TRUE(se_solapan(numeros[0], energia[0])) << que << ": the sign energy at x "
                                                               << numeros[0].left() << ", its heading at "
                                                               << energia[0].left() << "-" << energia[0].right();
                EXPECT_TRUE(se_solapan(numeros[0], cabeza["Sign *"])) << que;
            } else {
                ++filas_casas;
                // The house number, numeros[0], is only counted; the two energies after it are
                // matched with their headings.
                ASSERT_EQ(numeros.size(), 3u) << que << ": a value left its row";
                const QRectF& casa = numeros[1];
                const QRectF& cuadrante = numeros[2];
                EXPECT_TRUE(se_solapan(casa, energia[1]) && se_solapan(casa, cabeza["House *"]))
                    << que << ": the house energy at x " << casa.left() << ", its heading at " << energia[1].left();
                EXPECT_TRUE(se_solapan(cuadrante, energia[2]) && se_solapan(cuadrante, cabeza["Quadrant*"]))
                    << que << ": the quadrant energy at x " << cuadrante.left() << ", its heading at "
                    << energia[2].left();
                // Both values could overlap their own headings and still run into each other, so a
                // gap between them is required as well.
                EXPECT_LT(casa.right(), cuadrante.left()) << que;
            }
        }
        // Without these totals the test would pass with no row recognised at all, since the checks
        // above run only for texts that es_posicion accepts.
        EXPECT_EQ(filas_signos, 11);
        EXPECT_EQ(filas_casas, 11);
        ASSERT_TRUE(elige({"Quit"}));
    }
}

} // namespace
} // namespace vt::program::prueba
