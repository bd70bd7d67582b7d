// What the user waits for: every window of the window table opened through
// the real main window, the first time in a process and again warm, and the
// start up to the painted cover window against a minimal Qt main window.
//
// Each first opening runs in a process of its own (forked before any Qt
// object exists): the program is started as the window tests start it, the
// window's openers are opened untimed, then the user's own step is timed up
// to its painted window. The same process then closes the windows and opens
// it again, several times: the warm opening. Reported: the median over the
// processes (VT_PROCESOS, 3 by default) and over the warm openings.
//
// The start is timed from the fork to the first paint of the cover window
// in a freshly executed process (the same binary, so that both pay the same
// loading): `--arranque=programa` runs the program's own start up to the
// cover, `--arranque=principal` on through its Start button to the main
// window with DATA ENTRY, `--arranque=minimo` a QMainWindow with a menu bar
// and a label.
//
//   bench_aperturas_ui --benchmark_filter='Primera/.*'
//   bench_aperturas_ui --benchmark_filter='Arranque'
// Arranque/primera/... starts each time on a fresh home folder, which the
// start fills from the supplied files; Arranque/... on one it filled before.
// VT_PANTALLA=1920x1080 changes the screen; with VT_CAPTURAS each
// process keeps a picture of the main window after the first opening.
#include "program/ui/programa_prueba.hpp"
#include "program/ui/ventanas_programa.hpp"
#include "platform/ui/qt_dialogs.hpp"
#include "program/ui/programa.hpp"
#include "app/ui/ventana_principal.hpp"
#include "settings/ui/portada.hpp"
#include "tiempos_procesos.hpp"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace vt;
using namespace vt::bench;
using namespace vt::program::prueba;

namespace {

const int aperturas_calientes = 5;

// The screen the main window is maximised on: VT_PANTALLA (as "1920x1080"),
// 1280x800 by default.
Pantalla pantalla() {
    Pantalla p{1280, 800};
    if (const char* e = std::getenv("VT_PANTALLA")) std::sscanf(e, "%dx%d", &p.ancho, &p.alto);
    return p;
}

// The program fixture's state before each opening: DATA ENTRY in front,
// the Zurich client chosen, every other window closed.
struct Inicio : ProgramaTest {
    void TestBody() override {}
    using ProgramaTest::SetUp;
};

// Opens the row's window once, the user's step timed; -1 when it failed.
double abre_cronometrado(const VentanaPrograma& v) {
    Inicio inicio;
    inicio.SetUp();
    platform::ui::ChildWindow* desde = abre_abridor(v);
    if (!desde) return -1;
    procesa();
    const auto t0 = Reloj::now();
    platform::ui::ChildWindow* w = abre_desde(v, desde);
    const double ms = ms_desde(t0);
    return w ? ms : -1;
}

// In the forked child: the first opening, then the warm ones.
std::vector<double> mide_ventana(const VentanaPrograma& v) {
    int argc = 1;
    char nombre[] = "bench_aperturas_ui";
    char* argv[] = {nombre, nullptr};
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    programa();
    pon_pantalla(pantalla());
    std::vector<double> r{abre_cronometrado(v)};
    foto("primera-" + v.nombre);
    std::vector<double> calientes;
    for (int i = 0; i < aperturas_calientes; ++i) calientes.push_back(abre_cronometrado(v));
    r.push_back(std::any_of(calientes.begin(), calientes.end(), [](double x) { return x < 0; }) ? -1
                                                                                                  : mediana(calientes));
    // The child leaves by _exit: its program folder goes here.
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::path(programa().raiz).parent_path().parent_path(), ec);
    return r;
}

// Runs `hijo` in a forked process and reads back the doubles it writes.
template <class F>
std::vector<double> en_proceso(F hijo, std::size_t n) {
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(tubo[0]);
        std::vector<double> r = hijo();
        r.resize(n, -1);
        (void)!write(tubo[1], r.data(), n * sizeof(double));
        close(tubo[1]);
        _exit(0);
    }
    close(tubo[1]);
    std::vector<double> r(n, -1);
    const bool completos = lee_valores(tubo[0], r);
    close(tubo[0]);
    int estado = 0;
    waitpid(pid, &estado, 0);
    if (!completos) return std::vector<double>(n, -1);
    return r;
}

struct Medida {
    double primera = -1, caliente = -1;
};

const Medida& medida(std::size_t i) {
    static std::map<std::size_t, Medida> hechas;
    auto it = hechas.find(i);
    if (it != hechas.end()) return it->second;
    const VentanaPrograma& v = ventanas_programa()[i];
    std::vector<double> primeras, calientes;
    for (int p = 0; p < procesos(); ++p) {
        const std::vector<double> r = en_proceso([&] { return mide_ventana(v); }, 2);
        primeras.push_back(r[0]);
        calientes.push_back(r[1]);
    }
    const auto fallo = [](const std::vector<double>& x) {
        return std::any_of(x.begin(), x.end(), [](double y) { return y < 0; });
    };
    Medida m;
    m.primera = fallo(primeras) ? -1 : mediana(primeras);
    m.caliente = fallo(calientes) ? -1 : mediana(calientes);
    return hechas[i] = m;
}

