#include "support/impresora.hpp"
#include "support/rutas.hpp"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <gtest/gtest.h>

namespace {

int corre(int argc, char** argv) {
    // Before the printer object is first made: no test prints on the machine's printers.
    vt::test::sin_impresora();
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace

int main(int argc, char** argv) {
    vt::test::default_test_data();
    // Window tests run without a display unless one is asked for.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt keeps the file dialog's sizes and other state in the user's config
    // folder: each run gets its own, so no run sees what another left there.
    std::string config = "/tmp/vt-config-XXXXXX";
    const bool propia = mkdtemp(config.data()) != nullptr;
    if (propia) setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const int resultado = corre(argc, argv);
    std::error_code ignorado;
    if (propia) std::filesystem::remove_all(config, ignorado);
    return resultado;
}
