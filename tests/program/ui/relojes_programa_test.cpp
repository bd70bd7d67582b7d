// The client editor's zone look-up as a user runs it, on the supplied atlas:
// a place picked in the editor's lists, a date and a time typed, the look-up
// button pressed. What the clocks showed at changes of summer time in both
// hemispheres from 1916 to 2025, and the legal time of places whose legal
// time was a capital's mean time or a standard zone long before summer time.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "data/clientes_editor.hpp"
#include "data/clientes_estado.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/zona_horaria.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

using RelojesPrograma = ProgramaTest;

struct Lugar {
    const char *continente, *pais, *ciudad;
};
const Lugar berlin{"Europe", "Germany", "Berlin"}, londres{"Europe", "United Kingdom", "London"},
    nueva_york{"United States", "New York", "New York City"},
    sidney{"Oceania", "Australia", "Sydney"},
    sao_paulo{"South America", "Brazil", "S\u00e3o Paulo"},
    buenos_aires{"South America", "Argentina", "Buenos Aires"},
    rock_springs{"United States", "Wyoming", "Rock Springs"}, roma{"Europe", "Italy", "Rome"},
    milan{"Europe", "Italy", "Milan"}, paris{"Europe", "France", "Paris"},
    lyon{"Europe", "France", "Lyon"}, moscu{"Asia", "Russian Federation", "Moscow"};

// A typed moment and the zone difference in force then ("+" west of
// Greenwich): the GMT box, which holds the place's standard zone, plus the
// proposal in Combo1.
struct Caso {
    const Lugar* lugar;
    const char *fecha, *hora, *en_vigor;
};

// The cases in turn in the client editor; a picture of it after the last.
void comprueba(const std::vector<Caso>& casos, const std::string& foto_final) {
    auto* w = dynamic_cast<data::ui::Data*>(abre(ventana_programa("client editor")));
    ASSERT_NE(w, nullptr);
    const Lugar* elegido = nullptr;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lugar->ciudad) + " " + c.fecha + " " + c.hora);
        if (c.lugar != elegido) {
            ASSERT_TRUE(escoge(w->DBCombo2, c.lugar->continente));
            ASSERT_TRUE(escoge(w->DBCombo1, c.lugar->pais));
            ASSERT_TRUE(escoge(w->list3, c.lugar->ciudad));
            elegido = c.lugar;
        }
        w->pon_texto(2, c.fecha);
        w->mehora->setText(c.hora);
        w->Command22->click();
        procesa();
        const std::string gmt = w->cajas[5]->text().toStdString(),
                          combo = w->Combo1->currentText().toStdString();
        EXPECT_EQ(data::suma_zona(gmt, combo), c.en_vigor)
            << "GMT box " << gmt << ", proposal " << combo;
    }
    foto(foto_final);
    w->SSTab1->setCurrentIndex(1);
    procesa();
    foto(foto_final + "-rows");
    w->SSTab1->setCurrentIndex(0);
    // The client stays as it was: the edit is discarded at Close.
    dialogos().answers.push_back(platform::Answer::No);
    EXPECT_TRUE(pulsa(w, "Close"));
}

