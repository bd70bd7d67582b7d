// The dated techniques against one whole chart (time frame, house cusps,
// codes 0..18, as bench_engine's BM_Carta) as their unit. Each search also
// reports its passes or body evaluations.
#include "app/calculo.hpp"
#include "data/peticion.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/sujeto.hpp"
#include "engine/tiempo.hpp"
#include "forecast/diaria.hpp"
#include "forecast/direcciones.hpp"
#include "forecast/retornos.hpp"
#include "forecast/tecnicas.hpp"
#include "forecast/transitos_horizontales.hpp"
#include "platform/folders.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace vt;

namespace {

// Times the forecast techniques on a fixed birth chart, next to the cost of one whole chart. The
// first function fills the shared settings, engine and subject once, makes a temporary folder and
// computes the natal chart; the technique benchmarks call it before they build an input, because
// that input is taken from this shared state. BM_Carta does without it and sets its own moment and
// latitude. Inputs are built outside the timed loops, and the search counters are read after the
// loop from the last run's result.
void prepara() {
    static bool hecho = false;
    if (hecho) return;
    // The library may enter a benchmark function several times while it settles the iteration
    // count, so the flag keeps the folder, the settings and the natal chart from being made again.
    hecho = true;
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char plantilla[] = "/tmp/vt-bench-forecast-XXXXXX";
    const std::string raiz = std::string(mkdtemp(plantilla)) + "/";
    auto& a = settings::ajustes_perfil();
    auto& orbes = settings::ajustes_orbes();
    platform::folders().temp_folder = raiz;
    orbes.n_cuerpos = 19;
    // Body rows count from 1, and column 1 maps each row to itself, so row 7 holds 7.
    for (int i = 1; i <= 19; ++i) {
        orbes.tabla_cuerpos[i][0] = 1;
        orbes.tabla_cuerpos[i][1] = i;
    }
    a.analisis_eventos = false;
    a.con_relocacion = false;
    a.corrige_precesion = false;
    auto& m = engine::motor();
    m.sistema_casas = vt::engine::SistemaCasas::koch;
    m.zodiaco = vt::engine::Zodiaco::tropical;
    auto& s = engine::sujeto();
    s.nombre_cli = "HUBER BRUNO";
    s.fecha_cli = "17/03/1987G";
    s.hora_cli = "09:15:00";
    s.gmt_cli = "-01:00";
    // The leading space pads the two-digit degrees to the 11 characters of the longitude text
    // below.
    s.lat_cli = " 47.22.30 N";
    s.lon_cli = "008.30.00 E";
    app::natal();
    // The handler captures nothing, as atexit takes a plain function pointer, and so reads the
    // folder again at exit. The error_code overload reports a failed removal without throwing,
    // which would end the program inside an exit handler.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(platform::folders().temp_folder, ec);
    });
}

void BM_Carta(benchmark::State& state) {
    engine::EstadoMotor& m = engine::motor();
    m.latitud = 47.2230;
    m.sistema_casas = vt::engine::SistemaCasas::koch;
    // The same moment and longitude as the text in prepara(): 09:15 is 9.25 hours and 008.30 E is
    // -8.5, so east counts as negative here.
    double dia = 17, mes = 3, anio = 1987, hora = 9.25, lon = -8.5;
    double j0 = 0, frac = 0, eps = 0, tsh = 0, desp = 0;
    for (auto _ : state) {
        // This call must come first: it fills the obliquity, the ramc, the mean node and the local
        // values that the cusp and body calls below take as input.
        engine::tiempo_sideral(dia, mes, anio, hora, lon, m.latitud, m.oblicuidad, m.ramc, j0,
                               frac, m.nodo_medio, eps, tsh, desp);
        engine::calcula_casas(dia, mes, anio, hora, lon, m.latitud, m.ramc, m.oblicuidad, tsh,
                              desp);
        for (int c = 0; c < engine::n_codigos_cuerpo; ++c)
            engine::calcula_cuerpo(dia, mes, anio, hora, j0, frac, c, m.nodo_medio,
                                   m.ascension_recta, m.declinacion, eps, desp);
        benchmark::DoNotOptimize(m.posiciones);
    }
}
BENCHMARK(BM_Carta);

