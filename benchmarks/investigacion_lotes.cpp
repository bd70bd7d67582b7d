// The research batches and searches on a generated database of 100,000
// client records in two tables, positions from engine charts of random
// moments and places. Compare with BM_Carta of bench_engine (100,000 whole
// charts): both batches together should take at most 1.1 times that,
// everything but the recognition at most 0.3 times; a search for one
// aspect between bodies (about 9 % matching, ordered by name, first page)
// and a figure search at most 4,000 charts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/cache_carta.hpp"
#include "data/clientes_tabla.hpp"
#include "engine/sistema_casas.hpp"
#include "figures/modelos.hpp"
#include "platform/database.hpp"
#include "research/busqueda.hpp"
#include "research/criterios_carta.hpp"
#include "research/lotes.hpp"
#include "research/trabajo.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/idioma.hpp"

namespace {

using vt::platform::Database;
using vt::platform::Value;
namespace r = vt::research;

// Measures the research batches and searches on generated client records. One original database is
// built on first use, with positions taken from real engine charts, and the benchmarks work on a
// copy of it because the batches write to it. The batch benchmarks check that the expected number
// of records was done, and one of them also sets the figure batch against recognition and UPDATE
// done by hand. The per-record benchmarks cycle through a sample held in memory, and the searches
// read rowids in order and then one page of rows. The column names here fix the order in which
// bodies are stored, read and handed to the recognition.
const char* const campos_cuerpo[] = {"SO", "LU", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "TN"};
// The order in which the cusps follow each other in the cached chart text, not the order of the
// houses. base() pairs name c with the piece at 121 + 8 * c, so C10 takes the one at 129; moving a
// name would store cusps in the wrong columns.
const char* const campos_cuspide[] = {"C1", "C10", "C2", "C3", "C11", "C12"};

// Fills the global orb settings that the aspect and figure code works from. Rows and columns count
// from 1, so the first angle is only padding.
void tablas_de_orbes() {
    static const double angulos[] = {0, 0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
    auto& a = vt::settings::ajustes_orbes();
    a.n_aspectos = 15;
    a.n_cuerpos = 19;
    a.factor_orbe = 1;
    for (int k = 1; k <= 15; ++k) {
        // Switches on the multiples of 30 degrees: entries 1, 3, 5, 8, 10, 13 and 15 are 0, 30,
        // 60, 90, 120, 150 and 180. The others keep their angle but stay off.
        a.tabla_aspectos[k][0] = k == 1 || k == 3 || k == 5 || k == 8 || k == 10 || k == 13 || k == 15;
        a.tabla_aspectos[k][1] = angulos[k];
    }
    for (int b = 1; b <= 19; ++b) {
        a.tabla_cuerpos[b][0] = 1;
        // Bodies 1 and 2 get an orb of 8 and the rest 5, for one column more than the 15 aspects.
        for (int k = 1; k <= 16; ++k) a.tabla_orbes[b][k] = b <= 2 ? 8 : 5;
    }
}

// Loads the texts and sets the orb tables once, on the first call, and returns the path of the
// language database. modelos() and base() both go through here, so whichever runs first finds the
// settings in place.
const std::string& textos_y_modelos() {
    static const std::string ruta = std::string(VT_SUPPLIED_DIR) + "/idiomaVT.mdb";
    static bool hecho = [] {
        vt::settings::carga_textos(ruta);
        tablas_de_orbes();
        return true;
    }();
    (void)hecho;
    return ruta;
}

vt::figures::ModelosFiguras modelos() {
    vt::figures::ModelosFiguras m;
    std::string error;
    vt::figures::carga_modelos_idioma(textos_y_modelos(), false, false, "EN", m, error);
    return m;
}

// A fresh copy of the generated database (the batches change it).
std::string base() {
    // The original is generated once per process and then only copied, which spares each iteration
    // the 100,000 charts.
    static const std::string original = [] {
        textos_y_modelos();
        const std::string r = (std::filesystem::temp_directory_path() / "vt-bench-lotes.mdb").string();
        std::filesystem::remove(r);
        Database::create(r).close();
        std::mt19937 g(11);
        std::uniform_real_distribution<double> u(0, 1);
        // %T stands for the table name, filled in for each table below. UR is named in this fixed
        // part, which is why the loop over the bodies skips it.
        std::string sql = "INSERT INTO %T (\"Nombre\", \"Apellido\", \"Fecha\", \"Cale\", \"Hora\", \"Gmt\", "
                          "\"Latitud\", \"Longitud\", \"UR\", \"NOMAP\", \"Juliano\"";
        for (const char* c : campos_cuerpo)
            if (std::string(c) != "UR") sql += std::string(", \"") + c + "\"";
        for (const char* c : campos_cuspide) sql += std::string(", \"") + c + "\"";
        sql += ") VALUES (?, ?, ?, 'G', ?, '+00:00', ?, ?, ?, ?, ?";
        // Sixteen more marks: the ten bodies other than UR and the six cusps. With the nine before
        // them the statement takes 25 values.
        for (int i = 0; i < 16; ++i) sql += ", ?";
        sql += ")";
        for (auto [tabla, n] : {std::pair{"Clients", 60000}, std::pair{"Others", 40000}}) {
            vt::data::crea_tabla_clientes(r, tabla);
            Database db = Database::open(r);
            vt::platform::Transaction t(db);
            std::string s = sql;
            s.replace(s.find("%T"), 2, db.quoted_table(tabla));
            auto inserta = db.prepare(s);
            for (int i = 0; i < n; ++i) {
                // Each buffer is filled by snprintf with its own size, so a longer text would be
                // cut and not overrun.
                char fecha[40], hora[40], lat[40], lon[40];  // wide enough for any int the formats could print
                const int hh = static_cast<int>(u(g) * 24), mm = static_cast<int>(u(g) * 60);
                const int dia = 1 + static_cast<int>(u(g) * 28), mes = 1 + static_cast<int>(u(g) * 12);
                const int anio = 1900 + static_cast<int>(u(g) * 110);
                std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d", dia, mes, anio);
                std::snprintf(hora, sizeof hora, "%02d:%02d:00", hh, mm);
                std::snprintf(lat, sizeof lat, "%02d.%02d.00 %c", static_cast<int>(u(g) * 60), static_cast<int>(u(g) * 60),
                              u(g) < 0.8 ? 'N' : 'S');
                std::snprintf(lon, sizeof lon, "%03d.%02d.00 %c", static_cast<int>(u(g) * 180),
                              static_cast<int>(u(g) * 60), u(g) < 0.5 ? 'E' : 'W');
                // The positions belong to the generated moment and place, so the batches and
                // searches meet realistic charts. The latitude is given a leading space to match
                // the width of the longitude.
                const std::string cache = vt::data::cache_de_nacimiento(fecha, hora, "+00:00", std::string(" ") + lat, lon);
                const std::string nombre = "N" + std::to_string(g() % 100000);
                // The first nine values, in the order of the fixed columns. UR is body 7 counting
                // from 0, so its 11 characters start at 7 * 11 = 77 in the cached text.
                std::vector<Value> v = {Value(nombre), Value("S" + std::to_string(g() % 100000)), Value(fecha),
                                        Value((hh * 60 + mm) / 1440.0), Value(lat), Value(lon),
                                        Value(cache.substr(77, 11)), Value(nombre), Value(2415020.5 + g() % 40000)};
                // The cached text holds eleven bodies of 11 characters, 0 to 120, then cusps of 8
                // characters from 121 on. The last cusp read starts at 161, so the text needs 169
                // characters.
                for (int b = 0; b < 11; ++b)
                    if (b != 7) v.emplace_back(cache.substr(11 * static_cast<std::size_t>(b), 11));
                for (int c = 0; c < 6; ++c) v.emplace_back(cache.substr(121 + 8 * static_cast<std::size_t>(c), 8));
                inserta.run(v);
            }
            t.commit();
        }
        // Builds TBTEM, the merged table that the sample and the searches read. The local string r
        // does not hide the namespace alias here, since a name before :: is looked up only among
        // namespaces and types.
        r::reconstruye_trabajo(r);
        return r;
    }();
    const std::string copia = (std::filesystem::temp_directory_path() / "vt-bench-lotes-copia.mdb").string();
    // The copy has one fixed name, so each call replaces the database handed out before. A caller
    // must have closed its connections to that one first.
    std::filesystem::copy_file(original, copia, std::filesystem::copy_options::overwrite_existing);
    return copia;
}

// Times `corre` on a fresh copy of the database each iteration; it gives
// the records done, which must be all of them.
template <class F>
void sobre_copias(benchmark::State& state, long todos, F&& corre) {
    for (auto _ : state) {
        // Copying, and on the first pass generating the original, happens while the clock is
        // stopped.
        state.PauseTiming();
        const std::string b = base();
        state.ResumeTiming();
        if (corre(b) != todos) state.SkipWithError("not every record was done");
    }
}

void BM_LoteCuspidesKoch(benchmark::State& state) {
    sobre_copias(state, 100000, [](const std::string& b) { return r::recalcula_cuspides(b, vt::engine::SistemaCasas::koch, "Koch").hechos; });
}
BENCHMARK(BM_LoteCuspidesKoch)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LoteFiguras(benchmark::State& state) {
    // The models are loaded before the loop, so that the time is that of the batch alone.
    const vt::figures::ModelosFiguras m = modelos();
    sobre_copias(state, 100000, [&](const std::string& b) { return r::codifica_figuras(b, m).hechos; });
}
BENCHMARK(BM_LoteFiguras)->Unit(benchmark::kMillisecond)->Iterations(2);

// Both batches in turn on one database, as a user runs them: KOCH cusps,
// then the figure codes.
void BM_LotesCuspidesYFiguras(benchmark::State& state) {
    const vt::figures::ModelosFiguras m = modelos();
    // Each batch reports 100,000 records, the 60,000 of one table and the 40,000 of the other, so
    // the sum expected is 200,000.
    sobre_copias(state, 200000, [&](const std::string& b) {
        return r::recalcula_cuspides(b, vt::engine::SistemaCasas::koch, "Koch").hechos + r::codifica_figuras(b, m).hechos;
    });
}
BENCHMARK(BM_LotesCuspidesYFiguras)->Unit(benchmark::kMillisecond)->Iterations(2);

// The figure batch against its floor in the same run: the recognition of
// every record's figures in memory, and the batch's UPDATE written by hand
// (one prepared statement per row, one transaction per table) with the
// values it writes. The batch should take at most 1.3 times that (counter
// "ratio": the median over the runs of each batch against the floor
// measured right after it).
void BM_LoteFigurasContraSuelo(benchmark::State& state) {
    const vt::figures::ModelosFiguras m = modelos();
    std::vector<double> razones;
    double lote_min = 1e9, reconocer_min = 1e9, escribir_min = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        std::string b = base();
        state.ResumeTiming();
        // A clock of its own beside the library's, because the ratio needs the time of this single
        // batch.
        const auto t0 = std::chrono::steady_clock::now();
        if (r::codifica_figuras(b, m).hechos != 100000) state.SkipWithError("not every record was done");
        const double lote = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        // A second fresh copy, so that the update by hand starts from the same state as the batch
        // and not from rows it has already coded.
        b = base();
        // Holds what the floor needs from a record, so that recognition runs without touching the
        // database. The date and the Julian value are kept as read and written back unchanged,
        // because the batch's UPDATE sets those columns too.
        struct Fila {
            long long id;
            std::string c1, cuerpos[11];
            Value fecha, juliano;
            std::string figu;
        };
        std::vector<std::pair<std::string, std::vector<Fila>>> tablas;
        {
            Database db = Database::open(b, Database::Access::ReadOnly);
            for (const char* t : {"Clients", "Others"}) {
                std::vector<Fila> filas;
                // rowid is selected first, which makes it column 0; the other columns are read by
                // name. The id leads the UPDATE back to the same row.
                for (auto rs = db.query("SELECT rowid, * FROM " + db.quoted_table(t)); !rs.eof(); rs.move_next()) {
                    Fila f;
                    f.id = rs.value(0).as_integer();
                    f.c1 = rs.text("C1");
                    for (int p = 0; p < 11; ++p) f.cuerpos[p] = rs.text(campos_cuerpo[p]);
                    f.fecha = rs.value("Fecha");
                    f.juliano = rs.value("Juliano");
                    filas.push_back(std::move(f));
                }
                tablas.emplace_back(t, std::move(filas));
            }
        }
        const auto t1 = std::chrono::steady_clock::now();
        // Building the recogniser falls inside the measured recognition time.
        const r::ReconocedorRegistros reconocedor(m);
        for (auto& [t, filas] : tablas)
            for (Fila& f : filas) {
                double lon[12] = {};
                bool hay = false;
                // Longitudes sit in slots 1 to 11 and slot 0 stays zero, so body p of
                // campos_cuerpo goes to slot p + 1: the Sun to 1, TN to 11.
                for (int p = 0; p < 11; ++p) lon[p + 1] = r::longitud_texto(f.cuerpos[p], hay);
                f.figu = r::codigo_figu(reconocedor.figuras(lon, r::longitud_texto(f.c1, hay)));
            }
        const auto t2 = std::chrono::steady_clock::now();
        {
            // Opening the database, preparing the statements and both commits count as part of the
            // update time.
            Database db = Database::open(b);
            for (auto& [t, filas] : tablas) {
                vt::platform::Transaction tx(db);
                auto escribe = db.prepare("UPDATE " + db.quoted_table(t) +
                                          " SET \"figu\" = ?, \"Fecha\" = ?, \"Juliano\" = ? WHERE rowid = ?");
                for (const Fila& f : filas) escribe.run({Value(f.figu), f.fecha, f.juliano, Value(f.id)});
                tx.commit();
            }
        }
        const auto t3 = std::chrono::steady_clock::now();
        const double reconocer = std::chrono::duration<double>(t2 - t1).count();
        const double escribir = std::chrono::duration<double>(t3 - t2).count();
        // A batch of 3.9 s against 2 s of recognition and 1 s of writing gives 1.3. The three
        // least times below are kept apart and can come from different iterations, so dividing
        // them need not give this ratio.
        razones.push_back(lote / (reconocer + escribir));
        lote_min = std::min(lote_min, lote);
        reconocer_min = std::min(reconocer_min, reconocer);
        escribir_min = std::min(escribir_min, escribir);
        // Resumes the timer stopped after the batch, so that the next iteration begins with it
        // running.
        state.ResumeTiming();
    }
    std::sort(razones.begin(), razones.end());
    state.counters["batch_min_ms"] = lote_min * 1000;
    state.counters["recognition_ms"] = reconocer_min * 1000;
    state.counters["update_ms"] = escribir_min * 1000;
    // With three iterations this is index 1 of the sorted ratios, which a single disturbed run
    // cannot move to an extreme.
    state.counters["ratio"] = razones.empty() ? 0 : razones[razones.size() / 2];
}
BENCHMARK(BM_LoteFigurasContraSuelo)->Unit(benchmark::kMillisecond)->Iterations(3);

// Per record: the engine part of the cusp batch, the aspect matrix and the
// recognition of the figure batch (sampled over the generated records).
struct Muestra {
    // Each row is a list of texts: 0 to 4 are the date, calendar, zone, latitude and longitude, 5
    // is C1, and 6 to 16 are the bodies in the order of campos_cuerpo. The benchmarks below use
    // these indexes directly.
    std::vector<std::vector<std::string>> filas;
    Muestra() {
        Database db = Database::open(base(), Database::Access::ReadOnly);
        // At most 2,000 rows, read from the merged table, so that looping over them costs no
        // database work.
        for (auto rs = db.query("SELECT * FROM \"TBTEM\" LIMIT 2000"); !rs.eof(); rs.move_next()) {
            std::vector<std::string> f;
            for (const char* c : {"Fecha", "Cale", "Gmt", "Latitud", "Longitud", "C1"}) f.push_back(rs.text(c));
            for (const char* c : campos_cuerpo) f.push_back(rs.text(c));
            filas.push_back(f);
        }
    }
};
const Muestra& muestra() {
    // Read once and shared by the per-record benchmarks, which call this before their loops.
    static const Muestra m;
    return m;
}

void BM_RegistroMotor(benchmark::State& state) {
    const auto& m = muestra();
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps round, so the loop can run more often than there are rows. The sample
        // must not be empty, as the remainder is taken by its size.
        const auto& f = m.filas[i++ % m.filas.size()];
        // The hour is the same for each record, since the sample does not hold it; the date and
        // the place still vary.
        benchmark::DoNotOptimize(r::cuspides_de_registro(f[0], f[1], "12:30:00", f[2], f[3], f[4], vt::engine::SistemaCasas::koch, vt::engine::Zodiaco::tropical));
    }
}
BENCHMARK(BM_RegistroMotor);

