// The relocation place the user chooses in the atlas is the place of the
// local windows from the first time on: their record's cusps, their cusp
// tables and their captions.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include "app/listado.hpp"
#include "app/ui/calculo.hpp"
#include "data/ui/lugares.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/carta_estado.hpp"
#include "support/disposicion.hpp"
#include "tables/ui/informe_ventana.hpp"

namespace vt::program::prueba {
namespace {

using Reubicacion = ProgramaTest;

// A cusp as the windows write it: degrees and minutes within the sign.
std::string grados_minutos(double lon) {
    int signo = 0;
    return app::texto_posicion(lon, signo).substr(0, 6);
}

// The Zurich client (born 12/07/1968 08:15) relocated on Madrid (40.24.59 N
// 003.42.09 W): AC 15°39' Cancer, MC 25°57'57" Pisces; at the birth place
// AC 29°53' Cancer.
const std::string ac_madrid = "15\xB0" "39'", mc_madrid = "25\xB0" "57'", ac_zurich = "29\xB0" "53'";

TEST_F(Reubicacion, TheFirstPlaceChosenInTheAtlasIsTheLocalWindowsPlace) {
    const struct {
        const char* ventana;
        bool tabla_cuspides;  // draws the cusps as text
        bool titulo_lugar;    // its caption names the place
    } casos[] = {
        {"local chart", true, true},
        {"local report", true, false},
        {"local circular age progression", false, true},
        {"local horizontal age progression", false, true},
        {"local age progression date", false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ventana);
        SetUp();
        // Another client's local chart came first: the relocation state
        // the program holds belongs to someone else.
        ASSERT_TRUE(abre_calculo(cliente_tercero));
        ASSERT_TRUE(elige({"Huber Method", "Local Analysis", "Local Chart"}));
        cierra_ventanas();

        ASSERT_TRUE(abre_calculo(cliente_zurich));
        ASSERT_TRUE(elige({"Huber Method", "Local Analysis", "Change Location"}));
        ASSERT_EQ(activa(), &data::ui::lugares());
        ASSERT_TRUE(elige_en_atlas("Europe", "Spain", "Madrid"));
        ASSERT_TRUE(pulsa(&data::ui::lugares(), "OK"));
        ASSERT_NE(entrada({"Huber Method", "Local Analysis", "Actual: Madrid, ES"}), nullptr);

        const VentanaPrograma& v = ventana_programa(c.ventana);
        test::EscuchaDibujo dibujo;
        for (const std::string& r : v.respuestas) dialogos().inputs.push_back(r);
        ASSERT_TRUE(elige(v.abre));
        dialogos().inputs.clear();
        platform::ui::ChildWindow* w = activa();
        ASSERT_NE(w, &app::ui::frm_kalculo());
        foto(std::string("madrid-") + c.ventana);
        if (c.titulo_lugar) {
            EXPECT_NE(titulo(w).find("Relocated on Madrid, ES"), std::string::npos) << titulo(w);
        }
        if (c.tabla_cuspides) {
            EXPECT_TRUE(dibujo.dibujado(ac_madrid)) << "the cusp table shows no AC " << ac_madrid;
            EXPECT_TRUE(dibujo.dibujado(mc_madrid)) << "the cusp table shows no MC " << mc_madrid;
            EXPECT_FALSE(dibujo.dibujado(ac_zurich)) << "the cusp table shows the birth place's AC";
        }
        if (w == &tables::ui::reporte_lo()) {
            EXPECT_EQ(grados_minutos(tables::ui::reporte_lo().datos().puntos.cuspides[1]), ac_madrid);
        }
        // The record every local window reads: the local cusps, the birth place.
        ASSERT_TRUE(drawing::carga_carta_si_hay(vt::drawing::carta(), "datos.tmp", 1));
        EXPECT_EQ(grados_minutos(drawing::carta().cuspide_radix(1)), ac_madrid);
        EXPECT_EQ(grados_minutos(drawing::carta().cuspide_radix(10)), mc_madrid);
        EXPECT_EQ(registro().lugar, registro("datosn.tmp").lugar);
    }
}

} // namespace
} // namespace vt::program::prueba
