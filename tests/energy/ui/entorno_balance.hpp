#pragma once
// The balance window's tests: the reference chart as the calculation window
// leaves it (its natal positions beside the chart on display), the planet
// weights of the counting, and the balance window installed.
#include "charts/ui/entorno_ui.hpp"

#include "drawing/carta_carga.hpp"
#include "drawing/tipo_carta.hpp"
#include "energy/ui/balance.hpp"
#include "engine/estado.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>

namespace vt::energy::prueba {

class EntornoBalance : public charts::prueba::EntornoUi {
protected:
    void SetUp() override {
        EntornoUi::SetUp();
        const int pesos[12] = {0, 12, 12, 8, 8, 8, 8, 12, 6, 6, 6, 4};
        std::copy(std::begin(pesos), std::end(pesos), settings::ajustes_orbes().peso_planetas);
        drawing::carga_datos_carta(vt::drawing::carta(), "datos.tmp", 1);
        auto& m = engine::motor();
        for (int i = 1; i <= 19; ++i)
            for (int c = 1; c <= 4; ++c) m.posiciones_natal[i][c] = m.posiciones[i][c];
        for (int i = 1; i <= 12; ++i) m.cuspides_natal[i] = m.cuspides_calculadas[i];
        drawing::publica_tipo_carta(drawing::TipoCarta::Radix);
        ui::instala_ventana_balance();
    }
    void TearDown() override {
        platform::ui::install_print_targets();
        EntornoUi::TearDown();
    }
};

} // namespace vt::energy::prueba
