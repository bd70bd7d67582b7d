/*
 * Checks how a typed client entry is validated, stored and made the current chart subject, and how
 * typed times are read. guarda_cliente takes the entry by reference and writes tidied values back
 * into it; it returns whether it saved, the key, and on refusal the field to focus. The tests run
 * it as add, modify or copy, then reopen the database and read the row by its key. Messages pile
 * up in dialogos.calls during a test, so their number also shows that something was not told
 * twice. The subject in engine::sujeto() may change only after a successful save.
 */
#include "clientes_entorno.hpp"

#include "data/clientes_guardar.hpp"
#include "data/clientes_lista.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;

class Guardar : public Entorno {
protected:
    EntradaCliente entrada() {
        // The literal is split after \xED because a hex escape takes in all hex digits that
        // follow, and the "a" would be read as one of them. The byte is the Windows-1252 form of
        // the accented i.
        EntradaCliente e = nacido_en_buenos_aires("Garc\xED" "a", "Ana");
        e.atributo = "Friend";
        e.comentarios = "";
        return e;
    }
    // Finds a row by its key, given as text and turned into a number for the index, so an empty
    // key would make stoll throw. The Database belongs to the caller, who keeps it open while
    // reading the row.
    platform::Recordset registro(Database& db, const std::string& nro, const std::string& tabla = "Clients") {
        platform::Recordset r = db.open_table(tabla);
        r.set_index("Ind_nro");
        EXPECT_TRUE(r.seek({platform::Value(std::stoll(nro))}));
        return r;
    }
};

TEST_F(Guardar, AddWritesTheRecordWithItsCacheAndPublishesTheSubject) {
    EntradaCliente e = entrada();
    // The extra offset is added to the zone when a client is added: +03:00 and -01:00 are stored
    // as +02:00.
    e.extra = "-01:00";
    ResultadoGuardado g = guarda_cliente(e, Guardado::Agregar, base, "Clients");
    ASSERT_TRUE(g.guardado);
    EXPECT_TRUE(mensajes().empty());
    Database db = Database::open(base);
    platform::Recordset r = registro(db, g.nro);
    EXPECT_EQ(r.text("Nombre"), "Ana");
    // Empty texts are stored as "*", the mark that the reading side turns back into an empty
    // field.
    EXPECT_EQ(r.text("Comentarios"), "*");
    EXPECT_EQ(r.text("Evento"), "*");
    EXPECT_EQ(r.text("Pais"), "AR-Argentina");
    EXPECT_EQ(r.text("Tipo"), "M");
    EXPECT_EQ(r.text("Cale"), "G");
    EXPECT_EQ(r.text("Fecha"), "15/03/1975");
    EXPECT_EQ(r.text("Hora"), "14:30:00");
    EXPECT_EQ(r.text("Gmt"), "+02:00");
    EXPECT_EQ(r.text("NOMAP"), "Ana Garc\xED" "a");
    EXPECT_EQ(r.text("APNOM"), "Garc\xED" "a, Ana");
    EXPECT_EQ(r.text("SO").size(), 11u);
    EXPECT_EQ(r.text("C12").size(), 8u);
    EXPECT_EQ(r.text("SCasas"), "KOCH");
    EXPECT_GT(r.number("Aux1"), 0);
    // 14:30 is 14.5 of 24 hours, so about 0.604167 is added to the Julian day of midnight, giving
    // 2442487.104167.
    EXPECT_NEAR(r.number("Juliano"), 2442486.5 + 14.5 / 24, 1e-6);
    // Adding leaves figu null, which is why the modify test has to fill it by SQL.
    EXPECT_TRUE(r.is_null("figu"));
    EXPECT_EQ(g.clave, "Garc\xED" "a, Ana");

    const engine::SujetoCarta& s = engine::sujeto();
    EXPECT_EQ(s.nombre_cli, "Garc\xED" "a, Ana");
    // The subject pads the month with a space where the record pads it with a zero.
    EXPECT_EQ(s.fecha_cli, "15/ 3/1975G");
    // The subject is moved to zone zero: 14:30 plus the stored +02:00 is 16:30. The zone is
    // therefore the time to add to reach universal time, positive towards the west, the reverse of
    // the ISO 8601 sign.
    EXPECT_EQ(s.hora_cli, "16:30:00");
    EXPECT_EQ(s.gmt_cli, "+00:00");
    EXPECT_EQ(s.nro_natal, std::stod(g.nro));
    // The local time as typed is kept here, since the subject now holds the shifted one.
    EXPECT_EQ(clientes().hora_aux, "14:30:00");
}

