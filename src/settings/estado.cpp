#include "settings/estado.hpp"

#include "engine/estado.hpp"
#include "engine/sujeto.hpp"

namespace vt::settings {

EstadoAjustes& EstadoAjustes::operator=(const EstadoAjustes& o) {
    static_cast<AjustesPerfil&>(*this) = o;
    static_cast<AjustesOrbes&>(*this) = o;
    static_cast<AjustesColores&>(*this) = o;
    static_cast<AjustesFuentes&>(*this) = o;
    static_cast<AjustesTextos&>(*this) = o;
    return *this;
}

EstadoAjustes& ajustes() {
    static EstadoAjustes a;
    return a;
}

AjustesPerfil& ajustes_perfil() { return ajustes(); }
AjustesOrbes& ajustes_orbes() { return ajustes(); }
AjustesColores& ajustes_colores() { return ajustes(); }
AjustesFuentes& ajustes_fuentes() { return ajustes(); }
AjustesTextos& ajustes_textos() { return ajustes(); }

void reinicia_estado() {
    ajustes() = EstadoAjustes{};
    platform::folders() = platform::Folders{};
    engine::motor() = engine::EstadoMotor{};
    engine::sujeto() = engine::SujetoCarta{};
}

} // namespace vt::settings
