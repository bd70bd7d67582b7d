#include "app/salida.hpp"

#include "platform/dialogs.hpp"
#include "platform/errors.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/arranque.hpp"
#include "settings/estado.hpp"
#include "settings/ganchos.hpp"
#include "settings/perfil.hpp"

#include <exception>
#include <filesystem>
#include <functional>

namespace vt::app {

namespace {

namespace fs = std::filesystem;

// Runs a write until it succeeds or the user gives it up.
void escribe_con_reintento(const std::string& que, const std::function<void()>& escribe) {
    while (true) {
        try {
            escribe();
            return;
        } catch (const std::exception& e) {
            const auto r = platform::dialogs().message(
                que + " could not be saved:\r\n" + e.what() + "\r\n\r\nTry again?",
                platform::Buttons::YesNo, platform::Icon::Exclamation, "Quit");
            if (r != platform::Answer::Yes) return;
        }
    }
}

bool termina_en(const std::string& n, const std::string& ext) {
    return n.size() > ext.size() && n.compare(n.size() - ext.size(), ext.size(), ext) == 0;
}

void borra_en(const std::string& carpeta, const std::string& nombre) {
    if (carpeta.empty()) return;
    std::error_code ec;
    if (auto f = platform::find_in_folder(carpeta, nombre)) fs::remove(*f, ec);
}

} // namespace

void borra_archivos_trabajo() {
    const auto& a = settings::ajustes();
    std::error_code ec;
    if (!a.ruta_temp.empty() && fs::is_directory(a.ruta_temp, ec)) {
        for (const auto& e : fs::directory_iterator(a.ruta_temp, ec)) {
            const std::string n = text::to_lower(e.path().filename().string());
            if (!e.is_regular_file(ec)) continue;
            if (termina_en(n, ".tmp") || termina_en(n, ".d") || n == "temp.mdb")
                fs::remove(e.path(), ec);
        }
    }
    borra_en(a.ruta_temp, "orbe.dm");
    borra_en(a.ruta_programa, "orbe.dm");
}

void sk37_pasos() {
    auto& a = settings::ajustes();
    a.base_perfil = a.base_actual;
    escribe_con_reintento("The user profile " + a.archivo_perfil,
                          [&] { settings::graba_perfil(a.archivo_perfil); });
    settings::restaura_formato_fecha();
    escribe_con_reintento("config.txt", [] { settings::graba_config(); });
    try {
        if (settings::ganchos().libera_base_clientes) settings::ganchos().libera_base_clientes();
    } catch (const std::exception&) {
    }
    borra_archivos_trabajo();
    settings::cierra_formularios();
}

} // namespace vt::app
