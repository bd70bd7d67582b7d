#pragma once
// A clean settings state in a temporary program folder for each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado.hpp"
#include "settings/ganchos.hpp"

namespace vt::settings::prueba {

class Entorno : public ::testing::Test {
protected:
    void SetUp() override {
        char plantilla[] = "/tmp/vt-settings-XXXXXX";
        raiz = mkdtemp(plantilla);
        raiz += "/";
        ajustes() = EstadoAjustes{};
        ganchos() = GanchosAjustes{};
        engine::motor() = engine::EstadoMotor{};
        engine::sujeto() = engine::SujetoCarta{};
        platform::folders() = platform::Folders{};
        ajustes().ruta_programa = ajustes().ruta_datos = raiz;
        ajustes().ruta_bases = raiz + "cl_bases/";
        ajustes().ruta_temp = raiz + "temp/";
        std::filesystem::create_directories(ajustes().ruta_bases);
        std::filesystem::create_directories(ajustes().ruta_temp);
    }
    void TearDown() override { std::filesystem::remove_all(raiz); }

    void escribe(const std::string& nombre, const std::string& bytes) { text::write_file(raiz + nombre, bytes); }
    std::string lee(const std::string& nombre) { return text::read_file(raiz + nombre); }
    bool existe(const std::string& nombre) { return std::filesystem::exists(raiz + nombre); }

    std::string raiz;
    platform::ScriptedDialogs dialogos;
    platform::DialogsGuard guarda{dialogos};
};

} // namespace vt::settings::prueba