void BM_RegistroAspectos(benchmark::State& state) {
    const auto& m = muestra();
    std::size_t i = 0;
    vt::figures::MatrizAspectos mat;
    // Built once outside the loop, so its construction is not charged to each record.
    const r::MatrizRegistros matriz;  // as the batch takes it
    for (auto _ : state) {
        const auto& f = m.filas[i++ % m.filas.size()];
        double lon[12] = {};
        for (int p = 0; p < 11; ++p) {
            bool hay = false;
            // Turning the text into a longitude is part of the measured time, here and in the next
            // benchmark. Index 6 + p skips the five birth fields and C1.
            lon[p + 1] = r::longitud_texto(f[6 + static_cast<std::size_t>(p)], hay);
        }
        matriz(lon, mat);
        benchmark::DoNotOptimize(mat);
    }
}
BENCHMARK(BM_RegistroAspectos);

// Repeats the reading of the longitudes from the benchmark above and goes on to the figure code,
// so the difference between the two times is roughly what recognition adds.
void BM_RegistroAspectosYReconocimiento(benchmark::State& state) {
    const auto& m = muestra();
    const vt::figures::ModelosFiguras mods = modelos();
    const r::ReconocedorRegistros reconocedor(mods);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& f = m.filas[i++ % m.filas.size()];
        double lon[12] = {};
        for (int p = 0; p < 11; ++p) {
            bool hay = false;
            lon[p + 1] = r::longitud_texto(f[6 + static_cast<std::size_t>(p)], hay);
        }
        bool hay = false;
        // f[5] is C1, which the recognition takes apart from the bodies, as in the floor of the
        // figure batch.
        benchmark::DoNotOptimize(r::codigo_figu(reconocedor.figuras(lon, r::longitud_texto(f[5], hay))));
    }
}
BENCHMARK(BM_RegistroAspectosYReconocimiento);

