// The zone of an event and of a dated-chart request, through the real main
// window: a new event stores the zone its boxes show, not the offset of the
// event shown before; an event opened shows and keeps its own coordinates
// and total zone; the request window's Time Zone works on the place its
// lists show, filled from the client, and Calculate computes with it. A
// country stored bare or as another program spells it ("CA" for
// California, "Amerikanisch-Samoa") is placed where the record lies, in the
// request window and in the event form alike.
#include "program/ui/programa_prueba.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include <string>

#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/eventos.hpp"
#include "data/eventos_lectura.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/eventos.hpp"
#include "data/ui/panel_lugar_ui.hpp"
#include "data/ui/peticion.hpp"
#include "data/zona_horaria.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

class ZonasEventos : public ProgramaTest {
protected:
    // The event form of Forecast > Events Analysis > Activate, from the
    // calculation window of the Zurich client.
    static data::ui::DataEve& formulario() {
        EXPECT_TRUE(abre_calculo());
        EXPECT_TRUE(elige({"Forecast", "Events Analysis", "Activate"}));
        data::ui::DataEve& e = data::ui::data_eve();
        EXPECT_EQ(activa(), &e);
        return e;
    }

    static bool haz_clic(data::ui::DataEve& e, const std::string& evento) {
        for (int i = 0; i < e.List1->count(); ++i) {
            QListWidgetItem* it = e.List1->item(i);
            if (it->text().trimmed().toStdString() != evento) continue;
            QTest::mouseClick(e.List1->viewport(), Qt::LeftButton, {}, e.List1->visualItemRect(it).center());
            procesa();
            return true;
        }
        ADD_FAILURE() << "the event form lists no event " << evento;
        return false;
    }

    static void lugar(data::ui::DataEve& e, const char* continente, const char* pais, const char* ciudad) {
        ASSERT_TRUE(escoge(e.DBCombo2, continente));
        ASSERT_TRUE(escoge(e.DBCombo1, pais));
        ASSERT_TRUE(escoge(e.list3, ciudad));
    }

    static void momento(data::ui::DataEve& e, const char* nombre, const char* fecha, const char* hora) {
        e.cajas[0]->setText(QString::fromUtf8(nombre));
        e.cajas[6]->setText(QString::fromUtf8(fecha));
        e.mehora->setText(QString::fromUtf8(hora));
    }

    // The group's stored event of that name.
    static data::EventoLeido guardado(const std::string& grupo, const std::string& nombre) {
        for (const data::EventoLeido& ev : data::eventos_grupo(data::archivo_eventos(programa().raiz), grupo))
            if (data::recorta(ev.nombre) == nombre) return ev;
        ADD_FAILURE() << grupo << " holds no event " << nombre;
        return {};
    }

    // A June event at Madrid as the atlas spells it, with coordinates of
    // its own (the atlas's Madrid lies at 40.24.59 N 003.42.09 W).
    static void agrega_verano() {
        data::agrega_evento(data::archivo_eventos(programa().raiz), grupo_eventos,
                            {"Verano", "15/06/1990", "G", "12:00:00", "-02:00", "40.24.00 N", "003.41.00 W", "Madrid",
                             "ES-Spain", data::juliano_registro("15/06/1990", "12:00:00")});
    }

    // What the zone boxes add up to: the GMT box and the offset.
    template <class Ventana>
    static std::string total(Ventana& w) {
        return data::suma_zona(w.texto(3), data::ui::offset_de(w.Combo1));
    }
};

