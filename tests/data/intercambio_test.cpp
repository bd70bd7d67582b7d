/*
 * Tests moving client records between the database and two text formats: AAF in both directions,
 * Ternivox inward only. A test fills a scratch database or writes a text file, queues the dialog
 * answers, runs the click handler or the import and export functions directly, and then reads
 * tables, files and messages back. Answers must be queued before the call that asks for them. The
 * subject, the folders, and the progress and selector callbacks are process-wide state that the
 * fixture sets for each test. Further helpers compute the expected moments and angles, so stored
 * charts are checked against the engine and not against fixed text.
 */
#include "clientes_entorno.hpp"

#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

#include "data/bases_clientes.hpp"
#include "data/cache_carta.hpp"
#include "data/clientes_formato.hpp"
#include "platform/text.hpp"
#include "data/formas_campo.hpp"
#include "data/intercambio.hpp"
#include "data/selector.hpp"
#include "engine/carta.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_calendario.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/sujeto.hpp"
#include "engine/tiempo.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;

// Extends the common client environment with recorders: progress panels, the table list and the
// table text land in the fields below, where a test can compare them.
class Intercambio : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        platform::folders().databases_folder = raiz;
        engine::sujeto().lat_ubic = "47.22.00 N";
        engine::sujeto().lon_ubic = "008.32.00 E";
        engine::sujeto().dgmt_ubic = "-01:00";
        // Keeps each panel as a whole, in the order shown; lineas_con later picks single lines out
        // of them.
        progreso_formato().muestra = [this](const std::vector<std::string>& l) { paneles.push_back(l); };
        selector().lista = [this](const std::vector<std::string>& t) { combo = t; };
        selector().activa = [this] { ++activaciones; };
        // This pair stands in for the text box of the table list: the program reads and writes
        // texto_combo instead of a window.
        selector().texto_tabla = [this] { return texto_combo; };
        selector().fija_texto_tabla = [this](const std::string& t) { texto_combo = t; };
    }
    void TearDown() override {
        // The callbacks hold the address of this fixture, so they are emptied before it is
        // destroyed. Left in place, they would write into a dead object during the next test.
        progreso_formato() = ProgresoFormato{};
        selector() = vt::data::Selector{};
        Entorno::TearDown();
    }

    // Writes a record straight into the table, past the editor's checks, which lets a test store
    // text the editor might refuse. The sorted names and the cached chart are not set here, so
    // tests that look at those use imported records.
    void agrega(const std::string& tabla, const std::string& nombre, const std::string& apellido,
                const std::string& fecha = "05/03/1950", const std::string& hora = "14:30:00") {
        Database db = Database::open(base);
        platform::Recordset r = db.open_table(tabla);
        r.add_new();
        r.set("Nombre", nombre);
        r.set("Apellido", apellido);
        r.set("Tipo", "F");
        r.set("Fecha", fecha);
        r.set("Cale", "G");
        r.set("Hora", hora);
        r.set("Gmt", "-01:00");
        r.set("Latitud", "47.22.00 N");
        r.set("Longitud", "008.32.00 E");
        r.set("Ciudad", "Zurich");
        r.set("Pais", "CH-Switzerland");
        r.set("Atributos", "*");
        r.set("Comentarios", "*");
        r.set("Evento", "*");
        r.set("UR", "x");
        r.update();
    }
    std::vector<std::string> columna(const std::string& tabla, const std::string& campo) {
        return columna_de(base, tabla, campo);
    }
    // Reads one field of each record in the order the table gives them. The static form takes a
    // path, for tests that work with a second database besides `base`.
    static std::vector<std::string> columna_de(const std::string& ruta, const std::string& tabla,
                                               const std::string& campo) {
        std::vector<std::string> r;
        Database db = Database::open(ruta);
        for (platform::Recordset rs = db.open_table(tabla); !rs.eof(); rs.move_next()) r.push_back(rs.text(campo));
        return r;
    }
    // The name may contain a subfolder, which must exist already. The full path is returned
    // because the messages under test repeat it.
    std::string escribe(const std::string& nombre, const std::string& bytes) {
        text::write_file(raiz + nombre, bytes);
        return raiz + nombre;
    }
    // Compares only the beginning of a line (rfind from position 0), across the panels shown so
    // far.
    std::vector<std::string> lineas_con(const std::string& comienzo) const {
        std::vector<std::string> r;
        for (const auto& p : paneles)
            for (const auto& l : p)
                if (l.rfind(comienzo, 0) == 0) r.push_back(l);
        return r;
    }

    // The closing message of an import that stored `n` records of `archivo`
    // into `tabla`, and the lists after it.
    static std::string cierre(long n, const std::string& archivo, const std::string& tabla,
                              const std::string& listas = {}) {
        // One record gives "1 record was", any other number "records were". The lists, when there
        // are any, bring their own line break, so an import without remarks ends at the full stop.
        return std::to_string(n) + (n == 1 ? " record was" : " records were") + " imported from " + archivo +
               " into the table " + tabla + "." + listas;
    }

    std::vector<std::vector<std::string>> paneles;
    std::vector<std::string> combo;
    std::string texto_combo;
    int activaciones = 0;
};

// Ends in "of " because the text goes on either with "this record:" or with "these 23 records:",
// depending on the count.
const std::string rechazo_aaf = "Vantorell could not Import properly the data selected, Verify the standard AAF of ";

