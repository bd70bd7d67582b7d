// The one-chart aspect search over a full chart (19 points, 15 aspects) and
// the cross-aspect search of two such charts, without files or drawing.
#include "drawing/aspectos_busqueda.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace vt::drawing;

// Rows and points count from 1, so index 0 stays zero in every table.
struct Carta {
    double aspectos[19][4] = {};
    double cuerpos[61][4] = {};
    double orbes[61][31] = {};
    double lon[61] = {};
    double lat_vel[61][4] = {};

    Carta() {
        const double angulos[15] = {0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
        for (int a = 1; a <= 15; ++a) {
            aspectos[a][0] = 1;
            // The angle list counts from 0, hence a - 1: aspect 1 gets 0 degrees, aspect 15 gets
            // 180.
            aspectos[a][1] = angulos[a - 1];
        }
        for (int b = 1; b <= 19; ++b) {
            cuerpos[b][0] = 1;
            // Steps of 19.7 degrees spread the points round the circle: point 1 at 22.8, point 18
            // at 357.7.
            lon[b] = 19.7 * b + 3.1;
            // Runs from -1 to 0.8 and repeats every seven points, so both signs occur.
            lat_vel[b][1] = 0.3 * (b % 7) - 1;
            lat_vel[b][2] = 1.0 / b;
            lat_vel[b][3] = 0.01 * b;
            for (int k = 1; k <= 16; ++k) orbes[b][k] = b <= 2 ? 9 : 5;
        }
    }
    // The 15 must match the aspect rows the constructor fills.
    TablasOrbes tablas() const { return {aspectos, cuerpos, orbes, 15}; }
};

void BM_BusquedaCarta(benchmark::State& state) {
    const Carta c;
    double orbe_actual = 0;
    for (auto _ : state) {
        // Search and classification are timed together; the chart is built before the loop.
        const auto pares = busca_pares({c.lon, c.lat_vel, 19}, c.tablas());
        auto lista = clasifica_pares(pares, c.tablas(), 1.1, orbe_actual);
        benchmark::DoNotOptimize(lista.data());
    }
}
BENCHMARK(BM_BusquedaCarta)->Unit(benchmark::kMicrosecond);

void BM_BusquedaComparada(benchmark::State& state) {
    const Carta c;
    for (auto _ : state) {
        // The same chart stands on both sides, so equal-numbered points lie 0 degrees apart,
        // aspect 1's exact angle.
        auto r = busca_contactos(busqueda_sinastria(c.lon, c.lon, c.lat_vel, c.lat_vel, 19, true, 2), c.tablas());
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_BusquedaComparada)->Unit(benchmark::kMicrosecond);

} // namespace
