// Clients imported from another program's AAF file, whose country is a bare
// code ("GB", "US") where the program writes "GB-United Kingdom": the
// client editor's Time Zone places such a client in the atlas or says it
// cannot, whatever place was picked in the editor before, and Modify stores
// the zone the file gave, not another place's.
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
#include "data/ui/panel_lugar_ui.hpp"
#include "data/zona_horaria.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::program::prueba {
namespace {

class ZonaImportada : public ProgramaTest {
protected:
    // File > Import AAF of two clients into the table DATA ENTRY shows.
    static void importa() {
        ASSERT_TRUE(importa_aaf("otro programa.aaf", "#A93:Churchill,Winston,M,30.11.1874g,01:30:00,Blenheim,GB\r\n"
                                                      "#B93:*,51N50:28,001W21:42,00hw00,0\r\n"
                                                      "#A93:Doe,John,M,04.07.1950g,12:00:00,Springfield,US\r\n"
                                                      "#B93:*,39N48:00,089W39:00,06hw00,0\r\n"));
    }

    // The client's editor opened from DATA ENTRY, its Time Zone pressed.
    static data::ui::Data& consulta(const std::string& cliente) {
        EXPECT_TRUE(elige_cliente(cliente));
        EXPECT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
        data::ui::Data& w = data::ui::data_editor();
        w.Command22->click();
        procesa();
        return w;
    }

    // What Modify stores as the client's zone difference.
    static std::string gmt_guardado(data::ui::Data& w) {
        const std::string ruta = settings::ajustes_perfil().base_actual, tabla = data::clientes().tabla_elegida,
                          nro = data::clientes().nro_elegido;
        w.Command5->click();
        procesa();
        const std::optional<data::RegistroEditor> r = data::lee_registro(ruta, tabla, nro);
        return r ? r->gmt : "(no record)";
    }
};

// Blenheim, 30/11/1874 01:30 in a file that says UT: after a New York or an
// Apia pick for another client, and with none, the zone stays UT (Great
// Britain kept GMT from 1847): never New York's -04:55 or Apia's -10:55.
TEST_F(ZonaImportada, TimeZoneOnABareCountryCodeNeverTakesThePlacePickedBefore) {
    struct Antes {
        const char *como, *continente, *pais, *ciudad;
    };
    for (const Antes& a : {Antes{"no pick before", nullptr, nullptr, nullptr},
                           Antes{"New York picked before", "United States", "New York", "New York City"},
                           Antes{"Apia picked before", "Oceania", "Samoa", "Apia"}}) {
        SCOPED_TRACE(a.como);
        SetUp();
        importa();
        if (a.continente) {
            ASSERT_TRUE(pulsa(&data::ui::frm_datos(), "Data Editor"));
            data::ui::Data& w = data::ui::data_editor();
            ASSERT_TRUE(escoge(w.DBCombo2, a.continente));
            ASSERT_TRUE(escoge(w.DBCombo1, a.pais));
            ASSERT_TRUE(escoge(w.list3, a.ciudad));
            w.Command22->click();
            procesa();
            dialogos().answers.push_back(platform::Answer::No);  // close without saving
            ASSERT_TRUE(pulsa(&w, "Close"));
        }

        data::ui::Data& w = consulta("CHURCHILL, WINSTON");
        // "GB" names one country of the atlas: the client stands in it.
        EXPECT_EQ(w.Text1->text().toStdString(), "GB");
        EXPECT_EQ(w.DBCombo2->currentText().toStdString(), "Europe");
        EXPECT_EQ(w.DBCombo1->currentText().toStdString(), "United Kingdom");
        // The atlas has no Blenheim: told, and nothing proposed.
        EXPECT_NE(w.Label2->text().toStdString().find("Blenheim"), std::string::npos) << w.Label2->text().toStdString();
        EXPECT_EQ(data::suma_zona(w.texto(5), data::ui::offset_de(w.Combo1)), "+00:00");
        foto(std::string("zona-importada-") + (a.continente ? a.ciudad : "sin-eleccion"));
        EXPECT_EQ(gmt_guardado(w), "+00:00");

        // "US" is the code of no country of the atlas (its states have their
        // own): told, the place left to pick, the file's zone stored.
        data::ui::Data& d = consulta("DOE, JOHN");
        EXPECT_EQ(d.Text1->text().toStdString(), "");
        EXPECT_NE(d.Label2->text().toStdString().find("Springfield (US) is not placed in the atlas"), std::string::npos)
            << d.Label2->text().toStdString();
        EXPECT_EQ(gmt_guardado(d), "+06:00");
    }
}

} // namespace
} // namespace vt::program::prueba
