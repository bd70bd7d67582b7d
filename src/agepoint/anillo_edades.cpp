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

std::vector<RotuloEdad> rotulos_edades(const drawing::GeometriaCarta& g, const ParametrosEdades& p,
                                       const DatosEdades& d) {
    const double u = g.unidad, R = g.radio_carta;
    const double c = ciclo_edades(p, d);
    // Past the first cycle the row by year of interest writes years only, from year c.
    const bool solo_anios = p.ciclo == CicloEdades::anio_interes && c > d.anio_nac;
    const double base_edad = p.ciclo == CicloEdades::anio_interes ? 0 : c;
    const double base_anio = solo_anios ? c : d.anio_nac + base_edad;
    std::vector<RotuloEdad> r;
    for (int i = 1; i <= 12; ++i) {
        const double ai = drawing::angulo_dibujo(g, d.cuspides[i]);
        const bool derecha = i >= 5 && i <= 10;
        const double giro = derecha ? 360 - ai : 180 - ai;
        // On a page the wheel fills the page's height and its axis labels
        // keep their radius; a window has the room beyond the terminals.
        const bool eje = (i == 1 || i == 4 || i == 7 || i == 10) && u <= 1;
        const auto q = drawing::punto_en(g, ai, R + (p.radio_cuspide + (eje ? p.aparte_eje : 0)) * u);
        r.push_back({q.x, q.y, texto_anio(base_anio + 6 * (i - 1)), derecha ? "AD" : "AT", giro, d.cuspide});
        if (!solo_anios)
            r.push_back({q.x, q.y, entero(base_edad + 6 * (i - 1)), derecha ? "BD" : "BT", giro, d.cuspide});
    }
    for (int i = 1; i <= 12; ++i) {
        const double paso = d.tamanio[i] / 6;
        const bool derecha = i >= 4 && i <= 9;
        double ang = drawing::angulo_dibujo(g, d.cuspides[i]);
        for (int k = 1; k <= 5; ++k) {
            ang -= paso;
            const auto q = drawing::punto_en(g, ang, R + p.radio_edad * u);
            const std::string t = solo_anios ? texto_anio(base_anio + 6 * (i - 1) + k)
                                             : entero(base_edad + 6 * (i - 1) + k);
            r.push_back({q.x, q.y, t, derecha ? "MD" : "MT", derecha ? 360 - ang : 180 - ang, d.edad});
        }
    }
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