// Exports from a database with two ordinary client tables, the table TBTEM in the client layout,
// and a table of another kind. The five records come out table by table, Amigos before Clients,
// and neither TBTEM nor Notes adds anything.
TEST_F(Intercambio, ExportWritesEveryClientTableOnceInOrder) {
    crea_tabla_clientes(base, "Amigos");
    for (const char* n : {"Ann", "Bea", "Cid"}) agrega("Amigos", n, "Alpha");
    for (const char* n : {"Dan", "Eve"}) agrega("Clients", n, "Beta");
    crea_tabla_clientes(base, "TBTEM");
    agrega("TBTEM", "Dup", "Licate");
    {
        Database db = Database::open(base);
        db.create_table(platform::TableDef{"Notes", {platform::FieldDef{"texto"}}, {}});
    }
    dialogos.files = {raiz + "out.aaf"};
    // The argument chooses the direction: 0 exports, 1 imports.
    intercambio_aaf_Click(0);
    const std::string bytes = text::read_file(raiz + "out.aaf");
    std::vector<std::string> cabeceras;
    for (const std::string& l : text::split_lines(bytes))
        if (l.rfind("#A93:", 0) == 0) cabeceras.push_back(l.substr(5, l.find(',') - 5) + l.substr(l.find(','), 4));
    EXPECT_EQ(cabeceras, (std::vector<std::string>{"Alpha,Ann", "Alpha,Bea", "Alpha,Cid", "Beta,Dan", "Beta,Eve"}));
    // The number runs on across the tables; it does not start again with the second one.
    EXPECT_EQ(lineas_con("Exported  Record "),
              (std::vector<std::string>{"Exported  Record  1", "Exported  Record  2", "Exported  Record  3",
                                        "Exported  Record  4", "Exported  Record  5"}));
    // In the file the date has points and a small calendar letter, and the stored zone "-01:00"
    // becomes "01he00", one hour east. The Julian day is left as "*" and the daylight saving is 0.
    EXPECT_NE(bytes.find("#A93:Alpha,Ann,F,05.03.1950g,14:30:00,Zurich,CH-Switzerland\r\n"
                         "#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"You decided to Export to " + raiz + "out.aaf"}));
}

// First an existing file is chosen and the question about replacing it gets No; then a new file is
// chosen and the export itself is cancelled. Both must stop before any progress is shown.
TEST_F(Intercambio, ExportAsksBeforeReplacingAndCancelWritesNothing) {
    agrega("Clients", "Ann", "Alpha");
    const std::string destino = escribe("old.aaf", "keep");
    dialogos.files = {destino};
    dialogos.answers = {platform::Answer::No};
    intercambio_aaf_Click(0);
    EXPECT_EQ(text::read_file(destino), "keep");
    dialogos.files = {raiz + "new.aaf"};
    dialogos.answers = {platform::Answer::Cancel};
    intercambio_aaf_Click(0);
    EXPECT_FALSE(std::filesystem::exists(raiz + "new.aaf"));
    EXPECT_TRUE(paneles.empty());
}

// A database without client records has nothing to export: the user is
// told so and no file is written, neither an empty one nor a side file.
TEST_F(Intercambio, ExportOfADatabaseWithoutClientRecordsSaysSoAndWritesNoFile) {
    // Each case changes its own copy of the database and gives the part of the message that should
    // follow the path. The last one needs no preparation: the fixture's Clients table is there and
    // empty.
    struct Caso {
        const char* que;
        std::function<void(const std::string&)> prepara;
        const char* dicho;
    } casos[] = {
        {"no table at all",
         [](const std::string& b) {
             Database db = Database::open(b);
             db.drop_table("Clients");
         },
         " holds no client table."},
        {"only tables of other kinds",
         [](const std::string& b) {
             Database db = Database::open(b);
             db.drop_table("Clients");
             db.create_table(platform::TableDef{"Notes", {platform::FieldDef{"texto"}}, {}});
         },
         " holds no client table."},
        {"a client table without records", [](const std::string&) {}, " holds no client record."},
    };
    // The progress panel is gone before the message comes: the messages
    // shown by the time each hiding ran.
    std::vector<std::size_t> dichos_al_ocultar;
    // At each hiding this notes how many messages have been shown so far. The expected list with a
    // single 0 means that the panel was hidden once, and before the message.
    progreso_formato().oculta = [&] { dichos_al_ocultar.push_back(mensajes().size()); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string b = raiz + c.que + ".mdb";
        std::filesystem::copy_file(base, b);
        c.prepara(b);
        dialogos.calls.clear();
        dichos_al_ocultar.clear();
        // The target name holds a letter outside ASCII, written in UTF-8.
        const std::string archivo = raiz + "Z\xC3\xBCrich.aaf";
        EXPECT_FALSE(exporta_aaf(b, archivo));
        EXPECT_FALSE(std::filesystem::exists(archivo));
        // The export writes beside its target under this name first; a refusal must not leave that
        // file either.
        EXPECT_FALSE(std::filesystem::exists(archivo + ".vt-part"));
        EXPECT_EQ(mensajes(), (std::vector<std::string>{"There is nothing to export: the client database " +
                                                        text::shown_path(b) + c.dicho + " No AAF file was written."}));
        EXPECT_EQ(dichos_al_ocultar, std::vector<std::size_t>{0});
    }
}

// What an export stopped midway left beside its file is removed by the
// next export into that folder; a user's own file is not.
TEST_F(Intercambio, ExportRemovesTheSideFilesAnExportStoppedMidwayLeft) {
    agrega("Clients", "Ann", "Alpha");
    const std::string carpeta = raiz + "O'Brien Akten/";
    std::filesystem::create_directories(carpeta);
    const std::string parada = escribe("O'Brien Akten/vorher.aaf.vt-part", "#A93:Half,");
    // Has ".vt-part" in the middle but ends in ".bak", so it is not the export's side file and
    // must stay with its content.
    const std::string propia = escribe("O'Brien Akten/vorher.aaf.vt-part.bak", "mine");
    ASSERT_TRUE(exporta_aaf(base, carpeta + "neu.aaf"));
    EXPECT_FALSE(std::filesystem::exists(parada));
    EXPECT_EQ(text::read_file(propia), "mine");
    EXPECT_NE(text::read_file(carpeta + "neu.aaf").find("#A93:Alpha,Ann,"), std::string::npos);
}

// A comma separates the fields of an AAF line, so "Alpha, Jr" cannot be written as it stands. That
// record is counted as mended, Beta is not.
TEST_F(Intercambio, ExportTellsHowManyRecordsWereMended) {
    agrega("Clients", "Ann", "Alpha, Jr");
    agrega("Clients", "Bea", "Beta");
    ASSERT_TRUE(exporta_aaf(base, raiz + "x.aaf"));
    ASSERT_EQ(mensajes().size(), 1u);
    // The text compared is exactly 21 characters long, with the blank after "written", which also
    // rules out the plural form.
    EXPECT_EQ(mensajes()[0].substr(0, 21), "1 record was written ");
}

// Sends two records out and back through the import dialog. It checks what the import adds by
// itself, the sorted names, the cached chart and the Julian day, and that the subject on screen is
// the same afterwards.
TEST_F(Intercambio, ImportRoundTripComputesEveryChart) {
    agrega("Clients", "Ann", "Alpha");
    agrega("Clients", "Bea", "Beta", "31/12/1999", "23:59:00");
    ASSERT_TRUE(exporta_aaf(base, raiz + "x.aaf"));
    // A copy, not a reference: the import works through the shared subject while it computes
    // charts and has to put it back at the end.
    const engine::SujetoCarta antes = engine::sujeto();
    dialogos.inputs = {"my clients 2"};
    dialogos.files = {raiz + "x.aaf"};
    intercambio_aaf_Click(1);
    // The blanks of the typed name became underscores, and the list shows table names in capitals.
    // Reading the table below works in small letters, since SQL table names ignore case.
    EXPECT_EQ(combo, (std::vector<std::string>{"CLIENTS", "MY_CLIENTS_2"}));
    EXPECT_EQ(columna("my_clients_2", "NOMAP"), (std::vector<std::string>{"ANN ALPHA", "BEA BETA"}));
    EXPECT_EQ(columna("my_clients_2", "APNOM"), (std::vector<std::string>{"ALPHA, ANN", "BETA, BEA"}));
    EXPECT_EQ(columna("my_clients_2", "Fecha"), (std::vector<std::string>{"05/03/1950", "31/12/1999"}));
    // The zone as the editor stores it, not as the check writes it.
    EXPECT_EQ(columna("my_clients_2", "Gmt"), (std::vector<std::string>{"-01:00", "-01:00"}));
    EXPECT_EQ(columna("my_clients_2", "Latitud")[0], "47.22.00 N");
    EXPECT_EQ(columna("my_clients_2", "Comentarios")[0], "*");
    EXPECT_EQ(columna("my_clients_2", "SCasas")[0], "KOCH");
    // The expected chart is computed from the zone in the check's form and a latitude with a
    // leading blank. The stored "-01:00" must lead to the same chart.
    const std::string cache = cache_de_nacimiento("05/03/1950G", "14:30:00", "- 1:00", " 47.22.00 N", "008.32.00 E");
    // The cache is one long text cut into fields: SO is its first 11 characters, C12 the 8
    // characters from offset 161.
    EXPECT_EQ(columna("my_clients_2", "SO")[0], cache.substr(0, 11));
    EXPECT_EQ(columna("my_clients_2", "C12")[0], cache.substr(161, 8));
    {
        Database db = Database::open(base);
        // 5 March 1950 begins at 2433345.5 and 14:30 adds 14.5/24. The tolerance of 1e-6 days is
        // just under a tenth of a second.
        EXPECT_NEAR(db.open_table("my_clients_2").number("Juliano"), 2433345.5 + 14.5 / 24, 1e-6);
    }
    EXPECT_EQ(engine::sujeto().nombre_cli, antes.nombre_cli);
    EXPECT_EQ(engine::sujeto().gmt_cli, antes.gmt_cli);
    ASSERT_FALSE(lineas_con("Importing Record ").empty());
    // The panel is shown once before the first record is stored, so the counting starts with 0.
    EXPECT_EQ(lineas_con("Importing Record ")[0], "Importing Record  0");
}

// One of three records has a year before Christ. The other two are stored, and the closing message
// gives the name, the date as the file has it, the line of the record's head and the reason.
TEST_F(Intercambio, RefusedRecordsAreToldWithTheirLineAndTheRestKept) {
    const std::string archivo = escribe("in.aaf",
                                        "#A93:Old,Cato,M,05.03.-044g,12:00:00,Rome,IT\r\n#B93:*,*,*,*,0\r\n\r\n"
                                        "#A93:Roth,Ben,M,01.01.2000g,,Bern,CH\r\n#B93:*,*,*,*,0\r\n\r\n"
                                        "#A93:Good,One,F,02.02.2002g,12:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n");
    // Ben's empty time is replaced by the time at start.
    ASSERT_TRUE(importa_aaf(base, "Imported", archivo));
    EXPECT_EQ(mensajes(), (std::vector<std::string>{cierre(
                              2, archivo, "Imported",
                              "\r\n" + rechazo_aaf + "this record:\r\n"
                                  "Cato Old 05.03.-044g (line 1): the date lies before Christ.")}));
    EXPECT_EQ(columna("Imported", "Apellido"), (std::vector<std::string>{"Roth", "Good"}));
    EXPECT_EQ(columna("Imported", "Hora")[0], "10:00:00");

    dialogos.calls.clear();
    const std::string otro = escribe("bad.aaf", "#A93:Bad,Time,M,01.01.2000g,99:99,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n");
    // With its only record refused, the import as a whole fails and returns false. The two records
    // stored before stay in the table.
    EXPECT_FALSE(importa_aaf(base, "Imported", otro));  // the prompt is answered empty
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"Nothing was imported from " + otro +
                                                    " into the table Imported: no record could be imported.\r\n"
                                                    + rechazo_aaf + "this record:\r\n"
                                                    "Time Bad 01.01.2000g (line 1): the time \"99:99\" was not accepted."}));
    EXPECT_EQ(filas("Imported"), 2);
}

// A head line of an AAF fixture with the given date, and its coordinates.
std::string registro_aaf(const std::string& apellido, const std::string& fecha,
                         const std::string& coordenadas = "47N22:00,008E32:00,01he00") {
    return "#A93:" + apellido + ",N,M," + fecha + ",12:00:00,Zurich,CH\r\n#B93:*," + coordenadas + ",0\r\n\r\n";
}

// Imports one date per round beside a record known to be good. The good one keeps the import
// successful, so a refused date shows in the list of the closing message and not as a failure of
// the whole.
TEST_F(Intercambio, AafDatesAreStoredAsTheEditorWouldOrRefusedWithTheirLine) {
    struct Caso {
        const char* fecha;
        const char* guardada;  // nullptr: refused
        const char* cale;
        const char* motivo;
    } casos[] = {
        {"05.03.1950g", "05/03/1950", "G", ""},
        {"5.3.1950j", "05/03/1950", "J", ""},
        {"05.03.0050g", "05/03/0050", "G", ""},  // four digits say the first century
        // The leap day by the date's own calendar.
        {"29.02.1700j", "29/02/1700", "J", ""},
        {"29.02.1900J", "29/02/1900", "J", ""},
        {"29.02.1700g", nullptr, "", "the date \"29.02.1700g\" was not accepted"},
        {"29.02.1700", nullptr, "", "the date \"29.02.1700\" was not accepted"},
        // Which century two digits mean the file does not say.
        {"05.03.50g", nullptr, "", "its year has two digits, which does not say the century: write it with four"},
        {"01.06.26", nullptr, "", "its year has two digits, which does not say the century: write it with four"},
        {"01.01.19999g", nullptr, "", "the date \"01.01.19999g\" was not accepted"},  // was cut to 01/01/1999 with the letter 9
        {"01.01.6000g", nullptr, "", "the date \"01.01.6000g\" was not accepted"},  // beyond the span the editor stores
        {"01.01.1x50g", nullptr, "", "the date \"01.01.1x50g\" was not accepted"},
    };
    for (const Caso& c : casos) {
        dialogos.calls.clear();
        const std::string archivo = escribe("d.aaf", "title\r\n" + registro_aaf("Keep", "01.01.2000g") +
                                                         registro_aaf("Date", c.fecha));
        ASSERT_TRUE(importa_aaf(base, "T", archivo)) << c.fecha;
        const std::vector<std::string> fechas = columna("T", "Fecha");
        // A null stored date marks the cases that must be refused; then the table holds the date
        // of "Keep" alone.
        if (c.guardada) {
            EXPECT_EQ(fechas.back(), c.guardada) << c.fecha;
            EXPECT_EQ(columna("T", "Cale").back(), c.cale) << c.fecha;
            EXPECT_EQ(mensajes(), (std::vector<std::string>{cierre(2, archivo, "T")})) << c.fecha;
        } else {
            EXPECT_EQ(fechas, (std::vector<std::string>{"01/01/2000"})) << c.fecha;
            EXPECT_EQ(mensajes(), (std::vector<std::string>{cierre(1, archivo, "T",
                                                                   "\r\n" + rechazo_aaf +
                                                                       "this record:\r\nN Date " + c.fecha + " (line 5): " + c.motivo +
                                                                       ".")}))
                << c.fecha;
        }
        // The next round imports into T again and expects the import to create it afresh.
        Database(Database::open(base)).execute("DROP TABLE T");
    }
}

