#include "clientes_entorno.hpp"

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "data/bases_clientes.hpp"
#include "data/cache_carta.hpp"
#include "data/clientes_formato.hpp"
#include "data/intercambio.hpp"
#include "data/selector.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"

namespace vt::data::prueba {
namespace {

using platform::Database;

class Intercambio : public Entorno {
protected:
    void SetUp() override {
        Entorno::SetUp();
        platform::folders().databases_folder = raiz;
        engine::sujeto().lat_ubic = "47.22.00 N";
        engine::sujeto().lon_ubic = "008.32.00 E";
        engine::sujeto().dgmt_ubic = "-01:00";
        progreso_formato().muestra = [this](const std::vector<std::string>& l) { paneles.push_back(l); };
        selector().lista = [this](const std::vector<std::string>& t) { combo = t; };
        selector().activa = [this] { ++activaciones; };
        selector().texto_tabla = [this] { return texto_combo; };
        selector().fija_texto_tabla = [this](const std::string& t) { texto_combo = t; };
    }
    void TearDown() override {
        progreso_formato() = ProgresoFormato{};
        selector() = vt::data::Selector{};
        Entorno::TearDown();
    }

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
        std::vector<std::string> r;
        Database db = Database::open(base);
        for (platform::Recordset rs = db.open_table(tabla); !rs.eof(); rs.move_next()) r.push_back(rs.text(campo));
        return r;
    }
    std::string escribe(const std::string& nombre, const std::string& bytes) {
        text::write_file(raiz + nombre, bytes);
        return raiz + nombre;
    }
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
        return std::to_string(n) + (n == 1 ? " record was" : " records were") + " imported from " + archivo +
               " into the table " + tabla + "." + listas;
    }

    std::vector<std::vector<std::string>> paneles;
    std::vector<std::string> combo;
    std::string texto_combo;
    int activaciones = 0;
};