// What the result grid reads to show its first page of a search.
long primera_pagina(const std::string& ruta, const r::Criterio& c) {
    r::EstadoInvestigacion e;
    r::agrega_criterio(e, c, false);
    const r::Busqueda b = r::arma_busqueda(e);
    Database db = Database::open(ruta, Database::Access::ReadOnly);
    std::vector<long long> ids;
    // rowid as the second key gives records with the same name a fixed order, so the page comes
    // out the same each time.
    for (auto rs = db.query("SELECT rowid FROM \"TBTEM\" WHERE " + b.condicion + " ORDER BY \"Nombre\", rowid",
                            b.valores);
         !rs.eof(); rs.move_next())
        ids.push_back(rs.value(0).as_integer());
    std::string marcas;
    std::vector<Value> v;
    // One mark and one bound id for each row of the page, so a search with 3 matches asks for
    // three and a large one for 200.
    for (std::size_t i = 0; i < 200 && i < ids.size(); ++i) {
        marcas += marcas.empty() ? "?" : ", ?";
        v.emplace_back(ids[i]);
    }
    // With no matches there is no page to read, and the second query is left out.
    if (!v.empty()) db.query("SELECT rowid AS vt_rowid, * FROM \"TBTEM\" WHERE rowid IN (" + marcas + ")", v);
    return static_cast<long>(ids.size());
}

void BM_BusquedaAspecto(benchmark::State& state) {
    // One copy serves the whole loop, since the search opens it for reading only.
    const std::string b = base();
    const r::Criterio c = *r::criterio_aspecto_cuerpos(1, 8, 2);  // Sun square Moon, orb 8
    long n = 0;
    for (auto _ : state) n = primera_pagina(b, c);
    // The count shows how selective the search was, without which its time is hard to compare.
    state.counters["found"] = static_cast<double>(n);
}
BENCHMARK(BM_BusquedaAspecto)->Unit(benchmark::kMillisecond);

void BM_BusquedaFigura(benchmark::State& state) {
    const std::string b = base();
    // Order matters: the figure codes are written to the client tables first, then TBTEM is built
    // again from them, because the search reads only TBTEM. Both run before the loop and are not
    // timed.
    r::codifica_figuras(b, modelos());
    r::reconstruye_trabajo(b);
    const r::Criterio c = *r::criterio_figura(r::entrada_no_aspectado(9), "I 9");
    long n = 0;
    for (auto _ : state) n = primera_pagina(b, c);
    state.counters["found"] = static_cast<double>(n);
}
BENCHMARK(BM_BusquedaFigura)->Unit(benchmark::kMillisecond);

} // namespace
