#pragma once
// The kind a window shows that its opener chose: the one on display when the
// opener took it, whatever window is in front since; the one on display
// before any was taken. The menus hand a window its kind this way.
#include "drawing/tipo_carta.hpp"

#include <optional>

namespace vt::charts::ui {

class TipoAbierto {
public:
    void toma() { tipo_ = drawing::carta_en_pantalla(); }
    drawing::CartaEnPantalla actual() const { return tipo_ ? *tipo_ : drawing::carta_en_pantalla(); }

private:
    std::optional<drawing::CartaEnPantalla> tipo_;
};

} // namespace vt::charts::ui