const std::string rechazo_aaf = "Vantorell could not Import properly the data seelcted, Verify the standard AAF of ";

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
    intercambio_aaf_Click(0);
    const std::string bytes = text::read_file(raiz + "out.aaf");
    std::vector<std::string> cabeceras;
    for (const std::string& l : text::split_lines(bytes))
        if (l.rfind("#A93:", 0) == 0) cabeceras.push_back(l.substr(5, l.find(',') - 5) + l.substr(l.find(','), 4));
    EXPECT_EQ(cabeceras, (std::vector<std::string>{"Alpha,Ann", "Alpha,Bea", "Alpha,Cid", "Beta,Dan", "Beta,Eve"}));
    EXPECT_EQ(lineas_con("Exported  Record "),
              (std::vector<std::string>{"Exported  Record  1", "Exported  Record  2", "Exported  Record  3",
                                        "Exported  Record  4", "Exported  Record  5"}));
    EXPECT_NE(bytes.find("#A93:Alpha,Ann,F,05.03.1950g,14:30:00,Zurich,CH-Switzerland\r\n"
                         "#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"You decided to Export to " + raiz + "out.aaf"}));
}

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

TEST_F(Intercambio, ExportTellsHowManyRecordsWereMended) {
    agrega("Clients", "Ann", "Alpha, Jr");
    agrega("Clients", "Bea", "Beta");
    ASSERT_TRUE(exporta_aaf(base, raiz + "x.aaf"));
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_EQ(mensajes()[0].substr(0, 21), "1 record was written ");
}

TEST_F(Intercambio, ImportRoundTripComputesEveryChart) {
    agrega("Clients", "Ann", "Alpha");
    agrega("Clients", "Bea", "Beta", "31/12/1999", "23:59:00");
    ASSERT_TRUE(exporta_aaf(base, raiz + "x.aaf"));
    const engine::SujetoCarta antes = engine::sujeto();
    dialogos.inputs = {"my clients 2"};
    dialogos.files = {raiz + "x.aaf"};
    intercambio_aaf_Click(1);
    EXPECT_EQ(combo, (std::vector<std::string>{"CLIENTS", "MY_CLIENTS_2"}));
    EXPECT_EQ(columna("my_clients_2", "NOMAP"), (std::vector<std::string>{"ANN ALPHA", "BEA BETA"}));
    EXPECT_EQ(columna("my_clients_2", "APNOM"), (std::vector<std::string>{"ALPHA, ANN", "BETA, BEA"}));
    EXPECT_EQ(columna("my_clients_2", "Fecha"), (std::vector<std::string>{"05/03/1950", "31/12/1999"}));
    // The zone as the editor stores it, not as the check writes it.
    EXPECT_EQ(columna("my_clients_2", "Gmt"), (std::vector<std::string>{"-01:00", "-01:00"}));
    EXPECT_EQ(columna("my_clients_2", "Latitud")[0], "47.22.00 N");
    EXPECT_EQ(columna("my_clients_2", "Comentarios")[0], "*");
    EXPECT_EQ(columna("my_clients_2", "SCasas")[0], "KOCH");
    const std::string cache = cache_de_nacimiento("05/03/1950G", "14:30:00", "- 1:00", " 47.22.00 N", "008.32.00 E");
    EXPECT_EQ(columna("my_clients_2", "SO")[0], cache.substr(0, 11));
    EXPECT_EQ(columna("my_clients_2", "C12")[0], cache.substr(161, 8));
    {
        Database db = Database::open(base);
        EXPECT_NEAR(db.open_table("my_clients_2").number("Juliano"), 2433345.5 + 14.5 / 24, 1e-6);
    }
    EXPECT_EQ(engine::sujeto().nombre_cli, antes.nombre_cli);
    EXPECT_EQ(engine::sujeto().gmt_cli, antes.gmt_cli);
    ASSERT_FALSE(lineas_con("Importing Record ").empty());
    EXPECT_EQ(lineas_con("Importing Record ")[0], "Importing Record  0");
}

TEST_F(Intercambio, RefusedRecordsAreToldWithTheirLineAndTheRestKept) {
    const std::string archivo = escribe("in.aaf",
                                        "#A93:Old,Cato,M,05.03.-044g,12:00:00,Rome,IT\r\n#B93:*,*,*,*,0\r\n\r\n"
                                        "#A93:Roth,Ben,M,01.01.2000g,,Bern,CH\r\n#B93:*,*,*,*,0\r\n\r\n"
                                        "#A93:Good,One,F,02.02.2002g,12:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n");
    // Ben's empty time is replaced by the time at start.
    ASSERT_TRUE(importa_aaf(base, "Imported", archivo));
    EXPECT_EQ(mensajes(), (std::vector<std::string>{cierre(
                              2, archivo, "Imported",
                              "\r\n1 record not imported:\r\n" + rechazo_aaf +
                                  "Cato Old 05.03.-044g (line 1): the date lies before Christ.")}));
    EXPECT_EQ(columna("Imported", "Apellido"), (std::vector<std::string>{"Roth", "Good"}));
    EXPECT_EQ(columna("Imported", "Hora")[0], "10:00:00");

    dialogos.calls.clear();
    const std::string otro = escribe("bad.aaf", "#A93:Bad,Time,M,01.01.2000g,99:99,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n");
    EXPECT_FALSE(importa_aaf(base, "Imported", otro));  // the prompt is answered empty
    EXPECT_EQ(mensajes(), (std::vector<std::string>{"Nothing was imported from " + otro +
                                                    " into the table Imported: no record could be imported.\r\n"
                                                    "1 record not imported:\r\n" +
                                                    rechazo_aaf + "Time Bad 01.01.2000g (line 1): the time \"99:99\" was not accepted."}));
    EXPECT_EQ(filas("Imported"), 2);
}

// A head line of an AAF fixture with the given date, and its coordinates.
std::string registro_aaf(const std::string& apellido, const std::string& fecha,
                         const std::string& coordenadas = "47N22:00,008E32:00,01he00") {
    return "#A93:" + apellido + ",N,M," + fecha + ",12:00:00,Zurich,CH\r\n#B93:*," + coordenadas + ",0\r\n\r\n";
}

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
        if (c.guardada) {
            EXPECT_EQ(fechas.back(), c.guardada) << c.fecha;
            EXPECT_EQ(columna("T", "Cale").back(), c.cale) << c.fecha;
            EXPECT_EQ(mensajes(), (std::vector<std::string>{cierre(2, archivo, "T")})) << c.fecha;
        } else {
            EXPECT_EQ(fechas, (std::vector<std::string>{"01/01/2000"})) << c.fecha;
            EXPECT_EQ(mensajes(), (std::vector<std::string>{cierre(1, archivo, "T",
                                                                   "\r\n1 record not imported:\r\n" + rechazo_aaf +
                                                                       "N Date " + c.fecha + " (line 5): " + c.motivo +
                                                                       ".")}))
                << c.fecha;
        }
        Database(Database::open(base)).execute("DROP TABLE T");
    }
}