// The minute before, at and after each change, and the middle of a repeated
// hour, which reads summer time (its first occurrence). A time the clocks
// skipped reads the time they had moved to.
TEST_F(RelojesPrograma, TheLookUpReadsTheClocksAtChangesOfSummerTime) {
    comprueba(
        {
            // Germany's first summer time, 1916: forward at 23:00, back at 01:00.
            {&berlin, "30/04/1916", "22:59:00", "-01:00"},
            {&berlin, "30/04/1916", "23:00:00", "-02:00"},
            {&berlin, "01/05/1916", "00:01:00", "-02:00"},
            {&berlin, "01/10/1916", "00:30:00", "-02:00"},
            {&berlin, "01/10/1916", "00:59:00", "-02:00"},
            {&berlin, "01/10/1916", "01:00:00", "-01:00"},
            {&berlin, "01/10/1916", "01:01:00", "-01:00"},
            // 2016: forward at 02:00, back at 03:00.
            {&berlin, "27/03/2016", "01:59:00", "-01:00"},
            {&berlin, "27/03/2016", "02:00:00", "-02:00"},
            {&berlin, "27/03/2016", "03:01:00", "-02:00"},
            {&berlin, "30/10/2016", "02:30:00", "-02:00"},
            {&berlin, "30/10/2016", "02:59:00", "-02:00"},
            {&berlin, "30/10/2016", "03:00:00", "-01:00"},
            {&berlin, "30/10/2016", "03:01:00", "-01:00"},
            {&berlin, "26/10/2025", "02:59:00", "-02:00"},
            {&berlin, "26/10/2025", "03:00:00", "-01:00"},
            // Britain, 1916: forward at 02:00 GMT, back at 03:00 BST.
            {&londres, "21/05/1916", "01:59:00", "+00:00"},
            {&londres, "21/05/1916", "02:00:00", "-01:00"},
            {&londres, "21/05/1916", "03:01:00", "-01:00"},
            {&londres, "01/10/1916", "02:59:00", "-01:00"},
            {&londres, "01/10/1916", "03:00:00", "+00:00"},
            {&londres, "01/10/1916", "03:01:00", "+00:00"},
            // The United States: 1918, 2016 and 2025, forward and back at 02:00.
            {&nueva_york, "31/03/1918", "01:59:00", "+05:00"},
            {&nueva_york, "31/03/1918", "03:00:00", "+04:00"},
            {&nueva_york, "27/10/1918", "01:59:00", "+04:00"},
            {&nueva_york, "27/10/1918", "02:00:00", "+05:00"},
            {&nueva_york, "13/03/2016", "01:59:00", "+05:00"},
            {&nueva_york, "13/03/2016", "02:00:00", "+04:00"},
            {&nueva_york, "13/03/2016", "03:01:00", "+04:00"},
            {&nueva_york, "06/11/2016", "01:30:00", "+04:00"},
            {&nueva_york, "06/11/2016", "01:59:00", "+04:00"},
            {&nueva_york, "06/11/2016", "02:00:00", "+05:00"},
            {&nueva_york, "06/11/2016", "02:01:00", "+05:00"},
            {&nueva_york, "02/11/2025", "01:59:00", "+04:00"},
            {&nueva_york, "02/11/2025", "02:00:00", "+05:00"},
            // The southern hemisphere: Sydney 1917 and 2025 (back in April, forward in October).
            {&sidney, "01/01/1917", "01:59:00", "-10:00"},
            {&sidney, "01/01/1917", "02:00:00", "-11:00"},
            {&sidney, "01/01/1917", "03:01:00", "-11:00"},
            {&sidney, "25/03/1917", "02:59:00", "-11:00"},
            {&sidney, "25/03/1917", "03:00:00", "-10:00"},
            {&sidney, "25/03/1917", "03:01:00", "-10:00"},
            {&sidney, "06/04/2025", "02:30:00", "-11:00"},
            {&sidney, "06/04/2025", "02:59:00", "-11:00"},
            {&sidney, "06/04/2025", "03:00:00", "-10:00"},
            {&sidney, "06/04/2025", "03:01:00", "-10:00"},
            {&sidney, "05/10/2025", "01:59:00", "-10:00"},
            {&sidney, "05/10/2025", "02:00:00", "-11:00"},
            {&sidney, "05/10/2025", "03:01:00", "-11:00"},
            // Brazil's last summer, 2018-2019, and Argentina's, 2008-2009: at midnight.
            {&sao_paulo, "03/11/2018", "23:59:00", "+03:00"},
            {&sao_paulo, "04/11/2018", "00:00:00", "+02:00"},
            {&sao_paulo, "04/11/2018", "01:01:00", "+02:00"},
            {&sao_paulo, "16/02/2019", "23:30:00", "+02:00"},
            {&sao_paulo, "16/02/2019", "23:59:00", "+02:00"},
            {&sao_paulo, "17/02/2019", "00:00:00", "+03:00"},
            {&sao_paulo, "17/02/2019", "00:01:00", "+03:00"},
            {&buenos_aires, "18/10/2008", "23:59:00", "+03:00"},
            {&buenos_aires, "19/10/2008", "00:00:00", "+02:00"},
            {&buenos_aires, "14/03/2009", "23:59:00", "+02:00"},
            {&buenos_aires, "15/03/2009", "00:00:00", "+03:00"},
            {&buenos_aires, "15/03/2009", "00:01:00", "+03:00"},
            {&berlin, "30/10/2016", "03:00:00", "-01:00"},
        },
        "zona-berlin-2016");
}