// The bar stands where the reading stands in the file, whatever the length
// of its records, and reaches its end with the last one.
TEST_F(Intercambio, TheImportBarFollowsTheFileToItsEnd) {
    std::vector<std::pair<int, int>> barra;  // maximum, value
    progreso_formato().barra = [&barra](int, int maximo, int valor) { barra.emplace_back(maximo, valor); };
    const int n = 40;
    std::string texto;
    // Numbering from 10 gives names of equal length, so the forty records have the same number of
    // bytes and record k ends at exactly k/40 of the file.
    for (int k = 0; k < n; ++k) texto += registro_aaf("Rec" + std::to_string(10 + k), "01.01.2000g");
    ASSERT_TRUE(importa_aaf(base, "T", escribe("b.aaf", texto)));
    EXPECT_EQ(filas("T"), n);
    // The first entry comes from showing the bar, before any record, so barra[k] is the state
    // after record k.
    ASSERT_EQ(barra.size(), static_cast<std::size_t>(n) + 1);  // shown, then once a record
    for (int k = 1; k <= n; ++k) {
        ASSERT_GT(barra[k].first, 0);
        // The bar may be off by half a record: after record 10 of 40 it must stand at 0.25, give
        // or take 0.0125.
        EXPECT_NEAR(static_cast<double>(barra[k].second) / barra[k].first, static_cast<double>(k) / n, 0.5 / n)
            << "after record " << k;
    }
    // The value must equal the maximum exactly, where the loop above allows a small difference.
    EXPECT_EQ(barra.back().second, barra.back().first);
}

// The Julian day of a moment in universal time, as the charts compute it:
// the date with its calendar letter, the time "hh:mm:ss", and a zone when
// the moment is local.
double juliano_ut(const std::string& fecha_con_letra, const std::string& hora, const std::string& gmt = "+00:00") {
    // Working copies, because hora_universal writes the universal date and time back into the
    // variables it is given. The date may change with it: 23:30 at "+06:00" on 1 January becomes
    // 05:30 on the 2nd. The letter in the date then picks the calendar for the day count.
    std::string f = fecha_con_letra, h = hora, z = gmt;
    engine::hora_universal(f, h, z, f, h);
    const engine::FechaNumeros d = engine::prepara_fecha_carta(f);
    return engine::dia_juliano(d.dia, d.mes, d.anio, engine::hora_decimal(h));
}

// A longitude of the cached chart ("sign degrees minutes seconds", the
// seconds counted from 1) in degrees.
double de_cache(const std::string& t) {
    // Reads the text two digits at a time. "05142301" gives (5 - 1) * 30 + 14 + 23/60 + (1 -
    // 1)/3600, about 134.383 degrees; signs and seconds both start at 1, so 1 is taken off each.
    auto n = [&](std::size_t i) { return text::val(t.substr(i, 2)); };
    return (n(0) - 1) * 30 + n(2) + n(4) / 60 + (n(6) - 1) / 3600;
}