TEST_F(Intercambio, AafLinesEndingInControlCharactersKeepEveryRecord) {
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
    const std::string archivo = "\xEF\xBB\xBF#A93:M\xC3\xBCller,J\xC3\xBCrg,M,01.01.2000g,12:00:00,Z\xC3\xBCrich,CH\r\n"
                                "#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n" +
                                registro_aaf("Dvo\xC5\x99\xC3\xA1k", "01.01.2000g");
    ASSERT_TRUE(importa_aaf(base, "T", escribe("utf8.aaf", archivo)));
    EXPECT_EQ(columna("T", "Apellido"), (std::vector<std::string>{"M\xFCller", "Dvo?\xE1k"}));
    EXPECT_EQ(columna("T", "Nombre")[0], "J\xFCrg");
    EXPECT_EQ(columna("T", "Ciudad")[0], "Z\xFCrich");
    EXPECT_EQ(columna("T", "NOMAP")[0], "J\xDCRG M\xDCLLER");
    EXPECT_EQ(columna("T", "APNOM")[0], "M\xDCLLER, J\xDCRG");
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find("have no Windows-1252 form and were read as \"?\": U+0159."), std::string::npos)
        << mensajes()[0];
}

// Texts longer than their fields are cut to them, and the sorted names are
// formed from the cut names.
TEST_F(Intercambio, LongTextsAreCutToTheirFields) {
    const std::string largo(30, 'a');
    const std::string archivo = "#A93:" + std::string(27, 'S') + "," + std::string(20, 'n') + ",MF,01.01.2000g,12:00:00," +
                                largo + "," + largo + "\r\n#B93:*,47N22:00,008E32:00,01he00,0\r\n#CWORD:" +
                                std::string(60, 'w') + "\r\n#COM:" + std::string(160, 'c') + "\r\n#SUB1_EV:" +
                                std::string(55, 'e') + "\r\n\r\n";
    ASSERT_TRUE(importa_aaf(base, "T", escribe("largo.aaf", archivo)));
    EXPECT_EQ(columna("T", "Apellido")[0], std::string(25, 'S'));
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
    auto registro = [](const std::string& apellido, const std::string& nombre, const std::string& hora) {
        return "#A93:" + apellido + "," + nombre + ",M,01.01.2000g," + hora + ",Zurich,CH\r\n"
               "#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n";
    };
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
    for (const Caso& c : casos) {
        dialogos.calls.clear();
        if (c.respuesta) dialogos.inputs = {c.respuesta};
        const std::string archivo =
            escribe("t.aaf", borde + registro(c.apellido, c.nombre, c.hora) + registro("After", "One", "12:00:00"));
        ASSERT_TRUE(importa_aaf(base, "T", archivo)) << c.apellido << c.hora;
        EXPECT_EQ(dialogos.inputs.size(), 0u) << c.apellido << c.hora;
        ASSERT_EQ(mensajes().size(), 1u) << c.apellido << c.hora;
        EXPECT_EQ(mensajes()[0].rfind(cierre(2, archivo, "T", "\r\n1 record not imported:\r\n" + rechazo_aaf + c.nombre +
                                                               " " + c.apellido + " 01.01.2000g (line 4): "),
                                      0),
                  0u)
            << c.apellido << c.hora << mensajes()[0];
        EXPECT_EQ(columna("T", "Apellido"), (std::vector<std::string>{std::string(24, 'A'), "After"}));
        EXPECT_EQ(columna("T", "NOMAP"),
                  (std::vector<std::string>{std::string(24, 'B') + " " + std::string(24, 'A'), "ONE AFTER"}));
        EXPECT_EQ(columna("T", "APNOM")[0], std::string(24, 'A') + ", " + std::string(24, 'B'));
        EXPECT_EQ(columna("T", "Hora"), (std::vector<std::string>{"23:59:59", "12:00:00"}));
        Database(Database::open(base)).execute("DROP TABLE T");
    }
}

