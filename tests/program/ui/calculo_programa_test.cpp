// The calculation window through the whole program: Calculation computes
// and writes the radix before the window shows; coming back to the window
// computes again only for another client chosen in DATA ENTRY meanwhile,
// and leaves the chart record and the group's synastry clients as other
// windows and the user left them.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "support/disposicion.hpp"

#include "app/estado.hpp"
#include "app/ui/calculo.hpp"
#include "app/ui/ventana_principal.hpp"
#include "data/ui/clientes_lista.hpp"
#include "platform/ui/surface_window.hpp"

#include <QListWidget>

#include <string>
#include <vector>

namespace vt::program::prueba {
namespace {

using CalculoPrograma = ProgramaTest;

TEST_F(CalculoPrograma, AClientChosenWhileTheWindowStaysOpenIsComputedWhenItComesBack) {
    ASSERT_TRUE(abre_calculo(cliente_zurich));
    auto& k = app::ui::frm_kalculo();
    const Registro zurich = registro("datosn.tmp");
    const std::string caption_zurich = titulo(&k);

    // DATA ENTRY brought in front of it, another client chosen there.
    data::ui::frm_datos().show_window();
    procesa();
    ASSERT_TRUE(elige_cliente(cliente_segundo));
    EXPECT_EQ(registro("datosn.tmp").linea, zurich.linea);  // choosing computes nothing
    k.show_window();
    procesa();
    ASSERT_EQ(activa(), &k);
    const Registro madrid = registro("datosn.tmp");
    EXPECT_NE(madrid.linea, zurich.linea);
    EXPECT_EQ(registro("datos.tmp").linea, madrid.linea);
    const std::string caption_madrid = titulo(&k);
    EXPECT_NE(caption_madrid, caption_zurich);

    // The same as Calculation computes for that client.
    cierra_ventanas();
    ASSERT_TRUE(abre_calculo(cliente_segundo));
    EXPECT_EQ(registro("datosn.tmp").linea, madrid.linea);
    EXPECT_EQ(titulo(&k), caption_madrid);
}

// The calculation window used to compute the radix again when it came back
// after any chart window's Aspect Figures, and copy it over datos.tmp: the
// local report, which reads datos.tmp at each activation, then showed the
// radix under its own caption.
TEST_F(CalculoPrograma, ComingBackAfterAspectFiguresLeavesTheChartRecordAsItWas) {
    ASSERT_TRUE(abre_calculo());
    auto& k = app::ui::frm_kalculo();
    // The local report: what it draws from the relocated record.
    std::vector<std::string> informe;
    platform::ui::ChildWindow* reporte = nullptr;
    {
        test::EscuchaDibujo dibujo;
        ASSERT_TRUE(elige({"Huber Method", "Local Analysis", "Local Report"}));
        procesa();
        reporte = activa();
        ASSERT_EQ(titulo(reporte), ventana_programa("local report").titulo);
        informe = textos_de(dibujo, reporte);
    }
    ASSERT_FALSE(informe.empty());
    k.show_window();
    procesa();
    ASSERT_TRUE(elige({"Huber Method", "Local Analysis", "Local Chart"}));
    procesa();
    platform::ui::ChildWindow* local = activa();
    ASSERT_EQ(titulo(local), ventana_programa("local chart").titulo);
    const Registro relocado = registro("datos.tmp");
    ASSERT_NE(relocado.linea, registro("datosn.tmp").linea);
    ASSERT_TRUE(elige({"Aspect Figures"}));
    procesa();
    ASSERT_NE(activa(), local);

    k.show_window();
    procesa();
    ASSERT_EQ(activa(), &k);
    EXPECT_EQ(registro("datos.tmp").linea, relocado.linea);
    // The report brought in front again shows the relocated chart still.
    test::EscuchaDibujo dibujo;
    reporte->show_window();
    procesa();
    ASSERT_EQ(activa(), reporte);
    EXPECT_EQ(textos_de(dibujo, reporte), informe);
}

// A group of three: the synastry clients chosen with Define Clients used
// to be dropped (and the synastry entries disabled) when the main window
// changed size, as the calculation window computed the whole group again.
TEST_F(CalculoPrograma, TheSynastryClientsOfAGroupOutliveAChangeOfSize) {
    const QRect geometria = principal().geometry();
    ASSERT_TRUE(pon_grupo());
    ASSERT_TRUE(elige_cliente(cliente_tercero));
    data::ui::frm_datos().ssCommand1->click();
    procesa();
    ASSERT_TRUE(elige({"Calculation"}));
    procesa();
    auto& k = app::ui::frm_kalculo();
    ASSERT_EQ(activa(), &k);
    ASSERT_EQ(k.Combo2()->count(), 3);
    const std::vector<std::string> composite{"Synastry", "Composite Chart"};
    ASSERT_TRUE(entrada(composite));
    EXPECT_FALSE(entrada(composite)->isEnabled());  // three members: the two clients are to choose

    ASSERT_TRUE(elige({"Synastry", "Define Clients"}));
    procesa();
    for (const auto& [fila, boton_cliente] : {std::pair{0, "Client 1"}, std::pair{2, "Client 2"}}) {
        k.List1()->setCurrentRow(fila);
        ASSERT_TRUE(pulsa(k.Frame3(), boton_cliente));
    }
    ASSERT_TRUE(pulsa(k.Frame3(), "OK"));
    procesa();
    ASSERT_TRUE(entrada(composite)->isEnabled());
    const QString cliente_2 = k.Label13()->text();
    ASSERT_EQ(app::app().cliente_2, " 3");

    pon_principal({geometria.width() - 200, geometria.height() - 120});
    ASSERT_EQ(activa(), &k);
    EXPECT_TRUE(entrada(composite)->isEnabled());
    EXPECT_EQ(k.Label13()->text(), cliente_2);
    EXPECT_EQ(app::app().cliente_1, " 1");
    EXPECT_EQ(app::app().cliente_2, " 3");

    principal().setGeometry(geometria);
    procesa();
    quita_grupo();
}

} // namespace
} // namespace vt::program::prueba
