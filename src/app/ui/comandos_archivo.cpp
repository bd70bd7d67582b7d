#include "app/ui/comandos_archivo.hpp"

#include <string>

#include "app/ui/ventanas.hpp"
#include "data/bases_clientes.hpp"
#include "data/intercambio.hpp"
#include "data/ui/clientes_lista.hpp"

namespace vt::app::ui {

namespace {

// The commands keep the picker in step: it is loaded (and shown) first.
template <class F>
std::function<void()> con_selector(F f) {
    return [f] {
        data::ui::FrmDatos& picker = data::ui::frm_datos();
        picker.show_window();
        f();
    };
}

} // namespace

void instala_comandos_archivo() {
    for (int i = 0; i < 3; ++i) {
        instala_ventana("ar37(" + std::to_string(i) + ")", con_selector([i] { data::base_datos_Click(i); }));
        instala_ventana("tb37(" + std::to_string(i) + ")", con_selector([i] { data::tabla_Click(i); }));
    }
    // An import that stored clients shows their table in DATA ENTRY itself;
    // one that failed changed nothing.
    for (int i = 0; i < 2; ++i)
        instala_ventana("aa37(" + std::to_string(i) + ")", con_selector([i] { data::intercambio_aaf_Click(i); }));
    instala_ventana("imas36", con_selector([] { data::importa_ternivox_Click(); }));
}

} // namespace vt::app::ui