// New York's summer offset, then a new event at Blenheim in 1874 typed with
// "+00:00"; a June event shown, then a new one at Madrid in January picked
// from the lists. Each stores the zone its boxes show, and the form shows
// after Add what it stored.
TEST_F(ZonasEventos, ANewEventStoresTheZoneItsBoxesShow) {
    data::ui::DataEve& e = formulario();
    lugar(e, "United States", "New York", "New York City");
    momento(e, "Nueva York", "15/06/1990", "12:00:00");
    e.Command22->click();
    procesa();
    ASSERT_EQ(e.Combo1->currentText().toStdString(), "-01:00");

    e.Command1->click();
    procesa();
    dialogos().inputs = {"Viajes"};
    e.Command24->click();
    procesa();
    ASSERT_EQ(e.listtablas->currentText().toStdString(), "Viajes");
    momento(e, "EvBl", "30/11/1874", "01:30:00");
    e.cajas[1]->setText("Blenheim");
    e.caja_LostFocus(1);  // the city box left, as a tab away does
    e.cajas[3]->setText("+00:00");
    e.cajas[4]->setText("51.50.28 N");
    e.cajas[5]->setText("001.21.42 W");
    e.Command4->click();
    procesa();
    EXPECT_EQ(guardado("Viajes", "EvBl").gmt, "+00:00");

    ASSERT_TRUE(escoge(e.listtablas, grupo_eventos.c_str()));
    ASSERT_TRUE(haz_clic(e, "Boda"));  // Zurich in June, -02:00: the zone -01:00 and the offset -01:00
    ASSERT_EQ(e.Combo1->currentText().toStdString(), "-01:00");
    e.Command1->click();
    procesa();
    EXPECT_EQ(e.Combo1->currentText().toStdString(), "");
    lugar(e, "Europe", "Spain", "Madrid");
    momento(e, "Enero", "15/01/2011", "12:00:00");
    e.Command4->click();
    procesa();
    const std::string gmt = guardado(grupo_eventos, "Enero").gmt;
    EXPECT_EQ(gmt, "-01:00");
    // The look-up that ran with Add finds no extra offset in January: the
    // boxes then show the same total as the record.
    EXPECT_EQ(e.Combo1->currentText().toStdString(), "+00:00");
    EXPECT_EQ(total(e), gmt);
    foto("evento-nuevo-madrid-enero");
    e.Command10->click();
    procesa();
}

// An event opened shows its own coordinates and total zone, whether its
// city is spelt as the atlas spells it or in capitals; Time Zone works on
// it, and Modify with no change stores it as it was.
TEST_F(ZonasEventos, AnOpenedEventKeepsItsPlaceAndZone) {
    struct Caso {
        const char* evento;
        const char* propuesta;  // Time Zone's offset for the event's moment
    };
    for (const Caso& c : {Caso{"Verano", "-01:00"}, Caso{evento_mudanza.c_str(), "+00:00"}}) {
        SCOPED_TRACE(c.evento);
        SetUp();
        agrega_verano();
        const data::EventoLeido antes = guardado(grupo_eventos, c.evento);
        data::ui::DataEve& e = formulario();
        ASSERT_TRUE(haz_clic(e, c.evento));
        EXPECT_EQ(e.texto(1), antes.ciudad);
        EXPECT_EQ(e.texto(4), antes.latitud);
        EXPECT_EQ(e.texto(5), antes.longitud);
        EXPECT_EQ(total(e), antes.gmt);
        EXPECT_EQ(e.list3->currentText().toStdString(), "Madrid");

        e.Command22->click();
        procesa();
        EXPECT_EQ(e.Combo1->currentText().toStdString(), c.propuesta) << e.Label2->text().toStdString();
        EXPECT_EQ(e.texto(3), "-01:00");
        EXPECT_EQ(e.Label2->text().indexOf("no time zone is proposed"), -1) << e.Label2->text().toStdString();
        EXPECT_EQ(e.texto(4), antes.latitud);

        ASSERT_TRUE(haz_clic(e, c.evento));
        e.Command5->click();
        procesa();
        const data::EventoLeido despues = guardado(grupo_eventos, c.evento);
        EXPECT_EQ(despues.gmt, antes.gmt);
        EXPECT_EQ(despues.latitud, antes.latitud);
        EXPECT_EQ(despues.longitud, antes.longitud);
        EXPECT_EQ(despues.ciudad, antes.ciudad);
        EXPECT_EQ(despues.pais, antes.pais);
        e.Command10->click();
        procesa();
    }
}

