// The place panel's city list on the largest city table of the world atlas
// (Italy), read from the supplied places database as the country choice
// reads it. Target: under 200 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "data/lugares_base.hpp"
#include "platform/folders.hpp"

namespace {

void BM_ListaCiudadesItalia(benchmark::State& state) {
    vt::data::BaseLugares b(vt::platform::supplied_dir() + "/Lugar_MS.mdb");
    std::size_t n = 0;
    for (auto _ : state) {
        n = b.ciudades("IT").size();
        benchmark::DoNotOptimize(n);
    }
    state.counters["cities"] = static_cast<double>(n);
}
BENCHMARK(BM_ListaCiudadesItalia)->Unit(benchmark::kMillisecond);

} // namespace
