// The events store: group tables and their names, events by list position,
// the add and change checks and the record they form, the layout check and
// the upgrade of an old database, and the stored-event selector.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/eventos.hpp"
#include "data/eventos_entrada.hpp"
#include "data/eventos_estado.hpp"
#include "platform/file_swap.hpp"
#include "data/selector_eventos.hpp"
#include "engine/sujeto.hpp"
#include "platform/database.hpp"
#include "platform/folders.hpp"
#include "settings/arranque.hpp"
#include "settings/estado_textos.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::data {
namespace {

using platform::Database;
using platform::FieldDef;
using platform::FieldType;

// Reads the file in binary mode through stream buffer iterators, so line ends and zero bytes come
// through unchanged and two readings can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string bytes(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// Gives each test a folder of its own with an empty events.mdb in it, numbered program texts and a
// fresh events state. The dialogs are scripted, so messages are recorded and a prompt without a
// queued answer returns empty.
class Eventos : public vt::prueba::CarpetaTemporal {
protected:
    Eventos() : CarpetaTemporal("eventos") {}
    void SetUp() override {
        CarpetaTemporal::SetUp();
        auto& a = settings::ajustes_textos();
        // Each program text becomes its own number, so an expected message names the text it came
        // from: "T316 Familia" would be text 316 followed by the group name.
        for (int n = 0; n <= 1800; ++n) a.textos[n] = "T" + std::to_string(n);
        ruta = raiz + "eventos.mdb";
        // The returned database is a temporary and is destroyed at the end of this statement; the
        // tests then open the file by its path.
        Database::create(ruta);
        // The events state is shared by the whole process; without this reset the count left by
        // one test would still stand in the next.
        eventos() = EstadoEventos{};
    }
    // Takes the text of each recorded dialog call in the order shown. Tests that need the messages
    // of one step alone clear dialogos.calls before it.
    std::vector<std::string> mensajes() const {
        std::vector<std::string> r;
        for (const auto& c : dialogos.calls) r.push_back(c.text);
        return r;
    }
    // An entry that passes the checks as long as the name, date and time given are good. The tests
    // spoil one or two fields of it to reach a particular check.
    static EntradaEvento entrada(const std::string& nombre, const std::string& fecha, const std::string& hora) {
        EntradaEvento e;
        e.nombre = nombre;
        e.fecha = fecha;
        e.hora = hora;
        e.gmt = "-01:00";
        e.extra = " 00:00";
        e.latitud = "40.25.00 N";
        e.longitud = "003.42.00 W";
        e.ciudad = "Madrid";
        e.pais_codigo = "ES";
        e.pais_nombre = "Spain";
        return e;
    }
    // Stores through the same path as the program: position -1 means add, while zero or more means
    // change the event at that position. A failed assertion leaves this helper only, and the
    // calling test goes on.
    void agrega(const std::string& grupo, const std::string& nombre, const std::string& fecha, const std::string& hora) {
        EntradaEvento e = entrada(nombre, fecha, hora);
        ASSERT_TRUE(guarda_evento(e, ruta, grupo, -1).guardado) << nombre;
    }
    // Names are stored padded with blanks, so the padding is cut here. For a name of blanks alone
    // the search gives npos, npos + 1 wraps to 0 and the result is an empty string.
    std::vector<std::string> nombres(const std::string& grupo) {
        std::vector<std::string> r;
        for (const EventoLeido& e : eventos_grupo(ruta, grupo)) r.push_back(e.nombre.substr(0, e.nombre.find_last_not_of(' ') + 1));
        return r;
    }
    // An old-layout table of `campos` fields (the first eight the upgrade reads).
    void tabla_antigua(Database& db, const std::string& nombre, int campos = 10) {
        platform::TableDef d{nombre,
                             {{"nombre", FieldType::Text, 50}, {"fecha", FieldType::DateTime}, {"hora", FieldType::DateTime},
                              {"gmt", FieldType::Text, 15}, {"latitud", FieldType::Text, 15}, {"longitud", FieldType::Text, 15},
                              {"ciudad", FieldType::Text, 25}, {"pais", FieldType::Text, 25}, {"nota", FieldType::Text, 20},
                              {"otra", FieldType::Text, 20}},
                             {}};
        // Keeps the first `campos` of the ten fields above, so a count beyond ten would append
        // fields without a name.
        d.fields.resize(static_cast<std::size_t>(campos));
        db.create_table(d);
    }

