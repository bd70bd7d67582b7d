// Clients imported from AAF files whose country is a US state's code, which
// the state shares with a country of the atlas ("CA" Canada, "IN" India):
// the client editor places each in its state because its coordinates lie
// there, and neither Modify nor Time Zone moves it to the other country.
#include "program/ui/programa_prueba.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <string>

#include "data/clientes_editor.hpp"
#include "data/clientes_estado.hpp"
#include "data/ui/clientes_editor.hpp"
#include "data/ui/clientes_lista.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

class PaisSuelto : public ProgramaTest {
protected:
    static void importa() {
        ASSERT_TRUE(importa_aaf("estados.aaf",
                                "#A93:StateCA,Pasadena,F,15.08.1912g,23:30:00,Pasadena,CA\r\n"
                                "#B93:*,34N08:52,118W08:40,08hw00,0\r\n"
                                "#A93:StateIN,Salem,M,15.03.1950g,08:00:00,Salem,IN\r\n"
                                "#B93:*,38N36:21,086W06:03,06hw00,0\r\n"));
    }

    static data::ui::Data& abre(const std::string& cliente) {
        EXPECT_TRUE(elige_cliente(cliente));
        EXPECT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
        return data::ui::data_editor();
    }

    struct Lugar {
        std::string pais, gmt, latitud, longitud;
        bool operator==(const Lugar&) const = default;
    };
    friend std::ostream& operator<<(std::ostream& o, const Lugar& l) {
        return o << l.pais << '|' << l.gmt << '|' << l.latitud << '|' << l.longitud;
    }
    static Lugar mostrado(data::ui::Data& w) {
        return {w.Text1->text().toStdString() + "-" + w.DBCombo1->currentText().toStdString(),
                w.texto(5), w.texto(6), w.texto(7)};
    }
    // Modify, and what the record then holds.
    static Lugar modifica(data::ui::Data& w) {
        const std::string ruta = settings::ajustes_perfil().base_actual,
                          tabla = data::clientes().tabla_elegida,
                          nro = data::clientes().nro_elegido;
        w.Command5->click();
        procesa();
        const std::optional<data::RegistroEditor> r = data::lee_registro(ruta, tabla, nro);
        if (!r) return {"(no record)", "", "", ""};
        return {r->pais_codigo + "-" + r->pais_nombre, r->gmt, r->latitud, r->longitud};
    }
};

TEST_F(PaisSuelto, AStateCodeIsPlacedInItsStateAndTheRecordKeepsItsPlace) {
    importa();

    // Pasadena, California, opened and Modified with no other change.
    data::ui::Data& p = abre("STATECA, PASADENA");
    EXPECT_EQ(p.DBCombo2->currentText().toStdString(), "United States");
    EXPECT_EQ(p.list3->currentText().toStdString(), "Pasadena");
    const Lugar pasadena{"USCA-California", "+08:00", "34.08.52 N", "118.08.40 W"};
    EXPECT_EQ(mostrado(p), pasadena);
    foto("pais-suelto-pasadena");
    EXPECT_EQ(modifica(p), pasadena);

    // Salem, Indiana, with Time Zone: a zone of Indiana's table in 1950
    // (Central), never India's -05:30, and the file's coordinates.
    data::ui::Data& s = abre("STATEIN, SALEM");
    s.Command22->click();
    procesa();
    EXPECT_EQ(s.DBCombo2->currentText().toStdString(), "United States");
    EXPECT_EQ(s.Text1->text().toStdString(), "USIN");
    EXPECT_EQ(s.DBCombo1->currentText().toStdString(), "Indiana");
    foto("pais-suelto-salem");
    EXPECT_EQ(modifica(s), (Lugar{"USIN-Indiana", "+06:00", "38.36.21 N", "086.06.03 W"}));
}

// A country text holding a "-" is an atlas country's name before it is the
// "code-name" form, and that form's code places the client only where its
// coordinates lie in that country.
TEST_F(PaisSuelto, ANameWithADashIsThatCountryAndACodeNameFormMustAgreeWithThePlace) {
    ASSERT_TRUE(
        importa_aaf("guiones.aaf",
                    "#A93:Dash,Samoa,F,01.05.1960g,10:00:00,Pago Pago,Amerikanisch-Samoa\r\n"
                    "#B93:*,14S16:41,170W42:09,11hw00,0\r\n"
                    "#A93:Dash,Angeles,M,01.05.1960g,10:00:00,Los Angeles,CA-USA\r\n"
                    "#B93:*,34N03:08,118W14:34,08hw00,0\r\n"
                    "#A93:Dash,Toronto,M,01.05.1960g,10:00:00,Toronto,CA-Canada\r\n"
                    "#B93:*,43N42:00,079W24:59,05hw00,0\r\n"));

    struct Caso {
        const char *cliente, *continente, *pais; // the editor's lists and what Modify stores
    };
    for (const Caso& c :
         {Caso{"DASH, SAMOA", "Oceania", "AS-American Samoa"}, Caso{"DASH, ANGELES", "", "CA-USA"},
          Caso{"DASH, TORONTO", "North America", "CA-Canada"}}) {
        SCOPED_TRACE(c.cliente);
        data::ui::Data& w = abre(c.cliente);
        EXPECT_EQ(w.DBCombo2->currentText().toStdString(), c.continente);
        EXPECT_EQ(mostrado(w).pais, c.pais);
        EXPECT_EQ(modifica(w).pais, c.pais);
    }
}

} // namespace
} // namespace vt::program::prueba
