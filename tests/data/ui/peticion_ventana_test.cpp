// The dated-chart request window on a sample atlas and a small events
// database: loading, activation in and out of event mode with the stored
// events, the date entry, the zone buttons, Calculate through recording
// technique hooks, and close. With VT_CAPTURAS set the tests keep
// pictures of the window there.
#include "drawing/tipo_carta.hpp"
#include "support/rutas.hpp"
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include "data/eventos.hpp"
#include "data/eventos_estado.hpp"
#include "data/ganchos_tecnicas.hpp"
#include "data/peticion.hpp"
#include "data/ui/peticion.hpp"
#include "data/ui/twips.hpp"
#include "data/zona_horaria.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/database.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/idioma.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::data::ui {
namespace {

const std::string muestra_peticion = ::vt::test::supplied_dir() + "/../../atlas-sample/Lugar_MS.mdb";

std::string t_peticion(int n) { return settings::ajustes_textos().textos[n]; }

Evento evento(const char* nombre, const char* fecha, double juliano, const char* ciudad, const char* pais,
              const char* gmt = "-02:00", const char* lat = "40.24.00 N", const char* lon = "003.41.00 W") {
    Evento e;
    e.nombre = nombre;
    e.fecha = fecha;
    e.cale = "G";
    e.hora = "12:00:00";
    e.gmt = gmt;
    e.latitud = lat;
    e.longitud = lon;
    e.ciudad = ciudad;
    e.pais = pais;
    e.juliano = juliano;
    return e;
}

class VentanaPeticion : public vt::prueba::CarpetaTemporal {
protected:
    VentanaPeticion() : CarpetaTemporal("peticion-ui") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        auto& a = settings::ajustes_perfil();
        auto& a_textos = settings::ajustes_textos();
        settings::carga_textos(::vt::test::supplied_dir() + "/idiomaVT.mdb");
        a_textos.codigo_idioma = "EN";
        a.archivo_atlas = "Lugar_MS.mdb";
        a.screen_width = 19200;
        a.analisis_eventos = false;
        a.con_relocacion = true;
        a.corrige_precesion = false;
        std::filesystem::copy_file(muestra_peticion, raiz + "Lugar_MS.mdb");
        const std::string ev = raiz + "eventos.mdb";
        platform::Database::create(ev);
        agrega_grupo(ev, "Amigos");
        agrega_evento(ev, "Amigos", evento("boda en Madrid", "15/06/1990", 2448058, "Madrid", "ES-Spain"));
        agrega_evento(ev, "Amigos", evento("viaje", "01/02/1995", 2449750, "Villa Remota", "ES-Spain", "-01:00",
                                           "10.00.00 N", "010.00.00 E"));
        agrega_evento(ev, "Amigos", evento("sin pais", "01/03/1996", 2450144, "Madrid", "*"));
        agrega_evento(ev, "Amigos", evento("guion", "01/04/1997", 2450540, "Madrid", "-Spain"));
        agrega_evento(ev, "Amigos", evento("dos guiones", "01/05/1998", 2450935, "Ninguna", "XX-Tierra-Alta"));
        eventos() = EstadoEventos{};
        eventos().grupo_eventos = "Amigos";
        engine::SujetoCarta& s = engine::sujeto();
        s.fecha_cli = "20/05/1960G";
        s.rotulo_natal = "[natal]";
        s.indice_evento = 0;
        engine::fechas().fecha_hoy = "24/01/2001";
        engine::fechas().hora_actual = "10:30:00";
        peticion() = EstadoPeticion{};
        peticion().tecnica = MenuTecnica::Diaria;
        GanchosTecnicas& g = ganchos_tecnicas();
        g.diaria = [this](const OpcionesTecnica&, const MomentoTecnica& m) {
            llamadas.push_back("diaria " + m.fecha + " " + m.hora + " " + m.gmt + " [" + m.lat + "] [" + m.lon + "]");
            return ResultadoTecnica{true, ""};
        };
        ganchos_peticion().muestra_carta = [this](const PeticionTecnica& p, const std::string&) {
            ++abiertas;
            mostrada = p;
        };
        principal = std::make_unique<platform::ui::MainWindow>();
        principal->resize(1300, 760);
        principal->show();
    }
    void TearDown() override {
        ganchos_tecnicas() = GanchosTecnicas{};
        ganchos_peticion() = GanchosPeticion{};
        if (data_par_cargada()) delete &data_par();
        principal.reset();
        CarpetaTemporal::TearDown();
    }
    void foto(const std::string& nombre) {
        QApplication::processEvents();
        if (const char* d = std::getenv("VT_CAPTURAS"))
            principal->grab().save(QString::fromStdString(std::string(d) + "/" + nombre + ".png"), "PNG");
    }
    // What a technique menu puts into the window for a client in Madrid.
    void llena_como_menu(DataPar& w) {
        w.pon_texto(10, "24/01/2001");
        w.mehora->setText("08:30:00");
        w.pon_texto(1, "Madrid");
        w.DBCombo1->setCurrentText("Spain");
        w.list3->setCurrentText("Madrid");
        w.Text1->setText("ES");
        w.pon_texto(3, "-01:00");
        w.pon_texto(4, "40.24.00 N");
        w.pon_texto(5, "003.41.00 W");
    }