    std::string ruta;
};

// Follows a group table from its creation to its deletion: the eleven fields and the primary
// index, which tables are listed as groups, which names are refused, and a name that needs quoting
// in SQL.
TEST_F(Eventos, GroupTableLayoutNamesAndRefusals) {
    agrega_grupo(ruta, "Mudanzas y viajes");
    const platform::TableDef d = Database::open(ruta).table_def("Mudanzas y viajes");
    std::vector<std::string> campos;
    for (const FieldDef& f : d.fields) campos.push_back(f.name);
    EXPECT_EQ(campos, (std::vector<std::string>{"Nombre", "Fecha", "Cale", "Hora", "Gmt", "Latitud", "Longitud", "Ciudad",
                                                "Pais", "Nro", "Juliano"}));
    // Juliano is the eleventh field and the list is ordered by it; it must be a double to tell
    // apart moments within one day.
    EXPECT_EQ(d.fields[10].type, FieldType::Double);
    ASSERT_EQ(d.indexes.size(), 1u);
    EXPECT_TRUE(d.indexes[0].primary);

    {
        Database db = Database::open(ruta);
        tabla_antigua(db, "MSysObjects");
        tabla_antigua(db, "msysnotas");
    }
    // "MSysObjects" is left out of the list and "msysnotas" is kept, so the filter looks at the
    // exact case. The order ignores case: by bytes the capital of "Mudanzas" would come first.
    EXPECT_EQ(grupos_eventos(ruta), (std::vector<std::string>{"msysnotas", "Mudanzas y viajes"}));

    struct Caso {
        const char* nombre;
        std::string motivo;
    } casos[] = {
        {"Familia", ""},
        {"Mudanzas y viajes", "T316 Mudanzas y viajes"},
        {"MUDANZAS Y VIAJES", "T316 MUDANZAS Y VIAJES"},
        {"MSysX", "A group name may not begin with \"MSys\": the database keeps such names for itself."},
        {"msysY", "A group name may not begin with \"msys\": the database keeps such names for itself."},
        {"SQLITE_z", "A group name may not begin with \"SQLITE_\": the database keeps such names for itself."},
    };
    // An empty reason means the name may be used. A taken name is found whatever its case, and the
    // message repeats the name or the prefix as it was typed, not as it is stored.
    for (const Caso& c : casos) EXPECT_EQ(grupo_rechazado(ruta, c.nombre), c.motivo) << c.nombre;

    // A name with a quote in it is a table of exactly that name.
    agrega_grupo(ruta, "Ana \"la\" grande");
    agrega(("Ana \"la\" grande"), "Boda", "01/06/1990", "12:00");
    EXPECT_EQ(nombres("Ana \"la\" grande"), std::vector<std::string>{"Boda"});
    // The group is found although the case differs from the stored name, and the quotes inside the
    // name must survive the SQL for the right table to go.
    borra_grupo(ruta, "ana \"LA\" grande");
    EXPECT_FALSE(Database::open(ruta).find_table("Ana \"la\" grande"));
}

// The first fault found decides both the message and the field that gets the focus. Several cases
// carry a second fault further on, which must stay unmentioned: without date and time the date is
// told, with T371.
TEST_F(Eventos, ChecksInTheirOrderWithMessageAndFocus) {
    agrega_grupo(ruta, "G");
    struct Caso {
        EntradaEvento e;
        const char* mensaje;
        CampoEvento foco;
    };
    // Takes the entry by value and returns the altered copy, so the good entry stays as it is for
    // the next case.
    auto con = [](EntradaEvento e, auto f) {
        f(e);
        return e;
    };
    const EntradaEvento b = entrada("Boda", "01/06/1990", "12:00:00");
    // An empty time gives T376, but a blank one counts as a badly written time and gives T382, as
    // do "930" without a colon, 24:00 and 23:60. The country name has exactly 25 characters, so
    // "ES-" in front makes it 28 and too long.
    const Caso casos[] = {
        {con(b, [](EntradaEvento& e) { e.nombre = "   "; }), "T1379", CampoEvento::Nombre},
        {con(b, [](EntradaEvento& e) { e.fecha.clear(); e.hora.clear(); }), "T371", CampoEvento::Fecha},
        {con(b, [](EntradaEvento& e) { e.hora.clear(); e.gmt.clear(); }), "T376", CampoEvento::Hora},
        {con(b, [](EntradaEvento& e) { e.hora = "930"; }), "T382", CampoEvento::Hora},
        {con(b, [](EntradaEvento& e) { e.hora = "24:00"; }), "T382", CampoEvento::Hora},
        {con(b, [](EntradaEvento& e) { e.hora = "23:60"; }), "T382", CampoEvento::Hora},
        {con(b, [](EntradaEvento& e) { e.hora = " "; }), "T382", CampoEvento::Hora},
        {con(b, [](EntradaEvento& e) { e.gmt = "  "; e.latitud.clear(); }), "T378", CampoEvento::Gmt},
        {con(b, [](EntradaEvento& e) { e.latitud = " "; e.longitud.clear(); }), "T379", CampoEvento::Latitud},
        {con(b, [](EntradaEvento& e) { e.longitud = ""; }), "T380", CampoEvento::Longitud},
        {con(b, [](EntradaEvento& e) { e.pais_nombre = "Republic of Somewhere Far"; }),
         "The country may have at most 25 characters, its code and the hyphen included; nothing was stored.", CampoEvento::Pais},
    };
    for (const Caso& c : casos) {
        dialogos.calls.clear();
        // A copy is stored because the checks write into the entry they are given, and the cases
        // are constant.
        EntradaEvento e = c.e;
        const ResultadoEvento r = guarda_evento(e, ruta, "G", -1);
        EXPECT_FALSE(r.guardado) << c.mensaje;
        EXPECT_EQ(r.foco, c.foco) << c.mensaje;
        EXPECT_EQ(mensajes(), std::vector<std::string>{c.mensaje});
    }
    EXPECT_TRUE(eventos_grupo(ruta, "G").empty());

    // A validator prompt cancelled (an empty answer): nothing is stored, no
    // date or coordinate from an earlier use slips in.
    for (auto cambia : {+[](EntradaEvento& e) { e.fecha = "99/99/1990"; }, +[](EntradaEvento& e) { e.gmt = "+99:00"; },
                        +[](EntradaEvento& e) { e.latitud = "95.00.00 N"; }, +[](EntradaEvento& e) { e.longitud = "x"; }}) {
        // The plus before each lambda of the list turns it into a plain function pointer, which
        // gives the four one common type for the loop. No answer is queued, so the prompts return
        // empty.
        EntradaEvento e = b;
        cambia(e);
        EXPECT_FALSE(guarda_evento(e, ruta, "G", -1).guardado);
    }
    EXPECT_TRUE(eventos_grupo(ruta, "G").empty());
}

// The first part adds the zone and its extra: "+00:30" with "-01:00" gives "-00:30", "+00:40" with
// "+00:20" carries into the hour, and a zero sum is written with a plus even when it came in as
// "-00:00".
TEST_F(Eventos, TheRecordFormed) {
    struct Caso {
        const char *gmt, *extra, *total;
    } casos[] = {{"+05:00", "-01:00", "+04:00"}, {"-03:30", " 00:00", "-03:30"}, {"+00:30", "-01:00", "-00:30"},
                 {"+00:40", "+00:20", "+01:00"}, {"-00:00", "", "+00:00"}};
    for (const Caso& c : casos) {
        EntradaEvento e = entrada("Ana", "24/01/2001", "9:30");
        e.gmt = c.gmt;
        e.extra = c.extra;
        // A false result means no fault was found. The check has to run before the record is
        // formed, since it writes the tidied fields back into the entry.
        ASSERT_FALSE(comprueba_evento(e));
        EXPECT_EQ(forma_evento(e).gmt, c.total) << c.gmt << " " << c.extra;
    }
    EntradaEvento e = entrada("  Ana ", "24/01/2001g", "9:30");
    e.ciudad.clear();
    e.pais_nombre.clear();
    e.juliano = true;
    ASSERT_FALSE(comprueba_evento(e));
    // The outer blanks are taken off and the name is filled up to 25 characters: 3 letters and 22
    // blanks.
    EXPECT_EQ(e.nombre, "Ana" + std::string(22, ' '));
    const Evento r = forma_evento(e);
    EXPECT_EQ(r.fecha, "24/01/2001G");
    EXPECT_EQ(r.hora, "09:30:00");
    // 24 January 2001 begins at 2451933.5 and 9:30 adds 9.5/24 of a day. The zone does not enter:
    // Juliano is the local moment.
    EXPECT_DOUBLE_EQ(r.juliano, 2451933.5 + 9.5 / 24);
    // The calendar letter of the record comes from the entry's `juliano` flag, while the letter
    // typed with the date stays in the date. Here the two differ, and the number above follows the
    // date's G.
    EXPECT_EQ(r.cale, "J");
    EXPECT_EQ(r.ciudad, " ");
    // Without a country name the field is "*", even though the code is still "ES". The opposite
    // case below keeps the hyphen in front of the name.
    EXPECT_EQ(r.pais, "*");
    e.pais_nombre = "Spain";
    e.pais_codigo.clear();
    EXPECT_EQ(forma_evento(e).pais, "-Spain");
}

// Events are addressed by their place in the list sorted by moment, so a position holds only until
// the next add, change or delete. The test walks one group through all three and reads it again
// after each.
TEST_F(Eventos, ListOrderChangeAndDeleteByPosition) {
    agrega_grupo(ruta, "Familia");
    agrega("Familia", "Tarde", "24/01/2001", "18:00");
    agrega("Familia", "Manana", "24/01/2001", "06:00");
    agrega("Familia", "Antes", "23/01/2001", "12:00");
    EXPECT_EQ(nombres("Familia"), (std::vector<std::string>{"Antes", "Manana", "Tarde"}));
    const std::vector<EventoLeido> ev = eventos_grupo(ruta, "Familia");
    EXPECT_DOUBLE_EQ(ev[0].juliano, 2451933.0);
    EXPECT_DOUBLE_EQ(ev[1].juliano, 2451933.75);  // kept apart from 18:00 of the day in double precision

    // Equal moments keep the order they were added in, every reading.
    agrega("Familia", "Gemela", "24/01/2001", "06:00");
    EXPECT_EQ(nombres("Familia"), (std::vector<std::string>{"Antes", "Manana", "Gemela", "Tarde"}));

    // A change keeps Nro and moves the event to its new date.
    const long long nro = eventos_grupo(ruta, "Familia")[0].nro;
    EntradaEvento e = entrada("Antes", "25/01/2001", "00:30");
    ASSERT_TRUE(guarda_evento(e, ruta, "Familia", 0).guardado);
    const std::vector<EventoLeido> tras = eventos_grupo(ruta, "Familia");
    EXPECT_EQ(nombres("Familia"), (std::vector<std::string>{"Manana", "Gemela", "Tarde", "Antes"}));
    // The record was rewritten in place and not deleted and added, which the unchanged Nro and the
    // count of four show.
    EXPECT_EQ(tras[3].nro, nro);
    EXPECT_EQ(tras[3].fecha, "25/01/2001");
    EXPECT_EQ(tras.size(), 4u);
    e = entrada("Nadie", "25/01/2001", "00:30");
    EXPECT_FALSE(guarda_evento(e, ruta, "Familia", 9).guardado);  // past the end: told, nothing written

    // Position 1 of Manana, Gemela, Tarde, Antes is Gemela; the twin with the same moment must
    // stay.
    EXPECT_TRUE(borra_evento(ruta, "Familia", 1));
    EXPECT_EQ(nombres("Familia"), (std::vector<std::string>{"Manana", "Tarde", "Antes"}));
    // Three events are left at positions 0 to 2, so 3 is just past the end and nothing is deleted.
    EXPECT_FALSE(borra_evento(ruta, "Familia", 3));
    // The events behind a deleted one move up, so position 0 is the next event each time.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(borra_evento(ruta, "Familia", 0));
    EXPECT_TRUE(nombres("Familia").empty());
    EXPECT_TRUE(Database::open(ruta).find_table("Familia"));  // the table stays

    // A database that cannot be opened is told; nothing is stored.
    std::filesystem::remove(ruta);
    dialogos.calls.clear();
    e = entrada("Otro", "25/01/2001", "00:30");
    EXPECT_FALSE(guarda_evento(e, ruta, "Familia", -1).guardado);
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text.rfind("The event was not stored: ", 0), 0u);
}