TEST_F(Intercambio, RefusalsAreGatheredAndTheImportCanBeStopped) {
    std::string archivo;
    for (int i = 0; i < 8; ++i) archivo += registro_aaf("Bad" + std::to_string(i), "01.01.19999g");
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
    std::string listas = "\r\n8 records not imported:";
    for (int i = 0; i < 8; ++i)
        listas += "\r\n" + rechazo_aaf + "N Bad" + std::to_string(i) + " 01.01.19999g (line " + std::to_string(1 + 3 * i) +
                  "): the date \"01.01.19999g\" was not accepted.";
    EXPECT_EQ(mensajes()[1], cierre(1, ruta, "T", listas));

    // Stopping keeps nothing, and the table the import made is gone.
    dialogos.calls.clear();
    dialogos.answers = {platform::Answer::No};
    EXPECT_FALSE(importa_aaf(base, "U", ruta));
    EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS", "T"}));
    ASSERT_EQ(mensajes().size(), 2u);
    EXPECT_EQ(mensajes()[1].rfind("Nothing was imported from " + ruta + " into the table U: the import was stopped\r\n"
                                  "5 records not imported:", 0),
              0u);
}

TEST_F(Intercambio, AFileThatIsNoExchangeFileLeavesNothingAndSaysSo) {
    std::string azar(4000, '\0');
    unsigned semilla = 7;
    for (char& c : azar) c = static_cast<char>((semilla = semilla * 1103515245u + 12345u) >> 16);
    std::string utf16 = "\xFF\xFE";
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

TEST_F(Intercambio, ImportCancelledOrRefusedNamesCreateNothing) {
    const std::string archivo = escribe("in.aaf", "#A93:A,B,M,01.01.2000g,10:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n");
    for (const char* nombre : {"TBTEM", "msysx", "sqlite_x", "tab\x01le"}) {
        dialogos.inputs = {nombre};
        dialogos.files = {archivo};
        intercambio_aaf_Click(1);
    }
    dialogos.inputs = {"ok"};
    dialogos.files = {archivo};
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
        db.execute("CREATE TRIGGER stop BEFORE INSERT ON \"Clients\" WHEN NEW.\"Apellido\" = 'C' "
                   "BEGIN SELECT RAISE(ABORT, 'no room'); END");
    }
    agrega("Clients", "Z", "Zed");
    EXPECT_FALSE(importa_aaf(base, "Clients", archivo));
    EXPECT_EQ(filas("Clients"), 1);
    ASSERT_EQ(mensajes().size(), 1u);
    EXPECT_NE(mensajes()[0].find("no room"), std::string::npos);
    EXPECT_FALSE(importa_aaf(base, "Fresh", raiz + "missing.aaf"));
    EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS"}));
}

TEST_F(Intercambio, ImportKilledAtAnyPointLeavesTheDatabaseAsItWas) {
    agrega("Clients", "Z", "Zed");
    std::string archivo;
    for (int i = 0; i < 30; ++i)
        archivo += "#A93:S" + std::to_string(i) + ",N,M,01.01.2000g,10:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n";
    const std::string ruta = escribe("in.aaf", archivo);
    const std::string original = text::read_file(base);
    for (int corte : {1, 2, 7, 15, 29, 31}) {
        // Into the existing table, and into one the import creates.
        const std::string tabla = corte % 2 ? "Clients" : "Fresh";
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            int vistos = 0;
            progreso_formato().muestra = [&](const std::vector<std::string>&) {
                if (++vistos == corte) raise(SIGKILL);
            };
            importa_aaf(base, tabla, ruta);
            _exit(0);
        }
        int estado = 0;
        waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFSIGNALED(estado)) << corte;
        EXPECT_EQ(filas("Clients"), 1) << corte;
        EXPECT_EQ(tablas_listadas(base), (std::vector<std::string>{"CLIENTS"}));
    }
    EXPECT_EQ(text::read_file(base), original);
    ASSERT_TRUE(importa_aaf(base, "Clients", ruta));
    EXPECT_EQ(filas("Clients"), 31);
}