// The request window shows a stored event's coordinates, not the atlas's
// city's, and its boxes add up to the event's total zone.
TEST_F(ZonasEventos, TheRequestWindowShowsTheEventsOwnPlace) {
    agrega_verano();
    ASSERT_TRUE(abre_calculo());
    ASSERT_TRUE(activa_evento("Verano"));
    ASSERT_TRUE(elige({"Forecast", "Daily Chart"}));
    data::ui::DataPar& p = data::ui::data_par();
    ASSERT_EQ(activa(), &p);
    EXPECT_EQ(p.list3->currentText().toStdString(), "Madrid");
    EXPECT_EQ(p.texto(4), " 40.24.00 N");
    EXPECT_EQ(p.texto(5), "003.41.00 W");
    EXPECT_EQ(total(p), "-02:00");
    p.Command22->click();
    procesa();
    EXPECT_EQ(p.texto(4), " 40.24.00 N");
    EXPECT_EQ(p.Combo1->currentText().toStdString(), "-01:00");
    EXPECT_EQ(total(p), "-02:00");
}

// A daily chart for 28/12/2026 12:00 of clients born in Madrid, one on
// 03/11/1972 21:40 (-01:00, the city in capitals), one on 15/06/1990 12:00
// (-02:00): Time Zone proposes Madrid's winter zone at the requested moment
// and Calculate casts the chart with it, the client's coordinates kept. The
// daily chart stands at the birth time of the requested zone: 20:40 of the
// day before, and 11:00.
TEST_F(ZonasEventos, TheRequestsTimeZoneWorksOnTheClientsPlace) {
    struct Caso {
        std::string cliente;
        const char* momento;
    };
    for (const Caso& c : {Caso{cliente_segundo, "20261227204000"}, Caso{"Moreno, Sofia", "20261228110000"}}) {
        SCOPED_TRACE(c.cliente);
        SetUp();
        data::EntradaCliente junio = nacido_en_madrid("Moreno", "Sofia");
        junio.fecha = "15/06/1990";
        junio.hora = "12:00:00";
        junio.gmt = "-02:00";
        junio.ciudad = "Madrid";
        ASSERT_TRUE(data::guarda_cliente(junio, data::Guardado::Agregar, settings::ajustes_perfil().base_actual, "Clients")
                        .guardado);
        data::ui::frm_datos().Form_Activate();  // DATA ENTRY lists it
        procesa();
        ASSERT_TRUE(abre_calculo(c.cliente));
        ASSERT_TRUE(elige({"Forecast", "Daily Chart"}));
        data::ui::DataPar& p = data::ui::data_par();
        ASSERT_EQ(activa(), &p);
        const std::string lat = p.texto(4), lon = p.texto(5);
        p.pon_texto(10, "28/12/2026");
        p.mehora->setText("12:00:00");
        p.Command22->click();
        procesa();
        EXPECT_EQ(p.Label2->text().indexOf("no time zone is proposed"), -1) << p.Label2->text().toStdString();
        EXPECT_EQ(p.texto(3), "-01:00");
        EXPECT_EQ(p.Combo1->currentText().toStdString(), "+00:00");
        EXPECT_EQ(p.texto(4), lat);
        EXPECT_EQ(p.texto(5), lon);
        p.Command34->click();
        procesa();
        EXPECT_EQ(registro().momento, c.momento);
    }
}

// The two records of each bare country text: a client as an AAF import
// stores it, an event as another program's file leaves it.
struct Suelto {
    const char *nombre, *pais, *ciudad, *latitud, *longitud, *gmt;
    const char *continente, *pais_atlas, *codigo;  // what the lists must show
};
const Suelto sueltos[] = {
    {"Pasadena", "CA", "Pasadena", "34.08.52 N", "118.08.40 W", "+08:00", "United States", "California", "USCA"},
    {"Samoa", "Amerikanisch-Samoa", "Pago Pago", "14.16.41 S", "170.42.09 W", "+11:00", "Oceania", "American Samoa",
     "AS"},
};