// Upgrades a database of ten-field tables and then looks at the whole result: the message, the
// progress calls, the groups, one event in detail, and the copy kept beside the new file.
TEST_F(Eventos, OldLayoutIsUpgradedWhole) {
    std::filesystem::remove(ruta);
    {
        Database db = Database::create(ruta);
        tabla_antigua(db, "Amigos");
        tabla_antigua(db, "MSysACEs");
        tabla_antigua(db, "msysviejos");
        platform::Recordset r = db.open_table("Amigos");
        for (int i = 0; i < 25; ++i) {
            r.add_new();
            r.set("nombre", "Evento " + std::to_string(i));
            // Event 0 gets the latest date, so it comes last in the sorted list and can be picked
            // with back(). With 25 events the first table runs past the bar's end at 20.
            r.set("fecha", i == 0 ? "24/01/2001" : "01/02/1999");
            r.set("hora", "12:00:00");
            r.set("gmt", "-01:00");
            r.set("latitud", "40.25.00 N");
            r.set("longitud", "003.42.00 W");
            r.set("ciudad", "Madrid");
            r.set("pais", "ES-Spain");
            r.update();
        }
        platform::Recordset m = db.open_table("msysviejos");
        m.add_new();
        m.set("nombre", "Uno");
        m.set("fecha", "05/03/1950");
        m.set("hora", "06:00:00");
        m.update();
    }
    ASSERT_TRUE(formato_antiguo_eventos(ruta));
    std::vector<int> barra;
    std::vector<std::vector<std::string>> paneles;
    int visible = 0;
    // The three callbacks receive the panel lines, the bar's value and its showing or hiding.
    // Showing counts up and hiding down, so a sum of zero means each showing was matched by a
    // hiding.
    AvisosCambio avisos{[&](const std::vector<std::string>& l) { paneles.push_back(l); }, [&](int v) { barra.push_back(v); },
                        [&](bool v) { visible += v ? 1 : -1; }};
    ASSERT_TRUE(verifica_formato_evento(ruta, avisos));
    ASSERT_EQ(dialogos.calls.size(), 1u);
    EXPECT_EQ(dialogos.calls[0].text, "La Base de Datos de Eventos Corresponde a una Versi\xF3n anterior de Vantorell\r"
                                      "Ser\xE1 actualizada autom\xE1ticamente");
    EXPECT_EQ(visible, 0);
    ASSERT_FALSE(paneles.empty());
    EXPECT_EQ(paneles.back().back(), " Table in Progress msysviejos");
    EXPECT_EQ(barra.size(), 20u);  // stops at 20, and the second table adds nothing
    EXPECT_EQ(barra.back(), 20);

    EXPECT_FALSE(formato_antiguo_eventos(ruta));
    EXPECT_EQ(grupos_eventos(ruta), (std::vector<std::string>{"Amigos", "msysviejos"}));
    const std::vector<EventoLeido> ev = eventos_grupo(ruta, "Amigos");
    ASSERT_EQ(ev.size(), 25u);
    const EventoLeido& e = ev.back();
    EXPECT_EQ(e.nombre, "Evento 0");
    // The upgrade writes the date with a blank before the year. The selector must cope with that
    // form: further down it gives the same date as "24/01/2001G".
    EXPECT_EQ(e.fecha, "24/01/ 2001");
    EXPECT_EQ(e.cale, "G");
    EXPECT_DOUBLE_EQ(e.juliano, 2451934.0);
    EXPECT_EQ(e.hora, "12:00:00");
    EXPECT_EQ(e.pais, "ES-Spain");
    EXPECT_EQ(eventos_grupo(ruta, "msysviejos").size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(ruta + ".old"));  // the original beside it

    // The selector reads the upgraded date with its calendar letter.
    pon_evento_elegido(e, FormaNombre::Recortado);
    EXPECT_EQ(engine::sujeto().fecha_evento, "24/01/2001G");
    EXPECT_EQ(engine::sujeto().lat_evento, " 40.25.00 N");
}

