// The age-point engine: the encounter search in its worst case (no whole
// day within 0.02 degrees, so all 26298 days are searched) and the natal
// plus nodal age point of one day, as the day-by-day graphs step them.
#include "agepoint/edad.hpp"

#include <benchmark/benchmark.h>

using namespace vt::agepoint;

namespace {

const double kSinEncuentro[13] = {0, 0, 121, 134, 138, 164, 167, 173, 270, 287, 305, 324, 333};

void BM_EncuentroPeorCaso(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(eje_encuentro(kSinEncuentro, 42));
}
BENCHMARK(BM_EncuentroPeorCaso);

void BM_NatalYNodalPorDia(benchmark::State& state) {
    double dia = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pe_natal(kSinEncuentro, dia));
        benchmark::DoNotOptimize(pe_nodal(42, dia));
        dia = dia < 60000 ? dia + 1 : -100;
    }
}
BENCHMARK(BM_NatalYNodalPorDia);

} // namespace