// A technique's input from the state prepara() sets.
template <class E>
E de() {
    E e;
    // The cast assigns only the base part of E. The fields that E adds are left as its default
    // initialisation makes them, so the caller sets those its technique needs.
    static_cast<forecast::EntradaTecnica&>(e) = forecast::entrada_actual(data::OpcionesTecnica{});
    return e;
}

forecast::EntradaDiaria diaria_de(const std::string& fecha, const std::string& hora, const std::string& gmt) {
    auto e = de<forecast::EntradaDiaria>();
    e.fecha = fecha;
    e.hora = hora;
    e.gmt = gmt;
    return e;
}

void BM_Diaria(benchmark::State& state) {
    prepara();
    const forecast::EntradaDiaria e = diaria_de("05/03/1998G", "12:00:00", "+01:00");
    for (auto _ : state) {
        benchmark::DoNotOptimize(forecast::calcula_diaria(e));
    }
}
BENCHMARK(BM_Diaria);

void BM_Horaria(benchmark::State& state) {
    prepara();
    int probadas = 0;
    const forecast::EntradaDiaria e = diaria_de("21/06/2020G", "12:00:00", "-02:00");
    for (auto _ : state) {
        benchmark::DoNotOptimize(forecast::calcula_horaria(e));
        // The sunrise and sunset search is called again to obtain its count of hours tried, so its
        // cost is part of the reported time. Its date and zone repeat by hand the texts given to
        // diaria_de above and have to change with them.
        probadas = forecast::salida_puesta(21, 6, 2020, -2, engine::sujeto().lat_cli,
                                           engine::sujeto().lon_cli)
                       .horas_probadas;
    }
    state.counters["frames"] = probadas;
}
BENCHMARK(BM_Horaria)->Unit(benchmark::kMillisecond);

void BM_Solar(benchmark::State& state) {
    prepara();
    auto e = de<forecast::EntradaSolar>();
    // The argument is the age: the birth year itself, the year after, two later ages, and one 30
    // years before birth.
    e.edad = static_cast<int>(state.range(0));
    forecast::CuentaBusqueda c;
    // The assignment keeps the counts of the latest run. The input does not change, so they hold
    // for the other runs too.
    for (auto _ : state) benchmark::DoNotOptimize(c = forecast::calcula_solar(e).cuenta);
    state.counters["passes"] = c.pasos;
}
BENCHMARK(BM_Solar)->Arg(0)->Arg(1)->Arg(30)->Arg(90)->Arg(-30);

void BM_Lunar(benchmark::State& state) {
    prepara();
    auto e = de<forecast::EntradaLunar>();
    e.fecha = "10/01/2000G";
    forecast::CuentaBusqueda c;
    for (auto _ : state) benchmark::DoNotOptimize(c = forecast::calcula_lunar(e).cuenta);
    state.counters["trials"] = c.pasos;
}
BENCHMARK(BM_Lunar);

void BM_RevolucionHallada(benchmark::State& state) {
    prepara();
    auto e = de<forecast::EntradaRevolucion>();
    e.cuerpo = static_cast<int>(state.range(0));
    e.fecha = "01/06/2010G";
    forecast::CuentaBusqueda c;
    for (auto _ : state) benchmark::DoNotOptimize(c = forecast::calcula_revolucion(e).cuenta);
    // Two separate costs of the search: the steps it walked and the times it evaluated the body.
    state.counters["walk"] = c.pasos;
    state.counters["evaluations"] = c.evaluaciones;
}
BENCHMARK(BM_RevolucionHallada)->Arg(3)->Arg(4)->Arg(5);