    // The chart subject's birth time and place, as a technique menu reads them.
    static void sujeto_en(const char* hora, const char* ciudad, const char* pais, const char* gmt, const char* lat,
                          const char* lon) {
        engine::SujetoCarta& s = engine::sujeto();
        s.hora_cli = hora;
        s.ciudad_cli = ciudad;
        s.pais_cli = pais;
        s.gmt_cli = gmt;
        s.lat_cli = lat;
        s.lon_cli = lon;
    }

    std::unique_ptr<platform::ui::MainWindow> principal;
    std::vector<std::string> llamadas;
    int abiertas = 0;
    std::optional<PeticionTecnica> mostrada;  // what the chart window was handed last
};

TEST_F(VentanaPeticion, LoadingTicksTheProfileOptionsAndHidesTheCalendarButton) {
    DataPar& w = data_par();
    EXPECT_FALSE(w.Command6->isVisibleTo(&w));
    EXPECT_TRUE(w.Check4->isChecked());
    EXPECT_FALSE(w.Check2->isChecked());
    EXPECT_FALSE(w.Check3->isChecked());
    EXPECT_EQ(w.Command34->text(), QString::fromStdString(t_peticion(4)));
    EXPECT_EQ(w.Check3->text(), QString::fromStdString(t_peticion(1145)));

    // The calendar button follows the year of the date box at activation.
    w.show_window();
    for (const auto& [fecha, visible] : {std::pair{"01/01/0099", false}, std::pair{"01/01/0100", true},
                                         std::pair{"24/01/2001G", true}, std::pair{"24/01/0085", false}}) {
        w.pon_texto(10, fecha);
        w.Form_Activate();
        EXPECT_EQ(w.Command6->isVisibleTo(&w), visible) << fecha;
    }

    // An emptied date box is told and takes the start date again, selected.
    w.pon_texto(10, "");
    w.caja_LostFocus(10);
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text, t_peticion(371));
    EXPECT_EQ(w.texto(10), "24/01/2001");
    EXPECT_EQ(w.cajas[10]->selectedText(), "24/01/2001");
    w.ahora_Click();
    EXPECT_EQ(w.mehora->text(), "10:30:00");
}

