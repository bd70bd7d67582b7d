/*
 * Fills a combo box with the stored events of the current group and tells whether one of them is
 * chosen. Both functions test the subject's event index against the entry count, so the caller
 * should pass evento_elegido the number llena_lista_eventos returned.
 */
#include "forecast/ui/lista_eventos.hpp"

#include "data/eventos_estado.hpp"
#include "data/eventos_lectura.hpp"
#include "data/selector_eventos.hpp"
#include "engine/sujeto.hpp"
#include "platform/folders.hpp"
#include "platform/ui/menus.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::forecast::ui {

std::string ruta_eventos() { return data::archivo_eventos(platform::folders().program_folder); }

int llena_lista_eventos(QComboBox* lista) {
    const auto l = data::llena_selector(ruta_eventos(), data::eventos().grupo_eventos, data::FormaNombre::Mayusculas);
    lista->clear();
    for (const auto& t : l.entradas) lista->addItem(platform::ui::caption_text(t));
    const int n = int(l.entradas.size());
    const int i = engine::sujeto().indice_evento;
    // An index outside the list selects no row: with 3 entries, index 3 gives -1.
    lista->setCurrentIndex(i >= 0 && i < n ? i : -1);
    return n;
}

bool evento_elegido(int n_eventos) {
    const int i = engine::sujeto().indice_evento;
    return settings::ajustes_perfil().analisis_eventos && i >= 0 && i < n_eventos;
}

} // namespace vt::forecast::ui
