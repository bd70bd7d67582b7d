#pragma once
// A fresh temporary program folder for each test, removed afterwards:
// settings, engine and subject reset, the program, data and temp paths
// inside it, and scripted dialogs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "settings/reinicio.hpp"

namespace vt::prueba {

class CarpetaTemporal : public ::testing::Test {
protected:
    // `nombre` tells the folders of one test suite apart: "/tmp/vt-<nombre>-XXXXXX".
    explicit CarpetaTemporal(std::string nombre) : nombre_(std::move(nombre)) {}

    void SetUp() override {
        std::string plantilla = "/tmp/vt-" + nombre_ + "-XXXXXX";
        raiz = mkdtemp(plantilla.data());
        raiz += "/";
        settings::reinicia_estado();
        auto& a = platform::folders();
        a.program_folder = a.data_folder = raiz;
        a.temp_folder = raiz + "temp/";
        std::filesystem::create_directories(a.temp_folder);
    }
    void TearDown() override { std::filesystem::remove_all(raiz); }

    std::string raiz;
    platform::ScriptedDialogs dialogos;
    platform::DialogsGuard guarda{dialogos};

private:
    std::string nombre_;
};

} // namespace vt::prueba