TEST_F(VentanaPeticion, OutsideEventModeTheMenuBoxesStayAndCalculateRunsTheRequest) {
    DataPar& w = data_par();
    settings::ajustes_perfil().analisis_eventos = false;
    llena_como_menu(w);
    w.pon_texto(10, "15/06/1990");
    w.show_window();
    EXPECT_FALSE(w.Combo2->isVisibleTo(&w));
    EXPECT_EQ(w.caption(), t_peticion(1143) + " " + t_peticion(1208));
    EXPECT_EQ(w.texto(10), "15/06/1990");
    EXPECT_EQ(w.texto(1), "Madrid");
    EXPECT_EQ(w.DBCombo2->currentText(), "Europe");
    EXPECT_EQ(w.DBCombo1->currentText(), "Spain");
    EXPECT_EQ(w.Combo1->currentText(), "+00:00");  // no stored total outside event mode
    foto("peticion-cliente");

    // The offset applied is the one on show before the press; the look-up's
    // proposal (summer time in Madrid, once the user chose the city) is on
    // show afterwards.
    for (QComboBox* c : {w.DBCombo1, w.list3}) emit c->activated(c->currentIndex());
    EXPECT_EQ(w.texto(2).empty(), false);
    w.historial_zona_Click();
    foto("peticion-consulta");
    w.Combo1->setCurrentText("-02:00");
    w.calcula_Click();
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(llamadas[0], "diaria 15/06/1990G 08:30:00 -03:00 [] []");
    EXPECT_EQ(w.Combo1->currentText(), "-01:00");
    EXPECT_FALSE(w.Label2->text().isEmpty());
    EXPECT_EQ(minutos_zona(w.texto(3)), -60);  // the box keeps the zone without the offset
    EXPECT_EQ(drawing::carta_en_pantalla().texto, t_peticion(1208));
    EXPECT_EQ(abiertas, 1);
    ASSERT_TRUE(mostrada);
    EXPECT_EQ(mostrada->rotulo, "[HL:08:30:00-Madrid/ES]");
    EXPECT_EQ(mostrada->gmt, "-03:00");
    EXPECT_FALSE(w.shown());

    // A failing check keeps the window with the focus on its box.
    w.show_window();
    w.pon_texto(4, " ");
    dialogos.calls.clear();
    w.calcula_Click();
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text, t_peticion(379));
    EXPECT_TRUE(w.shown());
    EXPECT_EQ(llamadas.size(), 1u);

    // Close hides the window and keeps every box and option.
    w.pon_texto(4, "40.24.00 N");
    w.Check3->setChecked(true);
    w.cierra_Click();
    EXPECT_FALSE(w.shown());
    w.show_window();
    EXPECT_EQ(w.texto(4), "40.24.00 N");
    EXPECT_EQ(w.texto(1), "Madrid");
    EXPECT_TRUE(w.Check3->isChecked());
}

// The boxes reach the technique in its input and the chart window in the
// request it is handed; the window keeps Relocation and Precession in the
// profile for its next showing, also when a check stops the request.
TEST_F(VentanaPeticion, CalculateHandsTheBoxesToTheTechniqueAndKeepsThemInTheProfile) {
    std::vector<OpcionesTecnica> dadas;
    ganchos_tecnicas().diaria = [&](const OpcionesTecnica& o, const MomentoTecnica&) {
        dadas.push_back(o);
        return ResultadoTecnica{true, ""};
    };
    auto& a = settings::ajustes_perfil();
    DataPar& w = data_par();
    llena_como_menu(w);
    struct Caso {
        bool check4, check2, check3;
    } casos[] = {{false, true, true}, {true, false, false}, {false, false, true}};
    for (const Caso& c : casos) {
        w.show_window();
        w.Check4->setChecked(c.check4);
        w.Check2->setChecked(c.check2);
        w.Check3->setChecked(c.check3);
        w.calcula_Click();
        ASSERT_FALSE(dadas.empty());
        const OpcionesTecnica& o = dadas.back();
        EXPECT_EQ(o.relocacion, c.check4);
        EXPECT_EQ(o.precesion, c.check2);
        EXPECT_EQ(o.conversa, c.check3);
        ASSERT_TRUE(mostrada);
        EXPECT_EQ(mostrada->opciones.relocacion, c.check4);
        EXPECT_EQ(mostrada->opciones.precesion, c.check2);
        EXPECT_EQ(mostrada->opciones.conversa, c.check3);
        EXPECT_EQ(a.con_relocacion, c.check4);
        EXPECT_EQ(a.corrige_precesion, c.check2);
    }
    // A failing check computes nothing, and the boxes are kept all the same.
    const size_t antes = dadas.size();
    w.show_window();
    w.pon_texto(4, " ");
    w.Check2->setChecked(true);
    w.calcula_Click();
    EXPECT_EQ(dadas.size(), antes);
    EXPECT_TRUE(a.corrige_precesion);
    w.show_window();
    EXPECT_TRUE(w.Check2->isChecked());
}

