#include "app/salida.hpp"

#include "platform/dialogs.hpp"
#include "platform/errors.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/arranque.hpp"
#include "settings/estado_perfil.hpp"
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

} // namespace

void sk37_pasos() {
    auto& a = settings::ajustes_perfil();
    a.base_perfil = a.base_actual;
    if (auto por_que = settings::base_fuera_de_perfil(a.base_perfil))
        platform::dialogs().message(*por_que, platform::Buttons::Ok, platform::Icon::Exclamation, "Quit");
    escribe_con_reintento("The user profile " + a.archivo_perfil,
                          [&] { settings::graba_perfil(a.archivo_perfil); });
    settings::restaura_formato_fecha();
    escribe_con_reintento("config.txt", [] { settings::graba_config(); });
    settings::borra_archivos_trabajo();
    settings::cierra_formularios();
    // Hiding the windows activates the ones behind them, and an activation
    // may write its chart files again: clear the working folder once more.
    settings::borra_archivos_trabajo();
}

} // namespace vt::app