// A Ternivox line holding the given zone and coordinate columns.
std::string linea_ternivox(const std::string& apellido, const std::string& zona, const std::string& lugar,
                           const std::string& anio = "1960") {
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
            EXPECT_EQ(columna("T", "Gmt")[1], "+05:00");
            EXPECT_EQ(columna("T", "Latitud")[1], "40.43.00 N");
        } else {
            EXPECT_EQ(apellidos, (std::vector<std::string>{"KEEP"})) << c.zona << c.lugar;
            ASSERT_FALSE(mensajes().empty());
            EXPECT_EQ(mensajes().back().rfind(cierre(1, ruta, "T", "\r\n1 record not imported:\r\n"
                                                                   "Vantorell could not Import properly the data seelcted, "
                                                                   "Verify the standard Ternivox of   CASE 05/11/1960 (line 3): the "),
                                              0),
                      0u)
                << c.zona << c.lugar << mensajes().back();
        }
        Database(Database::open(base)).execute("DROP TABLE T");
    }
    // A year the editor could not store either.
    const std::string ruta = escribe("t.txt", "HEADER\r\n" + linea_ternivox("FAR", "-05 00", "40 43 N 074 00 W", "9000") +
                                                  "\r\n" + linea_ternivox("KEEP", "-05 00", "40 43 N 074 00 W"));
    ASSERT_TRUE(importa_ternivox(base, "T", ruta));
    EXPECT_EQ(columna("T", "Apellido"), (std::vector<std::string>{"KEEP"}));
}

TEST_F(Intercambio, CachedChartTakesTheZoneAcrossDayAndYear) {
    const std::string lat = " 47.22.00 N", lon = "008.32.00 E";
    EXPECT_EQ(cache_de_nacimiento("01/01/2000G", "00:30:00", "+01:00", lat, lon),
              cache_de_nacimiento("01/01/2000G", "01:30:00", "+00:00", lat, lon));
    EXPECT_EQ(cache_de_nacimiento("01/01/2000G", "00:30:00", "-01:00", lat, lon),
              cache_de_nacimiento("31/12/1999G", "23:30:00", "+00:00", lat, lon));
    EXPECT_NE(cache_de_nacimiento("01/01/2000G", "00:30:00", "-01:00", lat, lon),
              cache_de_nacimiento("01/01/2000G", "00:30:00", "+01:00", lat, lon));
}

TEST_F(Intercambio, TernivoxImportIntoAnExistingTable) {
    agrega("Clients", "Z", "Zed");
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
    dialogos.inputs = {"clients"};
    dialogos.files = {archivo};
    importa_ternivox_Click();
    EXPECT_EQ(columna("Clients", "Apellido"), (std::vector<std::string>{"Zed", "SMITH", "JONES"}));
    EXPECT_EQ(columna("Clients", "Nombre")[1], " ");
    EXPECT_EQ(columna("Clients", "NOMAP")[1], "  SMITH");
    EXPECT_EQ(columna("Clients", "Gmt")[1], "+05:00");
    EXPECT_EQ(columna("Clients", "Cale")[1], "G");
    EXPECT_EQ(mensajes(), (std::vector<std::string>{
                              "You have decided to Import " + archivo,
                              cierre(2, archivo, "clients",
                                     "\r\n1 record not imported:\r\n"
                                     "Vantorell could not Import properly the data seelcted, Verify the standard Ternivox of "
                                     "  CAESAR 05/11/-044 (line 4): the date lies before Christ.")}));
    const std::string cache = cache_de_nacimiento("05/11/1960G", "14:30:00", "+ 5:00", " 40.43.00 N", "074.00.00 W");
    EXPECT_EQ(columna("Clients", "SO")[1], cache.substr(0, 11));
    ASSERT_FALSE(lineas_con("Importing Record ").empty());
    EXPECT_EQ(lineas_con("Importing Record ")[0], "Importing Record  0");
}

} // namespace
} // namespace vt::data::prueba
