/*
 * Holds the one settings object, built on first use, and hands it out whole or as one of its base
 * classes.
 */
#include "settings/estado.hpp"

namespace vt::settings {

// Written out because the reference members delete the default assignment. A base added to the
// struct needs its own line here, or its values are not copied.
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

} // namespace vt::settings
