/*
 * Checks how a stored client row becomes the editor's record, how a client is deleted after a
 * question, how the text of the date box is tidied, and how dates pass to and from the calendar.
 * The database tests store a raw row with agrega and hand its key to lee_registro or
 * borra_cliente. Dialogs are scripted: answers or inputs are queued before the call, and
 * dialogos.calls is read after it. The calendar tests need no database; one of them also reads the
 * date that forma_fecha leaves in the shared engine::fechas().
 */
#include "clientes_entorno.hpp"

#include "data/clientes_editor.hpp"
#include "data/clientes_guardar.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;

class Editor : public Entorno {
protected:
    // Writes the row straight through the database layer, so a test can store whatever calendar,
    // kind or country text it wants to read back. The key is taken from the recordset after
    // update(), while it still stands on the new row.
    std::string agrega(const char* cale, const char* tipo, const char* pais = "AR-Argentina") {
        Database db = Database::open(base);
        platform::Recordset r = db.open_table("Clients");
        r.add_new();
        r.set("Nombre", "*");
        r.set("Apellido", "Lopez");
        r.set("Fecha", "15/03/1975");
        r.set("Cale", cale);
        r.set("Tipo", tipo);
        r.set("Hora", "06:05:04");
        r.set("Pais", pais);
        r.set("Ciudad", "*");
        r.set("UR", " 1 1 1 1 1 ");
        r.update();
        return r.text("Nro");
    }
};

TEST_F(Editor, LoadsARecordWithItsCalendarAndKind) {
    struct Caso {
        const char *cale, *tipo;
        bool juliano;
        // Expected tipo: 0 for M, 1 for F, 2 for "*". The unknown letter X falls back to 0, and
        // small letters count like capitals.
        int opcion;
    } casos[] = {
        {"g", "f", false, 1}, {"J", "M", true, 0}, {"", "*", false, 2}, {"*", "X", true, 0}, {"x", "m", true, 0},
    };
    // An empty Cale reads as Gregorian, yet "*" and "x" read as Julian, so the fallback for an
    // unknown mark is not the one for a missing mark.
    for (const Caso& c : casos) {
        std::optional<RegistroEditor> r = lee_registro(base, "Clients", agrega(c.cale, c.tipo));
        ASSERT_TRUE(r) << c.cale;
        EXPECT_EQ(r->juliano, c.juliano) << c.cale;
        EXPECT_EQ(r->tipo, c.opcion) << c.tipo;
    }
    // A stored "*" stands for an empty field and comes back as "", while "AR-Argentina" is split
    // at its hyphen into code and name.
    std::optional<RegistroEditor> r = lee_registro(base, "Clients", agrega("G", "M"));
    EXPECT_EQ(r->nombre, "");
    EXPECT_EQ(r->ciudad, "");
    EXPECT_EQ(r->hora, "06:05:04");
    EXPECT_EQ(r->pais_codigo, "AR");
    EXPECT_EQ(r->pais_nombre, "Argentina");
    EXPECT_TRUE(r->con_pais);
    EXPECT_TRUE(r->fija_calendario);
    EXPECT_FALSE(lee_registro(base, "Clients", agrega("G", "M", "*"))->con_pais);
    // With no hyphen the whole text becomes the name and con_pais stays false, just as it does for
    // "*".
    std::optional<RegistroEditor> sin_codigo = lee_registro(base, "Clients", agrega("G", "M", "Argentina"));
    EXPECT_FALSE(sin_codigo->con_pais);
    EXPECT_EQ(sin_codigo->pais_nombre, "Argentina");
    // An empty key and a missing table both give an empty optional instead of an exception.
    EXPECT_FALSE(lee_registro(base, "Clients", ""));
    EXPECT_FALSE(lee_registro(base, "Missing", "1"));
}