void informa(benchmark::State& state, double ms) {
    if (ms < 0) {
        state.SkipWithError("the window did not open");
        for (auto _ : state) {}
        return;
    }
    for (auto _ : state) state.SetIterationTime(ms / 1000);
    state.counters["over_100ms"] = ms > 100 ? 1 : 0;
}

void BM_Primera(benchmark::State& state, std::size_t i) { informa(state, medida(i).primera); }
void BM_Caliente(benchmark::State& state, std::size_t i) { informa(state, medida(i).caliente); }

// The start, in a freshly executed process; the child signals on fd 3.
int arranque_hijo(const char* modo) {
    int argc = 1;
    char nombre[] = "bench_aperturas_ui";
    char* argv[] = {nombre, nullptr};
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> minima;
    std::unique_ptr<settings::ui::Frmportada> portada;
    QWidget* cubierta = nullptr;
    if (std::strcmp(modo, "minimo") == 0) {
        auto* w = new QMainWindow;
        w->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"));
        w->setCentralWidget(new QLabel(QStringLiteral("Vantorell")));
        w->resize(1280, 800);
        w->show();
        minima.reset(w);
        cubierta = w;
    } else {
        QApplication::setApplicationDisplayName(QStringLiteral("Vantorell"));
        std::setlocale(LC_NUMERIC, "C");
        static platform::ui::QtDialogs dialogos;
        platform::set_dialogs(&dialogos);
        portada = program::ui::inicia_programa();
        if (!portada) return 1;
        cubierta = portada.get();
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    cubierta->repaint();
    // On to the main window with DATA ENTRY, as the cover's Start leaves it.
    if (std::strcmp(modo, "principal") == 0) {
        portada->SSCommand1()->click();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        program::ui::principal().repaint();
    }
    const char listo = 1;
    (void)!write(3, &listo, 1);
    return 0;
}

double arranque(const char* modo, const std::string& xdg) {
    int tubo[2];
    if (pipe(tubo) != 0) return -1;
    const auto t0 = Reloj::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(tubo[0]);
        dup2(tubo[1], 3);
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
        const std::string arg = std::string("--arranque=") + modo;
        execl("/proc/self/exe", "bench_aperturas_ui", arg.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tubo[1]);
    char c = 0;
    const bool ok = read(tubo[0], &c, 1) == 1;
    const double ms = ms_desde(t0);
    close(tubo[0]);
    int estado = 0;
    waitpid(pid, &estado, 0);
    return ok ? ms : -1;
}

std::string carpeta_nueva() {
    std::string plantilla = "/tmp/vt-arranque-XXXXXX";
    return mkdtemp(plantilla.data());
}

// `primera`: each start on a fresh home folder, which it fills from the
// supplied files (the first start after installation); otherwise a home
// folder the program has started in once, on through its Start button
// (which puts the last supplied copies in place), as an installed one.
void BM_Arranque(benchmark::State& state, const char* modo, bool primera) {
    const std::string xdg = carpeta_nueva();
    arranque("principal", xdg);
    std::vector<double> prog, mini;
    std::error_code ec;
    for (int i = 0; i < 2 * procesos() + 1; ++i) {
        mini.push_back(arranque("minimo", xdg));
        if (primera) {
            const std::string nueva = carpeta_nueva();
            prog.push_back(arranque(modo, nueva));
            std::filesystem::remove_all(nueva, ec);
        } else {
            prog.push_back(arranque(modo, xdg));
        }
    }
    std::filesystem::remove_all(xdg, ec);
    const double p = mediana(prog), m = mediana(mini);
    if (p < 0 || m < 0) {
        state.SkipWithError("a start failed");
        for (auto _ : state) {}
        return;
    }
    for (auto _ : state) state.SetIterationTime(p / 1000);
    state.counters["minimal_ms"] = m;
    state.counters["ratio"] = p / m;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--arranque=", 11) == 0) return arranque_hijo(argv[i] + 11);
    // Failures of the fixture's look-ups are reported by gtest's printer.
    ::testing::InitGoogleTest(&argc, argv);
    for (const bool primera : {true, false})
        for (const char* modo : {"programa", "principal"})
            benchmark::RegisterBenchmark((std::string("Arranque/") + (primera ? "primera/" : "") + modo).c_str(),
                                         BM_Arranque, modo, primera)
                ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    const auto& t = ventanas_programa();
    for (std::size_t i = 0; i < t.size(); ++i)
        benchmark::RegisterBenchmark(("Primera/" + t[i].nombre).c_str(), BM_Primera, i)
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    for (std::size_t i = 0; i < t.size(); ++i)
        benchmark::RegisterBenchmark(("Caliente/" + t[i].nombre).c_str(), BM_Caliente, i)
            ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