TEST(HoraEscrita, ReadsThePiecesBetweenTheColons) {
    // Missing seconds become 00 and single digits are padded, so "9:35" turns into "09:35:00". A
    // negative piece or one of more than two digits gives an empty text.
    struct Caso {
        const char *tecleada, *escrita;
    } casos[] = {
        {"14:30:00", "14:30:00"}, {"14:30", "14:30:00"}, {"9:35", "09:35:00"}, {" 9:5:7", "09:05:07"},
        // Pieces no two digits hold have no form (and are not converted).
        {"-2147483649:30:00", ""}, {"10:99999999999:00", ""}, {"10:30:-5", ""}, {"100:00:00", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(hora_escrita(c.tecleada), c.escrita) << c.tecleada;
}

TEST(HoraPlausible, NegativeAndHugePiecesAreNoTimeOfDay) {
    // The first piece is one below the smallest 32-bit integer, and the last is far beyond that
    // range: both must be refused without a failed conversion.
    for (const char* t : {"-2147483649:30:00", "-1:30:00", "10:-5:00", "10:30:-1", "-99999999999:00:00"})
        EXPECT_FALSE(hora_plausible(t)) << t;
    // The two ends of the day are plausible, and so is a time without seconds.
    for (const char* t : {"00:00:00", "23:59:59", "9:35"}) EXPECT_TRUE(hora_plausible(t)) << t;
}

TEST_F(Guardar, OnlyASurnameGivesTheMissingNameMarks) {
    EntradaCliente e = entrada();
    // The name field gets the "*" mark, but the joined names keep their separators around the gap:
    // a leading space in NOMAP and a trailing ", " in APNOM.
    e.nombre = "";
    ResultadoGuardado g = guarda_cliente(e, Guardado::Agregar, base, "Clients");
    ASSERT_TRUE(g.guardado);
    Database db = Database::open(base);
    platform::Recordset r = registro(db, g.nro);
    EXPECT_EQ(r.text("Nombre"), "*");
    EXPECT_EQ(r.text("NOMAP"), " Garc\xED" "a");
    EXPECT_EQ(r.text("APNOM"), "Garc\xED" "a, ");
}

TEST_F(Guardar, RefusedEntriesShowTheirMessageAndWriteNothing) {
    // One refused entry: cambia spoils a valid entry in one way, and mensaje and foco say what the
    // user is told and where the cursor goes. With several things wrong only the first check
    // speaks, and the order depends on the operation: without date and time, adding asks for the
    // date (T371) but copying asks for the time (T376). The country case is one character too
    // long: 3 for the code, 1 for the hyphen and 22 for the name make 26, against a limit of 25.
    struct Caso {
        const char* nombre;
        void (*cambia)(EntradaCliente&);
        Guardado operacion;
        std::string mensaje;
        Campo foco;
    } casos[] = {
        {"blank names", [](EntradaCliente& e) { e.nombre = "  "; e.apellido = " "; }, Guardado::Agregar, "T885", Campo::Nombre},
        {"blank names, store", [](EntradaCliente& e) { e.nombre = e.apellido = ""; }, Guardado::Copiar, "T375", Campo::Nombre},
        {"no date", [](EntradaCliente& e) { e.fecha = ""; }, Guardado::Agregar, "T371", Campo::Fecha},
        {"after 5399", [](EntradaCliente& e) { e.fecha = "31/12/5399"; e.hora = "00:00:01"; }, Guardado::Agregar, "T377", Campo::Fecha},
        {"no time", [](EntradaCliente& e) { e.hora = ""; }, Guardado::Agregar, "T376", Campo::Hora},
        {"no date nor time", [](EntradaCliente& e) { e.fecha = e.hora = ""; }, Guardado::Agregar, "T371", Campo::Fecha},
        {"no date nor time, store", [](EntradaCliente& e) { e.fecha = e.hora = ""; }, Guardado::Copiar, "T376", Campo::Hora},
        {"short time", [](EntradaCliente& e) { e.hora = "123"; }, Guardado::Agregar, "T382", Campo::Hora},
        {"hour 24", [](EntradaCliente& e) { e.hora = "24:00:00"; }, Guardado::Agregar, "T382", Campo::Hora},
        {"second 60", [](EntradaCliente& e) { e.hora = "12:00:60"; }, Guardado::Agregar, "T382", Campo::Hora},
        {"minute 75", [](EntradaCliente& e) { e.hora = "12:75:00"; }, Guardado::Agregar, "T382", Campo::Hora},
        {"minute 75, one-digit hour", [](EntradaCliente& e) { e.hora = "9:75:00"; }, Guardado::Agregar, "T382", Campo::Hora},
        {"minute 75, store", [](EntradaCliente& e) { e.hora = "12:75:00"; }, Guardado::Copiar, "T382", Campo::Hora},
        {"no zone", [](EntradaCliente& e) { e.gmt = " "; }, Guardado::Agregar, "T378", Campo::Gmt},
        {"no latitude", [](EntradaCliente& e) { e.latitud = ""; }, Guardado::Agregar, "T379", Campo::Latitud},
        {"no longitude", [](EntradaCliente& e) { e.longitud = ""; }, Guardado::Agregar, "T380", Campo::Longitud},
        {"51-character key", [](EntradaCliente& e) { e.nombre = std::string(25, 'n'); e.apellido = std::string(25, 'a'); },
         Guardado::Agregar, "The given name and the surname together may have at most 48 characters.", Campo::Nombre},
        {"long country", [](EntradaCliente& e) { e.pais_codigo = "XYZ"; e.pais_nombre = std::string(22, 'p'); },
         Guardado::Agregar, "The country may have at most 25 characters, its code and the hyphen included.", Campo::Pais},
    };
    for (const Caso& c : casos) {
        // Cleared in each round, so the list compared below holds the message of this case alone.
        dialogos.calls.clear();
        EntradaCliente e = entrada();
        c.cambia(e);
        // Taken after the change and before the save, to show that a refused save gives the names
        // back as typed.
        EntradaCliente tecleada = e;
        ResultadoGuardado g = guarda_cliente(e, c.operacion, base, "Clients");
        EXPECT_FALSE(g.guardado) << c.nombre;
        EXPECT_EQ(g.foco, c.foco) << c.nombre;
        EXPECT_EQ(mensajes(), std::vector<std::string>{c.mensaje}) << c.nombre;
        EXPECT_EQ(e.nombre, tecleada.nombre) << c.nombre;
        EXPECT_EQ(e.pais_nombre, tecleada.pais_nombre) << c.nombre;
    }
    // Checked once after the loop: no case may have left a row or published a subject.
    EXPECT_EQ(filas("Clients"), 0);
    EXPECT_TRUE(engine::sujeto().nombre_cli.empty());
}

TEST_F(Guardar, ACountryWithoutAtlasCodeIsStoredByItsName) {
    EntradaCliente e = entrada();
    // Without a code the hyphen is left out too, so the name stands alone instead of "-Argentina".
    e.pais_codigo = "";
    ResultadoGuardado g = guarda_cliente(e, Guardado::Agregar, base, "Clients");
    ASSERT_TRUE(g.guardado);
    Database db = Database::open(base);
    EXPECT_EQ(registro(db, g.nro).text("Pais"), "Argentina");
}

TEST_F(Guardar, TheLastDayOfTheRangeAtMidnightIsAccepted) {
    EntradaCliente e = entrada();
    // Midnight at the start of this day is the last accepted moment; the refused case "after 5399"
    // lies one second later.
    e.fecha = "31/12/5399";
    e.hora = "00:00:00";
    EXPECT_TRUE(guarda_cliente(e, Guardado::Agregar, base, "Clients").guardado);
}

TEST_F(Guardar, ATypedCalendarLetterNamesTheCalendarAndTheDateKeepsTenCharacters) {
    EntradaCliente e = entrada();
    // The letter is split from the date on the way to the record: the box shows "15/03/1975J",
    // while the row holds the ten characters of the date in Fecha and "J" in Cale.
    e.fecha = "15/3/1975j";
    ResultadoGuardado g = guarda_cliente(e, Guardado::Agregar, base, "Clients");
    ASSERT_TRUE(g.guardado);
    EXPECT_EQ(e.fecha, "15/03/1975J");
    Database db = Database::open(base);
    platform::Recordset r = registro(db, g.nro);
    EXPECT_EQ(r.text("Fecha"), "15/03/1975");
    EXPECT_EQ(r.text("Cale"), "J");
}

TEST_F(Guardar, ModifyKeepsTheKeyAndTheFigureCodes) {
    EntradaCliente e = entrada();
    ResultadoGuardado g = guarda_cliente(e, Guardado::Agregar, base, "Clients");
    ASSERT_TRUE(g.guardado);
    // Set by SQL because the entry has no such field here; a modify that rewrote the whole row
    // would lose it.
    Database::open(base).execute("UPDATE \"Clients\" SET \"figu\" = 'K1'");
    e.nombre = "Anita";
    // The key of the first save selects the row to change, so the count stays at one and the
    // returned key is the same.
    ResultadoGuardado m = guarda_cliente(e, Guardado::Modificar, base, "Clients", g.nro);
    ASSERT_TRUE(m.guardado);
    EXPECT_EQ(m.nro, g.nro);
    EXPECT_EQ(filas("Clients"), 1);
    Database db = Database::open(base);
    platform::Recordset r = registro(db, g.nro);
    EXPECT_EQ(r.text("Nombre"), "Anita");
    EXPECT_EQ(r.text("figu"), "K1");
}

TEST_F(Guardar, ANameOutsideWindows1252IsKeptThroughAddModifyAndReopen) {
    // "Dvořák 张三 😀" typed in the editor: the database keeps its bytes, the
    // chart subject (and so the chart record) gets "?" for what Windows-1252
    // cannot hold, and the user is told so once.
    const std::string nombre = "Dvo\xC5\x99\xC3\xA1k \xE5\xBC\xA0\xE4\xB8\x89 \xF0\x9F\x98\x80";
    const std::string en_1252 = "Dvo?\xE1k ?? ?";
    const std::string apellido = "Garc\xC3\xAD" "a";
    // Opens the database anew for each field, so it reads what was stored. The row is fixed to key
    // 1, which is why the key of the first save is asserted below.
    auto crudo = [&](const char* campo) {
        Database db = Database::open(base);
        return registro(db, "1").value(campo).as_utf8();
    };
    EntradaCliente e = entrada();
    // The Windows-1252 name goes in the plain field with one "?" for each character that does not
    // fit. The UTF-8 texts travel beside it and are the ones stored.
    e.nombre = en_1252;
    e.utf8 = EntradaCliente::Textos8{apellido, nombre, "BUENOS AIRES", ""};
    ResultadoGuardado g = guarda_cliente(e, Guardado::Agregar, base, "Clients");
    ASSERT_TRUE(g.guardado);
    ASSERT_EQ(g.nro, "1");
    EXPECT_EQ(crudo("Nombre"), nombre);
    EXPECT_EQ(crudo("APNOM"), apellido + ", " + nombre);
    EXPECT_EQ(crudo("Apellido"), apellido);
    EXPECT_EQ(engine::sujeto().nombre_cli, "Garc\xED" "a, " + en_1252);
    ASSERT_EQ(mensajes().size(), 1u);
    // The message lists the four characters that have no Windows-1252 form, in the order of the
    // name. The accented a has one and is not listed.
    EXPECT_NE(mensajes()[0].find("U+0159 U+5F20 U+4E09 U+1F600"), std::string::npos) << mensajes()[0];
    EXPECT_NE(mensajes()[0].find("\"" + en_1252 + "\""), std::string::npos);

    // An unchanged Modify, from the editor's UTF-8 and from a caller that has
    // only the Windows-1252 texts: the stored bytes stay, nothing is told again.
    e.ciudad = "ROSARIO";
    e.utf8->ciudad = "ROSARIO";
    ASSERT_TRUE(guarda_cliente(e, Guardado::Modificar, base, "Clients", g.nro).guardado);
    // From here the caller has only the Windows-1252 name with its question marks. As it equals
    // the converted form of the stored name, the name counts as unchanged and the stored bytes
    // stay.
    e.utf8.reset();
    e.comentarios = "moved";
    ASSERT_TRUE(guarda_cliente(e, Guardado::Modificar, base, "Clients", g.nro).guardado);
    EXPECT_EQ(crudo("Nombre"), nombre);
    EXPECT_EQ(crudo("APNOM"), apellido + ", " + nombre);
    EXPECT_EQ(crudo("Ciudad"), "ROSARIO");
    EXPECT_EQ(crudo("Comentarios"), "moved");
    // Still the one message from the first save: neither modify touched the name.
    EXPECT_EQ(mensajes().size(), 1u);

    // A real edit of such a name is stored even where the Windows-1252 forms
    // are alike ("??" either way).
    const std::string otro = "Dvo\xC5\x99\xC3\xA1k \xE6\x9D\x8E\xE5\x9B\x9B \xF0\x9F\x98\x80";
    // Both names give the same Windows-1252 text, so the change shows only in the UTF-8 texts.
    // They are supplied again here, and the new name is stored and told about.
    e.utf8 = EntradaCliente::Textos8{apellido, otro, "ROSARIO", "moved"};
    ASSERT_TRUE(guarda_cliente(e, Guardado::Modificar, base, "Clients", g.nro).guardado);
    EXPECT_EQ(crudo("Nombre"), otro);
    EXPECT_EQ(mensajes().size(), 2u);
}

TEST_F(Guardar, ModifyWithoutAChosenClientIsRefused) {
    EntradaCliente e = entrada();
    // An empty key means that no client was chosen, and 77 is a key with no row. Each has its own
    // message, and neither modify turns into an add.
    EXPECT_FALSE(guarda_cliente(e, Guardado::Modificar, base, "Clients", "").guardado);
    EXPECT_FALSE(guarda_cliente(e, Guardado::Modificar, base, "Clients", "77").guardado);
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"Choose the client to modify in the client list first.",
                                                   "The chosen client is no longer in the table; nothing was saved."}));
    EXPECT_EQ(filas("Clients"), 0);
}

