// The event window on a sample atlas and a fresh events database: groups,
// entry and display of events with the place panel and the zone offset,
// the summary, the exits that switch event analysis. With
// VT_CAPTURAS set the tests keep pictures of the window there.
#include "support/rutas.hpp"
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>

#include "data/eventos.hpp"
#include "data/eventos_estado.hpp"
#include "data/ui/eventos.hpp"
#include "data/ui/twips.hpp"
#include "engine/sujeto.hpp"
#include "platform/database.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"
#include "settings/idioma.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::data::ui {
namespace {

// The path is only a source: SetUp copies the file into the test's own folder, so what a test does
// to its atlas never reaches the sample.
const std::string muestra = ::vt::test::supplied_dir() + "/../../atlas-sample/Lugar_MS.mdb";

// Reads the text table at the moment of the call, so it is of use only after SetUp has loaded the
// texts.
std::string t(int n) { return settings::ajustes_textos().textos[n]; }

// Each test gets a new folder under raiz with an atlas copy and an events database holding two
// groups. Tests drive the window by filling its controls and calling its handlers directly;
// prompts are answered from values queued in dialogos, and results are read back from the
// controls, the shared state and the database.
class VentanaEventos : public vt::prueba::CarpetaTemporal {
protected:
    VentanaEventos() : CarpetaTemporal("eventos-ui") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        auto& a = settings::ajustes_perfil();
        auto& a_textos = settings::ajustes_textos();
        settings::carga_textos(::vt::test::supplied_dir() + "/idiomaVT.mdb");
        a_textos.codigo_idioma = "EN";
        a.archivo_atlas = "Lugar_MS.mdb";
        a.screen_width = 19200;
        std::filesystem::copy_file(muestra, raiz + "Lugar_MS.mdb");
        const std::string ev = raiz + "eventos.mdb";
        platform::Database::create(ev);
        agrega_grupo(ev, "Amigos");
        agrega_grupo(ev, "Familia");
        {
            // A table that is not a group, there to prove the window leaves it out of its list.
            // The block closes this handle before any window opens the file.
            platform::Database db = platform::Database::open(ev);
            db.create_table({"MSysACEs", {{"x", platform::FieldType::Text, 5}}, {}});
        }
        // This state outlives a test, and several tests change the group in it, so it is set back
        // before the window is first used.
        eventos() = EstadoEventos{};
        // A fixed clock makes results exact: an emptied date box falls back to this day, and
        // ahora_Click writes this hour.
        engine::fechas().fecha_hoy = "24/01/2001";
        engine::fechas().hora_actual = "10:30:00";
        principal = std::make_unique<platform::ui::MainWindow>();
        principal->resize(1300, 760);
        principal->show();
        // Records the value of each switch of event analysis. The lambda holds this, so TearDown
        // has to replace it before the fixture goes.
        ganchos_eventos().analisis = [this](bool on) { cambios.push_back(on); };
    }
    void TearDown() override {
        // The order matters: first the hook that points into the fixture, then the event window
        // while the main window still exists, and the base's own teardown last.
        ganchos_eventos() = GanchosEventos{};
        delete &data_eve();
        principal.reset();
        CarpetaTemporal::TearDown();
    }
    // Pending events are handled even when no picture is wanted, so a test takes the same path
    // with and without VT_CAPTURAS.
    void foto(const std::string& nombre) {
        QApplication::processEvents();
        if (const char* d = std::getenv("VT_CAPTURAS"))
            principal->grab().save(QString::fromStdString(std::string(d) + "/" + nombre + ".png"), "PNG");
    }
    // Qt emits activated only for a user's choice, so it is emitted by hand to run the window's
    // handlers. In a box that is not editable, a text missing from the list leaves the old index,
    // and the signal then carries that one.
    void elige(QComboBox* c, const std::string& texto) {
        c->setCurrentText(q(texto));
        emit c->activated(c->currentIndex());
    }
    // Goes from the widest choice to the narrowest; the handlers of one choice have run before the
    // next is made.
    void lugar(DataEve& w, const std::string& continente, const std::string& pais, const std::string& ciudad) {
        elige(w.DBCombo2, continente);
        elige(w.DBCombo1, pais);
        elige(w.list3, ciudad);
    }
    // Only the name passes through caja_LostFocus, which sets its capitals. Date and time skip
    // that step, so callers give them in full form, such as 24/01/2001 and 18:00:00.
    void escribe(DataEve& w, const std::string& nombre, const std::string& fecha, const std::string& hora) {
        w.pon_texto(0, nombre);
        w.caja_LostFocus(0);
        w.pon_texto(6, fecha);
        w.mehora->setText(q(hora));
    }
    // Moving the row does not stand for a click, so the handler is called as well. Rows count from
    // 0.
    void elige_evento(DataEve& w, int fila) {
        w.List1->setCurrentRow(fila);
        w.evento_Click();
    }
    QStringList lista(DataEve& w) {
        QStringList l;
        for (int i = 0; i < w.List1->count(); ++i) l << w.List1->item(i)->text().trimmed();
        return l;
    }