TEST_F(VentanaPeticion, TheMenusFillTheWindowAndSetTheOptionBoxes) {
    sujeto_en("08:30:00", "Madrid", "Spain", "-01:00", " 40.24.00 N", "003.41.00 W");
    DataPar& w = data_par();
    w.Text1->setText("ES");
    w.abre(llenado_menu(MenuTecnica::Solar, "12:00:00"));
    EXPECT_EQ(w.caption(), t_peticion(1143) + " " + t_peticion(701));
    EXPECT_EQ(w.texto(10), "24/01/2001");
    EXPECT_EQ(w.DBCombo1->currentText(), "Spain");
    EXPECT_EQ(w.Text1->text(), "ES");  // a country without "-" keeps the code
    EXPECT_TRUE(w.Check3->isEnabled());
    EXPECT_TRUE(w.Check2->isEnabled());
    w.Check3->setChecked(true);
    w.Check2->setChecked(true);
    // Mercury leaves the precession box as Solar left it.
    w.abre(llenado_menu(MenuTecnica::Mercurio, "12:00:00"));
    EXPECT_TRUE(w.Check2->isEnabled());
    EXPECT_TRUE(w.Check2->isChecked());
    EXPECT_FALSE(w.Check3->isEnabled());
    // Daily disables the converse box but keeps its tick.
    w.abre(llenado_menu(MenuTecnica::Diaria, "12:00:00"));
    EXPECT_FALSE(w.Check3->isEnabled());
    EXPECT_TRUE(w.Check3->isChecked());
    EXPECT_FALSE(w.Check2->isEnabled());
    w.abre(llenado_menu(MenuTecnica::Horaria, "17:45:10"));
    EXPECT_EQ(w.mehora->text(), "17:45:10");
    EXPECT_EQ(peticion().tecnica, MenuTecnica::Horaria);
}

// A technique menu filling the window for another client drops the place
// picked for the request before: the look-up says so and proposes nothing.
TEST_F(VentanaPeticion, TheMenuFillDropsThePlacePickedForAnEarlierRequest) {
    engine::fechas().fecha_hoy = "15/07/2001";  // Madrid on summer time
    DataPar& w = data_par();
    llena_como_menu(w);
    w.show_window();
    for (QComboBox* c : {w.DBCombo1, w.list3}) emit c->activated(c->currentIndex());
    w.pon_texto(10, "15/07/2001");
    w.historial_zona_Click();
    EXPECT_EQ(w.Combo1->currentText(), "-01:00");
    w.cierra_Click();

    sujeto_en("01:30:00", "Blenheim", "GB", "+00:00", " 51.50.28 N", "001.21.42 W");
    w.abre(llenado_menu(MenuTecnica::Diaria, "12:00:00"));
    w.historial_zona_Click();
    EXPECT_EQ(w.Combo1->currentText(), "+00:00");
    // Placed in its country, whose atlas lacks the town: no zone proposed.
    EXPECT_TRUE(w.Label2->text().startsWith("Blenheim is not among the cities of United Kingdom"))
        << w.Label2->text().toStdString();
    w.calcula_Click();
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(llamadas[0], "diaria 15/07/2001G 01:30:00 +00:00 [] []");
}

// Time Zone on a client's fill: the country the lists name (by its code,
// its name in any language, or its name alone) and the city whatever its
// letter case are placed, the client's coordinates kept; a city the
// country's list lacks is told so.
TEST_F(VentanaPeticion, TimeZonePlacesTheClientTheListsShow) {
    engine::fechas().fecha_hoy = "15/07/2001";  // Madrid on summer time
    struct Caso {
        const char *ciudad, *pais, *combo, *aviso;
    } casos[] = {
        {"Madrid", "ES-Spain", "-01:00", ""},
        {"MADRID", "ES-Espa\xF1" "a", "-01:00", ""},
        {"Madrid", "-Spain", "-01:00", ""},
        {"Blenheim", "GB-United Kingdom", "+00:00", "Blenheim is not among the cities of United Kingdom"},
    };
    DataPar& w = data_par();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ciudad) + " " + c.pais);
        sujeto_en("12:00:00", c.ciudad, c.pais, "+00:00", " 40.24.00 N", "003.41.00 W");
        w.abre(llenado_menu(MenuTecnica::Diaria, "12:00:00"));
        w.historial_zona_Click();
        EXPECT_EQ(w.Combo1->currentText().toStdString(), c.combo);
        EXPECT_TRUE(w.Label2->text().startsWith(QString::fromUtf8(c.aviso))) << w.Label2->text().toStdString();
        EXPECT_EQ(w.texto(1), c.ciudad);
        EXPECT_EQ(w.texto(4), "40.24.00 N");
        EXPECT_EQ(w.texto(5), "003.41.00 W");
        w.cierra_Click();
    }
}

