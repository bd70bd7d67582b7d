/*
 * Handles five pieces of shared state as one bundle. guarda captures them; dibuja_en_el_suyo holds
 * a scope guard that puts the kept bundle in force, runs the drawing, keeps what it left and
 * brings the former state back, also while an exception unwinds. dibuja_detras adds the canvas
 * resize and repaint around that.
 */
#include "app/ui/estado_compartido.hpp"

#include "app/listado.hpp"
#include "app/ui/ventanas.hpp"
#include "drawing/aspectos.hpp"
#include "platform/ui/surface_window.hpp"
#include "settings/estado_perfil.hpp"

#include <QPointer>

namespace vt::app::ui {

struct EstadoCompartido {
    drawing::EstadoAspectos aspectos;
    Listado listado;
    settings::AjustesPerfil perfil;
    // Turns null when the window is destroyed, so putting an old bundle back cannot register a
    // window that is gone.
    QPointer<platform::ui::ChildWindow> activo;
    const platform::Surface* destino = nullptr;
};

namespace {

EstadoCompartido estado_compartido() {
    return {drawing::aspectos(), listado(), settings::ajustes_perfil(), form_activo(), destino_registrado()};
}

void restablece(const EstadoCompartido& e) {
    drawing::aspectos() = e.aspectos;
    listado() = e.listado;
    settings::ajustes_perfil() = e.perfil;
    registra_activa(e.activo);
    restablece_destino(e.destino);
}

// The state in force while it lives is `propio`; at its end `propio` holds
// what the drawing left and the state before is back.
class EnEstadoPropio {
public:
    // antes_ must be captured before the body overwrites the shared state.
    explicit EnEstadoPropio(EstadoCompartido& propio)
        : propio_(propio), antes_(estado_compartido()) {
        restablece(propio_);
    }
    ~EnEstadoPropio() {
        propio_ = estado_compartido();
        restablece(antes_);
    }
    EnEstadoPropio(const EnEstadoPropio&) = delete;
    EnEstadoPropio& operator=(const EnEstadoPropio&) = delete;

private:
    EstadoCompartido& propio_;
    EstadoCompartido antes_;
};

} // namespace

EstadoPropio::EstadoPropio() = default;
EstadoPropio::~EstadoPropio() = default;

void EstadoPropio::guarda() {
    estado_ = std::make_unique<EstadoCompartido>(estado_compartido());
}

void EstadoPropio::dibuja_en_el_suyo(const std::function<void()>& dibuja) {
    if (!estado_) return;
    EnEstadoPropio en_el_suyo(*estado_);
    dibuja();
}

void EstadoPropio::dibuja_detras(platform::ui::SurfaceWindow& w, const std::function<void()>& dibuja) {
    if (!w.shown()) return;
    // With no state kept yet the lambda does not run, so the canvas keeps its old geometry too.
    dibuja_en_el_suyo([&] {
        w.canvas()->setGeometry(w.rect());
        dibuja();
        w.canvas()->update();
    });
}

} // namespace vt::app::ui
