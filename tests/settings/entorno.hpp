#pragma once
// A clean settings state in a temporary program folder for each test.
#include <filesystem>
#include <string>

#include "platform/folders.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/ganchos.hpp"
#include "support/carpeta_temporal.hpp"

namespace vt::settings::prueba {

class Entorno : public vt::prueba::CarpetaTemporal {
protected:
    Entorno() : CarpetaTemporal("settings") {}

    void SetUp() override {
        CarpetaTemporal::SetUp();
        ganchos() = GanchosAjustes{};
        platform::folders().databases_folder = raiz + "cl_bases/";
        std::filesystem::create_directories(platform::folders().databases_folder);
    }

    void escribe(const std::string& nombre, const std::string& bytes) { text::write_file(raiz + nombre, bytes); }
    std::string lee(const std::string& nombre) { return text::read_file(raiz + nombre); }
    bool existe(const std::string& nombre) { return std::filesystem::exists(raiz + nombre); }

    // Orb tables sized for the supplied orb file: 15 aspects, 19 bodies.
    void dimensiona_orbes() {
        ajustes_orbes().n_aspectos = 15;
        ajustes_orbes().n_cuerpos = 19;
    }
    // The supplied orb file cut to its 46 lines, as this program writes it,
    // put in the folder as "Huber.orb" and chosen; returns its text.
    std::string instala_orbes_suministrados() {
        const auto l = text::read_lines((std::filesystem::path(platform::supplied_dir()) / "Huber.orb").string());
        std::string texto = text::join_lines({l.begin(), l.begin() + 46});
        escribe("Huber.orb", texto);
        ajustes_orbes().archivo_orbes = "Huber";
        return texto;
    }
};

} // namespace vt::settings::prueba