    std::unique_ptr<platform::ui::MainWindow> principal;
    // One entry for each call of the hook, in order, so a missing or doubled switch shows up.
    std::vector<bool> cambios;
};

TEST_F(VentanaEventos, GroupsEventsAndTheSummary) {
    DataEve& w = data_eve();
    w.show_window();
    // The first activation takes the first group; the engine's tables stay out.
    ASSERT_EQ(w.listtablas->count(), 2);
    EXPECT_EQ(w.listtablas->currentText(), "Amigos");
    EXPECT_EQ(eventos().grupo_eventos, "Amigos");
    EXPECT_EQ(w.cajas[0]->text(), " ");

    dialogos.inputs = {"Mudanzas y viajes"};
    w.anade_grupo_Click();
    EXPECT_EQ(w.listtablas->currentText(), "Mudanzas y viajes");
    EXPECT_EQ(eventos().grupo_eventos, "Mudanzas y viajes");
    EXPECT_EQ(w.List1->count(), 0);
    // The same name in other letter case counts as taken: the message repeats it as typed, and the
    // list stays at three groups.
    dialogos.inputs = {"mudanzas y VIAJES"};
    w.anade_grupo_Click();
    EXPECT_EQ(dialogos.calls.back().text, t(316) + " mudanzas y VIAJES");
    EXPECT_EQ(w.listtablas->count(), 3);

    // Two events of one day keep their order; Gmt is zone box + offset shown.
    lugar(w, "Europe", "Spain", "Madrid");
    escribe(w, "tarde en madrid", "24/01/2001", "18:00:00");
    // Madrid's own zone is -01:00, so this further -01:00 makes the stored total -02:00.
    w.Combo1->setCurrentText("-01:00");
    w.agrega_evento_Click();
    // The literal is split because a hex escape takes every hex digit that follows, and the next
    // letter, a, is one. Byte F1 is the Latin-1 ñ.
    escribe(w, "ma\xF1" "ana", "24/01/2001", "06:00:00");
    w.Combo1->setCurrentText(" 00:00");
    w.agrega_evento_Click();
    // The event entered second is listed first, since 06:00 comes before 18:00; ev[1] below is
    // therefore the Madrid one.
    EXPECT_EQ(lista(w), (QStringList{QString::fromUtf8("Mañana"), "Tarde En Madrid"}));
    const std::vector<EventoLeido> ev = eventos_grupo(raiz + "eventos.mdb", "Mudanzas y viajes");
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[1].gmt, "-02:00");
    EXPECT_EQ(ev[1].pais, "ES-Spain");

    // Showing the event splits the stored total again: -02:00 at a -01:00 city.
    elige_evento(w, 1);
    const engine::SujetoCarta& s = engine::sujeto();
    EXPECT_EQ(s.nombre_evento, "Tarde En Madrid");
    EXPECT_EQ(s.fecha_evento, "24/01/2001G");
    EXPECT_EQ(s.lat_evento.front(), ' ');
    EXPECT_EQ(w.cajas[3]->text(), "-01:00");
    EXPECT_EQ(w.Combo1->currentText(), "-01:00");
    EXPECT_EQ(w.Text1->text(), "ES");
    EXPECT_EQ(w.DBCombo2->currentText(), "Europe");
    EXPECT_TRUE(w.labeldato->text().startsWith("Tarde En Madrid\n24/01/2001G\n"));
    foto("eventos-grupo-y-resumen");

    // A change keeps the selection on the changed event at its new place.
    w.pon_texto(6, "23/01/2001");
    w.modifica_evento_Click();
    EXPECT_EQ(lista(w), (QStringList{"Tarde En Madrid", QString::fromUtf8("Mañana")}));
    EXPECT_EQ(w.List1->currentRow(), 0);

    w.SSTab1->setCurrentIndex(2);
    foto("eventos-mapa");
    EXPECT_TRUE(w.panel().mapa()->isVisible());
    w.SSTab1->setCurrentIndex(0);

    // Groups: the one in use is never deleted; letter case counts.
    dialogos.inputs = {"Mudanzas y viajes"};
    w.borra_grupo_Click();
    EXPECT_EQ(dialogos.calls.back().text, t(1460));
    // The group is stored as Amigos, so this spelling finds none. Neither attempt removes
    // anything, and the count stays at three.
    dialogos.inputs = {"amigos"};
    w.borra_grupo_Click();
    EXPECT_EQ(dialogos.calls.back().text, "amigos  " + t(1461));
    EXPECT_EQ(w.listtablas->count(), 3);
}

