// The place panel's city list on the largest city table of the world atlas
// (Italy), read from the supplied places database as the country choice
// reads it. Target: under 200 ms.
//
// The zone look-up before a table's first row (Apia, 1850), which also
// reads the zone difference kept before that row: through the run's
// connection as the editor does, with the atlas opened once for the
// look-up, and opened anew for each read (once for the rows, once more
// for that difference). Target: the run's connection well under the one
// opening per look-up.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "data/lugares_base.hpp"
#include "data/zona_horaria.hpp"
#include "platform/folders.hpp"

namespace {

const std::string& atlas() {
    static const std::string r = vt::platform::supplied_dir() + "/Lugar_MS.mdb";
    return r;
}

void BM_ListaCiudadesItalia(benchmark::State& state) {
    vt::data::BaseLugares b(atlas());
    std::size_t n = 0;
    for (auto _ : state) {
        n = b.ciudades("IT").size();
        benchmark::DoNotOptimize(n);
    }
    state.counters["cities"] = static_cast<double>(n);
}
BENCHMARK(BM_ListaCiudadesItalia)->Unit(benchmark::kMillisecond);

// Each read on a connection of its own.
class FuenteQueReabre : public vt::data::FuenteHoraria {
public:
    std::vector<vt::data::FilaHoraria> filas(const std::string& c, const std::string& t, bool usa) override {
        return vt::data::BaseLugares(atlas()).horario(c, t, usa);
    }
    std::optional<std::string> gmt_de_zona(const std::string& z) override { return vt::data::BaseLugares(atlas()).gmt_de_zona(z); }
    std::optional<std::string> gmt_antes(const std::string& c, const std::string& t) override {
        return vt::data::BaseLugares(atlas()).gmt_antes(c, t);
    }
};

// Every read of one look-up on one connection, opened for it.
class FuenteDeUnaApertura : public vt::data::FuenteHoraria {
public:
    std::vector<vt::data::FilaHoraria> filas(const std::string& c, const std::string& t, bool usa) override {
        return base().horario(c, t, usa);
    }
    std::optional<std::string> gmt_de_zona(const std::string& z) override { return base().gmt_de_zona(z); }
    std::optional<std::string> gmt_antes(const std::string& c, const std::string& t) override { return base().gmt_antes(c, t); }

private:
    vt::data::BaseLugares& base() {
        if (!b_) b_ = std::make_unique<vt::data::BaseLugares>(atlas());
        return *b_;
    }
    std::unique_ptr<vt::data::BaseLugares> b_;
};

vt::data::ConsultaHoraria consulta_apia() {
    vt::data::BaseLugares b(atlas());
    for (const vt::data::FilaCiudad& c : b.ciudades("WS"))
        if (c.ciudad == "Apia") {
            const std::string gmt = *b.gmt_de_zona(*b.zona_de_tabla("WS", *c.tabla));
            return {c.ciudad, "15/06/1850", "12:00:00", *c.longitud, gmt, "WS", *c.tabla, gmt};
        }
    throw std::runtime_error("no Apia in the atlas");
}

// A source made afresh for every look-up, as the editor makes one.
template <class Fuente>
void consulta_antes_de_la_primera_fila(benchmark::State& state) {
    const vt::data::ConsultaHoraria q = consulta_apia();
    auto textos = [](int n) { return std::to_string(n); };
    std::string combo;
    for (auto _ : state) {
        Fuente f;
        combo = vt::data::consulta_horaria(q, f, textos).combo.value_or("");
        benchmark::DoNotOptimize(combo);
    }
    if (combo != "+00:27") state.SkipWithError(("unexpected proposal " + combo).c_str());
}

struct FuenteDelPrograma : vt::data::FuenteLugares {
    FuenteDelPrograma() : FuenteLugares(atlas()) {}
};

void BM_ZonaAntesDeLaPrimeraFila_ConexionDelPrograma(benchmark::State& state) {
    consulta_antes_de_la_primera_fila<FuenteDelPrograma>(state);
}
BENCHMARK(BM_ZonaAntesDeLaPrimeraFila_ConexionDelPrograma)->Unit(benchmark::kMillisecond);

void BM_ZonaAntesDeLaPrimeraFila_UnaApertura(benchmark::State& state) {
    consulta_antes_de_la_primera_fila<FuenteDeUnaApertura>(state);
}
BENCHMARK(BM_ZonaAntesDeLaPrimeraFila_UnaApertura)->Unit(benchmark::kMillisecond);

void BM_ZonaAntesDeLaPrimeraFila_SegundaApertura(benchmark::State& state) {
    consulta_antes_de_la_primera_fila<FuenteQueReabre>(state);
}
BENCHMARK(BM_ZonaAntesDeLaPrimeraFila_SegundaApertura)->Unit(benchmark::kMillisecond);

} // namespace
