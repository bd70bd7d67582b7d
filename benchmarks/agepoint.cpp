// The age-point engine: the encounter search in its worst case (no whole
// day within 0.02 degrees, so all 26298 days are searched) and the natal
// plus nodal age point of one day, as the day-by-day graphs step them; the
// display list of a thirty-year horizontal graph (radix and nodal, window
// and page) with its primitive count; the age ring's labels of a window
// wheel with small houses about the axes, whose cusp labels move out clear
// of the ticks' ages. The dated lists have their own benchmark
// (agepoint_fechas.cpp).
#include "agepoint/anillo_edades.hpp"
#include "agepoint/edad.hpp"
#include "agepoint/horizontal.hpp"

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

void BM_RotulosAnilloCasasPequenas(benchmark::State& state) {
    const double c[13] = {0, 100, 114, 140, 230, 255, 270, 280, 294, 320, 50, 75, 90};
    double t[13];
    for (int h = 1; h <= 12; ++h) t[h] = c[h % 12 + 1] - c[h] < 0 ? c[h % 12 + 1] - c[h] + 360 : c[h % 12 + 1] - c[h];
    vt::drawing::GeometriaCarta g;
    g.centro_x = 640;
    g.centro_y = 400;
    g.radio_carta = 300;
    g.escala_x = 2;
    g.escala_y = 1.6;
    g.giro_carta = -c[1];
    const DatosEdades d{c, t, 1968, 0, 0, 1, 2, 3};
    for (auto _ : state) benchmark::DoNotOptimize(rotulos_edades(g, edades_progresion, d));
}
BENCHMARK(BM_RotulosAnilloCasasPequenas)->Unit(benchmark::kMicrosecond);

// A chart with every aspect row on and the points spread over the circle.
struct Carta {
    double cuspides[13] = {0, 10, 38, 66, 97, 130, 162, 190, 218, 246, 277, 310, 342};
    double nodales[13] = {};
    double puntos[17] = {0, 300, 14, 321, 333, 95, 181, 250, 27, 229, 166, 10, 100, 200, 300, 45, 135};
    double aspectos[19][4] = {};
    long paleta[17] = {};
    Carta() {
        const double angulos[16] = {0, 0, 30, 45, 60, 72, 90, 120, 135, 144, 150, 180, 40, 51.43, 102.86, 0.5};
        for (int a = 1; a <= 15; ++a) {
            aspectos[a][0] = 1;
            aspectos[a][1] = angulos[a];
            aspectos[a][2] = a % 16 + 1;
        }
        nodales[1] = puntos[11];
        for (int k = 1; k < 12; ++k) nodales[k + 1] = nodales[k] - 30 < 0 ? nodales[k] - 30 + 360 : nodales[k] - 30;
    }
};

void BM_GraficaTreintaAnios(benchmark::State& state) {
    static const Carta c;
    const bool nodal = state.range(0) == 1, papel = state.range(1) == 1;
    EntradaHorizontal e;
    e.W = papel ? 18000 : 1280;
    e.H = papel ? 12000 : 700;
    e.fx = e.W / 640;
    e.fy = e.H / 480;
    e.anio_inicio = 1995;
    e.anio_fin = 2024;
    e.nacimiento = {16, 3, 1960};
    e.puntos = c.puntos;
    e.cuspides = nodal ? c.nodales : c.cuspides;
    e.nodo = c.puntos[11];
    e.tablas = {c.aspectos, 15, nullptr, c.paleta};
    const FilaHorizontal& f = fila_horizontal(nodal ? VarianteHorizontal::nodal : VarianteHorizontal::radix, papel);
    MarcasEnCurso m;
    // The window's and the page's list is kept from one drawing to the next.
    GraficaPe g;
    for (auto _ : state) {
        construye_horizontal(e, f, m, g);
        benchmark::DoNotOptimize(g);
    }
    state.counters["primitivas"] = double(g.lista.p.size());
}
BENCHMARK(BM_GraficaTreintaAnios)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
