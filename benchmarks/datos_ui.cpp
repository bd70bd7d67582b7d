// What the user waits for in DATA ENTRY with a large client database: the
// start from the cover's Start button to the painted main window with the
// clients listed, and one Down step in the list (the next client highlighted,
// read and summed up), for 10,000, 100,000 and 400,000 clients; and File >
// Import AAF of 100,000 records through the main window, with the picker's
// progress panel and without it (the same import, nothing shown).
//
// Every measurement runs in a freshly executed process (the same binary) on
// a home folder under /tmp made for it: the program started there once,
// then its client table filled in one transaction. Reported: the median
// over VT_PROCESOS runs (3 by default), with the largest resident size of a
// run and, for the import, the panel's cost against the bare import. A step
// is the median of a run's Down steps.
//
//   bench_datos_ui --benchmark_filter='EntradaDatos'
//   bench_datos_ui --benchmark_filter='PasoLista'
//   bench_datos_ui --benchmark_filter='ImportaAaf'
#include "app/ui/ventana_principal.hpp"
#include "data/clientes_formato.hpp"
#include "data/clientes_guardar.hpp"
#include "data/clientes_tabla.hpp"
#include "data/clientes_estado.hpp"
#include "data/ui/clientes_lista.hpp"
#include "engine/sujeto.hpp"
#include "platform/database.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "program/ui/programa.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/ui/portada.hpp"
#include "tiempos_procesos.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace vt;
using namespace vt::bench;

