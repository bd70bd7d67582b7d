// The research work table on a generated database of 100,000 client records
// in two tables: the merge with the grid's first page (the rowids in order,
// then one page of rows), and a re-order of the grid. Compare with
// BM_Carta of bench_engine: the merge should take at most about 30,000
// whole charts, a re-order about 8,000.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/clientes_tabla.hpp"
#include "platform/database.hpp"
#include "research/trabajo.hpp"

namespace {

using vt::platform::Database;
using vt::platform::Value;

const std::string& base() {
    static const std::string ruta = [] {
        const std::string r = (std::filesystem::temp_directory_path() / "vt-bench-investigacion.mdb").string();
        std::filesystem::remove(r);
        Database::create(r).close();
        std::mt19937 g(7);
        for (auto [tabla, n] : {std::pair{"Clients", 60000}, std::pair{"Others", 40000}}) {
            vt::data::crea_tabla_clientes(r, tabla);
            Database db = Database::open(r);
            vt::platform::Transaction t(db);
            const std::string sql = "INSERT INTO " + db.quoted_table(tabla) +
                                    " (\"Nombre\", \"Apellido\", \"Fecha\", \"Cale\", \"Gmt\", \"Latitud\", \"Longitud\", "
                                    "\"Ciudad\", \"SO\", \"LU\", \"UR\", \"C1\", \"Juliano\", \"NOMAP\", \"APNOM\") "
                                    "VALUES (?, ?, '05/03/1950', 'G', '+01:00', '47.22.00 N', '008.32.00 E', 'Zurich', "
                                    "' 1 510203 ', ' 2 510204 ', ' 3 510205R', ' 4 51020', ?, ?, ?)";
            for (int i = 0; i < n; ++i) {
                const std::string nombre = "N" + std::to_string(g() % 100000);
                const std::string apellido = "S" + std::to_string(g() % 100000);
                db.execute(sql, {Value(nombre), Value(apellido), Value(2415020.5 + g() % 40000), Value(nombre + " " + apellido),
                                 Value(apellido + ", " + nombre)});
            }
            t.commit();
        }
        return r;
    }();
    return ruta;
}

// What the grid reads to show its first page.
void primera_pagina(const std::string& orden) {
    Database db = Database::open(base(), Database::Access::ReadOnly);
    std::vector<long long> ids;
    for (auto r = db.query("SELECT rowid FROM \"TBTEM\" ORDER BY " + orden + ", rowid"); !r.eof(); r.move_next())
        ids.push_back(r.value(0).as_integer());
    std::string marcas;
    std::vector<Value> v;
    for (int i = 0; i < 200 && i < static_cast<int>(ids.size()); ++i) {
        marcas += marcas.empty() ? "?" : ", ?";
        v.emplace_back(ids[static_cast<std::size_t>(i)]);
    }
    auto r = db.query("SELECT rowid AS vt_rowid, * FROM \"TBTEM\" WHERE rowid IN (" + marcas + ")", v);
    benchmark::DoNotOptimize(r.record_count());
}

void BM_FusionYPrimeraPagina(benchmark::State& state) {
    base();
    for (auto _ : state) {
        auto r = vt::research::reconstruye_trabajo(base());
        if (!r.hecho || r.total != 100000) state.SkipWithError(r.error.c_str());
        primera_pagina("\"Nombre\"");
    }
}
BENCHMARK(BM_FusionYPrimeraPagina)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Reordena(benchmark::State& state) {
    vt::research::reconstruye_trabajo(base());
    for (auto _ : state) primera_pagina("\"Apellido\"");
}
BENCHMARK(BM_Reordena)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
