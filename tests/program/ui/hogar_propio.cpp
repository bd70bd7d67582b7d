/*
 * Starts this same test binary again as a child process under a temporary home and judges how it
 * went. The parent's choices reach the child through the environment: corre_en_hogar sets HOME and
 * kVuelta, and EnHogarPropio reads them back there. The HogarPropio has to outlive the run, since
 * its destructor deletes the home the child works in.
 */
#include "program/ui/hogar_propio.hpp"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <filesystem>

#include "program/ui/programa_prueba.hpp"

namespace vt::program::prueba {

HogarPropio::HogarPropio(const std::string& nombre) {
    // mkdtemp overwrites the six X's in place, so plantilla holds the real folder name afterwards.
    std::string plantilla = prefijo_hogar_propio + "XXXXXX";
    if (!mkdtemp(plantilla.data())) return;
    hogar = plantilla + "/" + nombre;
    try {
        std::filesystem::create_directories(hogar);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the folder is removed here.
        std::error_code ec;
        std::filesystem::remove_all(plantilla, ec);
        throw;
    }
    carpeta = plantilla;
}

HogarPropio::~HogarPropio() {
    if (carpeta.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
}

Corrida corre_en_hogar(const std::string& hogar, const std::string& inicio, const std::string& prueba, int vuelta) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // When set, XDG_DATA_HOME takes precedence over the data folder under HOME and would lead the
    // child out of its home.
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    // The one test whole, whatever share of the tests this run was given.
    for (const char* v : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "GTEST_OUTPUT"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("HOME"), QString::fromStdString(hogar));
    env.insert(QString::fromLatin1(kVuelta), QString::number(vuelta));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QString::fromStdString(inicio));
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=") + QString::fromStdString(prueba)});
    Corrida c;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        c.texto = "did not end within two minutes\n" + p.readAll().toStdString();
        return c;
    }
    // After a crash exitCode() means nothing, so -1 stands in and aprobada fails the run.
    c.salida = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    c.texto = p.readAll().toStdString();
    return c;
}

void EnHogarPropio::SetUp() {
    if (!en_hogar_propio()) return;
    programa();
    // Kept before the calls are cleared and the base SetUp runs.
    al_arrancar_ = mensajes_dichos();
    dialogos().calls.clear();
    if (a_punto) ProgramaTest::SetUp();
}

int EnHogarPropio::vuelta() {
    const char* v = std::getenv(kVuelta);
    return v ? std::atoi(v) : 0;
}

std::string EnHogarPropio::hogar() { return std::getenv("HOME"); }

::testing::AssertionResult aprobada(const Corrida& c) {
    if (c.salida != 0) return ::testing::AssertionFailure() << "exit " << c.salida << "\n" << c.texto;
    // gtest also exits 0 when the filter matches no test or the test is skipped, so the summary
    // must count one passed.
    if (c.texto.find("[  PASSED  ] 1 test") == std::string::npos)
        return ::testing::AssertionFailure() << "no test passed\n" << c.texto;
    return ::testing::AssertionSuccess();
}

} // namespace vt::program::prueba