namespace {

// Names that sort as real ones do: two or three syllables, first letters spread.
std::string nombre_inventado(unsigned& semilla, int silabas) {
    static const char* const s[] = {"ba", "ke", "lor", "mi", "san", "tra", "vel", "do", "ru", "fen", "gal", "hor",
                                    "ni", "pe", "que", "zo", "ar", "bel", "cas", "der", "es", "mon", "ost", "wi"};
    std::string r;
    for (int i = 0; i < silabas; ++i) {
        semilla = semilla * 1103515245u + 12345u;
        r += s[(semilla >> 16) % (sizeof s / sizeof *s)];
    }
    r[0] = static_cast<char>(r[0] - 'a' + 'A');
    return r;
}

// --- The children ------------------------------------------------------------------

struct Hijo {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<settings::ui::Frmportada> portada;
    platform::ScriptedDialogs dialogos;
};

// The program started as its entry starts it, up to the cover.
bool arranca(Hijo& h) {
    static int argc = 1;
    static char nombre[] = "bench_datos_ui";
    static char* argv[] = {nombre, nullptr};
    h.app = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vantorell"));
    std::setlocale(LC_NUMERIC, "C");
    platform::set_dialogs(&h.dialogos);
    h.portada = program::ui::inicia_programa();
    if (!h.portada) return false;
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    return true;
}

// On through the cover's Start button to the painted main window.
void entra(Hijo& h) {
    h.portada->SSCommand1()->click();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    program::ui::principal().repaint();
}

void avisa_dialogos(const Hijo& h) {
    for (const auto& c : h.dialogos.calls)
        std::fprintf(stderr, "bench_datos_ui: the program asked: %s\n", c.text.c_str());
}

void envia(const std::vector<double>& v) { (void)!write(3, v.data(), v.size() * sizeof(double)); }

// The home folder the start fills, with `n` clients in its table "Clients":
// one client stored as the editor stores it, copied under other names.
int prepara_hijo(long n) {
    Hijo h;
    if (!arranca(h)) return 1;
    entra(h);
    const std::string base = settings::ajustes_perfil().base_actual;
    data::EntradaCliente e;
    e.apellido = "Keller";
    e.nombre = "Hans";
    e.fecha = "12/07/1968";
    e.hora = "08:15:00";
    e.gmt = "-01:00";
    e.latitud = "47.22.00 N";
    e.longitud = "008.33.00 E";
    e.ciudad = "ZURICH";
    e.pais_codigo = "CH";
    e.pais_nombre = "Switzerland";
    const data::ResultadoGuardado g = data::guarda_cliente(e, data::Guardado::Agregar, base, "Clients");
    if (!g.guardado) return 2;
    platform::Database db = platform::Database::open(base);
    const platform::TableDef& def = data::registro_cliente();
    std::string columnas, valores;
    for (const platform::FieldDef& f : def.fields) {
        if (f.name == "Nro") continue;
        columnas += (columnas.empty() ? "" : ", ") + platform::quote_identifier(f.name);
        const bool propio = f.name == "Nombre" || f.name == "Apellido" || f.name == "NOMAP" || f.name == "APNOM";
        valores += (valores.empty() ? "" : ", ") + (propio ? std::string("?") : platform::quote_identifier(f.name));
    }
    platform::Transaction t(db);
    platform::PreparedStatement copia = db.prepare("INSERT INTO \"Clients\" (" + columnas + ") SELECT " + valores +
                                                   " FROM \"Clients\" WHERE \"Nro\" = " + g.nro);
    unsigned semilla = 88;
    for (long i = 1; i < n; ++i) {
        const std::string nombre = nombre_inventado(semilla, 2), apellido = nombre_inventado(semilla, 3);
        // In the order of the table's fields: Nombre, Apellido, ..., NOMAP, APNOM.
        copia.run({platform::Value(nombre), platform::Value(apellido),
                   platform::Value(data::compone_nomap(nombre, apellido)),
                   platform::Value(data::compone_apnom(nombre, apellido))});
    }
    t.commit();
    avisa_dialogos(h);
    envia({1});
    return 0;
}

// Start → the main window painted with DATA ENTRY's list filled.
int arranque_hijo() {
    Hijo h;
    if (!arranca(h)) return 1;
    const auto t0 = Reloj::now();
    entra(h);
    const double ms = ms_desde(t0);
    avisa_dialogos(h);
    envia({ms, static_cast<double>(data::ui::frm_datos().DBList1->count())});
    return 0;
}

// `pasos` Down steps in DATA ENTRY's list from its first client, each
// timed up to the summary shown; the median step is sent back, or -1 when a
// step did not make the client it highlighted the chart subject.
int pasos_hijo(int pasos) {
    Hijo h;
    if (!arranca(h)) return 1;
    entra(h);
    QListWidget* lista = data::ui::frm_datos().DBList1;
    if (lista->count() <= pasos) return 2;
    lista->setFocus();
    lista->setCurrentRow(0);
    QApplication::processEvents();
    std::vector<double> ms;
    bool publicados = true;
    for (int i = 0; i < pasos; ++i) {
        QKeyEvent baja(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        const auto t0 = Reloj::now();
        QApplication::sendEvent(lista, &baja);
        QApplication::sendEvent(lista, &suelta);
        QApplication::processEvents();
        ms.push_back(ms_desde(t0));
        const std::string nro = lista->currentItem()->data(Qt::UserRole).toString().toStdString();
        publicados = publicados && lista->currentRow() == i + 1 && data::clientes().nro_elegido == nro &&
                     std::to_string(static_cast<long long>(engine::sujeto().nro_natal)) == nro;
    }
    avisa_dialogos(h);
    envia({publicados ? mediana(ms) : -1});
    return 0;
}

QAction* entrada_menu(const QString& menu, const QString& entrada) {
    const auto sin_acceso = [](QString t) { return t.remove('&'); };
    for (QAction* a : program::ui::principal().menuBar()->actions())
        if (a->menu() && sin_acceso(a->text()) == menu) {
            emit a->menu()->aboutToShow();
            for (QAction* b : a->menu()->actions())
                if (sin_acceso(b->text()) == entrada) return b;
        }
    return nullptr;
}

// File > Import AAF of `archivo` into a new table, with the picker's panel
// or with nothing installed to show it.
int importa_hijo(const std::string& archivo, long importados_esperados, bool con_panel, const std::string& tabla) {
    Hijo h;
    if (!arranca(h)) return 1;
    entra(h);
    QAction* importa = entrada_menu("File", "Import AAF");
    if (!importa) return 2;
    if (!con_panel) data::progreso_formato().muestra = nullptr;
    h.dialogos.calls.clear();
    h.dialogos.inputs = {tabla};
    h.dialogos.files = {archivo};
    const auto t0 = Reloj::now();
    importa->trigger();
    const double ms = ms_desde(t0);
    // The table's name, the file, the question and the closing count are
    // the import's own; anything else is told.
    const std::string cuenta = std::to_string(importados_esperados) + " records were imported";
    for (const auto& c : h.dialogos.calls)
        if (!c.is_input && !c.is_file && c.text.rfind("You Have Decided to Import", 0) != 0 &&
            c.text.rfind(cuenta, 0) != 0)
            std::fprintf(stderr, "bench_datos_ui: the import asked: %s\n", c.text.c_str());
    platform::Database db = platform::Database::open(settings::ajustes_perfil().base_actual);
    if (db.query("SELECT COUNT(*) FROM " + db.quoted_table(tabla)).value(0).as_integer() != importados_esperados)
        return 3;
    envia({ms});
    return 0;
}

// --- The parent ----------------------------------------------------------------------

struct Corrida {
    std::vector<double> valores;
    double rss_mib = -1;
};

// Runs this binary again with `arg` in the home `xdg`; the child writes
// `n` doubles on fd 3.
Corrida corre(const std::string& xdg, const std::string& arg, std::size_t n) {
    int tubo[2];
    if (pipe(tubo) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(tubo[0]);
        dup2(tubo[1], 3);
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
        execl("/proc/self/exe", "bench_datos_ui", arg.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tubo[1]);
    Corrida r;
    r.valores.assign(n, -1);
    const bool completos = lee_valores(tubo[0], r.valores);
    close(tubo[0]);
    int estado = 0;
    rusage uso{};
    wait4(pid, &estado, 0, &uso);
    if (!completos || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) r.valores.assign(n, -1);
    r.rss_mib = uso.ru_maxrss / 1024.0;
    return r;
}

std::string carpeta_nueva() {
    std::string plantilla = "/tmp/vt-datos-XXXXXX";
    return mkdtemp(plantilla.data());
}

// The home folder with `n` clients, made once for every case that needs it
// and removed when the benchmarks end; empty when it could not be made.
std::map<long, std::string>& hogares() {
    static std::map<long, std::string> h;
    return h;
}
const std::string& hogar(long n) {
    auto it = hogares().find(n);
    if (it != hogares().end()) return it->second;
    std::string xdg = carpeta_nueva();
    if (corre(xdg, "--prepara=" + std::to_string(n), 1).valores[0] < 0) {
        std::error_code ec;
        std::filesystem::remove_all(xdg, ec);
        xdg.clear();
    }
    return hogares()[n] = xdg;
}
void quita_hogares() {
    std::error_code ec;
    for (const auto& [n, xdg] : hogares())
        if (!xdg.empty()) std::filesystem::remove_all(xdg, ec);
    hogares().clear();
}

void falla(benchmark::State& state, const char* por_que) {
    state.SkipWithError(por_que);
    for (auto _ : state) {}
}

void BM_EntradaDatos(benchmark::State& state) {
    const long n = state.range(0);
    const std::string& xdg = hogar(n);
    if (xdg.empty()) return falla(state, "the client database could not be made");
    std::vector<double> ms;
    double filas = -1, rss = 0;
    for (int i = 0; i < procesos(); ++i) {
        const Corrida c = corre(xdg, "--arranque", 2);
        ms.push_back(c.valores[0]);
        filas = c.valores[1];
        rss = std::max(rss, c.rss_mib);
    }
    if (std::any_of(ms.begin(), ms.end(), [](double x) { return x < 0; }) || filas != n)
        return falla(state, "a start failed or did not list every client");
    const double m = mediana(ms);
    for (auto _ : state) state.SetIterationTime(m / 1000);
    state.counters["clients"] = static_cast<double>(n);
    state.counters["rss_MiB"] = rss;
}

void BM_PasoLista(benchmark::State& state) {
    constexpr int pasos = 60;
    const long n = state.range(0);
    const std::string& xdg = hogar(n);
    if (xdg.empty()) return falla(state, "the client database could not be made");
    std::vector<double> ms;
    for (int i = 0; i < procesos(); ++i) ms.push_back(corre(xdg, "--pasos=" + std::to_string(pasos), 1).valores[0]);
    if (std::any_of(ms.begin(), ms.end(), [](double x) { return x < 0; }))
        return falla(state, "a step failed or did not make its client the subject");
    const double m = mediana(ms);
    for (auto _ : state) state.SetIterationTime(m / 1000);
    state.counters["clients"] = static_cast<double>(n);
}

// An AAF file of `n` records of every kind of name.
void escribe_aaf(const std::string& archivo, long n) {
    std::ofstream f(archivo, std::ios::binary);
    unsigned semilla = 38;
    for (long i = 0; i < n; ++i) {
        const int dia = 1 + i % 28, mes = 1 + i % 12, anio = 1900 + i % 110;
        char fecha[16];
        std::snprintf(fecha, sizeof fecha, "%02d.%02d.%04dg", dia, mes, anio);
        f << "#A93:" << nombre_inventado(semilla, 3) << ',' << nombre_inventado(semilla, 2) << ",F," << fecha
          << ",14:30:00,Zurich,CH-Switzerland\r\n"
          << "#B93:*,47N22:00,008E32:00,01he00,0\r\n\r\n";
    }
}

// The import with the panel and the bare one, one after the other, each in
// its own process, VT_PROCESOS times.
struct MedidaImportacion {
    double con = -1, sin = -1, rss_con = 0, rss_sin = 0;
};
const MedidaImportacion& importaciones(long n) {
    static std::map<long, MedidaImportacion> hechas;
    if (auto it = hechas.find(n); it != hechas.end()) return it->second;
    MedidaImportacion& m = hechas[n];
    const std::string xdg = carpeta_nueva();
    std::error_code ec;
    const std::string aaf = xdg + "/clientes.aaf";
    escribe_aaf(aaf, n);
    if (corre(xdg, "--prepara=1", 1).valores[0] < 0) {
        std::filesystem::remove_all(xdg, ec);
        return m;
    }
    std::vector<double> con, sin;
    for (int i = 0; i < procesos(); ++i) {
        for (const bool panel : {true, false}) {
            const std::string tabla = std::string(panel ? "con" : "sin") + std::to_string(i);
            const Corrida c = corre(xdg, "--importa=" + std::string(panel ? "con," : "sin,") + tabla + "," +
                                             std::to_string(n) + "," + aaf, 1);
            (panel ? con : sin).push_back(c.valores[0]);
            (panel ? m.rss_con : m.rss_sin) = std::max(panel ? m.rss_con : m.rss_sin, c.rss_mib);
        }
    }
    std::filesystem::remove_all(xdg, ec);
    const auto fallo = [](const std::vector<double>& x) {
        return std::any_of(x.begin(), x.end(), [](double y) { return y < 0; });
    };
    m.con = fallo(con) ? -1 : mediana(con);
    m.sin = fallo(sin) ? -1 : mediana(sin);
    return m;
}

void BM_ImportaAaf(benchmark::State& state, bool con_panel) {
    const long n = state.range(0);
    const MedidaImportacion& m = importaciones(n);
    if (m.con < 0 || m.sin < 0) return falla(state, "an import failed");
    const double ms = con_panel ? m.con : m.sin;
    for (auto _ : state) state.SetIterationTime(ms / 1000);
    state.counters["records"] = static_cast<double>(n);
    state.counters["rss_MiB"] = con_panel ? m.rss_con : m.rss_sin;
    if (con_panel) state.counters["panel_over_bare"] = m.con / m.sin;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--prepara=", 0) == 0) return prepara_hijo(std::atol(a.c_str() + 10));
        if (a == "--arranque") return arranque_hijo();
        if (a.rfind("--pasos=", 0) == 0) return pasos_hijo(std::atoi(a.c_str() + 8));
        if (a.rfind("--importa=", 0) == 0) {
            // --importa=con|sin,<table>,<records>,<file>
            const std::string resto = a.substr(10);
            const std::size_t c1 = resto.find(','), c2 = resto.find(',', c1 + 1), c3 = resto.find(',', c2 + 1);
            return importa_hijo(resto.substr(c3 + 1), std::atol(resto.c_str() + c2 + 1), resto.substr(0, c1) == "con",
                                resto.substr(c1 + 1, c2 - c1 - 1));
        }
    }
    benchmark::RegisterBenchmark("EntradaDatos", BM_EntradaDatos)
        ->Arg(10000)->Arg(100000)->Arg(400000)
        ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PasoLista", BM_PasoLista)
        ->Arg(10000)->Arg(100000)->Arg(400000)
        ->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImportaAaf/panel", BM_ImportaAaf, true)
        ->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ImportaAaf/bare", BM_ImportaAaf, false)
        ->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    quita_hogares();
    benchmark::Shutdown();
}
