// The year's lunation list (49 phases) and the 49-day ephemeris against one
// whole chart as the unit:
// start dates spread from 1900 to 2050, with the engine evaluations each
// phase took (mean and maximum) as counters.
#include "engine/carta.hpp"
#include "engine/sistema_casas.hpp"
#include "tables/efemerides.hpp"
#include "tables/lunaciones.hpp"
#include "settings/estado_orbes.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void BM_CartaUnidad(benchmark::State& state) {
    const vt::engine::EntradaCarta e{17, 3, 1987, 9.25, -8.5, 47.2230, {}};
    for (auto _ : state) {
        vt::engine::Carta c = vt::engine::calcula_carta(e, vt::engine::SistemaCasas::koch, vt::engine::Zodiaco::tropical);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CartaUnidad);

void BM_ListaLunaciones(benchmark::State& state) {
    int k = 0;
    long evaluaciones = 0, fases = 0, maximo = 0;
    for (auto _ : state) {
        // 151 years, a different day and month each time.
        const int anio = 1900 + (k * 37) % 151, mes = 1 + (k * 5) % 12, dia = 1 + (k * 11) % 28;
        ++k;
        const vt::tables::ListaFases l = vt::tables::lista_fases(dia, mes, anio, vt::tables::evaluacion_motor);
        evaluaciones += l.evaluaciones;
        fases += long(l.lineas.size());
        maximo = std::max<long>(maximo, l.evaluaciones_maximas);
        benchmark::DoNotOptimize(l);
    }
    state.counters["evaluations_per_phase"] = fases ? double(evaluaciones) / double(fases) : 0;
    state.counters["max_evaluations_of_a_phase"] = double(maximo);
}
BENCHMARK(BM_ListaLunaciones)->Unit(benchmark::kMillisecond);

// The 49-day ephemeris table as texts (no widget): the days from the engine
// and every cell.
void BM_Efemerides49(benchmark::State& state) {
    auto& a = vt::settings::ajustes_orbes();
    for (int i = 1; i <= 11; ++i) a.tabla_cuerpos[i][0] = 1;
    for (auto _ : state) {
        const auto t = vt::tables::tabla_efemerides(vt::tables::calcula_efemerides("01/03/2015G", " 0: 0: 0", 49));
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Efemerides49)->Unit(benchmark::kMillisecond);

} // namespace
