// The AAF import of 100,000 clients against its floor in the same run: the
// same rows inserted through one prepared statement in one transaction,
// plus the cached chart of each record computed on its own. The import
// should take at most 1.3 times the floor (counter "ratio": the median over
// the runs of each import against the floor measured right after it; the
// other counters are the least times).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/cache_carta.hpp"
#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/intercambio.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"

namespace {

using vt::platform::Database;
using vt::platform::Value;
namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

// Compares a bulk import with the least work it could do. A generated client table is exported
// once to an exchange file; each iteration imports that file into a new database, then times two
// things by hand: the stored rows inserted again into a second database, and the charts of their
// birth data computed alone. Import time over the sum of those two gives one ratio per iteration.
// Only the import is reported as the benchmark's time, and the working folder is removed at the
// end.
double segundos(Reloj::time_point t0) { return std::chrono::duration<double>(Reloj::now() - t0).count(); }

// The process id in the name keeps two runs at the same time out of each other's files. The folder
// is created on the first call only; later calls return the stored path.
fs::path carpeta() {
    static const fs::path d = [] {
        fs::path p = fs::temp_directory_path() / ("vt-bench-intercambio-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return d;
}

// The exchange file: 100,000 clients of random moments and places, written
// by the program's own export from a generated client table.
const std::string& archivo_aaf() {
    static const std::string archivo = [] {
        const std::string origen = (carpeta() / "origen.mdb").string();
        fs::remove(origen);
        Database::create(origen).close();
        vt::data::crea_tabla_clientes(origen, "Clients");
        {
            // The inner block closes the connection before the export opens the same file by its
            // path.
            Database db = Database::open(origen);
            vt::platform::Transaction t(db);
            auto inserta = db.prepare(
                "INSERT INTO \"Clients\" (\"Nombre\", \"Apellido\", \"NOMAP\", \"APNOM\", \"Fecha\", \"Cale\", \"Hora\", "
                "\"Gmt\", \"Latitud\", \"Longitud\", \"Ciudad\", \"Pais\") VALUES (?, ?, ?, ?, ?, 'G', ?, ?, ?, ?, ?, ?)");
            // A fixed seed repeats the data from run to run of one build. Several draws below are
            // arguments of a single call, whose order of evaluation the compiler chooses, so
            // another compiler may deal them out differently.
            std::mt19937 g(7);
            std::uniform_real_distribution<double> u(0, 1);
            for (int i = 0; i < 100000; ++i) {
                char fecha[40], lat[40], lon[40], gmt[40];
                const int hh = static_cast<int>(u(g) * 24), mm = static_cast<int>(u(g) * 60);
                // Days stop at 28 so that each month, February included, accepts them. Years run
                // from 1900 to 2009.
                std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d", 1 + static_cast<int>(u(g) * 28),
                              1 + static_cast<int>(u(g) * 12), 1900 + static_cast<int>(u(g) * 110));
                std::snprintf(lat, sizeof lat, "%02d.%02d.00 %c", static_cast<int>(u(g) * 60),
                              static_cast<int>(u(g) * 60), u(g) < 0.8 ? 'N' : 'S');
                std::snprintf(lon, sizeof lon, "%03d.%02d.00 %c", static_cast<int>(u(g) * 180),
                              static_cast<int>(u(g) * 60), u(g) < 0.5 ? 'E' : 'W');
                std::snprintf(gmt, sizeof gmt, "%c%02d:00", u(g) < 0.5 ? '-' : '+', static_cast<int>(u(g) * 12));
                const std::string nombre = "N" + std::to_string(g() % 100000), apellido = "S" + std::to_string(g() % 100000);
                // Eleven values for twelve columns, because Cale is the literal 'G' in the
                // statement. The hour is stored as a fraction of a day: 06:30 is 390 / 1440, about
                // 0.271.
                inserta.run({Value(nombre), Value(apellido), Value(nombre + " " + apellido), Value(apellido + ", " + nombre),
                             Value(fecha), Value((hh * 60 + mm) / 1440.0), Value(gmt), Value(lat), Value(lon),
                             Value("City"), Value("XX-Country")});
            }
            t.commit();
        }
        const std::string a = (carpeta() / "clientes.aaf").string();
        // Without the exchange file there is nothing to measure, so the run stops here.
        if (!vt::data::exporta_aaf(origen, a)) std::abort();
        return a;
    }();
    return archivo;
}

vt::platform::ScriptedDialogs& dialogos() {
    // Static because set_dialogs receives its address, which has to stay valid while imports run.
    static vt::platform::ScriptedDialogs d;
    vt::platform::set_dialogs(&d);
    return d;
}

// One import into a new database; the seconds it took.
double importa(const std::string& base) {
    fs::remove(base);
    Database::create(base).close();
    // The clock starts after the empty database exists. No Clients table is made here; the later
    // reads of it rely on the import having created it.
    const auto t0 = Reloj::now();
    if (!vt::data::importa_aaf(base, "Clients", archivo_aaf())) std::abort();
    return segundos(t0);
}

void BM_ImportaAafContraSuelo(benchmark::State& state) {
    dialogos();
    // Builds the exchange file before the loop. The call inside importa() then only returns the
    // stored path, so generating and exporting stay out of its clock.
    archivo_aaf();
    const std::string base = (carpeta() / "importada.mdb").string();
    // Each run's import against the floor measured right after it; the
    // median of those ratios, against the noise of a shared machine.
    double importacion = 1e9, inserciones = 1e9, cartas = 1e9;
    std::vector<double> razones;
    long filas = 0;
    for (auto _ : state) {
        const double esta = importa(base);
        double ins = 0, car = 0;
        importacion = std::min(importacion, esta);
        // With UseManualTime this is the time that gets reported, so the floor work later in the
        // iteration does not count towards it.
        state.SetIterationTime(esta);
        state.PauseTiming();
        // The floor: the rows the import stored, inserted again by hand...
        std::vector<std::string> columnas;
        std::vector<std::vector<Value>> datos;
        {
            Database db = Database::open(base, Database::Access::ReadOnly);
            // Columns the database numbers by itself are left out, and the copy assigns its own.
            // The same list serves the SELECT and the INSERT, which keeps values and columns in
            // step.
            for (const auto& f : db.table_def("Clients").fields)
                if (!f.auto_increment) columnas.push_back(f.name);
            std::string lista;
            for (const auto& c : columnas) lista += (lista.empty() ? "\"" : ", \"") + c + "\"";
            // The rows are read into memory before the clock of the floor starts, so that it
            // measures writing only.
            for (auto rs = db.query("SELECT " + lista + " FROM \"Clients\""); !rs.eof(); rs.move_next()) {
                std::vector<Value> fila;
                for (int i = 0; i < rs.field_count(); ++i) fila.push_back(rs.value(i));
                datos.push_back(std::move(fila));
            }
        }
        filas = static_cast<long>(datos.size());
        const std::string copia = (carpeta() / "a_mano.mdb").string();
        fs::remove(copia);
        Database::create(copia).close();
        vt::data::crea_tabla_clientes(copia, "Clients");
        {
            Database db = Database::open(copia);
            std::string lista, marcas;
            for (const auto& c : columnas) {
                lista += (lista.empty() ? "\"" : ", \"") + c + "\"";
                marcas += marcas.empty() ? "?" : ", ?";
            }
            // From here the floor takes in the transaction, the preparation of the statement, the
            // inserts and the commit. Stopping before the commit would leave out the cost of
            // making the rows durable.
            const auto t0 = Reloj::now();
            vt::platform::Transaction t(db);
            auto inserta = db.prepare("INSERT INTO \"Clients\" (" + lista + ") VALUES (" + marcas + ")");
            for (const auto& fila : datos) inserta.run(fila);
            t.commit();
            ins = segundos(t0);
            inserciones = std::min(inserciones, ins);
        }
        // ...and the charts of their birth data.
        {
            Database db = Database::open(base, Database::Access::ReadOnly);
            std::vector<std::vector<std::string>> nacimientos;
            for (auto rs = db.query("SELECT \"Fecha\", \"Cale\", \"Hora\", \"Gmt\", \"Latitud\", \"Longitud\" FROM \"Clients\"");
                 !rs.eof(); rs.move_next()) {
                std::vector<std::string> n;
                for (const char* c : {"Fecha", "Cale", "Hora", "Gmt", "Latitud", "Longitud"}) n.push_back(rs.text(c));
                nacimientos.push_back(std::move(n));
            }
            const auto t0 = Reloj::now();
            // The date is cut to its first 10 characters and joined with the calendar letter, as
            // in 05/03/1950G. The latitude gets a leading space to be as wide as the longitude:
            // 47.22.00 N has 10 characters, 008.32.00 E has 11.
            for (const auto& n : nacimientos)
                benchmark::DoNotOptimize(
                    vt::data::cache_de_nacimiento(n[0].substr(0, 10) + n[1], n[2], n[3], " " + n[4], n[5]));
            car = segundos(t0);
            cartas = std::min(cartas, car);
        }
        // An import of 2.6 s against 1.2 s of inserts and 0.8 s of charts gives 1.3. Both sides
        // come from the same iteration, so a slow spell of the machine tends to weigh on both.
        razones.push_back(esta / (ins + car));
        state.ResumeTiming();
    }
    std::sort(razones.begin(), razones.end());
    state.counters["rows"] = static_cast<double>(filas);
    state.counters["import_min_ms"] = importacion * 1000;
    state.counters["inserts_ms"] = inserciones * 1000;
    state.counters["charts_ms"] = cartas * 1000;
    // The middle of the sorted ratios: index 1 of the three iterations. An even number would take
    // the upper of the two middle ones.
    state.counters["ratio"] = razones.empty() ? 0 : razones[razones.size() / 2];
    std::error_code ec;
    fs::remove_all(carpeta(), ec);
}
// The fixed count keeps the library from repeating this long body to settle its own number of
// iterations.
BENCHMARK(BM_ImportaAafContraSuelo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
