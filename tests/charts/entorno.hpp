#pragma once
// What the single-chart tests share: the chart-wheel test state (working
// folder, recording printer and preview canvas, a chart record built field
// by field) and a recording window registered as the drawing target.
#include "drawing/carta_comun.hpp"

#include "charts/bolsillo_disposicion.hpp"
#include "charts/estado.hpp"
#include "data/peticion.hpp"
#include "app/estado.hpp"
#include "drawing/carta_carga.hpp"
#include "drawing/dibujo.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace vt::charts::prueba {

using drawing::prueba::Registro;
using platform::Primitive;

class EntornoVentana : public drawing::prueba::EntornoCarta {
protected:
    void SetUp() override {
        EntornoCarta::SetUp();
        ventanas_carta() = EstadoVentanasCarta{};
        data::peticion() = data::EstadoPeticion{};
        app::app() = app::EstadoApp{};
        bolsillo() = EstadoBolsillo{};
        dibujo = drawing::Dibujo{};
        dibujo.superficie = &ventana;
        bolsillo().n_puntos = 19;
        auto& a = settings::ajustes_orbes();
        auto& perfil = settings::ajustes_perfil();
        for (int b = 1; b <= 19; ++b) a.tabla_cuerpos[b][0] = 1;
        for (int k = 1; k <= 15; ++k) a.tabla_aspectos[k][0] = 1;
        const double angulos[16] = {0, 0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
        for (int k = 1; k <= 15; ++k) {
            a.tabla_aspectos[k][1] = angulos[k];
            a.tabla_aspectos[k][2] = 1;
            a.tabla_aspectos[k][3] = 1;
            for (int b = 1; b <= 19; ++b) a.tabla_orbes[b][k] = 3;
        }
        a.factor_orbe = 1;
        perfil.asp_transpersonales = perfil.asp_nodo_lunar = true;
    }

    // Writes the record as datos.tmp (and datosn.tmp) and loads it.
    void carga(const Registro& r) {
        escribe("datos.tmp", {r.linea()});
        escribe("datosn.tmp", {r.linea()});
        drawing::carga_datos_carta(vt::drawing::carta(), "datos.tmp", 1);
    }

    static std::vector<std::string> textos(const platform::RecordingSurface& s) {
        std::vector<std::string> t;
        for (const auto& p : s.of_kind(Primitive::Kind::Text)) t.push_back(p.text);
        return t;
    }
    static bool contiene(const std::vector<std::string>& v, const std::string& t) {
        return std::find(v.begin(), v.end(), t) != v.end();
    }

    platform::RecordingSurface ventana{1000, 700};
    drawing::Dibujo dibujo;  // what a window hands its wheel: this surface
};

} // namespace vt::charts::prueba