// The continent, country and code the place panel's lists show.
template <class Ventana>
void muestra_pais(Ventana& w, const Suelto& c) {
    EXPECT_EQ(w.DBCombo2->currentText().toStdString(), c.continente);
    EXPECT_EQ(w.DBCombo1->currentText().toStdString(), c.pais_atlas);
    EXPECT_EQ(w.Text1->text().toStdString(), c.codigo);
}

// Forecast > Daily Chart of a client whose country is bare: the lists show
// its state or country, not Canada or Samoa, and Time Zone proposes that
// place's zone for 28/12/2026 12:00, the client's coordinates kept.
TEST_F(ZonasEventos, TheRequestWindowPlacesABareCountryWhereTheClientLies) {
    ASSERT_TRUE(importa_aaf("sueltos.aaf",
                            "#A93:Bare,Pasadena,F,15.08.1912g,23:30:00,Pasadena,CA\r\n"
                            "#B93:*,34N08:52,118W08:40,08hw00,0\r\n"
                            "#A93:Bare,Samoa,F,01.05.1960g,10:00:00,Pago Pago,Amerikanisch-Samoa\r\n"
                            "#B93:*,14S16:41,170W42:09,11hw00,0\r\n"));
    for (const Suelto& c : sueltos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(abre_calculo("BARE, " + text::to_upper(c.nombre)));
        ASSERT_TRUE(elige({"Forecast", "Daily Chart"}));
        data::ui::DataPar& p = data::ui::data_par();
        ASSERT_EQ(activa(), &p);
        muestra_pais(p, c);
        EXPECT_EQ(p.list3->currentText().toStdString(), c.ciudad);
        p.pon_texto(10, "28/12/2026");
        p.mehora->setText("12:00:00");
        p.Command22->click();
        procesa();
        EXPECT_EQ(p.Label2->text().indexOf("no time zone is proposed"), -1) << p.Label2->text().toStdString();
        EXPECT_EQ(p.texto(3), c.gmt);
        EXPECT_EQ(p.Combo1->currentText().toStdString(), "+00:00");
        EXPECT_EQ(p.texto(4), c.latitud);
        EXPECT_EQ(p.texto(5), c.longitud);
        foto(std::string("pais-peticion-") + c.nombre);
        p.Command10->click();
        procesa();
    }
}

// Events stored with those country texts: the event form shows each in its
// state or country with its own place, and so does the request window
// filled from the event, where Time Zone proposes that place's zone.
TEST_F(ZonasEventos, AnEventsBareCountryIsPlacedWhereTheEventLies) {
    for (const Suelto& c : sueltos)
        data::agrega_evento(data::archivo_eventos(programa().raiz), grupo_eventos,
                            {c.nombre, "28/12/2026", "G", "12:00:00", c.gmt, c.latitud, c.longitud, c.ciudad, c.pais,
                             data::juliano_registro("28/12/2026", "12:00:00")});
    for (const Suelto& c : sueltos) {
        SCOPED_TRACE(c.nombre);
        data::ui::DataEve& e = formulario();
        ASSERT_TRUE(haz_clic(e, c.nombre));
        muestra_pais(e, c);
        EXPECT_EQ(e.list3->currentText().toStdString(), c.ciudad);
        EXPECT_EQ(e.texto(4), c.latitud);
        EXPECT_EQ(e.texto(5), c.longitud);
        EXPECT_EQ(total(e), c.gmt);
        foto(std::string("pais-evento-") + c.nombre);
        e.Command10->click();
        procesa();

        ASSERT_TRUE(activa_evento(c.nombre));
        ASSERT_TRUE(elige({"Forecast", "Daily Chart"}));
        data::ui::DataPar& p = data::ui::data_par();
        ASSERT_EQ(activa(), &p);
        muestra_pais(p, c);
        p.Command22->click();
        procesa();
        EXPECT_EQ(p.Label2->text().indexOf("no time zone is proposed"), -1) << p.Label2->text().toStdString();
        EXPECT_EQ(p.texto(3), c.gmt);
        EXPECT_EQ(p.Combo1->currentText().toStdString(), "+00:00");
        p.Command10->click();
        procesa();
    }
}

} // namespace
} // namespace vt::program::prueba