// The editor shows the checked zone back in its box in the records' form.
TEST_F(Guardar, TheCheckedZoneComesBackInTheZoneForm) {
    // The zone may be typed without minutes, without a leading zero or after a space. The saved
    // entry shows it with a sign and two digits on either side of the colon.
    for (const auto& [tecleado, escrito] : {std::pair{"-1", "-01:00"}, {"+5:30", "+05:30"}, {" 0", "+00:00"}}) {
        EntradaCliente e = entrada();
        e.gmt = tecleado;
        e.extra = "+00:00";
        ASSERT_TRUE(guarda_cliente(e, Guardado::Agregar, base, "Clients").guardado) << tecleado;
        EXPECT_EQ(e.gmt, escrito) << tecleado;
    }
}

TEST_F(Guardar, StoreInTableAddsACopyWithTheValidatedZone) {
    crea_tabla_clientes(base, "Otros");
    EntradaCliente e = entrada();
    e.gmt = "+5";
    // A copy must ignore this offset: "+5" is stored as +05:00 and not as +04:00, unlike an add.
    e.extra = "-01:00";
    // The entry still carries "Friend", but an attribute that was not chosen is stored as "*".
    e.atributo_elegido = false;
    ResultadoGuardado g = guarda_cliente(e, Guardado::Copiar, base, "Otros");
    ASSERT_TRUE(g.guardado);
    EXPECT_EQ(filas("Otros"), 1);
    EXPECT_EQ(filas("Clients"), 0);
    Database db = Database::open(base);
    platform::Recordset r = registro(db, g.nro, "Otros");
    EXPECT_EQ(r.text("Gmt"), e.gmt);
    // The validated zone in the records' form (no offset added to a copy).
    EXPECT_EQ(r.text("Gmt"), "+05:00");
    EXPECT_EQ(r.text("Atributos"), "*");
    // The copy also has its joined names filled in, so the list ordered by APNOM can show it.
    EXPECT_EQ(lista_clientes(base, "Otros", "APNOM").at(0).clave, "Garc\xED" "a, Ana");

    // Into the picker's own table it is a second record with a key of its own.
    EntradaCliente a = entrada(), b = entrada();
    // The same person is saved twice, by adding and by copying. Neither looks for a double, so two
    // rows with different keys result.
    ResultadoGuardado agregado = guarda_cliente(a, Guardado::Agregar, base, "Clients");
    ResultadoGuardado copiado = guarda_cliente(b, Guardado::Copiar, base, "Clients");
    ASSERT_TRUE(agregado.guardado && copiado.guardado);
    EXPECT_NE(agregado.nro, copiado.nro);
    EXPECT_EQ(filas("Clients"), 2);
}

