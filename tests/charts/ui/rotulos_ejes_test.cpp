// The axis labels stand clear of the axis terminals: the ink of "AC", "IC",
// "DC" and "MC" meets none of the ink of the arrowhead or bar at the end of
// its mark, on the windows and on the pages of the radix, draconic and
// family wheels, for both recorded charts.
#include "charts/cartas_grabadas.hpp"
#include "charts/entorno.hpp"
#include "support/disposicion.hpp"
#include "support/rutas.hpp"

#include "charts/draconica.hpp"
#include "charts/familia.hpp"
#include "charts/radix.hpp"
#include "drawing/glifos.hpp"
#include "drawing/rueda_radix.hpp"
#include "drawing/tipo_carta.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/preview_canvas.hpp"
#include "platform/ui/printer_surface.hpp"
#include "settings/estado_perfil.hpp"

#include <QRectF>

#include <functional>
#include <string>
#include <vector>

namespace vt::charts {
namespace {

using Trazo = test::EscuchaDibujo::Trazo;

// Loads the supplied glyphs for the wheels and takes them out again afterwards, since the glyph
// maps are shared with whatever test runs next.
class RotulosEjes : public prueba::EntornoVentana {
protected:
    void SetUp() override {
        EntornoVentana::SetUp();
        drawing::carga_glifos_de((::vt::test::supplied_dir() + "/"), "std");
    }
    // Undoes the set-up in reverse order: the glyph maps are emptied before the base fixture takes
    // down its own state.
    void TearDown() override {
        drawing::glifos() = drawing::MapasGlifos{};
        EntornoVentana::TearDown();
    }
};

// Picks out the strokes made on one surface, compared by address and kept in drawing order. The
// result is a copy, so it stays valid when the listener is told to forget its strokes.
std::vector<Trazo> de(const test::EscuchaDibujo& e, const platform::ui::PainterSurface& s) {
    std::vector<Trazo> v;
    for (const auto& t : e.trazos)
        if (t.superficie == &s) v.push_back(t);
    return v;
}

// Gives the position of the first stroke with this text, or -1 if there is none. The test works
// with differences between such positions, so it relies on the order that de() preserves.
int indice(const std::vector<Trazo>& v, const std::string& texto) {
    for (int i = 0; i < int(v.size()); ++i)
        if (v[i].que == texto) return i;
    return -1;
}

// Draws each wheel twice, without and with the axis terminals, and finds the strokes of a terminal
// by how far its label has moved back in the drawing order. The rectangle around those lines must
// then not overlap the rectangle of the label.
TEST_F(RotulosEjes, AxisLabelsStandClearOfTheirTerminals) {
    platform::ui::ImageSurface ventana_qt(1000, 700);
    ventana_qt.set_back_color(platform::rgb(255, 255, 255));
    auto& lienzo_qt = platform::ui::preview_canvas();
    struct Rueda {
        const char* nombre;
        std::function<const platform::ui::PainterSurface&()> dibuja;
    };
    // Wraps a drawing for the window surface: clears it, makes it the target of dibujo and passes
    // on its size. The drawing is captured by value because the parameter is gone by the time the
    // wrapper is called, while the surface is captured by reference and must outlive the table of
    // wheels.
    auto ventana = [&](auto dibuja) {
        return [&, dibuja]() -> const platform::ui::PainterSurface& {
            ventana_qt.clear();
            dibujo.superficie = &ventana_qt;
            dibuja(ventana_qt.scale_width(), ventana_qt.scale_height());
            return ventana_qt;
        };
    };
    // Does the same for a preview page. The canvas is prepared for its page class, V or H, before
    // the drawing starts.
    auto pagina = [&](const char* clase, auto dibuja) {
        return [&, clase, dibuja]() -> const platform::ui::PainterSurface& {
            lienzo_qt.prepare(clase);
            dibuja(lienzo_qt);
            return lienzo_qt;
        };
    };
    // The printer: a PDF in the working folder, one page a drawing.
    platform::ui::PrinterSurface impresora(carpeta);
    // The orientation is set before the new page is begun, so that the page starts with it. Here 1
    // goes with the portrait drawings and 2 with the landscape ones.
    auto impresa = [&](int orientacion, auto dibuja) {
        return [&, orientacion, dibuja]() -> const platform::ui::PainterSurface& {
            impresora.set_orientation(orientacion);
            impresora.new_page();
            dibuja(impresora);
            return impresora;
        };
    };
    // Each entry prepares the chart data itself before it draws, because the loop below only loads
    // the chart and publishes the radix type. The entries can therefore run in any order.
    const Rueda ruedas[] = {
        {"radix window", ventana([&](double W, double H) {
             copia_rueda(vt::drawing::carta_en_vigor());
             drawing::grafica_radix(dibujo, drawing::carta(), marco_radix(W, H));
         })},
        {"radix portrait", pagina("V", [&](platform::Surface& s) {
             copia_rueda(vt::drawing::carta_en_vigor());
             drawing::pr_grafica_radix_vertical(s, drawing::Destino::previa, vt::drawing::carta(), dibujo.caption());
         })},
        {"radix landscape", pagina("H", [&](platform::Surface& s) {
             copia_rueda(vt::drawing::carta_en_vigor());
             drawing::pr_grafica_radix(s, drawing::Destino::previa, vt::drawing::carta(), dibujo.caption());
         })},
        {"radix printed portrait", impresa(1, [&](platform::Surface& s) {
             copia_rueda(vt::drawing::carta_en_vigor());
             drawing::pr_grafica_radix_vertical(s, drawing::Destino::impresora, vt::drawing::carta(), dibujo.caption());
         })},
        {"radix printed landscape", impresa(2, [&](platform::Surface& s) {
             copia_rueda(vt::drawing::carta_en_vigor());
             drawing::pr_grafica_radix(s, drawing::Destino::impresora, vt::drawing::carta(), dibujo.caption());
         })},
        {"draconic window", ventana([&](double W, double H) {
             // The loop publishes the radix type before every drawing, so each draconic entry has
             // to publish its own type, and does so before the chart is transformed and drawn.
             drawing::publica_tipo_carta(drawing::TipoCarta::Draconica);
             transforma_draconica(vt::drawing::carta_en_vigor());
             drawing::grafica_radix(dibujo, drawing::carta(), marco_draconica(W, H));
         })},
        {"draconic page", pagina("H", [&](platform::Surface& s) {
             drawing::publica_tipo_carta(drawing::TipoCarta::Draconica);
             transforma_draconica(vt::drawing::carta_en_vigor());
             drawing::pr_grafica_radix(s, drawing::Destino::previa, vt::drawing::carta(), dibujo.caption());
         })},
        {"draconic printed", impresa(2, [&](platform::Surface& s) {
             drawing::publica_tipo_carta(drawing::TipoCarta::Draconica);
             transforma_draconica(vt::drawing::carta_en_vigor());
             drawing::pr_grafica_radix(s, drawing::Destino::impresora, vt::drawing::carta(), dibujo.caption());
         })},
        {"family window", ventana([&](double W, double H) {
             // The family wheels work out their parameters from the chart in force first, then
             // draw with a frame made for the size of the surface.
             parametros_familia(vt::drawing::carta_en_vigor());
             grafica_familia(dibujo, vt::drawing::carta_en_vigor(), marco_familia(W, H));
         })},
        {"family page", pagina("H", [&](platform::Surface& s) {
             parametros_familia(vt::drawing::carta_en_vigor());
             pr_grafica_familia(s, drawing::Destino::previa, vt::drawing::carta_en_vigor());
         })},
        {"family printed", impresa(2, [&](platform::Surface& s) {
             parametros_familia(vt::drawing::carta_en_vigor());
             pr_grafica_familia(s, drawing::Destino::impresora, vt::drawing::carta_en_vigor());
         })},
    };
    // Held by reference, so the assignments in the loop change the profile that the drawing code
    // reads.
    auto& opciones = settings::ajustes_perfil().opciones_dibujo;
    for (const bool primera : {true, false}) {
        for (const Rueda& r : ruedas) {
            SCOPED_TRACE(std::string(primera ? "chart a, " : "chart b, ") + r.nombre);
            // The first chart with every option and the Huber mode, as recorded.
            for (int i = 0; i <= 8; ++i) opciones[i] = primera ? 1 : 0;
            drawing::aspectos().modo_huber = primera ? "S" : "N";
            carga(primera ? prueba::carta_a() : prueba::carta_b());
            drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
            test::EscuchaDibujo e;
            // Option 6 is the one that differs between the two drawings. It is set after the loop
            // over the options, which has just switched it on for the first chart.
            opciones[6] = 0;
            const auto& s = r.dibuja();
            // These strokes are the reference without terminals. They are copied out before the
            // listener is emptied for the second drawing.
            const std::vector<Trazo> sin = de(e, s);
            e.olvida();
            // The chart and its type are set again so that both drawings start alike. A draconic
            // entry, for one, has left its own type published by now.
            carga(primera ? prueba::carta_a() : prueba::carta_b());
            drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
            opciones[6] = 1;
            r.dibuja();
            // The second drawing goes to the same surface as the first, so the reference s still
            // selects the right strokes.
            const std::vector<Trazo> con = de(e, s);
            // Drawn with terminals, each label comes later by the strokes of
            // its own terminal and of those before it, in the order drawn.
            int antes = 0;
            for (const char* eje : {"AC", "IC", "DC", "MC"}) {
                SCOPED_TRACE(eje);
                const int i_sin = indice(sin, eje), i_con = indice(con, eje);
                // A missing label gives -1, which would make the subtraction below meaningless, so
                // the test stops here in that case.
                ASSERT_GE(i_sin, 0);
                ASSERT_GE(i_con, 0);
                // If AC is stroke 40 without terminals and 43 with them, its terminal took 3
                // strokes. If IC moves from 41 to 47, that is 6 strokes, of which 3 belong to AC,
                // leaving 3 for IC.
                const int n = i_con - i_sin - antes;
                ASSERT_GT(n, 0) << "no terminal drawn";
                // Carries the strokes counted so far over to the next label, which is why the axes
                // must be visited in the order they are drawn: AC, IC, DC, MC.
                antes += n;
                QRectF terminal;
                // The terminal's strokes are the n just before its label: with the label at 47 and
                // n at 3 they are 44, 45 and 46. The rectangle starts out null and grows to take
                // in each line among them.
                for (int k = i_con - n; k < i_con; ++k)
                    if (con[k].que == "line") terminal |= con[k].extension;  // not the white dots of its moves
                const QRectF rotulo = con[i_con].extension;
                // The test is on whole rectangles, so a label reaching into an empty corner beside
                // an arrowhead fails too. Rectangles that merely share an edge do not count as
                // intersecting.
                EXPECT_FALSE(rotulo.intersects(terminal))
                    << "label " << test::rect_texto(rotulo) << ", terminal " << test::rect_texto(terminal);
            }
        }
    }
    // Closes the document once, after the last wheel: the four printed wheels, drawn twice for
    // each of the two charts, all go into it.
    impresora.end_doc();
}

} // namespace
} // namespace vt::charts