// The number of fields in the first table decides: fewer than eleven is the old layout, eleven the
// new one. A database without tables is not old, so there is nothing to upgrade.
TEST_F(Eventos, LayoutCheckLooksAtTheFirstTableOnly) {
    struct Caso {
        int campos;
        bool antiguo;
    } casos[] = {{10, true}, {1, true}, {11, false}, {0, false}};
    for (const Caso& c : casos) {
        std::filesystem::remove(ruta);
        Database db = Database::create(ruta);
        if (c.campos == 0) {
            db.close();
            EXPECT_FALSE(formato_antiguo_eventos(ruta));
            continue;
        }
        if (c.campos <= 10)
            tabla_antigua(db, "A", c.campos);
        else
            db.create_table(registro_evento("A"));
        // B has the old layout in each round; in the round with eleven fields for A, a check that
        // went on to B would give true.
        tabla_antigua(db, "B");  // not looked at
        db.close();
        EXPECT_EQ(formato_antiguo_eventos(ruta), c.antiguo) << c.campos;
    }
}

// When a record cannot be converted the upgrade must give up without touching the database. The
// test compares the bytes before and after and looks for files left beside it.
TEST_F(Eventos, FailedUpgradeLeavesTheOriginalByteForByte) {
    std::filesystem::remove(ruta);
    {
        Database db = Database::create(ruta);
        platform::TableDef d{"Viejos",
                             {{"nombre", FieldType::Text, 50}, {"fecha", FieldType::Text, 20}, {"hora", FieldType::Text, 20}},
                             {}};
        db.create_table(d);
        platform::Recordset r = db.open_table("Viejos");
        r.add_new();
        r.set("nombre", "Roto");
        r.set("fecha", "no es fecha");
        r.set("hora", "10:00");
        r.update();
    }
    const std::string antes = bytes(ruta);
    // A scratch file from some earlier attempt is already in the way. The failed upgrade must
    // neither stumble over it nor leave it behind.
    std::ofstream(ruta + ".vt-rebuild") << "stale scratch";
    ASSERT_TRUE(formato_antiguo_eventos(ruta));
    EXPECT_FALSE(verifica_formato_evento(ruta));
    EXPECT_EQ(bytes(ruta), antes);
    EXPECT_FALSE(std::filesystem::exists(ruta + ".vt-rebuild"));
    EXPECT_FALSE(std::filesystem::exists(ruta + ".old"));
    ASSERT_EQ(dialogos.calls.size(), 2u);
    EXPECT_NE(dialogos.calls[1].text.find("left as it was"), std::string::npos);
}