TEST_F(VentanaPeticion, EventModeTakesTheStoredEventIntoTheBoxes) {
    settings::ajustes_perfil().analisis_eventos = true;
    DataPar& w = data_par();
    llena_como_menu(w);
    w.show_window();
    const engine::SujetoCarta& s = engine::sujeto();
    ASSERT_TRUE(w.Combo2->isVisibleTo(&w));
    ASSERT_EQ(w.Combo2->count(), 5);
    EXPECT_EQ(w.Combo2->currentText(), "BODA EN MADRID");
    EXPECT_EQ(s.nombre_evento, "BODA EN MADRID");
    EXPECT_EQ(w.texto(10).substr(0, 10), "15/06/1990");
    EXPECT_EQ(w.mehora->text(), "12:00:00");
    EXPECT_EQ(w.DBCombo1->currentText(), "Spain");
    // The stored total -02:00 against Madrid's standard -01:00.
    EXPECT_EQ(w.texto(3), "-01:00");
    EXPECT_EQ(w.Combo1->currentText(), "-01:00");
    EXPECT_EQ(s.gmt_evento, "-02:00");

    // Returning after typing another date shows the event's date again.
    w.pon_texto(10, "01/01/2000");
    w.Form_Activate();
    EXPECT_EQ(w.texto(10).substr(0, 10), "15/06/1990");

    // An event outside the atlas keeps its city and coordinates.
    w.Combo2->setCurrentIndex(1);
    w.evento_Click();
    EXPECT_EQ(s.indice_evento, 1);
    EXPECT_EQ(w.texto(1), "Villa Remota");
    EXPECT_EQ(w.texto(4), " 10.00.00 N");
    EXPECT_EQ(w.texto(5), "010.00.00 E");
    EXPECT_EQ(w.Text1->text(), "ES");

    // "*" keeps the form's country; a second "-" stays in the name.
    w.Combo2->setCurrentIndex(2);
    w.evento_Click();
    EXPECT_EQ(w.Text1->text(), "ES");
    EXPECT_EQ(w.DBCombo1->currentText(), "Spain");
    w.Combo2->setCurrentIndex(4);
    w.evento_Click();
    EXPECT_EQ(w.panel().panel().cod_pais_actual, "XX");
    EXPECT_EQ(w.DBCombo1->currentText(), "Tierra-Alta");
    // A country text that begins with "-" empties the lists after a choice.
    w.Combo2->setCurrentIndex(3);
    w.evento_Click();
    EXPECT_EQ(w.DBCombo2->currentText(), "");
    EXPECT_EQ(w.DBCombo1->currentText(), "");
    EXPECT_EQ(w.list3->currentText(), "");

    // Calculate hands the event's moment and place to the daily chart.
    w.Combo2->setCurrentIndex(0);
    w.evento_Click();
    foto("peticion-evento");
    w.SSTab1->setCurrentIndex(2);
    foto("peticion-evento-mapa");
    w.SSTab1->setCurrentIndex(0);
    w.calcula_Click();
    ASSERT_EQ(llamadas.size(), 1u);
    EXPECT_EQ(llamadas[0], "diaria 15/06/1990G 12:00:00 -02:00 [ 40.24.00 N] [003.41.00 W]");
}

TEST_F(VentanaPeticion, ZoneButtonsAndTheOffsetAgainstTheStoredTotal) {
    DataPar& w = data_par();
    llena_como_menu(w);
    w.show_window();
    w.historial_zona_Click();
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);  // the look-up stays on its page
    EXPECT_EQ(w.Combo1->currentText(), "+00:00");
    w.zonas_Click();
    EXPECT_EQ(w.SSTab1->currentIndex(), 1);
    EXPECT_TRUE(w.DBGrid1->isVisibleTo(&w));
    EXPECT_FALSE(w.DBGrid2->isVisibleTo(&w));
    foto("peticion-zonas");

    // In event mode Command14 is the stored total less the zone box.
    settings::ajustes_perfil().analisis_eventos = true;
    struct Caso {
        const char *total, *caja, *combo;
    } casos[] = {{"+04:56", "+05:00", "-00:04"}, {"+03:10", "+00:00", "+03:10"}, {"-00:30", "+00:00", "-00:30"}};
    for (const Caso& c : casos) {
        engine::sujeto().gmt_evento = c.total;
        w.pon_texto(3, c.caja);
        w.offset_Click();
        EXPECT_EQ(w.Combo1->currentText(), c.combo) << c.total;
    }
}

} // namespace
} // namespace vt::data::ui
