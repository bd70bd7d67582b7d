#include "app/ui/estado_compartido.hpp"

#include "app/ui/ventanas.hpp"

namespace vt::app::ui {

EstadoCompartido estado_compartido() {
    return {engine::sujeto(),    engine::motor(),     drawing::carta(),
            drawing::carta_en_pantalla(), drawing::aspectos(), drawing::contexto(),
            listado(),           settings::ajustes_perfil(), form_activo()};
}

void restablece(const EstadoCompartido& e) {
    engine::sujeto() = e.sujeto;
    engine::motor() = e.motor;
    drawing::carta() = e.carta;
    drawing::publica_tipo_carta(e.tipo);
    drawing::aspectos() = e.aspectos;
    drawing::contexto() = e.contexto;
    listado() = e.listado;
    settings::ajustes_perfil() = e.perfil;
    registra_activa(e.activo);
}

EnEstadoPropio::EnEstadoPropio(EstadoCompartido& propio) : propio_(propio), antes_(estado_compartido()) {
    restablece(propio_);
}

EnEstadoPropio::~EnEstadoPropio() {
    propio_ = estado_compartido();
    restablece(antes_);
}

void EstadoPropio::dibuja_en_el_suyo(const std::function<void()>& dibuja) {
    if (!estado_) return;
    EnEstadoPropio en_el_suyo(*estado_);
    dibuja();
}

} // namespace vt::app::ui
