// One whole chart as the calculation window computes it (time frame, house
// cusps, codes 0..18), and each code on its own.
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/tiempo.hpp"

#include <benchmark/benchmark.h>

using namespace vt::engine;

namespace {

struct Marco {
    double dia = 17, mes = 3, año = 1987, hora = 9.25, lon = -8.5;
    double j0 = 0, frac = 0, eps = 0, tsh = 0, desp = 0;

    void prepara() {
        EstadoMotor& m = motor();
        tiempo_sideral(dia, mes, año, hora, lon, m.latitud, m.oblicuidad, m.ramc, j0, frac,
                       m.nodo_medio, eps, tsh, desp);
        calcula_casas(dia, mes, año, hora, lon, m.latitud, m.ramc, m.oblicuidad, tsh, desp);
    }
    void codigo(int c) {
        EstadoMotor& m = motor();
        calcula_cuerpo(dia, mes, año, hora, j0, frac, c, m.nodo_medio, m.ascension_recta,
                       m.declinacion, eps, desp);
    }
};

void inicia(const char* sistema) {
    EstadoMotor& m = motor();
    m.latitud = 47.2230;
    m.sistema_casas = sistema;
    m.zodiaco = "T";
}

void BM_Carta(benchmark::State& state) {
    inicia("KOCH");
    Marco f;
    for (auto _ : state) {
        f.prepara();
        for (int c = 0; c < n_codigos_cuerpo; ++c) f.codigo(c);
        benchmark::DoNotOptimize(motor().posiciones);
    }
}
BENCHMARK(BM_Carta);

void BM_Codigo(benchmark::State& state) {
    inicia("KOCH");
    Marco f;
    f.prepara();
    for (int c = 0; c < n_codigos_cuerpo; ++c) f.codigo(c);
    const int codigo = static_cast<int>(state.range(0));
    for (auto _ : state) {
        f.codigo(codigo);
        benchmark::DoNotOptimize(motor().posiciones);
    }
}
BENCHMARK(BM_Codigo)->DenseRange(0, n_codigos_cuerpo - 1);

void BM_Casas(benchmark::State& state) {
    static const char* const sistemas[] = {"KOCH", "KOCH1", "TOPOCENTRIC", "PLACIDUS",
                                           "ECUATORIAL", "EQUAL"};
    inicia(sistemas[state.range(0)]);
    state.SetLabel(sistemas[state.range(0)]);
    Marco f;
    for (auto _ : state) {
        f.prepara();
        benchmark::DoNotOptimize(motor().cuspides_calculadas);
    }
}
BENCHMARK(BM_Casas)->DenseRange(0, 5);

} // namespace