// The longest search that finds nothing: Mars computed at every step, a
// target it never reaches, bracketing to its 400-day bound.
void BM_RevolucionNoHallada(benchmark::State& state) {
    prepara();
    auto& m = engine::motor();
    int evaluaciones = 0;
    for (auto _ : state) {
        const auto x = forecast::busca_cruce(100, [&](double t) {
            // t counts days from 1 January 2010. The floor gives whole days and the rest becomes
            // hours: t = 1.25 gives day 2 at 6 h. Below zero it still leaves hours from 0 up to
            // 24: t = -0.25 gives day 0 at 18 h.
            const double e = std::floor(t);
            const double h = 24 * (t - e);
            const auto f = engine::marco_tiempo(1 + e, 1, 2010, h, 0);
            const int codigo = 4;
            engine::calcula_cuerpo(1 + e, 1, 2010, h, f.juliano_0h, f.fraccion_efemerides, codigo,
                                   f.nodo_medio, m.ascension_recta, m.declinacion,
                                   f.oblicuidad_positiva, f.desplazamiento_sideral);
            // The callback returns a constant, so this is what marks the computed position as
            // used. Code 4 is read from row 5, one above its code.
            benchmark::DoNotOptimize(m.posiciones[5][1]);
            // The reply stays 3 short of the target of 100 at every t, so no step can show a
            // crossing.
            return 97.0;
        });
        evaluaciones = x.evaluaciones;
    }
    state.counters["evaluations"] = evaluaciones;
}
BENCHMARK(BM_RevolucionNoHallada);

void BM_DiaPorAnio(benchmark::State& state) {
    prepara();
    auto e = de<forecast::EntradaSecundarias>();
    e.indice = 0;
    e.fecha = "01/01/2020";
    for (auto _ : state) benchmark::DoNotOptimize(forecast::secundarias_formas(e));
}
BENCHMARK(BM_DiaPorAnio);

void BM_Primarias(benchmark::State& state) {
    prepara();
    auto e = de<forecast::EntradaDirecciones>();
    // One day short of ten years after the birth date that prepara() sets.
    e.fecha = "16/03/1997";
    for (auto _ : state) benchmark::DoNotOptimize(forecast::direcciones(e));
}
BENCHMARK(BM_Primarias);

} // namespace

// The horizontal transit sampling of 1, 3, 16 and 30 years into the tables
// of the run before, as the window does; frames and body evaluations per
// sample and in total as counters.
void BM_MuestreaTransitos(benchmark::State& state) {
    prepara();
    vt::agepoint::MomentoPe n;
    n.dia = 17;
    n.mes = 3;
    n.anio = 1987;
    // 08:15 is the 09:15 of prepara() less its one hour of zone, while the call below also
    // receives the 9.25.
    n.hora = 8;
    n.minuto = 15;
    const vt::forecast::Periodo p{2020, int(state.range(0))};
    // Declared outside the loop so that later runs refill tables that already exist. Inside it,
    // each run would start from an empty object.
    vt::forecast::Muestreo m;
    for (auto _ : state) {
        vt::forecast::muestrea_transitos(m, {p, 9.25, n, vt::engine::motor().zodiaco});
        benchmark::DoNotOptimize(m);
    }
    // Taken as double so that the two per-sample counters are not cut to whole numbers.
    const double muestras = double(m.tropicales.size());
    state.counters["samples"] = muestras;
    state.counters["frames"] = double(m.marcos);
    state.counters["bodies"] = double(m.evaluaciones);
    state.counters["frames_per_sample"] = double(m.marcos) / muestras;
    state.counters["bodies_per_sample"] = double(m.evaluaciones) / muestras;
}
BENCHMARK(BM_MuestreaTransitos)->Arg(1)->Arg(3)->Arg(16)->Arg(30)->Unit(benchmark::kMicrosecond);