// The shorter way round the circle between two angles. For 359.9 and 0.1 the plain difference is
// 359.8, and the result 0.2; without this, a value on either side of 0 degrees would look wrong by
// a whole turn.
double arco(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// AAF texts in the shapes other programs write, each with what is stored
// (the moment as the file states it in universal time, the place, the
// calendar) and what the user is told at the end.
TEST_F(Intercambio, AafFilesAsOtherProgramsWriteThem) {
    struct Guardado {
        const char* apellido;
        const char* fecha;
        const char* cale;
        const char* hora;  // nullptr: stored without a time
        const char* gmt;
        const char* latitud;
        const char* longitud;
        const char* fecha_ut;  // the moment the file states, with its letter
        const char* hora_ut;
    };
    // The number of stored records is not written down separately: the closing message takes it
    // from the size of `guardados`.
    struct Fixture {
        const char* que;
        std::string texto;
        std::vector<Guardado> guardados;
        std::string listas;  // what the closing message lists
    };
    // Headings for exactly one record. The fixture that refuses two builds its own heading with
    // "these 2 records:".
    const std::string cambio = "\r\n1 record imported with a change:\r\n";
    const std::string rechazo = "\r\n" + rechazo_aaf + "this record:\r\n";
    // Zones change sign and absorb the daylight saving: "05hw00" is +05:00, one hour off makes
    // +04:00, and 08:00 local becomes 12:00 universal. To the east, "0h44e" is -00:44 and 10:00
    // becomes 09:16. "00hw00" with 2 hours becomes -02:00.
    const Fixture fixtures[] = {
        {"CR LF, an empty line after the record, 05hw00 with an hour of daylight saving, its Julian day agreeing",
         "#A93:Doe,Jane,f,17.04.2024g,08:00:00,New York,USA\r\n#B93:2460418.000000,40N42:51,074W00:21,05hw00,1\r\n\r\n",
         {{"Doe", "17/04/2024", "G", "08:00:00", "+04:00", "40.42.51 N", "074.00.21 W", "17/04/2024G", "12:00:00"}},
         cambio + "Jane Doe 17.04.2024g (line 1): 1 hour of daylight saving taken off the zone \"05hw00\": stored as "
                  "+04:00."},
        {"LF, no empty lines between the records, one-digit hours, the Julian day \"*\", the day turning over",
         "#A93:Roe,Rick,m,01.01.1990g,23:30:00,Chicago,USA\n#B93:*,41N52:00,087W39:00,6hw00,0\n"
         "#A93:Poe,Pat,m,02.01.1990g,00:15:00,Denver,USA\n#B93:*,39N44:00,104W59:00,7hw00,0\n",
         {{"Roe", "01/01/1990", "G", "23:30:00", "+06:00", "41.52.00 N", "087.39.00 W", "02/01/1990G", "05:30:00"},
          {"Poe", "02/01/1990", "G", "00:15:00", "+07:00", "39.44.00 N", "104.59.00 W", "02/01/1990G", "07:15:00"}},
         ""},
        {"CR alone, a local-mean-time zone written hours, h, minutes, direction",
         "#A93:Alt,Otto,m,12.03.1880g,10:00:00,Nuremberg,DE\r#B93:*,49N27:00,011E05:00,0h44e,0\r\r",
         {{"Alt", "12/03/1880", "G", "10:00:00", "-00:44", "49.27.00 N", "011.05.00 E", "12/03/1880G", "09:16:00"}},
         ""},
        {"CR LF without empty lines, 10he00 with its Julian day, 1hE00 in capitals, the file ending without one",
         "#A93:Lee,Amy,f,05.06.1985g,14:00:00,Sydney,AUS\r\n#B93:2446221.666667,33S52:00,151E13:00,10he00,0\r\n"
         "#A93:Frei,Urs,m,01.08.1991g,06:45:30,Zurich,CH\r\n#B93:*,47N22:00,008E32:00,1hE00,1\r\n"
         "#COM:from another program",
         {{"Lee", "05/06/1985", "G", "14:00:00", "-10:00", "33.52.00 S", "151.13.00 E", "05/06/1985G", "04:00:00"},
          {"Frei", "01/08/1991", "G", "06:45:30", "-02:00", "47.22.00 N", "008.32.00 E", "01/08/1991G", "04:45:30"}},
         cambio + "Urs Frei 01.08.1991g (line 3): 1 hour of daylight saving taken off the zone \"1hE00\": stored as "
                  "-02:00."},
        {"double summer time: 00hw00 with 2 hours",
         "#A93:Mersey,Tom,m,20.06.1942g,12:00:00,Liverpool,UK\r\n#B93:*,53N25:00,002W59:00,00hw00,2\r\n\r\n",
         {{"Mersey", "20/06/1942", "G", "12:00:00", "-02:00", "53.25.00 N", "002.59.00 W", "20/06/1942G", "10:00:00"}},
         cambio + "Tom Mersey 20.06.1942g (line 1): 2 hours of daylight saving taken off the zone \"00hw00\": "
                  "stored as -02:00."},
        {"a record without its coordinates line, the next one right behind it",
         "#A93:Broken,Ben,m,01.01.2000g,12:00:00,X,Y\r\n#A93:Whole,Wil,m,02.02.2002g,12:00:00,Bern,CH\r\n"
         "#B93:*,46N57:00,007E26:00,01he00,0\r\n\r\n",
         {{"Whole", "02/02/2002", "G", "12:00:00", "-01:00", "46.57.00 N", "007.26.00 E", "02/02/2002G", "11:00:00"}},
         rechazo + "Ben Broken 01.01.2000g (line 1): its coordinates line (#B93) is missing."},
        {"a Julian day that contradicts the date, with daylight saving",
         "#A93:Kunz,Eva,f,10.10.2010g,10:10:00,Basel,CH\r\n#B93:2455479.000000,47N33:00,007E35:00,01he00,1\r\n\r\n",
         {{"Kunz", "10/10/2010", "G", "10:10:00", "-02:00", "47.33.00 N", "007.35.00 E", "10/10/2010G", "08:10:00"}},
         cambio + "Eva Kunz 10.10.2010g (line 1): 1 hour of daylight saving taken off the zone \"01he00\": stored as "
                  "-02:00; the Julian day 2455479.000000 does not match the date; the date was used."},
        {"two-digit years",
         "#A93:Old,Year,m,14.03.79g,12:00:00,X,Y\r\n#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n"
         "#A93:New,Year,f,01.06.26,12:00:00,X,Y\r\n#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n"
         "#A93:Full,Year,f,01.06.1926,12:00:00,Zurich,CH\r\n#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n",
         {{"Full", "01/06/1926", "G", "12:00:00", "-01:00", "47.22.00 N", "008.32.00 E", "01/06/1926G", "11:00:00"}},
         "\r\n" + rechazo_aaf +
             "these 2 records:\r\nYear Old 14.03.79g (line 1): its year has two digits, which does not say the "
             "century: write it with four.\r\n"
             "Year New 01.06.26 (line 4): its year has two digits, which does not say the century: write it with "
             "four."},
        {"\"*\" for the time, the place, the zone and the daylight saving",
         "#A93:Nobody,Nat,*,15.08.1970g,*,*,*\r\n#B93:*,*,*,*,*\r\n\r\n",
         {{"Nobody", "15/08/1970", "G", nullptr, "+00:00", "00:00:00 N", "000:00:00 E", nullptr, nullptr}},
         "\r\n1 record imported without a birth time (\"*\"; its chart is for 00:00):\r\nNat Nobody 15.08.1970g (line 1)"},
        {"comment lines outside the records: a note heading the file, one between two records, one at its end",
         "#COM:File written by another program, 2 records\r\n\r\n"
         "#A93:Alt,Otto,m,12.03.1980g,10:00:00,Nuremberg,DE\r\n#B93:*,49N27:00,011E05:00,01he00,0\r\n\r\n"
         "#COM:the next one from a card\r\n"
         "#A93:Lee,Amy,f,05.06.1985g,14:00:00,Sydney,AUS\r\n#B93:*,33S52:00,151E13:00,10he00,0\r\n\r\n#COM:end\r\n",
         {{"Alt", "12/03/1980", "G", "10:00:00", "-01:00", "49.27.00 N", "011.05.00 E", "12/03/1980G", "09:00:00"},
          {"Lee", "05/06/1985", "G", "14:00:00", "-10:00", "33.52.00 S", "151.13.00 E", "05/06/1985G", "04:00:00"}},
         ""},
        {"Julian leap days: the day itself, and the day before it carried into it in universal time",
         "#A93:Bach,Anna,f,29.02.1700j,12:00:00,Leipzig,DE\r\n#B93:*,51N20:00,012E23:00,0h50e,0\r\n\r\n"
         "#A93:Wren,Kit,m,28.02.1700j,23:30:00,London,UK\r\n#B93:*,51N30:00,000W07:00,01hw00,0\r\n\r\n"
         "#A93:Greg,Gus,m,29.02.1700g,12:00:00,London,UK\r\n#B93:*,51N30:00,000W07:00,00hw00,0\r\n\r\n",
         {{"Bach", "29/02/1700", "J", "12:00:00", "-00:50", "51.20.00 N", "012.23.00 E", "29/02/1700J", "11:10:00"},
          {"Wren", "28/02/1700", "J", "23:30:00", "+01:00", "51.30.00 N", "000.07.00 W", "29/02/1700J", "00:30:00"}},
         rechazo + "Gus Greg 29.02.1700g (line 7): the date \"29.02.1700g\" was not accepted."},
        {"a byte-order mark, a Julian-calendar date, daylight saving that is not 0, 1 or 2",
         "\xEF\xBB\xBF#A93:Mark,Bo,m,03.03.1603j,12:00:00,Zurich,CH\r\n#B93:*,47N22:00,008E32:00,1he00,0\r\n\r\n"
         "#A93:Bad,Dst,m,01.01.2000g,12:00:00,X,Y\r\n#B93:*,47N22:00,008E32:00,1he00,3\r\n\r\n",
         {{"Mark", "03/03/1603", "J", "12:00:00", "-01:00", "47.22.00 N", "008.32.00 E", "03/03/1603J", "11:00:00"}},
         rechazo + "Dst Bad 01.01.2000g (line 4): the daylight saving \"3\" is not 0, 1 or 2 hours."},
    };
    for (const Fixture& fx : fixtures) {
        SCOPED_TRACE(fx.que);
        dialogos.calls.clear();
        const std::string ruta = escribe("otro.aaf", fx.texto);
        ASSERT_TRUE(importa_aaf(base, "T", ruta));
        // Exactly one message is expected for a whole import, however many records were changed or
        // refused.
        EXPECT_EQ(mensajes(), (std::vector<std::string>{cierre(static_cast<long>(fx.guardados.size()), ruta, "T", fx.listas)}));
        Database db = Database::open(base);
        platform::Recordset rs = db.open_table("T");
        for (const Guardado& g : fx.guardados) {
            SCOPED_TRACE(g.apellido);
            ASSERT_FALSE(rs.eof());
            EXPECT_EQ(rs.text("Apellido"), g.apellido);
            EXPECT_EQ(rs.text("Fecha"), g.fecha);
            EXPECT_EQ(rs.text("Cale"), g.cale);
            EXPECT_EQ(rs.text("Gmt"), g.gmt);
            EXPECT_EQ(rs.text("Latitud"), g.latitud);
            EXPECT_EQ(rs.text("Longitud"), g.longitud);
            // A record without a birth time has a null Hora and no moment to compare, so the chart
            // checks are skipped. The recordset has to be moved on here, since continue jumps over
            // the step at the end of the loop.
            if (!g.hora) {
                EXPECT_TRUE(rs.is_null("Hora"));
                rs.move_next();
                continue;
            }
            EXPECT_EQ(rs.text("Hora"), g.hora);
            // The stored local moment is the one the file states.
            EXPECT_NEAR(juliano_ut(std::string(g.fecha) + g.cale, g.hora, g.gmt), juliano_ut(g.fecha_ut, g.hora_ut),
                        1e-7);
            // Its chart: the Sun, the Moon, the Ascendant and the MC the engine
            // gives for that moment in universal time, to the cache's second.
            std::string fecha_ut = g.fecha_ut;
            // Computes the chart anew from the fixture's universal time, independently of the
            // stored zone. The latitude gets its leading blank here, as the table stores it
            // without one.
            const engine::Carta c =
                engine::calcula_carta(engine::entrada_carta(fecha_ut, g.hora_ut, std::string(" ") + g.latitud, g.longitud));
            // The cached text has no sign, so the positions are compared by their absolute value;
            // the cusps are taken as they are.
            const std::pair<const char*, double> puntos[] = {{"SO", std::fabs(c.posiciones[1][1])},
                                                             {"LU", std::fabs(c.posiciones[2][1])},
                                                             {"C1", c.cuspides[1]},
                                                             {"C10", c.cuspides[10]}};
            // Two seconds of arc leave room for rounding to whole seconds in the cache. The arc is
            // used because either value may lie just beyond 0 degrees.
            for (const auto& [campo, esperado] : puntos)
                EXPECT_LE(arco(de_cache(rs.text(campo)), esperado), 2.0 / 3600) << campo << " " << rs.text(campo);
            rs.move_next();
        }
        // The expected records were read one by one; this makes sure that no further record was
        // stored behind them.
        EXPECT_TRUE(rs.eof());
        db.execute("DROP TABLE T");
    }
    // A Julian day given with the record is the moment the files state.
    EXPECT_NEAR(juliano_ut("17/04/2024G", "12:00:00"), 2460418.0, 1e-7);
    // 29 February 1700 Julian is 11 March 1700 Gregorian.
    EXPECT_NEAR(juliano_ut("29/02/1700J", "12:00:00"), juliano_ut("11/03/1700G", "12:00:00"), 1e-9);
    // The same instant again as a fixed number, so that an error common to both calendar
    // conversions of the line before would still show.
    EXPECT_NEAR(juliano_ut("29/02/1700J", "12:00:00"), 2342042.0, 1e-7);
    // The fixture writes this Julian day with six decimals, hence the wider tolerance.
    EXPECT_NEAR(juliano_ut("05/06/1985G", "04:00:00"), 2446221.666667, 1e-6);
}

// The fields the export carries, as stored.
const char* const campos_aaf[] = {"Nombre", "Apellido", "Tipo",   "Fecha",       "Cale",      "Hora",  "Gmt",
                                  "Latitud", "Longitud", "Ciudad", "Pais", "Atributos", "Comentarios", "Evento"};

// A client database as the earlier version left it: records the editor
// stored, zones in the check's form ("- 1: 0") that its AAF import stored
// and in the Ternivox form ("+ 5:00"), the marks of an unknown place, a
// record without a time, and a table of the layout before the event field.
std::string base_anterior(const std::string& ruta) {
    // Creates and closes the file first, because the client table is then added through the path,
    // and opens it again for the rest.
    Database db = Database::create(ruta);
    db.close();
    crea_tabla_clientes(ruta, "Clients");
    db = Database::open(ruta);
    {
        platform::TableDef def;
        // Built from the current client layout minus three fields, so it keeps up with other
        // changes to that layout.
        def.name = "Viejos";
        for (const platform::FieldDef& f : registro_cliente().fields)
            if (f.name != "Evento" && f.name != "figu" && f.name != "Juliano") def.fields.push_back(f);
        db.create_table(def);
    }
    // A null pointer means the field is not set: the time of the record without one, and the event
    // in the table that has no such field.
    struct Fila {
        const char *tabla, *nombre, *apellido, *tipo, *fecha, *cale, *hora, *gmt, *lat, *lon, *ciudad, *pais,
            *atributos, *comentarios, *evento;
    };
    // Nine records, eight in Clients and one in Viejos. Two places look alike and must be kept
    // apart: "00:00:00 N" with colons marks an unknown place, "00.00.00 N" with points is the real
    // zero.
    const Fila filas[] = {
        {"Clients", "Hans", "Keller", "M", "12/07/1968", "G", "08:15:00", "-01:00", "47.22.00 N", "008.33.00 E",
         "ZURICH", "CH-Switzerland", "*", "*", "*"},
        {"Clients", "Ben", "Roth", "M", "05/03/1950", "G", "14:30:00", "- 1: 0", "47.22.00 N", "008.32.00 E", "Zurich",
         "CH", "artist", "met 2001 - COM:again", "wedding"},
        {"Clients", "Asha", "Rao", "F", "02/10/1969", "G", "06:05:09", "- 5:30", "28.36.00 N", "077.12.00 E", "Delhi",
         "IN-India", "*", "*", "*"},
        {"Clients", "", "SMITH", "*", "05/11/1960", "G", "14:30:00", "+ 5:00", "40.43.00 N", "074.00.00 W",
         "NEW YORK", "USA", "*", "comment 10", "EVENT"},
        {"Clients", "Nat", "Nobody", "*", "01/01/1500", "J", nullptr, "+00:00", "00:00:00 N", "000:00:00 E", "*", "*",
         "*", "*", "*"},
        {"Clients", "Zero", "Point", "F", "05/03/0050", "J", "00:00:00", "+ 0: 0", "00.00.00 N", "000.00.00 E",
         "Gulf", "*", "*", "*", "*"},
        {"Clients", "Kai", "Kona", "M", "31/12/1999", "G", "23:59:59", "+10: 0", "21.18.00 N", "157.51.00 W",
         "Honolulu", "US-USA", "*", "*", "*"},
        {"Clients", "Lia", "Half", "F", "29/02/2000", "G", "12:00:00", "- 0:30", "51.28.00 N", "000.00.00 W", "London",
         "UK", "*", "*", "*"},
        {"Viejos", "Ana Maria", "Garcia", "F", "15/03/1975", "G", "14:30:00", "+ 3: 0", "34.36.00 S", "058.27.00 W",
         "BUENOS AIRES", "AR-Argentina", "*", "*", nullptr},
    };
    for (const Fila& f : filas) {
        platform::Recordset r = db.open_table(f.tabla);
        r.add_new();
        const std::pair<const char*, const char*> valores[] = {
            {"Nombre", f.nombre}, {"Apellido", f.apellido}, {"Tipo", f.tipo},       {"Fecha", f.fecha},
            {"Cale", f.cale},     {"Hora", f.hora},         {"Gmt", f.gmt},         {"Latitud", f.lat},
            {"Longitud", f.lon},  {"Ciudad", f.ciudad},     {"Pais", f.pais},       {"Atributos", f.atributos},
            {"Comentarios", f.comentarios}, {"Evento", f.evento}};
        for (const auto& [campo, valor] : valores)
            if (valor) r.set(campo, valor);
        r.set("NOMAP", compone_nomap(f.nombre, f.apellido));
        r.set("APNOM", compone_apnom(f.nombre, f.apellido));
        // The chart is computed from the zone as it is spelled in this record, so the cache holds
        // what stood there before any upgrade. A record without a time passes an empty one.
        guarda_cache(r, cache_de_nacimiento(std::string(f.fecha) + f.cale, f.hora ? f.hora : "", f.gmt,
                                            std::string(" ") + f.lat, f.lon));
        r.update();
    }
    return ruta;
}

// Every record of the tables, in order, as the export's fields hold them.
std::vector<std::vector<std::string>> registros(const std::string& ruta, const std::vector<std::string>& tablas) {
    // A field the table lacks is read as "*", the same text an import stores for it, so a record
    // of the older layout compares equal to its copy in a new table. A null is shown as "(none)"
    // to tell it from "*" and from empty text.
    std::vector<std::vector<std::string>> r;
    Database db = Database::open(ruta, Database::Access::ReadOnly);
    for (const std::string& t : tablas)
        for (platform::Recordset rs = db.open_table(t); !rs.eof(); rs.move_next()) {
            std::vector<std::string> campos;
            for (const char* c : campos_aaf)
                campos.push_back(!rs.has_field(c) ? "*" : rs.is_null(c) ? "(none)" : rs.text(c));
            r.push_back(std::move(campos));
        }
    return r;
}

// The export of an earlier version's tables reads back with every field
// as it was (zones and coordinates in the one stored form), and a second
// export of what was read is the same file, every zone with two-digit
// hours and minutes and every unknown place "*".
TEST_F(Intercambio, EarlierTablesExportReadBackAndExportTheSame) {
    // The path is export, import into an empty database, second export, then the upgrade of the
    // first database and a third export. All three files must be equal byte for byte, and the
    // imported records must equal the upgraded ones.
    const std::string anterior = base_anterior(raiz + "anterior.mdb");
    const std::vector<std::vector<std::string>> antes = registros(anterior, {"Clients", "Viejos"});
    ASSERT_EQ(antes.size(), 9u);
    ASSERT_TRUE(exporta_aaf(anterior, raiz + "a.aaf"));
    const std::string a = text::read_file(raiz + "a.aaf");

    std::vector<std::string> coordenadas;
    for (const std::string& l : text::split_lines(a))
        if (l.rfind("#B93:", 0) == 0) coordenadas.push_back(l);
    ASSERT_EQ(coordenadas.size(), 9u);
    // Demands two digits each for the hours and minutes of a zone, and a daylight saving of 0,
    // whichever spelling the table held.
    const std::regex zona("#B93:\\*,[^,]+,[^,]+,[0-9][0-9]h[we][0-9][0-9],0");
    for (const std::string& l : coordenadas) EXPECT_TRUE(std::regex_match(l, zona)) << l;
    EXPECT_EQ(coordenadas[1], "#B93:*,47N22:00,008E32:00,01he00,0");
    // "- 5:30" in the table is five and a half hours east, written "05he30".
    EXPECT_EQ(coordenadas[2], "#B93:*,28N36:00,077E12:00,05he30,0");
    EXPECT_EQ(coordenadas[3], "#B93:*,40N43:00,074W00:00,05hw00,0");
    EXPECT_EQ(coordenadas[4], "#B93:*,*,*,00hw00,0");  // the place was unknown
    EXPECT_EQ(coordenadas[5], "#B93:*,00N00:00,000E00:00,00hw00,0");  // the real 0° 0'
    EXPECT_EQ(coordenadas[6], "#B93:*,21N18:00,157W51:00,10hw00,0");

    const std::string vuelta = raiz + "vuelta.mdb";
    // The import opens an existing database, so an empty one without any table is made and closed
    // first.
    Database::create(vuelta).close();
    ASSERT_TRUE(importa_aaf(vuelta, "Back", raiz + "a.aaf"));
    ASSERT_TRUE(exporta_aaf(vuelta, raiz + "b.aaf"));
    EXPECT_EQ(text::read_file(raiz + "b.aaf"), a);

    // Read back: every field as stored, the zones and coordinates in the
    // editor's form, which the once-only upgrade gives the earlier tables
    // too without moving a cached chart or an exported byte.
    const std::vector<std::vector<std::string>> leidos = registros(vuelta, {"Back"});
    ASSERT_EQ(leidos.size(), antes.size());
    std::vector<std::string> cartas_antes = columna_de(anterior, "Clients", "SO");
    // Seven records have a zone in an older spelling, six in Clients and one in Viejos. "-01:00"
    // and "+00:00" already have the stored form, so those two are not counted, and a second run
    // finds nothing left to do.
    EXPECT_EQ(actualiza_formas(anterior), 7);
    EXPECT_EQ(actualiza_formas(anterior), 0);
    // The upgrade changes how a zone is written and not what it means, so the cached Sun must be
    // the same text as before.
    EXPECT_EQ(columna_de(anterior, "Clients", "SO"), cartas_antes);
    EXPECT_EQ(columna_de(anterior, "Clients", "Gmt"),
              (std::vector<std::string>{"-01:00", "-01:00", "-05:30", "+05:00", "+00:00", "+00:00", "+10:00", "-00:30"}));
    EXPECT_EQ(registros(anterior, {"Clients", "Viejos"}), leidos);
    // Compares the imported records with the original ones field by field. The zone is left out,
    // as its spelling is what changed; it was compared above with the upgraded table.
    for (std::size_t i = 0; i < antes.size(); ++i)
        for (std::size_t c = 0; c < std::size(campos_aaf); ++c)
            if (std::string(campos_aaf[c]) != "Gmt") {
                EXPECT_EQ(leidos[i][c], antes[i][c]) << i << " " << campos_aaf[c];
            }
    ASSERT_TRUE(exporta_aaf(anterior, raiz + "c.aaf"));
    EXPECT_EQ(text::read_file(raiz + "c.aaf"), a);
}

// Opening a database upgrades its stored forms; a text that would read
// otherwise by position, or is no zone or coordinate, is left as it is.
TEST_F(Intercambio, TheStoredFormsAreUpgradedOnlyWhereTheyReadTheSame) {
    // No value means that the text has to stay, which value_or turns into the original for the
    // comparison. "+ 5: 0" becomes "+05:00", while "+5:30" stays because its two readings differ.
    const std::pair<const char*, const char*> zonas[] = {
        {"+ 5: 0", "+05:00"}, {"-10: 0", "-10:00"}, {"+ 5:00", "+05:00"}, {"-05:30", "-05:30"},
        {"+5:30", "+5:30"},  // read by position as 5:00, by the check as 5:30: left alone
        {"--5:00", "--5:00"}, {"abc", "abc"}, {"", ""}};
    for (const auto& [antes, despues] : zonas) EXPECT_EQ(zona_guardada(antes).value_or(antes), despues) << antes;
    EXPECT_EQ(latitud_guardada("47.22.00 N"), "47.22.00 N");
    EXPECT_EQ(latitud_guardada("00:00:00 N"), std::nullopt);  // the unknown place stays marked
    EXPECT_EQ(longitud_guardada("000:00:00 E"), std::nullopt);
    EXPECT_EQ(longitud_guardada("008.32.00 e"), std::nullopt);  // read as west by position

    agrega("Clients", "Ann", "Alpha");
    {
        Database db = Database::open(base);
        // Puts the older spelling in by SQL, past any check, as the record was added in the
        // present form.
        db.execute("UPDATE \"Clients\" SET \"Gmt\" = '- 1: 0'");
    }
    // The zone below was rewritten although the result is false and no message came: this small
    // upgrade happens silently while the database is opened.
    EXPECT_FALSE(verifica_formato(base));
    EXPECT_EQ(columna("Clients", "Gmt"), (std::vector<std::string>{"-01:00"}));
    EXPECT_TRUE(mensajes().empty());
}

// A field an import's check asks for again names the record, its line and
// what the file held, and offers the text read from the file.
TEST_F(Intercambio, APromptDuringAnImportSaysWhichRecordAndWhatTheFileHeld) {
    // The first record has a latitude of 91 degrees and the second a zone with two signs, so each
    // brings up one prompt, for different fields and with different line numbers.
    const std::string ruta =
        escribe("preguntas.aaf", "#A93:Doe,Jane,f,17.04.2024g,08:00:00,New York,USA\r\n"
                                 "#B93:*,91N00:00,074W00:21,05hw00,1\r\n\r\n"
                                 "#A93:Sign,Two,m,01.01.2000g,12:00:00,X,Y\r\n#B93:*,47N22:00,008E32:00,--5:00,0\r\n\r\n");
    // The first answer repairs the latitude; the empty second one counts as a cancel, and that
    // record is refused.
    dialogos.inputs = {"40.42.51 N", ""};
    ASSERT_TRUE(importa_aaf(base, "T", ruta));
    std::vector<platform::ScriptedDialogs::Call> preguntas;
    // Prompts and messages are recorded in one list, so the prompts are picked out here before
    // they are counted.
    for (const auto& c : dialogos.calls)
        if (c.is_input) preguntas.push_back(c);
    ASSERT_EQ(preguntas.size(), 2u);
    EXPECT_EQ(preguntas[0].title, "Verify Latitude Data");
    EXPECT_EQ(preguntas[0].text, "Importing Jane Doe 17.04.2024g (line 1):\rthe file holds the latitude \"91N00:00\".\r"
                                 "A latitude cannot be above 90\xB0.\r<dd.mm.ss <N/S>>");
    // The proposal is the file's text already put into the form the prompt expects, "91.00.00 N",
    // so that the user corrects a digit and need not type it all. The unreadable zone is proposed
    // as it stood.
    EXPECT_EQ(preguntas[0].proposed, "91.00.00 N");
    EXPECT_EQ(preguntas[1].title, "Verify Diff. GMT Data");
    EXPECT_EQ(preguntas[1].text, "Importing Two Sign 01.01.2000g (line 4):\rthe file holds the zone \"--5:00\".\r"
                                 "<+/- hh:mm>\r+ west / - east of Greenwich");
    EXPECT_EQ(preguntas[1].proposed, "--5:00");
    EXPECT_EQ(columna("T", "Latitud"), (std::vector<std::string>{"40.42.51 N"}));
    // Answering the prompt does not end the other steps for that record: the hour of daylight
    // saving is still taken off 5 hours west.
    EXPECT_EQ(columna("T", "Gmt"), (std::vector<std::string>{"+04:00"}));
    EXPECT_EQ(mensajes(),
              (std::vector<std::string>{cierre(
                  1, ruta, "T",
                  "\r\n" + rechazo_aaf +
                      "this record:\r\nTwo Sign 01.01.2000g (line 4): the zone \"--5:00\" was not accepted.\r\n"
                      "1 record imported with a change:\r\nJane Doe 17.04.2024g (line 1): 1 hour of daylight saving "
                      "taken off the zone \"05hw00\": stored as +04:00.")}));
}

TEST_F(Intercambio, AafLinesEndingInControlCharactersKeepEveryRecord) {
    // Three records of three lines each, every line given a zero byte before its line end. That
    // makes the 9 lines of the closing message, the empty ones between the records included.
    std::string archivo;
    for (const char* a : {"One", "Two", "Three"})
        for (const std::string& l : text::split_lines(registro_aaf(a, "01.01.2000g")))
            archivo += l + std::string(1, '\0') + "\r\n";
    ASSERT_TRUE(importa_aaf(base, "T", escribe("nul.aaf", archivo)));
    EXPECT_EQ(columna("T", "Apellido"), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(columna("T", "Pais"), (std::vector<std::string>{"CH", "CH", "CH"}));
    EXPECT_EQ(columna("T", "Comentarios"), (std::vector<std::string>{"*", "*", "*"}));
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_EQ(mensajes()[0], cierre(3, raiz + "nul.aaf", "T", "\r\nControl characters were taken out of 9 lines."));
}

// A file another program wrote in UTF-8 keeps its accents; what Windows-1252
// cannot hold is named in the closing message.
TEST_F(Intercambio, AUtf8FileImportsItsNamesAsWritten) {
    // The file begins with a UTF-8 mark. Its names must be stored with one byte per letter, so the
    // two bytes of the small u with dots become FC; the r with a caron has no such byte and
    // becomes "?".
    const std::string archivo = "\xEF\xBB\xBF#A93:M\xC3\xBCller,J\xC3\xBCrg,M,01.01.2000g,12:00:00,Z\xC3\xBCrich,CH\r\n"
                                "#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n" +
                                registro_aaf("Dvo\xC5\x99\xC3\xA1k", "01.01.2000g");
    ASSERT_TRUE(importa_aaf(base, "T", escribe("utf8.aaf", archivo)));
    EXPECT_EQ(columna("T", "Apellido"), (std::vector<std::string>{"M\xFCller", "Dvo?\xE1k"}));
    EXPECT_EQ(columna("T", "Nombre")[0], "J\xFCrg");
    EXPECT_EQ(columna("T", "Ciudad")[0], "Z\xFCrich");
    // The capitals of the sorted names cover accented letters too: FC becomes DC, and not only A
    // to Z are changed.
    EXPECT_EQ(columna("T", "NOMAP")[0], "J\xDCRG M\xDCLLER");
    EXPECT_EQ(columna("T", "APNOM")[0], "M\xDCLLER, J\xDCRG");
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find("have no Windows-1252 form and were read as \"?\": U+0159."), std::string::npos)
        << mensajes()[0];
}

// Texts longer than their fields are cut to them, and the sorted names are
// formed from the cut names.
TEST_F(Intercambio, LongTextsAreCutToTheirFields) {
    // Each text is longer than its field except the first name, whose 20 letters fit. The limits
    // seen are 25 for surname, town and country, 1 for the type, 50 for attributes and event, and
    // 150 for comments.
    const std::string largo(30, 'a');
    const std::string archivo = "#A93:" + std::string(27, 'S') + "," + std::string(20, 'n') + ",MF,01.01.2000g,12:00:00," +
                                largo + "," + largo + "\r\n#B93:*,47N22:00,008E32:00,01he00,0\r\n#CWORD:" +
                                std::string(60, 'w') + "\r\n#COM:" + std::string(160, 'c') + "\r\n#SUB1_EV:" +
                                std::string(55, 'e') + "\r\n\r\n";
    ASSERT_TRUE(importa_aaf(base, "T", escribe("largo.aaf", archivo)));
    EXPECT_EQ(columna("T", "Apellido")[0], std::string(25, 'S'));
    // 20 letters, a blank and 25 letters. Formed from the uncut surname it would have 48, which
    // shows that the cutting comes first.
    EXPECT_EQ(columna("T", "NOMAP")[0], std::string(20, 'N') + " " + std::string(25, 'S'));
    EXPECT_EQ(columna("T", "APNOM")[0], std::string(25, 'S') + ", " + std::string(20, 'N'));
    EXPECT_EQ(columna("T", "Tipo")[0], "M");
    EXPECT_EQ(columna("T", "Ciudad")[0], std::string(25, 'a'));
    EXPECT_EQ(columna("T", "Pais")[0], std::string(25, 'a'));
    EXPECT_EQ(columna("T", "Atributos")[0], std::string(50, 'w'));
    EXPECT_EQ(columna("T", "Comentarios")[0], std::string(150, 'c'));
    EXPECT_EQ(columna("T", "Evento")[0], std::string(50, 'e'));
    EXPECT_EQ(columna("T", "Hora")[0], "12:00:00");
}

// A record whose time or names the table cannot hold is refused like any
// other record the import cannot take; the records around it are stored.
TEST_F(Intercambio, ARecordTheTableCannotHoldIsRefusedAndTheOthersStored) {
    // Three lines per record, as in registro_aaf, but with the first name and the time open to
    // choice.
    auto registro = [](const std::string& apellido, const std::string& nombre, const std::string& hora) {
        return "#A93:" + apellido + "," + nombre + ",M,01.01.2000g," + hora + ",Zurich,CH\r\n"
               "#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n";
    };
    // NOMAP joins the names with one blank and APNOM with a comma and a blank. For 25 and 24
    // letters that makes 50 and 51 characters, so only the second is over the limit of 50.
    const std::string s25(25, 'S'), n24(24, 'N'), n25(25, 'N');
    struct Caso {
        std::string apellido, nombre, hora;
        const char* respuesta;  // to the time prompt; nullptr: none asked
    } casos[] = {
        {"Hour", "Late", "24:00:00", nullptr},
        {"Minute", "Late", "12:60:00", nullptr},
        {"Second", "Late", "12:00:60", nullptr},
        {"Typed", "Late", "25:00", "24:00"},  // the prompt's answer passes the check
        {s25, n25, "12:00:00", nullptr},       // NOMAP would have 51 characters
        {s25, n24, "12:00:00", nullptr},       // APNOM would have 51
        {std::string(30, 'S'), n24, "12:00:00", nullptr},  // as cut to 25
    };
    // The largest names and the last second of the day that the table holds.
    const std::string borde = registro(std::string(24, 'A'), std::string(24, 'b'), "23:59:59");
    // The record under test stands between two good ones, so the test sees both that the earlier
    // one is kept and that the import goes on afterwards.
    for (const Caso& c : casos) {
        dialogos.calls.clear();
        // An answer is queued only for "25:00", the one time here that brings up a prompt. The
        // reply "24:00" ends the prompt, and the record is still refused.
        if (c.respuesta) dialogos.inputs = {c.respuesta};
        const std::string archivo =
            escribe("t.aaf", borde + registro(c.apellido, c.nombre, c.hora) + registro("After", "One", "12:00:00"));
        ASSERT_TRUE(importa_aaf(base, "T", archivo)) << c.apellido << c.hora;
        // Shows that the queued answer was really asked for and not left over.
        EXPECT_EQ(dialogos.inputs.size(), 0u) << c.apellido << c.hora;
        ASSERT_EQ(mensajes().size(), 1u) << c.apellido << c.hora;
        EXPECT_EQ(mensajes()[0].rfind(cierre(2, archivo, "T", "\r\n" + rechazo_aaf + "this record:\r\n" + c.nombre +
                                                               " " + c.apellido + " 01.01.2000g (line 4): "),
                                      0),
                  0u)
            << c.apellido << c.hora << mensajes()[0];
        EXPECT_EQ(columna("T", "Apellido"), (std::vector<std::string>{std::string(24, 'A'), "After"}));
        EXPECT_EQ(columna("T", "NOMAP"),
                  (std::vector<std::string>{std::string(24, 'B') + " " + std::string(24, 'A'), "ONE AFTER"}));
        // 24 letters, a comma, a blank and 24 letters make exactly 50 characters, the longest that
        // fits.
        EXPECT_EQ(columna("T", "APNOM")[0], std::string(24, 'A') + ", " + std::string(24, 'B'));
        EXPECT_EQ(columna("T", "Hora"), (std::vector<std::string>{"23:59:59", "12:00:00"}));
        Database(Database::open(base)).execute("DROP TABLE T");
    }
}

// Imports the same file of 23 bad records and a good one twice, once answering the question in the
// middle with Yes and once with No.
TEST_F(Intercambio, RefusalsAreGatheredAndTheImportCanBeStopped) {
    std::string archivo;
    for (int i = 0; i < 23; ++i) archivo += registro_aaf("Bad" + std::to_string(i), "01.01.19999g");
    archivo += registro_aaf("Good", "01.01.2000g");
    const std::string ruta = escribe("many.aaf", archivo);

    // Going on: one question after the fifth, one message at the end.
    dialogos.answers = {platform::Answer::Yes};
    ASSERT_TRUE(importa_aaf(base, "T", ruta));
    EXPECT_EQ(columna("T", "Apellido"), (std::vector<std::string>{"Good"}));
    ASSERT_EQ(mensajes().size(), 2u);
    EXPECT_EQ(mensajes()[0], "5 records of " + ruta +
                                 " could not be imported so far (lines 1, 4, 7, 10, 13). Go on with the import?\r\n"
                                 "No stops it and keeps nothing of it.");
    // Twenty are listed, the others counted.
    // The first ten are told in full, the others by their lines.
    std::string listas = "\r\n" + rechazo_aaf + "these 23 records:";
    // Records 0 to 9 get a line of their own with the reason. From record 10 on only line numbers
    // follow, beginning with 1 + 3 * 10 = 31 and ending with 67.
    for (int i = 0; i < 10; ++i)
        listas += "\r\nN Bad" + std::to_string(i) + " 01.01.19999g (line " + std::to_string(1 + 3 * i) +
                  "): the date \"01.01.19999g\" was not accepted.";
    listas += "\r\nAlso at lines 31";
    for (int i = 11; i < 23; ++i) listas += ", " + std::to_string(1 + 3 * i);
    EXPECT_EQ(mensajes()[1], cierre(1, ruta, "T", listas + "."));

    // Stopping keeps nothing, and the table the import made is gone.
    dialogos.calls.clear();
    // The answer comes when five records have been refused, so the final message lists just those
    // five, and the good record at the end of the file is not reached.
    dialogos.answers = {platform::Answer::No};
    EXPECT_FALSE(importa_aaf(base, "U", ruta));
    // T is there from the first import; U was made by the stopped one and has to be gone.
    EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS", "T"}));
    ASSERT_EQ(mensajes().size(), 2u);
    EXPECT_EQ(mensajes()[1].rfind("Nothing was imported from " + ruta + " into the table U: the import was stopped\r\n"
                                  + rechazo_aaf + "these 5 records:", 0),
              0u);
}

// Feeds both importers with files in neither format and expects the same from each: false as
// result, no new table, and a last message saying that nothing was imported.
TEST_F(Intercambio, AFileThatIsNoExchangeFileLeavesNothingAndSaysSo) {
    std::string azar(4000, '\0');
    unsigned semilla = 7;
    // A small generator with a fixed start, so the bytes look random and are the same in each run.
    // Unsigned arithmetic wraps round by definition, and the shift by 16 takes the better mixed
    // upper bits.
    for (char& c : azar) c = static_cast<char>((semilla = semilla * 1103515245u + 12345u) >> 16);
    std::string utf16 = "\xFF\xFE";
    // A zero byte after each character gives UTF-16 with the low byte first, matching the FF FE
    // mark in front. The next text is the same without its mark.
    for (char c : registro_aaf("Wide", "01.01.2000g")) utf16 += std::string(1, c) + '\0';
    std::string sin_bom = utf16.substr(2);
    const std::pair<const char*, std::string> archivos[] = {
        {"random", azar}, {"utf16", utf16}, {"utf16 without mark", sin_bom}, {"empty", ""},
        {"commas", std::string(20000, ',')}, {"line feeds", std::string(20000, '\n')},
        {"hashes", std::string(3000, '#') + "\r\n#,,,,,,\r\n"},
    };
    for (const auto& [nombre, bytes] : archivos)
        for (bool ternivox : {false, true}) {
            dialogos.calls.clear();
            const std::string ruta = escribe("garbage", bytes);
            // Nuevo does not exist beforehand, so a table left over by a failed import would show
            // in the list that follows.
            const bool hecho = ternivox ? importa_ternivox(base, "Nuevo", ruta) : importa_aaf(base, "Nuevo", ruta);
            EXPECT_FALSE(hecho) << nombre << ternivox;
            EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS"})) << nombre << ternivox;
            // One message, after the question whether to go on when many lines were refused.
            ASSERT_FALSE(mensajes().empty()) << nombre << ternivox;
            EXPECT_LE(mensajes().size(), 2u) << nombre << ternivox;
            EXPECT_EQ(mensajes().back().rfind("Nothing was imported from " + ruta + " into the table Nuevo: ", 0), 0u)
                << nombre << ternivox << mensajes().back();
        }
}

// No table may appear while the import can still be given up, be it for a name that is not allowed
// or by Cancel at the question before the start.
TEST_F(Intercambio, ImportCancelledOrRefusedNamesCreateNothing) {
    const std::string archivo = escribe("in.aaf", "#A93:A,B,M,01.01.2000g,10:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n");
    for (const char* nombre : {"TBTEM", "msysx", "sqlite_x", "tab\x01le"}) {
        dialogos.inputs = {nombre};
        // The file is set again in each round because a refused name may end the dialog before a
        // file is asked for.
        dialogos.files = {archivo};
        intercambio_aaf_Click(1);
    }
    dialogos.inputs = {"ok"};
    dialogos.files = {archivo};
    // Name and file are both good here; the Cancel answers the question that comes after them.
    dialogos.answers = {platform::Answer::Cancel};
    intercambio_aaf_Click(1);
    EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS"}));
}

TEST_F(Intercambio, AFailedImportKeepsNothing) {
    const std::string archivo =
        escribe("in.aaf", "#A93:A,B,M,01.01.2000g,10:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n"
                          "#A93:C,D,M,01.01.2000g,10:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n");
    {
        Database db = Database::open(base);
        // The trigger lets the database itself refuse the second record, whose surname is C, when
        // the first has already been inserted. That is a failure of the storing and not a record
        // refused by the checks.
        db.execute("CREATE TRIGGER stop BEFORE INSERT ON \"Clients\" WHEN NEW.\"Apellido\" = 'C' "
                   "BEGIN SELECT RAISE(ABORT, 'no room'); END");
    }
    agrega("Clients", "Z", "Zed");
    EXPECT_FALSE(importa_aaf(base, "Clients", archivo));
    // Only Zed is left: the record with surname A had gone in before the failure and was taken
    // back with the rest.
    EXPECT_EQ(filas("Clients"), 1);
    ASSERT_EQ(mensajes().size(), 1u);
    // The database's own reason is passed on to the user.
    EXPECT_NE(mensajes()[0].find("no room"), std::string::npos);
    // A file that is not there must not leave an empty table Fresh behind either.
    EXPECT_FALSE(importa_aaf(base, "Fresh", raiz + "missing.aaf"));
    EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS"}));
}

// Kills the import in a child process at several panels, from the first to the last records, and
// checks the database from the parent. Unlike the failed import, no code of the program gets to
// undo anything.
TEST_F(Intercambio, ImportKilledAtAnyPointLeavesTheDatabaseAsItWas) {
    agrega("Clients", "Z", "Zed");
    std::string archivo;
    for (int i = 0; i < 30; ++i)
        archivo += "#A93:S" + std::to_string(i) + ",N,M,01.01.2000g,10:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n";
    const std::string ruta = escribe("in.aaf", archivo);
    // Taken after Zed was added; the file must be back to exactly these bytes after all the kills.
    const std::string original = text::read_file(base);
    for (int corte : {1, 2, 7, 15, 29, 31}) {
        // Into the existing table, and into one the import creates.
        const std::string tabla = corte % 2 ? "Clients" : "Fresh";
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            int vistos = 0;
            progreso_formato().muestra = [&](const std::vector<std::string>&) {
                // Each showing of the progress panel counts as one step, and the child ends itself
                // at the chosen one, without closing the database or ending its transaction.
                if (++vistos == corte) raise(SIGKILL);
            };
            importa_aaf(base, tabla, ruta);
            // If the panel was shown fewer times than `corte`, the child ends normally here and
            // the parent's WIFSIGNALED check reports it.
            _exit(0);
        }
        int estado = 0;
        waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFSIGNALED(estado)) << corte;
        // Opening the database after the kill is what lets SQLite undo the unfinished transaction,
        // so these readings come before the comparison of the bytes.
        EXPECT_EQ(filas("Clients"), 1) << corte;
        EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS"}));
    }
    EXPECT_EQ(text::read_file(base), original);
    // The kills must not leave a lock or a half state that blocks a later import: the same file
    // now goes in whole, 30 records beside Zed.
    ASSERT_TRUE(importa_aaf(base, "Clients", ruta));
    EXPECT_EQ(filas("Clients"), 31);
}

