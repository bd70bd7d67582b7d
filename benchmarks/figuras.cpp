// Figure recognition with the supplied catalogue, as the research batch runs
// it for every client record. Compare with BM_Carta of bench_engine (one
// whole chart): a chart of about 20 figure aspects should take at most one,
// the densest (all 55 pairs aspected) at most ten.
#include <benchmark/benchmark.h>

#include <string>

#include "figures/modelos.hpp"
#include "figures/reconoce.hpp"

namespace {

using namespace vt::figures;

const ModelosFiguras& catalogo() {
    static ModelosFiguras m = [] {
        ModelosFiguras r;
        std::string error;
        carga_modelos(VT_SUPPLIED_DIR "/idiomaVT.mdb", true, true, r, error);
        return r;
    }();
    return m;
}

void corre(benchmark::State& state, const double* pos) {
    MatrizAspectos m;
    int n = 0;
    for (int a = 1; a <= 11; ++a)
        for (int b = a + 1; b <= 11; ++b) {
            double d = pos[a] - pos[b];
            if (d < 0) d = -d;
            if (d > 180) d = 360 - d;
            for (double angulo : {30.0, 60.0, 90.0, 120.0, 150.0, 180.0})
                if (d > angulo - 4 && d < angulo + 4) {
                    m.celda[a][b] = m.celda[b][a] = codigo_aspecto(angulo);
                    ++n;
                }
        }
    EntradaFiguras e;
    e.matriz = &m;
    e.modelos = &catalogo();
    e.pos_planetas = pos;
    e.textos.rectangulo = "Excitation Rectangle";
    for (auto _ : state) benchmark::DoNotOptimize(reconoce_figuras(e));
    state.counters["aspectos"] = n;
}

void BM_Figuras_Habitual(benchmark::State& state) {
    // Positions of an ordinary chart with about 20 figure aspects.
    static const double pos[12] = {0, 12, 95, 41, 200, 131, 272, 318, 8, 250, 163, 77};
    corre(state, pos);
}
BENCHMARK(BM_Figuras_Habitual);

void BM_Figuras_Densa(benchmark::State& state) {
    // Every point on the 30-degree grid, no two together: all 55 pairs aspected.
    MatrizAspectos m;
    static double pos[12] = {};
    for (int i = 1; i <= 11; ++i) pos[i] = 30 * (i - 1);
    corre(state, pos);
}
BENCHMARK(BM_Figuras_Densa);

} // namespace
