// Opening a record whose city the atlas holds: the client editor and the
// event form stand their lists on that city but keep the place the record
// gives, so Open and Modify with nothing else changed store it again; only
// the user's own pick of a city in the list writes the atlas's place.
#include "program/ui/programa_prueba.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/ui/calculo.hpp"
#include "data/clientes_editor.hpp"
#include "data/clientes_estado.hpp"
#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/eventos.hpp"
#include "data/eventos_lectura.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "data/ui/eventos.hpp"
#include "data/ui/panel_lugar_ui.hpp"
#include "data/ui/peticion.hpp"
#include "data/zona_horaria.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

// Bern as the user typed it, 37" north of the atlas's Bern (46.56.53 N
// 007.26.51 E), born on summer time.
data::EntradaCliente keller_bern() {
    data::EntradaCliente e = nacido_en_zurich("Keller", "Beatrice");
    e.fecha = "15/07/1985";
    e.gmt = "-02:00";
    e.latitud = "46.57.30 N";
    e.longitud = "007.26.00 E";
    e.ciudad = "Bern";
    return e;
}
// As the AAF import stores a file's client: the country as the file wrote
// it, the coordinates of the file (the atlas's Berlin: 52.31.28 N 013.24.38 E).
data::EntradaCliente dietrich_berlin() {
    data::EntradaCliente e = nacido_en_zurich("DIETRICH", "MARLENE");
    e.fecha = "27/12/1901";
    e.hora = "21:15:00";
    e.latitud = "52.31.00 N";
    e.longitud = "013.24.00 E";
    e.ciudad = "Berlin";
    e.pais_codigo.clear();
    e.pais_nombre = "DE";
    return e;
}

class CargaLugar : public ProgramaTest {
protected:
    // The client stored in the table DATA ENTRY shows, and DATA ENTRY read again.
    static void agrega(const data::EntradaCliente& e) {
        data::EntradaCliente c = e;
        ASSERT_TRUE(data::guarda_cliente(c, data::Guardado::Agregar, settings::ajustes_perfil().base_actual, "Clients")
                        .guardado);
        data::ui::frm_datos().Form_Activate();
        procesa();
    }
    static data::ui::Data& abre_editor(const std::string& cliente) {
        EXPECT_TRUE(elige_cliente(cliente));
        EXPECT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
        return data::ui::data_editor();
    }
    // The highlighted client as stored now.
    static data::RegistroEditor guardado() {
        const data::EstadoClientes& c = data::clientes();
        const std::optional<data::RegistroEditor> r =
            data::lee_registro(settings::ajustes_perfil().base_actual, c.tabla_elegida, c.nro_elegido);
        EXPECT_TRUE(r);
        return r.value_or(data::RegistroEditor{});
    }
    // The highlighted client's row as the stock sqlite3 program prints it,
    // every column quoted (empty where it cannot be read).
    static std::string fila_sqlite3() {
        const std::string orden = "sqlite3 -readonly '" + settings::ajustes_perfil().base_actual +
                                  "' '.mode quote' 'SELECT * FROM \"" + data::clientes().tabla_elegida +
                                  "\" WHERE Nro = " + data::clientes().nro_elegido + "'";
        std::string salida;
        if (FILE* f = popen(orden.c_str(), "r")) {
            char b[512];
            for (std::size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;) salida.append(b, n);
            pclose(f);
        }
        return salida;
    }
    static std::string total(data::ui::Data& w) { return data::suma_zona(w.texto(5), data::ui::offset_de(w.Combo1)); }
};