// The events in every group, in the old layout or the new one.
std::vector<std::string> todos_los_eventos(const std::string& ruta) {
    std::vector<std::string> r;
    // Opened for reading only, so that looking at the events cannot change the file under test.
    // Column names in SQL ignore case, so `nombre` finds the field in both layouts, and the
    // sorting makes the result independent of record order.
    Database db = Database::open(ruta, Database::Access::ReadOnly);
    for (const std::string& t : db.table_names())
        for (platform::Recordset rs = db.query("SELECT nombre FROM " + db.quoted_table(t) + " ORDER BY nombre");
             !rs.eof(); rs.move_next())
            r.push_back(t + ":" + rs.text("nombre"));
    return r;
}

std::vector<std::string> restos(const std::string& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
        const std::string n = e.path().filename().string();
        // Matches the side files of the rebuild and the swap by ".vt-" and SQLite's rollback
        // journal by "-journal"; the ".old" copy is not counted, as it is meant to stay.
        if (n.find(".vt-") != std::string::npos || n.find("-journal") != std::string::npos) r.push_back(n);
    }
    return r;
}

// Runs the upgrade in a child process that kills itself at a chosen step, then lets the parent do
// what the next start does. Whatever the step, the same events must be readable and no side file
// may remain.
TEST_F(Eventos, AnUpgradeKilledAtAnyStepLeavesEveryEventInViewAfterTheNextStart) {
    std::filesystem::remove(ruta);
    {
        Database db = Database::create(ruta);
        tabla_antigua(db, "Amigos");
        tabla_antigua(db, "Viajes");
        for (const char* t : {"Amigos", "Viajes"}) {
            platform::Recordset r = db.open_table(t);
            for (int i = 0; i < 40; ++i) {
                r.add_new();
                r.set("nombre", std::string(t) + " " + std::to_string(i));
                r.set("fecha", "24/01/2001");
                r.set("hora", "12:00:00");
                r.update();
            }
        }
    }
    // Each round starts from these same bytes, so a round cannot profit from what an earlier one
    // repaired.
    const std::string original = bytes(ruta);
    const std::vector<std::string> antes = todos_los_eventos(ruta);
    platform::folders().program_folder = raiz;
    // The file steps of the swap, and half-way through writing the rebuilt
    // copy (the second table under way).
    for (const std::string donde : {"escribiendo", "backup", "swap", "done"}) {
        for (const auto& e : std::filesystem::directory_iterator(raiz)) std::filesystem::remove(e.path());
        { std::ofstream(ruta, std::ios::binary) << original; }
        // The child has its own copy of the hooks and shares the files. SIGKILL ends it without
        // destructors or flushing, as a sudden stop would.
        const pid_t hijo = fork();
        ASSERT_NE(hijo, -1);
        if (hijo == 0) {
            platform::file_step_hook() = [&](const char* p) {
                if (donde == p) kill(getpid(), SIGKILL);
            };
            AvisosCambio avisos;
            avisos.lineas = [&](const std::vector<std::string>& l) {
                // The second table's panel line comes after the first table has been copied, so
                // the rebuilt file is partly written at this point.
                if (donde == "escribiendo" && l.back() == " Table in Progress Viajes") kill(getpid(), SIGKILL);
            };
            Cambio_formato_evento(ruta, avisos);
            // Reached when the chosen step did not come; the parent then sees a normal exit and
            // its WIFSIGNALED check fails. _exit skips the clean-up that would remove the folder
            // the parent still uses.
            _exit(3);
        }
        int estado = 0;
        waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFSIGNALED(estado)) << donde;
        settings::recupera_restos();  // the next start
        ASSERT_TRUE(std::filesystem::exists(ruta)) << donde;
        EXPECT_EQ(todos_los_eventos(ruta), antes) << donde;
        // Once "done" is reached the new file stands in its place; a stop at any of the three
        // earlier steps must leave the old layout, ready to be upgraded again.
        EXPECT_EQ(formato_antiguo_eventos(ruta), donde != "done") << donde;
        EXPECT_EQ(restos(raiz), std::vector<std::string>{}) << donde;
    }
    EXPECT_TRUE(mensajes().empty());
}

