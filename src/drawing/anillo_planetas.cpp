#include "drawing/anillo_planetas.hpp"

#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/glifos.hpp"
#include "drawing/glifos_codigos.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "settings/estado.hpp"

#include <cmath>
#include <optional>

namespace vt::drawing {

using Destino = MiembroAnillo::Destino;

const MiembroAnillo anillo_ventana{Destino::ventana, false, 2, 10, 1, 0.01, 3.3, 2000, 1.5, 1.5};
const MiembroAnillo anillo_imagen{Destino::imagen, false, 4, 10, 1, 0.01, 3.3, 2000, 1.6, 1.6};
const MiembroAnillo anillo_exterior{Destino::ventana, true, 2, 10, 1, 0.01, 2.5, 2000, 1.5, 1.5};
const MiembroAnillo anillo_doble{Destino::ventana, false, 2, 7, 1.01, 0.02, 3.2, 200, 4.5, 1.15};
const MiembroAnillo anillo_papel{Destino::impresion, false, 2, 10, 1, 0.01, 3.3, 2000, 1.5, 1.5};
const MiembroAnillo anillo_papel_exterior{Destino::impresion, true, 2, 10, 1, 0.01, 2.5, 2000, 1.5, 1.5};
const MiembroAnillo anillo_papel_doble{Destino::impresion, false, 2, 7, 1.01, 0.02, 3.5, 200, 4.5, 1.15};

namespace {

double signo_de(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The shorter arc from `desde` to `hasta`, in -180..180.
double arco(double desde, double hasta) {
    double d = hasta - desde;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void marcas(const MiembroAnillo& m, platform::Surface& s, double lon, int dir) {
    const auto& c = contexto();
    const bool papel = m.destino == Destino::impresion;
    const double u = papel ? c.unidad_impresion : 1;
    const double a = (180 - dir * lon - dir * c.giro_carta) / c.grados_por_radian;
    const double cs = std::cos(a), sn = std::sin(a);
    std::optional<platform::Color> color;
    if (papel) {
        s.set_draw_width(1);
        color = platform::Color(settings::ajustes().color_negro);
    }
    const auto raya = [&](double desde, double hasta) {
        s.line(c.centro_x + desde * cs, c.centro_y + desde * sn, c.centro_x + hasta * cs,
               c.centro_y + hasta * sn, color);
    };
    raya(c.radio_signos - m.marca_fuera * u, c.radio_signos + m.marca_fuera * u);
    raya(c.radio_carta - m.marca_fuera * u, c.radio_carta + m.marca_fuera * u);
    raya(c.radio_aspectos, c.radio_aspectos - m.marca_dentro * u);
}

void glifo(const MiembroAnillo& m, double x, double y, int codigo) {
    const auto& c = contexto();
    double angulo = 0, tam_x = m.factor_x * c.escala_x;
    const double tam_y = m.factor_y * c.escala_y;
    switch (m.destino) {
    case Destino::ventana: dibuja_glifo(x, y, angulo, codigo, tam_x, tam_y); break;
    case Destino::imagen: dibuja_glifo_pic(x, y, angulo, codigo, tam_x, tam_y); break;
    case Destino::impresion: pr_dibuja_glifo(x, y, angulo, codigo, tam_x, tam_y); break;
    }
}

platform::Surface* superficie_de(const MiembroAnillo& m) {
    switch (m.destino) {
    case Destino::ventana: return contexto().superficie;
    case Destino::imagen: return contexto().superficie_pic;
    case Destino::impresion: return &platform::superficie_impresion();
    }
    return nullptr;
}

} // namespace

int coloca_punto(const MiembroAnillo& m, platform::Surface* s, double r1, double r2, double r3,
                 int k, int dir) {
    auto& c = contexto();
    auto& e = carta();
    const auto& cuerpos = settings::ajustes().tabla_cuerpos;
    const double lambda = m.exterior ? e.planetas_2[k] : e.pos_planetas[k];
    const platform::Color negro = platform::Color(settings::ajustes().color_negro);

    if (s) {
        if (m.exterior) s->set_fore_color(negro);
        marcas(m, *s, lambda, dir);
    }

    double& rk = e.radio_glifos[k];
    double& lk = e.long_glifos[k];
    rk = m.inicio * r3;
    lk = lambda;
    const double paso = std::floor(r2 * m.paso);
    const double hueco = (r2 - r1) / m.divisor;
    const double limite = r2 - (r3 - r1) / 3;
    c.grados_por_radian = 180 / c.pi_dibujo;
    int intentos = 0;

    for (int j = 1; j < k;) {
        if (cuerpos[j][0] == 0) {
            ++j;
            continue;
        }
        double d = std::fabs(e.long_glifos[j] - lk);
        if (d > 180) d = 360 - d;
        const double dr = d / c.grados_por_radian;
        bool de_nuevo = false;
        while (true) {
            const double rj = e.radio_glifos[j];
            const double dist = std::hypot(rk * std::cos(dr) - rj, rk * std::sin(dr));
            if (dist >= hueco) break;
            if (++intentos > m.intentos) break;
            rk += paso;
            const double lado = signo_de(arco(lk, e.long_glifos[j]));
            if (rk > limite) {
                // The band is full here: step away from the glyph in the way.
                lk -= 2 * lado;
                rk = r3;
                de_nuevo = true;
                break;
            }
            if (std::fabs(lk - lambda) > 10) {
                // Too far from its own tick already: back towards it.
                lk += 2 * lado;
                rk = r3;
                de_nuevo = true;
                break;
            }
        }
        j = de_nuevo ? 1 : j + 1;
    }
    if (lk > 360) lk -= 360;
    if (lk < 0) lk += 360;

    const int codigo = int(cuerpos[k][1]);
    if (codigo != 13 && codigo != 14) {
        const double a = (180 - dir * lk - dir * c.giro_carta) / c.grados_por_radian;
        glifo(m, std::floor(rk * std::cos(a) + c.centro_x), std::floor(rk * std::sin(a) + c.centro_y),
              glifo_cuerpo(codigo));
    }
    if (s && m.destino == Destino::impresion) s->set_draw_width(1);
    if (s && m.exterior) s->set_fore_color(negro);
    return intentos;
}

namespace {
void coloca(const MiembroAnillo& m, double r1, double r2, double r3, int k, int dir) {
    coloca_punto(m, superficie_de(m), r1, r2, r3, k, dir);
}
} // namespace

void coloca_planetas(double r1, double r2, double r3, int k, int dir) { coloca(anillo_ventana, r1, r2, r3, k, dir); }
void coloca_planetas_pic(double r1, double r2, double r3, int k, int dir) { coloca(anillo_imagen, r1, r2, r3, k, dir); }
void coloca_planetas_2(double r1, double r2, double r3, int k, int dir) { coloca(anillo_exterior, r1, r2, r3, k, dir); }
void coloca_planetas_doble(double r1, double r2, double r3, int k, int dir) { coloca(anillo_doble, r1, r2, r3, k, dir); }
void pr_coloca_planetas(double r1, double r2, double r3, int k, int dir) { coloca(anillo_papel, r1, r2, r3, k, dir); }
void pr_coloca_planetas_2(double r1, double r2, double r3, int k, int dir) {
    coloca(anillo_papel_exterior, r1, r2, r3, k, dir);
}
void pr_coloca_planetas_doble(double r1, double r2, double r3, int k, int dir) {
    coloca(anillo_papel_doble, r1, r2, r3, k, dir);
}

void coloca_glifo_natal(int k, double escala) {
    auto& e = carta();
    auto& c = contexto();
    platform::Surface* s = c.superficie_pic;
    if (s) s->set_draw_width(1);
    e.radio_glifos[k] = 10;
    e.long_glifos[k] = e.pos_planetas[k];
    for (int j = 1; j < k; ++j) {
        if (std::fabs(e.long_glifos[j] - e.long_glifos[k]) < 10) {
            e.long_glifos[k] -= 2 * signo_de(e.long_glifos[j] - e.long_glifos[k]);
            e.radio_glifos[k] += 15;
        }
    }
    const int codigo = int(settings::ajustes().tabla_cuerpos[k][1]);
    if (codigo == 13 || codigo == 14) return;
    const double H = s ? s->scale_height() : 0;
    double x = e.radio_glifos[k], y = H - 10 * c.escala_y - escala * e.long_glifos[k], angulo = 0;
    double tam_x = 1.3 * c.escala_x;
    dibuja_glifo_pic(x, y, angulo, glifo_cuerpo(codigo), tam_x, 1.3 * c.escala_y);
}

} // namespace vt::drawing
