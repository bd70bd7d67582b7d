#pragma once
// What the clicks tests share: the chart-wheel test state, an orb table of
// two aspects (conjunction and opposition, then a square) with a 5-degree
// orb for every body, and a chart of the test's own set field by field.
#include "drawing/carta_comun.hpp"
#include "drawing/carta_estado.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

#include "charts/espacio_casas.hpp"
#include "clicks/transformas.hpp"

namespace vt::clicks::prueba {

using platform::Primitive;

class EntornoClicks : public drawing::prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        auto& a = settings::ajustes_orbes();
        auto& colores = settings::ajustes_colores();
        a.n_aspectos = 3;
        const double angulos[4] = {0, 0, 180, 90};
        for (int k = 1; k <= 3; ++k) {
            a.tabla_aspectos[k][0] = 1;
            a.tabla_aspectos[k][1] = angulos[k];
            a.tabla_aspectos[k][2] = k;
            a.tabla_aspectos[k][3] = 1;
            for (int b = 1; b <= 19; ++b) a.tabla_orbes[b][k] = 5;
        }
        for (int k = 1; k <= 16; ++k) colores.paleta_colores[k] = 1000 * k;
        for (int b = 1; b <= 19; ++b) a.tabla_cuerpos[b][0] = 1;
        a.factor_orbe = 1;
        colores.ancho_fuerte = 2;
        drawing::aspectos().num_puntos = 11;
        drawing::aspectos().color_trazo = platform::rgb(255, 255, 255);
    }

    // carta_: zodiacal cusps 1..12 and longitudes of bodies 1..11 (the node
    // last), each with the house that holds it.
    void pon_carta(const double (&cusp)[13], const double (&lon)[12]) {
        auto& c = carta_;
        for (int h = 1; h <= 12; ++h) c.carta_cuspides[h][5] = cusp[h];
        const charts::EspacioCasas e = charts::espacio_casas(cusp);
        for (int i = 1; i <= 11; ++i) {
            c.carta_cuerpos[i][6] = lon[i];
            c.carta_cuerpos[i][5] = e.casa_de(lon[i]);
            c.carta_cuerpos[i][1] = std::floor(lon[i] / 30) + 1;
            const double f = lon[i] - 30 * (c.carta_cuerpos[i][1] - 1);
            c.carta_cuerpos[i][2] = std::floor(f);
        }
    }

    // The chart and transforms a clicks window would hold.
    drawing::EstadoCarta carta_;
    EstadoTransformas transformas_;
};

// Cusps 30 degrees apart from `inicio`.
inline void iguales(double (&cusp)[13], double inicio) {
    for (int h = 1; h <= 12; ++h) cusp[h] = charts::en_circulo(inicio + 30 * (h - 1));
}

} // namespace vt::clicks::prueba