TEST_F(VentanaEventos, AnEventWithoutCountryAndTheExits) {
    const std::string ev = raiz + "eventos.mdb";
    // A blank city and * as country make an event with no place in the atlas. The last field is
    // the Julian day of the date, so the copies below change both together.
    Evento e{"Viaje", "05/03/1999", "G", "12:00:00", "+03:00", "10.00.00 N", "020.00.00 E", " ", "*", 2451243.0};
    agrega_evento(ev, "Familia", e);
    e.nombre = "Boda";
    e.fecha = "01/06/1980";
    e.juliano = 2444392.0;
    agrega_evento(ev, "Familia", e);
    e.nombre = "Hijo";
    e.fecha = "01/06/1990";
    e.juliano = 2448044.0;
    agrega_evento(ev, "Familia", e);
    eventos().grupo_eventos = "Familia";
    DataEve& w = data_eve();
    w.show_window();
    EXPECT_EQ(w.listtablas->currentText(), "Familia");  // the remembered group
    // The events were stored as 1999, 1980, 1990 and are listed by date.
    ASSERT_EQ(lista(w), (QStringList{"Boda", "Hijo", "Viaje"}));
    // Leaves an offset in the box that the next display must overwrite. With no country there is
    // no city zone to split off, so the whole +03:00 goes to the zone box and the offset becomes
    // +00:00.
    w.Combo1->setCurrentText("-01:00");
    elige_evento(w, 2);
    EXPECT_EQ(w.cajas[3]->text(), "+03:00");
    EXPECT_EQ(w.Combo1->currentText(), "+00:00");  // not the offset of an earlier event
    EXPECT_TRUE(w.Text1->text().isEmpty());

    w.elige_y_sale_Click();
    EXPECT_TRUE(settings::ajustes_perfil().analisis_eventos);
    EXPECT_EQ(engine::sujeto().indice_evento, 2);
    EXPECT_EQ(eventos().grupo_eventos, "Familia");
    EXPECT_EQ(cambios, std::vector<bool>{true});
    EXPECT_FALSE(w.shown());

    w.show_window();
    // With no row chosen the exit still switches analysis on, and the index becomes 0 rather than
    // -1.
    w.List1->setCurrentRow(-1);
    w.elige_y_sale_Click();
    EXPECT_EQ(engine::sujeto().indice_evento, 0);
    w.show_window();
    w.cierra_Click();
    EXPECT_FALSE(settings::ajustes_perfil().analisis_eventos);
    // The two exits with a choice each reported true, also when analysis was already on;
    // cierra_Click reported false.
    EXPECT_EQ(cambios, (std::vector<bool>{true, true, false}));

    // A remembered group that is gone makes the first group current.
    eventos().grupo_eventos = "Borrado";
    w.show_window();
    EXPECT_EQ(w.listtablas->currentText(), "Amigos");
    EXPECT_EQ(eventos().grupo_eventos, "Amigos");
}

// The look-up runs at the event's own place or not at all: a new event
// with a typed city, or a shown one whose city the atlas does not hold, is
// told so and gets no proposal from the event shown before.
TEST_F(VentanaEventos, TimeZoneNeverProposesFromThePlaceOfTheEventShownBefore) {
    const std::string ev = raiz + "eventos.mdb";
    agrega_evento(ev, "Familia", {"Boda", "01/07/1975", "G", "12:00:00", "-02:00", "40.24.00 N", "003.41.00 W", "Madrid",
                                  "ES-Spain", 2442595.0});
    agrega_evento(ev, "Familia", {"Viaje", "01/07/1976", "G", "12:00:00", "+00:00", "51.50.28 N", "001.21.42 W",
                                  "Blenheim", "GB-United Kingdom", 2442961.0});
    eventos().grupo_eventos = "Familia";
    DataEve& w = data_eve();
    w.show_window();
    elige_evento(w, 0);
    w.historial_zona_Click();
    EXPECT_EQ(w.Combo1->currentText(), "-01:00");  // Madrid's summer time

    w.nuevo_evento_Click();
    escribe(w, "otra boda", "01/07/1976", "12:00:00");
    // The city is typed, not picked from list3, so the atlas gives it no place. The date is in
    // July, when Madrid's rules would propose -01:00; the box is set to +00:00 first so that such
    // a carry-over would be seen.
    w.pon_texto(1, "Blenheim");
    w.caja_LostFocus(1);
    w.Combo1->setCurrentText("+00:00");
    w.historial_zona_Click();
    EXPECT_EQ(w.Combo1->currentText(), "+00:00");
    EXPECT_TRUE(w.Label2->text().startsWith("Blenheim is not placed in the atlas")) << w.Label2->text().toStdString();

    // Here the country is known from the stored GB-United Kingdom but the city is not in its list,
    // hence a different message, which names the country without its code.
    elige_evento(w, 1);
    EXPECT_EQ(w.Text1->text(), "GB");
    w.historial_zona_Click();
    EXPECT_EQ(w.Combo1->currentText(), "+00:00");
    EXPECT_TRUE(w.Label2->text().startsWith("Blenheim is not among the cities of United Kingdom"))
        << w.Label2->text().toStdString();
    foto("eventos-fuera-del-atlas");
}

