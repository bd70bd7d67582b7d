// The age-point dates: the crossing search (its worst case, no whole day
// within 0.02 degrees, so all 26298 days are searched) with each list built
// in memory (radix and nodal Huber, the nodal one with all 15 points on;
// radix and nodal Planet), and the same with their files written.
#include "agepoint/fechas_pe.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace vt::agepoint;

namespace {

struct Carta {
    double cuspides[13] = {0, 0, 121, 134, 138, 164, 167, 173, 270, 287, 305, 324, 333};
    double nodales[13] = {};
    double puntos[17] = {};
    double interruptores[61][4] = {};
    std::string etiquetas[17];
    std::string nombres[12];
    Carta() {
        for (int p = 1; p <= 16; ++p) {
            puntos[p] = std::fmod(23.0 * p + 7, 360.0);
            etiquetas[p] = "P" + std::to_string(p);
        }
        puntos[11] = 42;
        for (int p = 1; p <= 15; ++p) interruptores[p][0] = 1;
        for (int v = 1; v <= 11; ++v) nombres[v] = "BODY" + std::to_string(v);
        nodales[1] = puntos[11];
        for (int h = 2; h <= 12; ++h) nodales[h] = std::fmod(nodales[h - 1] - 30 + 360, 360.0);
    }
    EntradaListaPe entrada(bool nodal) const {
        EntradaListaPe e;
        e.nodal = nodal;
        e.cuspides = nodal ? nodales : cuspides;
        e.puntos = puntos;
        e.interruptores = interruptores;
        e.etiquetas = etiquetas;
        e.nombres = nombres;
        e.dia = 21;
        e.mes = 1;
        e.anio = 1980;
        return e;
    }
};

const Carta& carta() {
    static const Carta c;
    return c;
}

std::string carpeta() {
    static const std::string c = [] {
        char plantilla[] = "/tmp/vt-bench-fechas-XXXXXX";
        return std::string(mkdtemp(plantilla)) + "/";
    }();
    return c;
}

// range(0): 0 radix Huber, 1 nodal Huber (15 points), 2 radix Planet, 3 nodal Planet.
// range(1): 1 with the files written.
void BM_CrucesYLista(benchmark::State& state) {
    const bool nodal = state.range(0) % 2 == 1, planetas = state.range(0) >= 2, archivos = state.range(1) == 1;
    const Carta& c = carta();
    size_t celdas = 0;
    for (auto _ : state) {
        EntradaListaPe e = c.entrada(nodal);
        e.cruces = busca_cruces(c.cuspides, c.puntos[11]);
        if (planetas) {
            const ListaPlanetasPe l = lista_planetas(e);
            celdas = l.celdas.size();
            if (archivos) escribe_lista_planetas(carpeta(), l, nodal);
        } else {
            const ListaPe l = lista_huber(e);
            celdas = l.celdas.size();
            if (archivos) escribe_lista_huber(carpeta(), l, nodal);
        }
        benchmark::DoNotOptimize(celdas);
    }
    state.counters["celdas"] = double(celdas);
}
BENCHMARK(BM_CrucesYLista)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
