// One whole chart as the calculation window computes it (time frame, house
// cusps, codes 0..18), each code on its own and each house system, with
// the generated series code and with the table-driven evaluator it replaced
// (argument 0 generated, 1 tables) in the same run.
#include "engine/carta.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/tiempo.hpp"

#include <benchmark/benchmark.h>

#include <string>

using namespace vt::engine;

namespace {

struct Marco {
    double dia = 17, mes = 3, anio = 1987, hora = 9.25, lon = -8.5;
    double j0 = 0, frac = 0, eps = 0, tsh = 0, desp = 0;

    void prepara() {
        EstadoMotor& m = motor();
        tiempo_sideral(dia, mes, anio, hora, lon, m.latitud, m.oblicuidad, m.ramc, j0, frac,
                       m.nodo_medio, eps, tsh, desp);
        calcula_casas(dia, mes, anio, hora, lon, m.latitud, m.ramc, m.oblicuidad, tsh, desp);
    }
    void codigo(int c, Evaluador ev) {
        EstadoMotor& m = motor();
        const FilasCarta filas{m.posiciones, m.ascension_recta, m.declinacion,
                               m.cuspides_calculadas, m.latitud, m.ramc, &m.zodiaco};
        calcula_cuerpo(filas, dia, mes, anio, hora, j0, frac, c, m.nodo_medio, eps, desp, ev);
    }
};

void inicia(const char* sistema) {
    EstadoMotor& m = motor();
    m.latitud = 47.2230;
    m.sistema_casas = sistema;
    m.zodiaco = "T";
}

Evaluador evaluador(const benchmark::State& state, int argumento) {
    const Evaluador ev = state.range(argumento) ? Evaluador::tabla : Evaluador::generado;
    return ev;
}

const char* nombre(Evaluador ev) { return ev == Evaluador::tabla ? "tables" : "generated"; }

void BM_Carta(benchmark::State& state) {
    inicia("KOCH");
    const Evaluador ev = evaluador(state, 0);
    state.SetLabel(nombre(ev));
    Marco f;
    for (auto _ : state) {
        f.prepara();
        for (int c = 0; c < n_codigos_cuerpo; ++c) f.codigo(c, ev);
        benchmark::DoNotOptimize(motor().posiciones);
    }
}
BENCHMARK(BM_Carta)->Arg(0)->Arg(1);

// The chart as a value, as the batch callers take it.
void BM_CalculaCarta(benchmark::State& state) {
    const Evaluador ev = evaluador(state, 0);
    state.SetLabel(nombre(ev));
    const EntradaCarta e{17, 3, 1987, 9.25, -8.5, 47.2230, {}};
    for (auto _ : state) {
        Carta c = calcula_carta(e, "KOCH", "T", ev);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CalculaCarta)->Arg(0)->Arg(1);

void BM_Codigo(benchmark::State& state) {
    inicia("KOCH");
    const Evaluador ev = evaluador(state, 1);
    state.SetLabel(nombre(ev));
    Marco f;
    f.prepara();
    for (int c = 0; c < n_codigos_cuerpo; ++c) f.codigo(c, ev);
    const int codigo = static_cast<int>(state.range(0));
    for (auto _ : state) {
        f.codigo(codigo, ev);
        benchmark::DoNotOptimize(motor().posiciones);
    }
}
BENCHMARK(BM_Codigo)->ArgsProduct({benchmark::CreateDenseRange(0, n_codigos_cuerpo - 1, 1), {0, 1}});

// Pluto alone on a date of the corrected orbit (1987) and of the periodic
// theory (2026).
void BM_Pluton(benchmark::State& state) {
    inicia("KOCH");
    Marco f;
    f.anio = double(state.range(0));
    state.SetLabel(std::to_string(state.range(0)));
    f.prepara();
    for (auto _ : state) {
        f.codigo(9, Evaluador::generado);
        benchmark::DoNotOptimize(motor().posiciones);
    }
}
BENCHMARK(BM_Pluton)->Arg(1987)->Arg(2026);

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