TEST_F(CargaLugar, OpenAndModifyKeepTheRecordsPlaceAndOnlyAPickWritesTheAtlas) {
    struct Caso {
        const char* como;
        data::EntradaCliente e;
        const char *lista, *codigo;  // where the lists stand
    };
    for (const Caso& c : {Caso{"typed coordinates", keller_bern(), "Bern", "CH"},
                          Caso{"imported record", dietrich_berlin(), "Berlin", "DE"}}) {
        SCOPED_TRACE(c.como);
        SetUp();
        agrega(c.e);
        const std::string nombre = c.e.apellido + ", " + c.e.nombre;
        data::ui::Data& w = abre_editor(nombre);
        EXPECT_EQ(w.list3->currentText().toStdString(), c.lista);
        EXPECT_EQ(w.Text1->text().toStdString(), c.codigo);
        EXPECT_EQ(w.texto(3), c.e.ciudad);
        EXPECT_EQ(w.texto(6), c.e.latitud);
        EXPECT_EQ(w.texto(7), c.e.longitud);
        EXPECT_EQ(total(w), c.e.gmt);
        foto(std::string("carga-lugar-") + c.lista);

        // Modify with nothing changed stores the row as it was, byte for
        // byte as the stock sqlite3 program reads it (a file's bare country
        // in the atlas's form the boxes show).
        std::string fila = fila_sqlite3();
        ASSERT_FALSE(fila.empty());
        // Passing through the name boxes is no typing.
        w.caja_LostFocus(0);
        w.caja_LostFocus(1);
        ASSERT_TRUE(pulsa(&w, "Modify"));
        if (c.e.pais_codigo.empty()) {
            const std::string suelto = "'" + c.e.pais_nombre + "'";
            fila.replace(fila.find(suelto), suelto.size(), "'" + c.e.pais_nombre + "-Germany'");
        }
        EXPECT_EQ(fila_sqlite3(), fila);

        const data::RegistroEditor antes = guardado();
        w.pon_texto(8, "Seen again");
        ASSERT_TRUE(pulsa(&w, "Modify"));
        const data::RegistroEditor r = guardado();
        EXPECT_EQ(r.comentarios, "Seen again");
        EXPECT_EQ(r.latitud, antes.latitud);
        EXPECT_EQ(r.longitud, antes.longitud);
        EXPECT_EQ(r.gmt, antes.gmt);
        EXPECT_EQ(r.fecha, antes.fecha);
        EXPECT_EQ(r.hora, antes.hora);
        EXPECT_EQ(r.ciudad, antes.ciudad);

        // The user's pick of the city: the atlas's place, stored by Modify.
        data::ui::Data& d = abre_editor(nombre);
        const std::string lat = d.texto(6);
        ASSERT_TRUE(escoge(d.list3, c.lista));
        EXPECT_NE(d.texto(6), lat);
        EXPECT_EQ(d.texto(6).substr(0, 3), lat.substr(0, 3));
        EXPECT_EQ(d.texto(5), "-01:00");
        const std::string atlas_lat = d.texto(6), atlas_lon = d.texto(7);
        ASSERT_TRUE(pulsa(&d, "Modify"));
        EXPECT_EQ(guardado().latitud, atlas_lat);
        EXPECT_EQ(guardado().longitud, atlas_lon);
    }
}

// Spain / Ceuta (time table 3), then Mexico, then a town the list lacks: the
// town takes Mexico's own zone (+06:00), never the zone of Mexico's table 3
// (+07:00), and Modify stores that.
TEST_F(CargaLugar, ATownTypedAfterAnotherCountryNeverTakesTheOldCitysTable) {
    data::ui::Data& w = abre_editor(cliente_segundo);
    ASSERT_TRUE(escoge(w.DBCombo2, "Europe"));
    ASSERT_TRUE(escoge(w.DBCombo1, "Spain"));
    ASSERT_TRUE(escoge(w.list3, "Ceuta"));
    ASSERT_EQ(w.texto(4), "3");
    ASSERT_TRUE(escoge(w.DBCombo2, "North America"));
    ASSERT_TRUE(escoge(w.DBCombo1, "Mexico"));
    w.pon_texto(3, "Zzyzx Ranch");
    w.list3->setFocus();
    w.list3->lineEdit()->clear();
    QTest::keyClicks(w.list3->lineEdit(), "Zzyzx Ranch");
    QTest::keyClick(w.list3->lineEdit(), Qt::Key_Return);
    procesa();
    ASSERT_EQ(w.list3->currentText().toStdString(), "Zzyzx Ranch");  // no city of the list
    EXPECT_EQ(w.texto(5), "+06:00");
    const std::string total = data::suma_zona(w.texto(5), data::ui::offset_de(w.Combo1));
    ASSERT_NE(total, "+07:00");
    ASSERT_TRUE(pulsa(&w, "Modify"));
    EXPECT_EQ(guardado().gmt, total);
    EXPECT_EQ(guardado().ciudad, "Zzyzx Ranch");
}

