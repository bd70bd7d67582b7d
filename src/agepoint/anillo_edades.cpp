#include "agepoint/anillo_edades.hpp"

#include "agepoint/edad.hpp"
#include "agepoint/texto_girado.hpp"
#include "platform/text.hpp"

#include <cmath>

namespace vt::agepoint {

const ParametrosEdades edades_progresion{};
const ParametrosEdades edades_rectificacion{10, 12, 12, 14, 0.6, 0.8, CicloEdades::primero};

namespace {

std::string entero(double n) {
    std::string t = text::str_single(n);
    return t.empty() || t[0] != ' ' ? t : t.substr(1);
}

} // namespace

std::string texto_anio(double anio) {
    const std::string t = text::str_single(anio);
    return t.size() > 3 ? t.substr(3, 2) : std::string();
}

double ciclo_edades(const ParametrosEdades& p, const DatosEdades& d) {
    switch (p.ciclo) {
    case CicloEdades::por_edad: return d.edad_dias >= dias_ciclo_pe ? 72 : 0;
    case CicloEdades::primero: return 0;
    case CicloEdades::anio_interes: {
        double y = d.anio_nac;
        // Bounded: a year of interest far out cannot keep the loop going.
        if (d.anio_interes - y > 72) y += 72 * std::floor((d.anio_interes - y - 1) / 72);
        return y;
    }
    }
    return 0;
}

namespace {

// The corners of a label's cells on the surface, one map unit around them
// so that two labels clear of each other do not touch.
struct Esquinas {
    double x[4], y[4];
};
Esquinas esquinas(const RotuloEdad& l, double a, double b, double gpr) {
    CeldasTexto c = celdas_texto(l.codigo, l.texto.size(), a, b);
    c.desde -= a, c.hasta += a, c.arriba -= b, c.abajo += b;
    const double t = l.angulo / gpr, co = std::cos(t), si = std::sin(t);
    // Along (cos t, -sin t); towards the foot (sin t, cos t).
    const double us[4] = {c.desde, c.hasta, c.hasta, c.desde}, vs[4] = {c.arriba, c.arriba, c.abajo, c.abajo};
    Esquinas e;
    for (int k = 0; k < 4; ++k) {
        e.x[k] = l.x + us[k] * co + vs[k] * si;
        e.y[k] = l.y - us[k] * si + vs[k] * co;
    }
    return e;
}

// Whether two convex quadrilaterals share area (separated along no edge's normal).
bool se_tocan(const Esquinas& p, const Esquinas& q) {
    for (const Esquinas* e : {&p, &q}) {
        for (int k = 0; k < 4; ++k) {
            const double nx = -(e->y[(k + 1) % 4] - e->y[k]), ny = e->x[(k + 1) % 4] - e->x[k];
            double p0 = 1e300, p1 = -1e300, q0 = 1e300, q1 = -1e300;
            for (int j = 0; j < 4; ++j) {
                const double a = p.x[j] * nx + p.y[j] * ny, b = q.x[j] * nx + q.y[j] * ny;
                p0 = std::min(p0, a), p1 = std::max(p1, a), q0 = std::min(q0, b), q1 = std::max(q1, b);
            }
            if (p1 <= q0 || q1 <= p0) return false;
        }
    }
    return true;
}

} // namespace

std::vector<RotuloEdad> rotulos_edades(const drawing::GeometriaCarta& g, const ParametrosEdades& p,
                                       const DatosEdades& d) {
    const double u = g.unidad, R = g.radio_carta;
    const double a = p.escala_a * g.escala_x, b = p.escala_b * g.escala_y;
    const double c = ciclo_edades(p, d);
    // Past the first cycle the row by year of interest writes years only, from year c.
    const bool solo_anios = p.ciclo == CicloEdades::anio_interes && c > d.anio_nac;
    const double base_edad = p.ciclo == CicloEdades::anio_interes ? 0 : c;
    const double base_anio = solo_anios ? c : d.anio_nac + base_edad;
    // The ticks' ages first: a cusp's labels keep clear of them.
    std::vector<RotuloEdad> marcas;
    for (int i = 1; i <= 12; ++i) {
        const double paso = d.tamanio[i] / 6;
        const bool derecha = i >= 4 && i <= 9;
        double ang = drawing::angulo_dibujo(g, d.cuspides[i]);
        for (int k = 1; k <= 5; ++k) {
            ang -= paso;
            const auto q = drawing::punto_en(g, ang, R + p.radio_edad * u);
            const std::string t = solo_anios ? texto_anio(base_anio + 6 * (i - 1) + k)
                                             : entero(base_edad + 6 * (i - 1) + k);
            marcas.push_back({q.x, q.y, t, derecha ? "MD" : "MT", derecha ? 360 - ang : 180 - ang, d.edad});
        }
    }
    std::vector<Esquinas> ocupadas;
    for (const RotuloEdad& l : marcas) ocupadas.push_back(esquinas(l, a, b, g.grados_por_radian));
    std::vector<RotuloEdad> r;
    for (int i = 1; i <= 12; ++i) {
        const double ai = drawing::angulo_dibujo(g, d.cuspides[i]);
        const bool derecha = i >= 5 && i <= 10;
        const double giro = derecha ? 360 - ai : 180 - ai;
        // On a page the wheel fills the page's height and its axis labels
        // keep their radius; a window has the room beyond the terminals.
        const bool eje = (i == 1 || i == 4 || i == 7 || i == 10) && u <= 1;
        double radio = R + (p.radio_cuspide + (eje ? p.aparte_eje : 0)) * u;
        std::vector<RotuloEdad> par;
        // Where a small house brings a tick's age beside the cusp, the cusp's
        // year and age move out along the cusp's line until they are clear
        // of every tick's age and of the cusps placed before.
        for (int paso = 0; paso <= 60; ++paso, radio += u) {
            const auto q = drawing::punto_en(g, ai, radio);
            par = {{q.x, q.y, texto_anio(base_anio + 6 * (i - 1)), derecha ? "AD" : "AT", giro, d.cuspide}};
            if (!solo_anios)
                par.push_back({q.x, q.y, entero(base_edad + 6 * (i - 1)), derecha ? "BD" : "BT", giro, d.cuspide});
            bool libre = true;
            for (const RotuloEdad& l : par) {
                const Esquinas e = esquinas(l, a, b, g.grados_por_radian);
                for (const Esquinas& o : ocupadas) libre = libre && !se_tocan(e, o);
            }
            if (libre) break;
        }
        for (const RotuloEdad& l : par) {
            ocupadas.push_back(esquinas(l, a, b, g.grados_por_radian));
            r.push_back(l);
        }
    }
    r.insert(r.end(), marcas.begin(), marcas.end());
    return r;
}

void graf_edades(platform::Surface& s, const drawing::GeometriaCarta& g, const ParametrosEdades& p,
                 const DatosEdades& d) {
    const double u = g.unidad, R = g.radio_carta;
    const double a = p.escala_a * g.escala_x, b = p.escala_b * g.escala_y;
    const auto rotulos = rotulos_edades(g, p, d);
    // The cusp labels first, then house by house the ticks with their ages.
    size_t n = 0;
    while (n < rotulos.size() && rotulos[n].codigo[0] != 'M') {
        const auto& l = rotulos[n++];
        texto_girado(s, l.x, l.y, l.texto, l.codigo, l.angulo, l.color, a, b, g.grados_por_radian);
    }
    for (int i = 1; i <= 12; ++i) {
        const double paso = d.tamanio[i] / 6;
        double ang = drawing::angulo_dibujo(g, d.cuspides[i]);
        for (int k = 1; k <= 6; ++k) {
            ang -= paso;
            const auto r1 = drawing::punto_en(g, ang, R), r2 = drawing::punto_en(g, ang, R + p.fin_marca * u);
            s.line(r1.x, r1.y, r2.x, r2.y, d.marca);
            if (k == 6 || n >= rotulos.size()) continue;
            const auto& l = rotulos[n++];
            texto_girado(s, l.x, l.y, l.texto, l.codigo, l.angulo, l.color, a, b, g.grados_por_radian);
        }
    }
}

} // namespace vt::agepoint
