#pragma once
// What a window's drawing reads from the state every window shares: the
// chart on display, its kind and its subject, the engine's houses, the
// aspects, the drawing context, the listing, the profile and the window
// registered last. A window behind the active one that draws anew for a new
// size puts its own state in force for that drawing and the one before back
// afterwards: the active window's commands find what they left, and the
// files of the working folder are not touched.
#include "app/listado.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/estado.hpp"
#include "engine/sujeto.hpp"
#include "settings/estado_perfil.hpp"

#include <QPointer>

#include <functional>
#include <optional>

namespace vt::platform::ui { class ChildWindow; }

namespace vt::app::ui {

struct EstadoCompartido {
    engine::SujetoCarta sujeto;
    engine::EstadoMotor motor;
    drawing::EstadoCarta carta;
    drawing::CartaEnPantalla tipo;
    drawing::EstadoAspectos aspectos;
    drawing::ContextoDibujo contexto;
    Listado listado;
    settings::AjustesPerfil perfil;
    QPointer<platform::ui::ChildWindow> activo;
};

EstadoCompartido estado_compartido();
void restablece(const EstadoCompartido& e);

// The state in force while it lives is `propio`; at its end `propio` holds
// what the drawing left and the state before is back.
class EnEstadoPropio {
public:
    explicit EnEstadoPropio(EstadoCompartido& propio);
    ~EnEstadoPropio();
    EnEstadoPropio(const EnEstadoPropio&) = delete;
    EnEstadoPropio& operator=(const EnEstadoPropio&) = delete;

private:
    EstadoCompartido& propio_;
    EstadoCompartido antes_;
};

// A window's own state: kept as its activation has drawn, put in force for
// a drawing of the window behind the active one.
class EstadoPropio {
public:
    void guarda() { estado_ = estado_compartido(); }
    bool guardado() const { return estado_.has_value(); }
    // Runs `dibuja` in the state kept; nothing when none was kept yet.
    void dibuja_en_el_suyo(const std::function<void()>& dibuja);

private:
    std::optional<EstadoCompartido> estado_;
};

} // namespace vt::app::ui