// A Ternivox line holding the given zone and coordinate columns.
std::string linea_ternivox(const std::string& apellido, const std::string& zona, const std::string& lugar,
                           const std::string& anio = "1960") {
    // A line of fixed columns filled with blanks. Columns count from 1, hence the 1 taken off, and
    // the text written replaces as many blanks as it has characters, so the line keeps its length
    // of 187.
    std::string l(187, ' ');
    auto pon = [&](std::size_t col, const std::string& t) { l.replace(col - 1, t.size(), t); };
    pon(1, apellido);
    pon(96, "05/11/" + anio);
    pon(107, "14:30");
    pon(112, zona);
    pon(121, "USA");
    pon(125, "NEW YORK");
    pon(157, lugar);
    return l;
}

// Damages the zone or the place of the second record in different ways. The first stays good, so
// the import succeeds and the refusal shows in the closing message.
TEST_F(Intercambio, TernivoxCoordinatesAndZonesGoThroughTheAafChecks) {
    struct Caso {
        const char *zona, *lugar;
        bool guardado;
    } casos[] = {
        {"-05 00", "40 43 N 074 00 W", true},
        {"+x9 zz", "40 43 N 074 00 W", false},
        {"-05 zz", "40 43 N 074 00 W", false},
        {"    00", "40 43 N 074 00 W", false},
        {"-05 00", "99 99 Q 999 99 Z", false},
        {"-05 00", "99 99 N 074 00 W", false},  // asked for again; the prompt is answered empty
        {"-05 00", "40 43 N 999 00 W", false},
        {"-05 00", "40 43 N 074 00  ", false},
    };
    for (const Caso& c : casos) {
        dialogos.calls.clear();
        const std::string ruta =
            escribe("t.txt", "HEADER\r\n" + linea_ternivox("KEEP", "-05 00", "40 43 N 074 00 W") + "\r\n" +
                                 linea_ternivox("CASE", c.zona, c.lugar) + "\r\n");
        ASSERT_TRUE(importa_ternivox(base, "T", ruta)) << c.zona << c.lugar;
        const std::vector<std::string> apellidos = columna("T", "Apellido");
        if (c.guardado) {
            EXPECT_EQ(apellidos, (std::vector<std::string>{"KEEP", "CASE"}));
            // Ternivox writes west as minus and the table stores it as plus, so "-05 00" becomes
            // "+05:00".
            EXPECT_EQ(columna("T", "Gmt")[1], "+05:00");
            EXPECT_EQ(columna("T", "Latitud")[1], "40.43.00 N");
        } else {
            EXPECT_EQ(apellidos, (std::vector<std::string>{"KEEP"})) << c.zona << c.lugar;
            ASSERT_FALSE(mensajes().empty());
            // The record is named by its first name, a blank and its surname. The format gives no
            // first name and a blank is stored for it, hence the two blanks before CASE.
            EXPECT_EQ(mensajes().back().rfind(cierre(1, ruta, "T", "\r\nVantorell could not Import properly the data selected, "
                                                                   "Verify the standard Ternivox of this record:\r\n"
                                                                   "  CASE 05/11/1960 (line 3): the "),
                                              0),
                      0u)
                << c.zona << c.lugar << mensajes().back();
        }
        Database(Database::open(base)).execute("DROP TABLE T");
    }
    // A year the editor could not store either.
    const std::string ruta = escribe("t.txt", "HEADER\r\n" + linea_ternivox("FAR", "-05 00", "40 43 N 074 00 W", "9000") +
                                                  "\r\n" + linea_ternivox("KEEP", "-05 00", "40 43 N 074 00 W"));
    // The record from the year 9000 comes first this time, so KEEP being stored shows that the
    // import went on after it.
    ASSERT_TRUE(importa_ternivox(base, "T", ruta));
    EXPECT_EQ(columna("T", "Apellido"), (std::vector<std::string>{"KEEP"}));
}