TEST_F(Editor, DeleteAsksFirstAndRemovesOnlyTheChosenClient) {
    std::string uno = agrega("G", "M"), dos = agrega("G", "M");
    // An empty client name ends the call before the question is asked.
    EXPECT_FALSE(borra_cliente(base, "Clients", uno, ""));
    EXPECT_TRUE(dialogos.calls.empty());

    dialogos.answers = {platform::Answer::Cancel};
    EXPECT_FALSE(borra_cliente(base, "Clients", uno, "Lopez"));
    EXPECT_EQ(filas("Clients"), 2);
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text, "T901 Lopez");
    EXPECT_EQ(dialogos.calls[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(dialogos.calls[0].icon, platform::Icon::Critical);

    // No answer is queued here, so the test relies on the unscripted dialog letting the delete go
    // on.
    EXPECT_TRUE(borra_cliente(base, "Clients", uno, "Lopez"));
    EXPECT_EQ(filas("Clients"), 1);
    // Deleting a key that is already gone returns true as well and leaves the other row alone: the
    // result does not count removed rows.
    EXPECT_TRUE(borra_cliente(base, "Clients", uno, "Lopez"));
    EXPECT_EQ(filas("Clients"), 1);
    EXPECT_TRUE(lee_registro(base, "Clients", dos));
}

// A delete the database refuses is told, naming the client, and the record
// stays; the editor goes on as after a delete, so the list read again shows it.
TEST_F(Editor, ARefusedDeleteIsToldAndKeepsTheRecord) {
    const std::string uno = agrega("G", "M");
    struct Caso {
        const char* como;
        std::string ruta, tabla;
        const char* por_que;  // in the message
    } casos[] = {
        {"refused", base, "Clients", "no deletes here"},
        {"no table", base, "Missing", "Missing"},
        {"no file", base + ".gone", "Clients", ".gone"},
    };
    // RAISE(ABORT) makes SQLite fail the delete with this text. The trigger concerns the first
    // case; the other two fail on their own table or path.
    Database::open(base).execute(
        "CREATE TRIGGER no_del BEFORE DELETE ON Clients BEGIN SELECT RAISE(ABORT, 'no deletes here'); END");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        dialogos.calls.clear();
        dialogos.answers = {platform::Answer::Ok};
        EXPECT_TRUE(borra_cliente(c.ruta, c.tabla, uno, "Lopez"));
        // The question comes first and the report second, hence index 1 below.
        ASSERT_EQ(dialogos.calls.size(), 2u);
        const std::string& dicho = dialogos.calls[1].text;
        EXPECT_EQ(dicho.rfind("The client Lopez was not deleted: ", 0), 0u) << dicho;
        EXPECT_NE(dicho.find(c.por_que), std::string::npos) << dicho;
        EXPECT_EQ(filas("Clients"), 1);
    }
    Database::open(base).execute("DROP TRIGGER no_del");
    dialogos.calls.clear();
    dialogos.answers = {platform::Answer::Ok};
    EXPECT_TRUE(borra_cliente(base, "Clients", uno, "Lopez"));
    EXPECT_EQ(dialogos.calls.size(), 1u) << "a delete that goes through tells nothing more";
    EXPECT_EQ(filas("Clients"), 0);
}

TEST_F(Editor, LeavingTheDateBoxNormalisesTheDate) {
    struct Caso {
        // Eight bare digits are cut as 2, 2 and 4, and a calendar letter is made a capital. A
        // two-digit year is taken literally: 75 becomes 0075, not 1975.
        const char *tecleado, *resultado;
    } casos[] = {
        {"15031975", "15/03/1975"}, {"15/3/1975j", "15/03/1975J"}, {"5-3-75", "05/03/0075"},
        {"29/02/2000", "29/02/2000"}, {"", ""},
    };
    for (const Caso& c : casos) {
        std::string caja = c.tecleado;
        normaliza_fecha_caja(caja);
        EXPECT_EQ(caja, c.resultado) << c.tecleado;
    }
    EXPECT_TRUE(dialogos.calls.empty());

    // An impossible date opens an input box whose answer replaces the text. 1900 is divisible by
    // 100 but not by 400, so it has no 29 February.
    for (const char* malo : {"31/02/2001", "29/02/1900"}) {
        dialogos.calls.clear();
        dialogos.inputs = {"01/01/2001"};
        std::string caja = malo;
        normaliza_fecha_caja(caja);
        EXPECT_EQ(caja, "01/01/2001") << malo;
        ASSERT_EQ(dialogos.calls.size(), 1u) << malo;
        EXPECT_TRUE(dialogos.calls[0].is_input);
    }
    // With no input queued the box ends up empty rather than keeping the bad date.
    std::string caja = "31/02/2001";
    normaliza_fecha_caja(caja);
    EXPECT_EQ(caja, "");
}

TEST(Calendario, OpensOnTheBoxDateTodayOrTheZeroDate) {
    auto fecha = [](const char* caja) {
        platform::DateParts p = fecha_para_calendario(caja, "16/12/2026");
        return std::to_string(p.day) + "/" + std::to_string(p.month) + "/" + std::to_string(p.year);
    };
    EXPECT_EQ(fecha(""), "16/12/2026");
    EXPECT_EQ(fecha("12/03/1975"), "12/3/1975");
    // Text that is no date gives day zero of OLE Automation dates.
    EXPECT_EQ(fecha("no date"), "30/12/1899");
}

TEST(Calendario, APickedDayIsWrittenWithFourDigitsAndLeavesTheDateOfInterest) {
    // forma_fecha puts a space before the four-digit year and, as a side effect, leaves "03/04/"
    // and 2001 as the date of interest. fecha_elegida gives the same date without the space.
    EXPECT_EQ(forma_fecha(3, 4, 2001), "03/04/ 2001");
    EXPECT_EQ(engine::fechas().fecha_interes, "03/04/");
    EXPECT_EQ(engine::fechas().anio_interes, 2001);
    EXPECT_EQ(fecha_elegida(3, 4, 2001), "03/04/2001");
    EXPECT_EQ(fecha_elegida(1, 1, 150), "01/01/0150");
    EXPECT_EQ(forma_fecha(5, 3, 999), "05/03/ 0999");
    EXPECT_EQ(fecha_elegida(5, 3, 999), "05/03/0999");
    // Year 99 yields no value while 150 above is accepted and padded to 0150.
    EXPECT_FALSE(fecha_elegida(1, 1, 99));
}

} // namespace
} // namespace vt::data::prueba