// A delete the events database refuses is told; the event stays listed.
TEST_F(VentanaEventos, ARefusedEventDeleteIsToldAndTheEventStays) {
    const std::string ev = raiz + "eventos.mdb";
    agrega_evento(ev, "Familia", {"Boda", "01/06/1980", "G", "12:00:00", "+03:00", "10.00.00 N", "020.00.00 E", " ",
                                  "*", 2444392.0});
    // The trigger is kept in the database file, so it also stops the window's delete, and its text
    // comes back as the error. The temporary handle closes at the end of the statement.
    platform::Database::open(ev).execute(
        "CREATE TRIGGER no_del BEFORE DELETE ON Familia BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    eventos().grupo_eventos = "Familia";
    DataEve& w = data_eve();
    w.show_window();
    ASSERT_EQ(lista(w), QStringList{"Boda"});
    elige_evento(w, 0);
    // Cleared so that calls[0] is the question answered with Yes and calls[1] the report of the
    // failure.
    dialogos.calls.clear();
    dialogos.answers = {platform::Answer::Yes};
    w.borra_evento_Click();
    ASSERT_EQ(dialogos.calls.size(), 2u);
    // rfind with position 0 returns 0 only when the text begins with this phrase.
    EXPECT_EQ(dialogos.calls[1].text.rfind("The event was not deleted: ", 0), 0u) << dialogos.calls[1].text;
    EXPECT_NE(dialogos.calls[1].text.find("read-only"), std::string::npos) << dialogos.calls[1].text;
    EXPECT_EQ(lista(w), QStringList{"Boda"});
    EXPECT_EQ(eventos_grupo(ev, "Familia").size(), 1u);
}

TEST_F(VentanaEventos, AnEmptyGroupListStillSwitchesOn) {
    // Replaces the database from SetUp with one that has no group tables.
    std::filesystem::remove(raiz + "eventos.mdb");
    platform::Database::create(raiz + "eventos.mdb");
    DataEve& w = data_eve();
    w.show_window();
    EXPECT_EQ(w.listtablas->count(), 0);
    EXPECT_EQ(w.List1->count(), 0);
    w.agrega_evento_Click();  // no group chosen: nothing, no look-up, no message
    EXPECT_TRUE(dialogos.calls.empty());
    w.elige_y_sale_Click();
    EXPECT_TRUE(settings::ajustes_perfil().analisis_eventos);
    EXPECT_EQ(engine::sujeto().indice_evento, 0);
    EXPECT_EQ(eventos().grupo_eventos, "");
    EXPECT_EQ(cambios, std::vector<bool>{true});
}

TEST_F(VentanaEventos, DateEntryFamily) {
    DataEve& w = data_eve();
    w.show_window();
    // A two-digit year is taken as written, so 85 becomes 0085, while day and month are padded to
    // two digits. Eight digits without separators split as 24, 01, 1985, and the trailing letter
    // is raised to a capital.
    struct Caso {
        const char *escrito, *queda;
    } casos[] = {{"24/1/85", "24/01/0085"}, {"24011985g", "24/01/1985G"}};
    for (const Caso& c : casos) {
        w.pon_texto(6, c.escrito);
        w.caja_LostFocus(6);
        EXPECT_EQ(w.texto(6), c.queda);
    }
    w.pon_texto(6, "");
    w.caja_LostFocus(6);
    EXPECT_EQ(dialogos.calls.back().text, t(371));
    EXPECT_EQ(w.texto(6), "24/01/2001");
    // A capital follows a blank but not a hyphen, and the remaining letters are lowered.
    w.pon_texto(0, "cASA nUEVA-vieja");
    w.caja_LostFocus(0);
    EXPECT_EQ(w.texto(0), "Casa Nueva-vieja");
    // Starts from the other option, so the check proves that ahora_Click moves the choice back to
    // the first.
    w.Option3[1]->setChecked(true);
    w.ahora_Click();
    EXPECT_TRUE(w.Option3[0]->isChecked());
    EXPECT_EQ(w.mehora->text(), "10:30:00");
}

} // namespace
} // namespace vt::data::ui
