// The energy windows draw and print the chart they took at their activation:
// another window putting its chart on display afterwards changes neither
// their drawing anew behind it nor their page, and their drawing anew leaves
// that chart on display alone.
#include "energy/ui/entorno_balance.hpp"

#include "charts/estado.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "energy/ui/cuadrantes.hpp"
#include "energy/ui/energias.hpp"
#include "energy/ui/radiacion.hpp"
#include "energy/ui/rayos.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"

#include <QCoreApplication>

#include <functional>
#include <string>

namespace vt::energy::ui {
namespace {

// Runs one scenario over five energy windows: open on the reference chart, put a different chart
// into the shared drawing state, redraw, then print. The table gives the loop what differs per
// window, namely its opening name and functions to reach the window, its header and its print
// command. The window must keep using the chart it took when opened, and its redraw must leave the
// shared chart as the other window set it. Each round ends by closing the window and loading the
// reference chart again, or the next window would start from the wrong one.
struct VentanaDeEnergia {
    const char* nombre;
    const char* registro;  // the name it opens by
    // Held as a function so that the window is fetched when the test asks for it. The table is
    // built at program start, before SetUp has installed the windows.
    std::function<platform::ui::SurfaceWindow&()> ventana;
    std::function<QLabel*()> cabecera;  // its header label; null: it shows none
    // Wraps the call to each form's own print_Click, so the loop can print through one signature
    // whatever the concrete type.
    std::function<void()> imprime;
};

const VentanaDeEnergia ventanas_energia[] = {
    {"energy analysis", "frmenergia", []() -> platform::ui::SurfaceWindow& { return frm_energia(); },
     [] { return frm_energia().Label10(); }, [] { frm_energia().print_Click(); }},
    {"energy radiation", "frmenergiaT", []() -> platform::ui::SurfaceWindow& { return frm_radiacion(); },
     [] { return frm_radiacion().Label10(); }, [] { frm_radiacion().print_Click(); }},
    {"quadrants", "frmCuadrante", []() -> platform::ui::SurfaceWindow& { return frm_cuadrante(); },
     [] { return frm_cuadrante().Label10(); }, [] { frm_cuadrante().print_Click(); }},
    {"personal rays", "rayos", []() -> platform::ui::SurfaceWindow& { return frm_rayos(); }, nullptr,
     [] { frm_rayos().print_Click(); }},
    {"energy balance", "frmBalance1", []() -> platform::ui::SurfaceWindow& { return frm_balance1(); },
     [] { return frm_balance1().Label10(); }, [] { frm_balance1().print_Click(); }},
};

constexpr const char* otro_cliente = "SOMEONE ELSE";

class CartaDeLaVentanaEnergia : public prueba::EntornoBalance {
protected:
    void SetUp() override {
        EntornoBalance::SetUp();
        drawing::aspectos().modo_huber = true;
        charts::ventanas_carta().tipo_balance = "BE";
        // Four of the five windows are installed here. frmBalance1 has no call because the balance
        // tests also open it with nothing beyond the base fixture.
        instala_ventana_energia();
        instala_ventana_radiacion();
        instala_ventana_cuadrante();
        instala_ventana_rayos();
    }

    // What another window's activation leaves on display: its own record.
    static void otra_carta_en_pantalla() {
        // Only the name, the header and the positions are replaced, which are the parts the test
        // can tell apart. The bodies are spread evenly, from 30 degrees for body 1 to 330 for body
        // 11.
        auto& c = drawing::carta();
        c.nombre_carta = otro_cliente;
        c.encabezado_carta = std::string(otro_cliente) + "\r01/01/2000   GMT 12:00:00\rN 1.00.00/E 1.00.00\r";
        for (int b = 1; b <= 11; ++b) c.pos_planetas[b] = 30.0 * b;
    }

    // Matches part of a text, because the client's name may stand inside a longer header. An empty
    // surface gives false.
    static bool escrito(const platform::RecordingSurface& s, const std::string& t) {
        for (const auto& p : s.of_kind(platform::Primitive::Kind::Text))
            if (p.text.find(t) != std::string::npos) return true;
        return false;
    }
};

TEST_F(CartaDeLaVentanaEnergia, DrawnAnewAndPrintedFromTheChartItTook) {
    for (const VentanaDeEnergia& v : ventanas_energia) {
        SCOPED_TRACE(v.nombre);
        app::ui::muestra_ventana(v.registro);
        platform::ui::SurfaceWindow& w = v.ventana();
        for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
        ASSERT_TRUE(w.shown());
        // Keeps the header text from before the swap. The personal rays entry has no header
        // function, so an empty string stands in and that window is judged by its printed page.
        const QString cabeza = v.cabecera ? v.cabecera()->text() : QString();
        if (v.cabecera) {
            ASSERT_TRUE(cabeza.contains(QStringLiteral("REFERENCE CLIENT")));
        }

        otra_carta_en_pantalla();
        // A full copy by value, taken after the swap: it is the state the redraw must leave
        // untouched.
        const drawing::EstadoCarta en_pantalla = drawing::carta();
        // Calls the resize handler directly, which makes the window draw again while the other
        // chart is on display.
        w.frame_resized();
        if (v.cabecera) {
            EXPECT_EQ(v.cabecera()->text(), cabeza);
        }
        EXPECT_EQ(drawing::carta().encabezado_carta, en_pantalla.encabezado_carta);
        for (int b = 1; b <= 11; ++b) EXPECT_EQ(drawing::carta().pos_planetas[b], en_pantalla.pos_planetas[b]);

        platform::RecordingSurface papel(1100, 850);
        platform::print_state().printer = [&]() -> platform::Surface& { return papel; };
        dialogos.answers = {platform::Answer::Ok};
        v.imprime();
        // Both checks are needed: the absence of the other name alone would also hold for a page
        // with nothing on it.
        EXPECT_TRUE(escrito(papel, "REFERENCE CLIENT"));
        EXPECT_FALSE(escrito(papel, otro_cliente));
        w.quit();
        // The next window takes the reference chart afresh.
        drawing::carga_datos_carta(vt::drawing::carta(), "datos.tmp", 1);
    }
}

} // namespace
} // namespace vt::energy::ui
