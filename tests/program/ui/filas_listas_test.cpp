// The long lists drawn row by row (the age-point dates, the midpoints) on
// a small and a large screen: no row's letters touch the next row's, the
// letters grow with the window, and the first row stands clear of the top
// of its box.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace vt::program::prueba {
namespace {

using FilasListas = ProgramaTest;

// The texts the window drew at the left edge of a surface, top to bottom:
// the rows of its list (what starts further right is a heading or a label).
struct Filas {
    std::vector<QRectF> filas;
    QRectF caja;  // the visible part of the surface they were drawn on
};

Filas filas_de(platform::ui::ChildWindow* w, const test::EscuchaDibujo& d) {
    std::map<const platform::ui::PainterSurface*, const platform::ui::SurfaceWidget*> suyas;
    for (const platform::ui::SurfaceWidget* c : test::superficies_visibles(w))
        suyas[&const_cast<platform::ui::SurfaceWidget*>(c)->surface()] = c;
    // The surface with the most texts holds the list.
    std::map<const platform::ui::PainterSurface*, std::vector<QRectF>> textos;
    for (const auto& t : d.trazos)
        if (suyas.count(t.superficie) && !t.que.empty() && t.que != "line" && t.extension.width() > 60)
            textos[t.superficie].push_back(t.extension);
    Filas r;
    const platform::ui::PainterSurface* lista = nullptr;
    for (const auto& [s, v] : textos)
        if (!lista || v.size() > textos[lista].size()) lista = s;
    if (!lista) return r;
    double izquierda = 1e9;
    for (const QRectF& e : textos[lista]) izquierda = std::min(izquierda, e.left());
    // The list as drawn last: a window drawn again (at its final size) starts over from the top.
    for (const QRectF& e : textos[lista]) {
        if (e.left() >= izquierda + 8) continue;
        if (!r.filas.empty() && e.top() < r.filas.back().top()) r.filas.clear();
        r.filas.push_back(e);
    }
    std::sort(r.filas.begin(), r.filas.end(), [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
    r.caja = QRectF(test::parte_visible(suyas[lista]));
    return r;
}

TEST_F(FilasListas, RowsStandApartInLettersThatGrowWithTheWindow) {
    for (const std::string lista : {"radix age progression date", "nodal age progression date", "midpoints"}) {
        std::map<int, double> alto_letra;
        for (const Pantalla p : {Pantalla{1024, 768}, Pantalla{1920, 1080}}) {
            SCOPED_TRACE(lista + " at " + std::to_string(p.ancho) + "x" + std::to_string(p.alto));
            pon_pantalla(p);
            SetUp();
            test::EscuchaDibujo dibujo;
            platform::ui::ChildWindow* w = abre(ventana_programa(lista));
            ASSERT_NE(w, nullptr);
            procesa();
            const Filas f = filas_de(w, dibujo);
            ASSERT_GE(f.filas.size(), 40u) << "the list's rows were not found";
            double mayor = 0;
            for (std::size_t i = 0; i + 1 < f.filas.size(); ++i) {
                mayor = std::max(mayor, f.filas[i].height());
                EXPECT_GE(f.filas[i + 1].top() - f.filas[i].bottom(), 1.0)
                    << "row " << i + 1 << " " << test::rect_texto(f.filas[i]) << " touches the next "
                    << test::rect_texto(f.filas[i + 1]);
            }
            EXPECT_GE(f.filas.front().top() - f.caja.top(), 2.0) << "the first row touches the top of its box";
            alto_letra[p.ancho] = mayor;
            foto("filas-" + test::archivo_de(lista) + "-" + std::to_string(p.ancho));
            ASSERT_TRUE(elige({"Quit"}));
        }
        EXPECT_GT(alto_letra[1920], 1.2 * alto_letra[1024]) << lista << ": the letters do not grow with the window";
    }
}

} // namespace
} // namespace vt::program::prueba