// A plus zone is added to the local time and a minus zone taken off. 00:30 at "+01:00" is 01:30 of
// the same day, while at "-01:00" it is 23:30 of the day before, here also in the year before.
TEST_F(Intercambio, CachedChartTakesTheZoneAcrossDayAndYear) {
    const std::string lat = " 47.22.00 N", lon = "008.32.00 E";
    EXPECT_EQ(cache_de_nacimiento("01/01/2000G", "00:30:00", "+01:00", lat, lon),
              cache_de_nacimiento("01/01/2000G", "01:30:00", "+00:00", lat, lon));
    EXPECT_EQ(cache_de_nacimiento("01/01/2000G", "00:30:00", "-01:00", lat, lon),
              cache_de_nacimiento("31/12/1999G", "23:30:00", "+00:00", lat, lon));
    // Without this, a cache that ignored day, time and zone altogether would pass the two checks
    // above.
    EXPECT_NE(cache_de_nacimiento("01/01/2000G", "00:30:00", "-01:00", lat, lon),
              cache_de_nacimiento("01/01/2000G", "00:30:00", "+01:00", lat, lon));
}

TEST_F(Intercambio, TernivoxImportIntoAnExistingTable) {
    agrega("Clients", "Z", "Zed");
    // Sets each column by itself and leaves blanks between the parts of the date and the time,
    // where linea_ternivox writes strokes and a colon. Both spellings must be read.
    auto linea = [](const std::string& apellido, const std::string& anio) {
        std::string l(187, ' ');
        auto pon = [&](std::size_t col, const std::string& t) { l.replace(col - 1, t.size(), t); };
        pon(1, apellido);
        pon(96, "05");
        pon(99, "11");
        pon(102, anio);
        pon(107, "14");
        pon(110, "30");
        pon(112, "-05");
        pon(116, "00");
        pon(121, "USA");
        pon(125, "NEW YORK");
        pon(157, "40");
        pon(160, "43");
        pon(163, "N");
        pon(165, "074");
        pon(169, "00");
        pon(172, "W");
        return l;
    };
    const std::string archivo = escribe("in.txt", "header\r\n" + linea("SMITH", "1960") + "\r\n\r\n" +
                                                      linea("CAESAR", "-044") + "\r\n" + linea("JONES", "1961"));
    // The typed name finds the existing table Clients in spite of its case, while the closing
    // message repeats it as typed.
    dialogos.inputs = {"clients"};
    dialogos.files = {archivo};
    importa_ternivox_Click();
    EXPECT_EQ(columna("Clients", "Apellido"), (std::vector<std::string>{"Zed", "SMITH", "JONES"}));
    EXPECT_EQ(columna("Clients", "Nombre")[1], " ");
    // The blank first name, the blank between the names and then the surname.
    EXPECT_EQ(columna("Clients", "NOMAP")[1], "  SMITH");
    EXPECT_EQ(columna("Clients", "Gmt")[1], "+05:00");
    EXPECT_EQ(columna("Clients", "Cale")[1], "G");
    EXPECT_EQ(mensajes(), (std::vector<std::string>{
                              "You have decided to Import " + archivo,
                              cierre(2, archivo, "clients",
                                     "\r\nVantorell could not Import properly the data selected, Verify the standard Ternivox of "
                                     "this record:\r\n  CAESAR 05/11/-044 (line 4): the date lies before Christ.")}));
    // The expected chart is computed with the zone spelled "+ 5:00", which must read the same as
    // the stored "+05:00".
    const std::string cache = cache_de_nacimiento("05/11/1960G", "14:30:00", "+ 5:00", " 40.43.00 N", "074.00.00 W");
    EXPECT_EQ(columna("Clients", "SO")[1], cache.substr(0, 11));
    ASSERT_FALSE(lineas_con("Importing Record ").empty());
    EXPECT_EQ(lineas_con("Importing Record ")[0], "Importing Record  0");
}

} // namespace
} // namespace vt::data::prueba
