// Drawing a thirty-year horizontal transit graph with every offered curve
// and a natal level set: on the recording surface (the drawing code alone)
// and on a window-sized image (what the window pays). Tables sampled once.
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "forecast/grafica_horizontal.hpp"
#include "platform/recording_surface.hpp"
#include "platform/ui/image_surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace vt;

namespace {

// The radix the graph is drawn from.
drawing::EstadoCarta& radix() {
    // Handed out by reference and filled by treinta_anios(), so that function has to run before
    // anything is drawn from it.
    static drawing::EstadoCarta c;
    return c;
}

// The first call samples the thirty years and, on the way, fills the orb, colour and font
// settings, the zodiac and the radix. Later calls return the same tables and change nothing.
const forecast::Muestreo& treinta_anios() {
    static const forecast::Muestreo m = [] {
        auto& orbes = settings::ajustes_orbes();
        auto& colores = settings::ajustes_colores();
        auto& fuentes = settings::ajustes_fuentes();
        orbes.n_cuerpos = 19;
        orbes.n_aspectos = 15;
        colores.color_fuego = 0x0000FF;
        colores.color_tierra = 0x00FF00;
        colores.color_aire = 0xFFFF00;
        colores.color_agua = 0xFF0000;
        fuentes.fuente_texto = "Letter Gothic";
        fuentes.fuente_simbolos = "Zodgly";
        for (int b = 1; b <= 19; ++b) orbes.tabla_cuerpos[b][1] = b;
        for (int k = 1; k <= 11; ++k) {
            orbes.tabla_aspectos[k][0] = 1;
            // Aspect 1 lies at 0 degrees, aspect 7 at 180 and aspect 11 at 300. Rows 12 to 15 are
            // within n_aspectos but are not set here.
            orbes.tabla_aspectos[k][1] = 30.0 * (k - 1);
            orbes.tabla_aspectos[k][2] = k;
        }
        engine::motor().zodiaco = vt::engine::Zodiaco::tropical;
        auto& c = radix();
        // Planets fall at 33, 63 and so on to 333, and cusps at 10, 40 and so on to 340, so each
        // planet stands 23 degrees past the cusp of its number and nothing needs wrapping at 360.
        for (int i = 1; i <= 11; ++i) c.pos_planetas[i] = 30.0 * i + 3;
        for (int h = 1; h <= 12; ++h) c.cuspides[h] = 30.0 * h - 20;
        agepoint::MomentoPe n;
        n.dia = 17;
        n.mes = 3;
        n.anio = 1987;
        n.hora = 8;
        n.minuto = 15;
        return forecast::muestrea_transitos({{2000, 30}, 9.25, n, engine::motor().zodiaco});
    }();
    return m;
}

forecast::GraficaHorizontal grafica(const platform::Surface& s) {
    forecast::GraficaHorizontal g;
    // Only a pointer is stored. The tables are a function static, so the graph object is cheap to
    // build inside the timed loop and never outlives them.
    g.muestreo = &treinta_anios();
    g.transitos[0] = true;  // "All": every offered body
    g.aspectos = 6;         // the levels of Jupiter
    // Relative to a base of 640 by 480: a scale width of 640 gives a factor of 1.
    g.escala_x = s.scale_width() / 640;
    g.escala_y = s.scale_height() / 480;
    return g;
}

void BM_GraficaTreintaAnios_Grabada(benchmark::State& state) {
    // Called before the loop so that the first iteration does not pay for the sampling.
    treinta_anios();
    size_t primitivas = 0;
    for (auto _ : state) {
        // New surfaces in each iteration start with empty logs; reused ones would gather the
        // primitives of earlier drawings.
        platform::RecordingSurface s(960, 640), clave(336, 44), leyenda(96, 26), columna(40, 500);
        forecast::graf_horizontal(s, drawing::Destino::ventana, radix(), grafica(s), {&clave, &leyenda, &columna});
        // Counts the primitives of the graph and of clave; leyenda and columna are drawn and timed
        // but not added.
        primitivas = s.log.size() + clave.log.size();
        benchmark::DoNotOptimize(primitivas);
    }
    state.counters["primitives"] = double(primitivas);
}
BENCHMARK(BM_GraficaTreintaAnios_Grabada)->Unit(benchmark::kMillisecond);

void BM_GraficaTreintaAnios_Imagen(benchmark::State& state) {
    treinta_anios();
    // The images are made once, so the loop pays for clearing and drawing and not for allocating
    // them.
    platform::ui::ImageSurface s(960, 640), clave(336, 44), leyenda(96, 26), columna(40, 500);
    for (auto _ : state) {
        for (platform::Surface* p : {static_cast<platform::Surface*>(&s), static_cast<platform::Surface*>(&clave),
                                     static_cast<platform::Surface*>(&leyenda),
                                     static_cast<platform::Surface*>(&columna)})
            p->clear();
        forecast::graf_horizontal(s, drawing::Destino::ventana, radix(), grafica(s), {&clave, &leyenda, &columna});
        // constBits() gives read access without detaching, so no copy of the pixels enters the
        // measured time.
        benchmark::DoNotOptimize(s.image().constBits());
    }
}
BENCHMARK(BM_GraficaTreintaAnios_Imagen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform plugin while QApplication is constructed, so this has to come first.
    // A value already in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication takes argc by reference and removes the options it knows, which leaves the
    // benchmark options for Initialize. It must exist before the image benchmark paints.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