// A stored event at the atlas's Bern with its own coordinates: the event
// form shows them, passing through the city box picks nothing, Modify keeps
// them, and the daily chart of the event is cast there.
TEST_F(CargaLugar, AStoredEventKeepsItsPlaceInTheEventFormAndItsChart) {
    const std::string archivo = data::archivo_eventos(programa().raiz);
    data::agrega_evento(archivo, grupo_eventos,
                        {"Umzug", "12/01/2005", "G", "09:00:00", "-01:00", "46.57.30 N", "007.26.00 E", "Bern",
                         "CH-Switzerland", data::juliano_registro("12/01/2005", "09:00:00")});
    auto umzug = [&] {
        for (const data::EventoLeido& e : data::lee_eventos(archivo, grupo_eventos))
            if (data::recorta(e.nombre) == "Umzug") return e;
        ADD_FAILURE() << "no event Umzug";
        return data::EventoLeido{};
    };
    ASSERT_TRUE(abre_calculo());
    ASSERT_TRUE(elige({"Forecast", "Events Analysis", "Activate"}));
    data::ui::DataEve& e = data::ui::data_eve();
    auto pulsa_umzug = [&] {
        for (int i = 0; i < e.List1->count(); ++i) {
            QListWidgetItem* it = e.List1->item(i);
            if (it->text().trimmed() != "Umzug") continue;
            QTest::mouseClick(e.List1->viewport(), Qt::LeftButton, {}, e.List1->visualItemRect(it).center());
            procesa();
            return true;
        }
        return false;
    };
    ASSERT_TRUE(pulsa_umzug());
    EXPECT_EQ(e.list3->currentText().toStdString(), "Bern");
    EXPECT_EQ(e.texto(4), "46.57.30 N");
    EXPECT_EQ(e.texto(5), "007.26.00 E");
    // Through the city box and on, as Tab does.
    e.cajas[1]->setFocus();
    procesa();
    e.cajas[3]->setFocus();
    procesa();
    EXPECT_EQ(e.texto(4), "46.57.30 N");
    EXPECT_EQ(e.texto(5), "007.26.00 E");
    e.Command5->click();
    procesa();
    const data::EventoLeido r = umzug();
    EXPECT_EQ(r.latitud, "46.57.30 N");
    EXPECT_EQ(r.longitud, "007.26.00 E");
    EXPECT_EQ(r.gmt, "-01:00");

    // Chosen for the analysis, the daily chart of the event is cast at its place.
    ASSERT_TRUE(pulsa_umzug());
    e.Command21->click();
    procesa();
    if (activa() != &app::ui::frm_kalculo()) app::ui::frm_kalculo().show_window();
    procesa();
    ASSERT_TRUE(elige({"Forecast", "Daily Chart"}));
    data::ui::DataPar& p = data::ui::data_par();
    EXPECT_EQ(data::recorta(p.texto(4)), "46.57.30 N");
    p.cajas[1]->setFocus();
    procesa();
    p.cajas[4]->setFocus();
    procesa();
    p.Command34->click();
    procesa();
    EXPECT_EQ(registro().lugar, "+465730-0072600");
}

} // namespace
} // namespace vt::program::prueba
