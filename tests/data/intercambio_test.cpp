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
        platform::folders().ruta_bases = raiz;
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
        selector() = Selector{};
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
    aa37_Click(0);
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
    aa37_Click(0);
    EXPECT_EQ(text::read_file(destino), "keep");
    dialogos.files = {raiz + "new.aaf"};
    dialogos.answers = {platform::Answer::Cancel};
    aa37_Click(0);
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
    aa37_Click(1);
    EXPECT_EQ(combo, (std::vector<std::string>{"CLIENTS", "MY_CLIENTS_2"}));
    EXPECT_EQ(columna("my_clients_2", "NOMAP"), (std::vector<std::string>{"ANN ALPHA", "BEA BETA"}));
    EXPECT_EQ(columna("my_clients_2", "APNOM"), (std::vector<std::string>{"ALPHA, ANN", "BETA, BEA"}));
    EXPECT_EQ(columna("my_clients_2", "Fecha"), (std::vector<std::string>{"05/03/1950", "31/12/1999"}));
    EXPECT_EQ(columna("my_clients_2", "Gmt"), (std::vector<std::string>{"- 1: 0", "- 1: 0"}));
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
    EXPECT_EQ(mensajes(), (std::vector<std::string>{rechazo_aaf + "Cato Old 05.03.-044g (line 1)"}));
    EXPECT_EQ(columna("Imported", "Apellido"), (std::vector<std::string>{"Roth", "Good"}));
    EXPECT_EQ(columna("Imported", "Hora")[0], "10:00:00");

    dialogos.calls.clear();
    const std::string otro = escribe("bad.aaf", "#A93:Bad,Time,M,01.01.2000g,99:99,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n");
    ASSERT_TRUE(importa_aaf(base, "Imported", otro));  // the prompt is answered empty
    EXPECT_EQ(mensajes(), (std::vector<std::string>{rechazo_aaf + "Time Bad 01.01.2000g (line 1)"}));
    EXPECT_EQ(filas("Imported"), 2);
}

TEST_F(Intercambio, ImportCancelledOrRefusedNamesCreateNothing) {
    const std::string archivo = escribe("in.aaf", "#A93:A,B,M,01.01.2000g,10:00:00,X,Y\r\n#B93:*,*,*,*,0\r\n\r\n");
    for (const char* nombre : {"TBTEM", "msysx", "sqlite_x", "tab\x01le"}) {
        dialogos.inputs = {nombre};
        dialogos.files = {archivo};
        aa37_Click(1);
    }
    dialogos.inputs = {"ok"};
    dialogos.files = {archivo};
    dialogos.answers = {platform::Answer::Cancel};
    aa37_Click(1);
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
    imas36_Click();
    EXPECT_EQ(columna("Clients", "Apellido"), (std::vector<std::string>{"Zed", "SMITH", "JONES"}));
    EXPECT_EQ(columna("Clients", "Nombre")[1], " ");
    EXPECT_EQ(columna("Clients", "NOMAP")[1], "  SMITH");
    EXPECT_EQ(columna("Clients", "Gmt")[1], "+ 5:00");
    EXPECT_EQ(columna("Clients", "Cale")[1], "G");
    EXPECT_EQ(mensajes(), (std::vector<std::string>{
                              "You have decided to Import " + archivo,
                              "Vantorell could not Import properly the data seelcted, Verify the standard Ternivox of "
                              "  CAESAR 05/11/-044 (line 4)"}));
    const std::string cache = cache_de_nacimiento("05/11/1960G", "14:30:00", "+ 5:00", " 40.43.00 N", "074.00.00 W");
    EXPECT_EQ(columna("Clients", "SO")[1], cache.substr(0, 11));
    ASSERT_FALSE(lineas_con("Importing Record ").empty());
    EXPECT_EQ(lineas_con("Importing Record ")[0], "Importing Record  0");
}

} // namespace
} // namespace vt::data::prueba