TEST_F(Guardar, ARefusalOfTheDatabaseLeavesTheRecordAsItWasAndIsTold) {
    EntradaCliente e = entrada();
    ResultadoGuardado g = guarda_cliente(e, Guardado::Agregar, base, "Clients");
    ASSERT_TRUE(g.guardado);
    // Created after the add, so that the first save goes through and just the update is refused.
    Database::open(base).execute(
        "CREATE TRIGGER refusa BEFORE UPDATE ON \"Clients\" BEGIN SELECT RAISE(ABORT, 'disk refused'); END");
    // The add above has already published its subject. This marker shows whether the failed modify
    // publishes another one.
    engine::sujeto().nombre_cli = "previous";
    e.nombre = "Changed";
    ResultadoGuardado m = guarda_cliente(e, Guardado::Modificar, base, "Clients", g.nro);
    EXPECT_FALSE(m.guardado);
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find("could not be saved"), std::string::npos);
    // The typed name stays in the entry, so the user can try again without typing it anew, while
    // the row keeps the old name.
    EXPECT_EQ(e.nombre, "Changed");
    EXPECT_EQ(engine::sujeto().nombre_cli, "previous");
    Database db = Database::open(base);
    EXPECT_EQ(registro(db, g.nro).text("Nombre"), "Ana");
}

TEST_F(Guardar, AMissingTableIsToldAndNothingIsWritten) {
    EntradaCliente e = entrada();
    // A missing table ends in a message that names it, not in an exception to the caller, and the
    // result says that nothing was saved.
    EXPECT_FALSE(guarda_cliente(e, Guardado::Agregar, base, "Gone").guardado);
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find("Gone"), std::string::npos);
}

} // namespace
} // namespace vt::data::prueba