// Legal time before summer time was a capital's mean time (Rome, Paris,
// Moscow) or a standard zone (Mountain Standard Time from 1883), not the
// place's own mean time: Milan and Lyon read Rome's and Paris's, and Rock
// Springs (7:16:49 of mean time) reads MST.
TEST_F(RelojesPrograma, TheLookUpReadsTheLegalTimeOfTheDay) {
    for (const Pantalla p : {Pantalla{1280, 800}, Pantalla{1920, 1080}}) {
        SCOPED_TRACE(p.ancho);
        SetUp();
        pon_pantalla(p);
        comprueba(
            {
                {&roma, "15/06/1890", "12:00:00", "-00:50"},  // Rome mean time, 0:49:56
                {&milan, "15/06/1890", "12:00:00", "-00:50"}, // its own: 0:36:46
                {&paris, "15/06/1896", "12:00:00", "-00:09"}, // Paris mean time, 0:09:21
                {&lyon, "15/06/1896", "12:00:00", "-00:09"},  // its own: 0:19:23
                {&moscu, "15/06/1896", "12:00:00", "-02:30"}, // Moscow mean time, 2:30:17
                // Before legal time, the place's own mean time to the minute.
                {&rock_springs, "21/12/1882", "10:25:00", "+07:17"},
                {&milan, "15/06/1860", "12:00:00", "-00:37"},
                {&rock_springs, "21/12/1902", "10:25:00", "+07:00"},
            },
            "zona-rock-springs-1902-" + std::to_string(p.ancho));
    }
}

// A place whose clocks then kept the days of the other side of the date
// line lies a day and some minutes from today's standard zone: the Offset
// box reads the minutes, and the zone difference stored with the client
// keeps the day, after the look-up and again when the client is shown and
// saved anew.
TEST_F(RelojesPrograma, AcrossTheDateLineTheOffsetBoxReadsUnderADayAndTheStoredTotalKeepsIt) {
    const Lugar apia{"Oceania", "Samoa", "Apia"}, manila{"Asia", "Philippines", "Manila"},
        sitka{"United States", "Alaska", "Sitka"}, madrid{"Europe", "Spain", "Madrid"};
    struct CasoDia {
        const Lugar* lugar;
        const char *fecha, *caja, *total;
    };
    for (const CasoDia& c : {CasoDia{&apia, "15/06/1900", "+00:27", "+11:27"},  // today -13:00
                             CasoDia{&manila, "15/06/1840", "-00:04", "+15:56"},  // today -08:00
                             CasoDia{&sitka, "15/06/1860", "+00:01", "-14:59"},   // today +09:00
                             CasoDia{&madrid, "01/07/1975", "-01:00", "-02:00"}}) {
        SCOPED_TRACE(std::string(c.lugar->ciudad) + " " + c.fecha);
        SetUp();
        ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
        data::ui::Data& w = data::ui::data_editor();
        ASSERT_TRUE(escoge(w.DBCombo2, c.lugar->continente));
        ASSERT_TRUE(escoge(w.DBCombo1, c.lugar->pais));
        ASSERT_TRUE(escoge(w.list3, c.lugar->ciudad));
        w.pon_texto(2, c.fecha);
        w.mehora->setText("12:00:00");
        w.Command22->click();
        procesa();
        EXPECT_EQ(w.Combo1->currentText().toStdString(), c.caja);
        EXPECT_TRUE(w.Label2->text().endsWith(c.total)) << w.Label2->text().toStdString();
        const std::string ruta = settings::ajustes_perfil().base_actual, tabla = data::clientes().tabla_elegida,
                          nro = data::clientes().nro_elegido;
        w.Command5->click();  // Modify
        procesa();
        std::optional<data::RegistroEditor> r = data::lee_registro(ruta, tabla, nro);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->gmt, c.total);
        // Shown again: the stored total split into the standard zone and the box.
        ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
        EXPECT_EQ(w.Combo1->currentText().toStdString(), c.caja);
        w.Command5->click();
        procesa();
        r = data::lee_registro(ruta, tabla, nro);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->gmt, c.total);
    }
}

} // namespace
} // namespace vt::program::prueba