// Builds the state by hand: the database exists only under its ".old" name, with an unfinished
// rebuild beside it. The start must bring it back, tell the user once, and do nothing on a second
// run.
TEST_F(Eventos, TheStartPutsBackAnEventsDatabaseAnEarlierUpgradeTookAway) {
    // What the earlier two-rename upgrade left when stopped between them.
    agrega_grupo(ruta, "Familia");
    agrega("Familia", "boda", "24/01/2001", "12:00");
    std::filesystem::rename(ruta, ruta + ".old");
    { std::ofstream(ruta + ".vt-rebuild") << "rebuilt, never renamed in"; }
    platform::folders().program_folder = raiz;
    settings::recupera_restos();
    EXPECT_EQ(nombres("Familia"), std::vector<std::string>{"boda"});
    // Both names exist afterwards, so the database was put back as a copy and not by renaming the
    // old file.
    EXPECT_TRUE(std::filesystem::exists(ruta + ".old")) << "the original stays";
    EXPECT_EQ(restos(raiz), std::vector<std::string>{});
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find(ruta + ".old"), std::string::npos) << mensajes()[0];
    // Nothing is missing: the next start changes nothing and says nothing.
    settings::recupera_restos();
    EXPECT_EQ(mensajes().size(), 1u);
}

// The selector's list can be older than the database. A choice is therefore a position in a new
// reading, and the test adds an event between filling and choosing to show the difference.
TEST_F(Eventos, SelectorTakesThePositionOfAFreshReading) {
    agrega_grupo(ruta, "Familia");
    agrega_grupo(ruta, "Vacio");
    agrega("Familia", "boda", "24/01/2001", "12:00");
    agrega("Familia", "Viaje", "23/01/2001", "12:00");
    // The chart's subject remembers position 1, so the filled list shows its second entry, "BODA",
    // as the current text.
    engine::sujeto().indice_evento = 1;
    ListaSelector l = llena_selector(ruta, "Familia", FormaNombre::Mayusculas);
    // Names come padded to 25 characters: "VIAJE" with 20 blanks, "BODA" with 21.
    const std::string relleno(20, ' ');
    EXPECT_EQ(l.entradas, (std::vector<std::string>{"VIAJE" + relleno, "BODA " + relleno}));
    EXPECT_EQ(l.texto, "BODA " + relleno);
    EXPECT_EQ(eventos().n_eventos, 2);
    EXPECT_TRUE(llena_selector(ruta, "Vacio", FormaNombre::Mayusculas).entradas.empty());
    EXPECT_EQ(eventos().n_eventos, 0);
    EXPECT_TRUE(llena_selector(ruta, "Nadie", FormaNombre::Mayusculas).entradas.empty());

    // An event added since the list was filled: the choice reads afresh.
    agrega("Familia", "Nacimiento", "01/01/1990", "08:00");
    int seguidos = 0;
    // The 1990 event now stands first, so position 1 is "Viaje", while the list filled before has
    // "BODA" there.
    ASSERT_TRUE(elige_evento(ruta, "Familia", 1, FormaNombre::Mayusculas, [&] { ++seguidos; }));
    // This is a reference to the shared subject, so the later checks through `s` see what each
    // further choice changed.
    const engine::SujetoCarta& s = engine::sujeto();
    EXPECT_EQ(s.indice_evento, 1);
    EXPECT_EQ(s.nombre_evento, "VIAJE" + relleno);
    EXPECT_EQ(s.fecha_evento, "23/01/2001G");
    EXPECT_EQ(s.hora_evento, "12:00:00");
    EXPECT_EQ(s.gmt_evento, "-01:00");
    // The subject holds the latitude with a blank in front, which makes it as long as the
    // longitude; the database stores it without.
    EXPECT_EQ(s.lat_evento, " 40.25.00 N");
    EXPECT_EQ(s.lon_evento, "003.42.00 W");
    EXPECT_EQ(seguidos, 1);
    // Past the end nothing changes and there is no follow-up.
    EXPECT_FALSE(elige_evento(ruta, "Familia", 3, FormaNombre::Mayusculas, [&] { ++seguidos; }));
    EXPECT_EQ(s.indice_evento, 1);
    EXPECT_EQ(seguidos, 1);
    // The group is found in another case, and the trimmed form gives the name as stored, without
    // padding or capitals.
    ASSERT_TRUE(elige_evento(ruta, "familia", 2, FormaNombre::Recortado));
    EXPECT_EQ(s.nombre_evento, "boda");
}

} // namespace
} // namespace vt::data
