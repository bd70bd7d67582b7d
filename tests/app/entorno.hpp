/*
 * Gives each test of the application layer its own folder and freshly reset global state, a client
 * to compute with and scripted dialogs in place of real ones. SetUp resets the settings first and
 * then fills in folders and orb tables, and TearDown deletes the folder. Derived fixtures that
 * override SetUp must call this one before they write files.
 */
#pragma once
// A clean state in a temporary program folder, with the orb tables of a
// standard orb file (19 bodies numbered 1..19, all switched on).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/estado.hpp"
#include "app/listado.hpp"
#include "app/preferencias.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/ganchos.hpp"
#include "settings/reinicio.hpp"

namespace vt::app::prueba {

class Entorno : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so this has to be a writable array and not a
        // pointer to a literal.
        char plantilla[] = "/tmp/vt-app-XXXXXX";
        raiz = mkdtemp(plantilla);
        // Paths are built by plain concatenation, so every folder must end in a slash.
        raiz += "/";
        settings::reinicia_estado();
        settings::ganchos() = settings::GanchosAjustes{};
        app() = EstadoApp{};
        drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
        listado() = Listado{};
        marcas() = MarcasMenu{};
        auto& a = platform::folders();
        auto& orbes = settings::ajustes_orbes();
        a.program_folder = a.data_folder = raiz;
        a.temp_folder = raiz + "temp/";
        std::filesystem::create_directories(a.temp_folder);
        // a refers to the very object assigned here. The new value is complete before the
        // assignment, so reading a.temp_folder from it is still right.
        platform::folders() = platform::Folders{raiz, raiz, raiz + "cl_bases/", a.temp_folder};
        orbes.n_cuerpos = 19;
        // Rows count from 1: column 0 switches the body on and column 1 holds its number.
        for (int i = 1; i <= 19; ++i) {
            orbes.tabla_cuerpos[i][0] = 1;
            orbes.tabla_cuerpos[i][1] = i;
        }
    }
    void TearDown() override { std::filesystem::remove_all(raiz); }

    std::string temp(const std::string& nombre) { return platform::folders().temp_folder + nombre; }
    std::string lee_temp(const std::string& nombre) { return text::read_file(temp(nombre)); }
    // Takes a whole path, unlike lee_temp, which takes a bare name: call it as existe(temp(name)).
    bool existe(const std::string& ruta) { return std::filesystem::exists(ruta); }

    // A client born at Madrid, as the picker publishes it.
    void cliente(const std::string& fecha = "15/06/1975G", const std::string& hora = "23:30:00",
                 const std::string& gmt = "+02:00") {
        auto& s = engine::sujeto();
        s.nombre_cli = "GARCIA LOPEZ ANA";
        s.fecha_cli = fecha;
        s.hora_cli = hora;
        s.gmt_cli = gmt;
        s.lat_cli = " 40.24.00 N";
        s.lon_cli = "003.41.00 W";
        // Fixed text: it does not follow the hora argument.
        s.rotulo_natal = "[LT:23:30:00-Madrid/ES]";
    }

    std::string raiz;
    platform::ScriptedDialogs dialogos;
    // Declared after dialogos, which it refers to: members are destroyed in reverse order, so the
    // guard goes while the dialogs still exist.
    platform::DialogsGuard guarda{dialogos};
};

} // namespace vt::app::prueba
