/*
 * Assigns default-built values over the shared settings, folders and engine states in place, so
 * references to those objects stay valid.
 */
#include "settings/reinicio.hpp"

#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "settings/estado.hpp"

namespace vt::settings {

void reinicia_estado() {
    ajustes() = EstadoAjustes{};
    platform::folders() = platform::Folders{};
    engine::motor() = engine::EstadoMotor{};
    engine::sujeto() = engine::SujetoCarta{};
}

} // namespace vt::settings
