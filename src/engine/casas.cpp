#include "engine/casas.hpp"

#include "engine/angulos.hpp"
#include "engine/estado.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/tiempo.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace vt::engine {
namespace {

using Sistema = SistemaCasas;

constexpr std::pair<SistemaCasas, const char*> nombres_sistemas[] = {
    {Sistema::koch, "KOCH"},           {Sistema::koch1, "KOCH1"}, {Sistema::topocentric, "TOPOCENTRIC"},
    {Sistema::placidus, "PLACIDUS"},   {Sistema::ecuatorial, "ECUATORIAL"},
    {Sistema::equal, "EQUAL"},         {Sistema::equal_houses, "EQUAL HOUSES"},
};

constexpr int max_iteraciones = 200;

// atan(num/den) that stays finite when both vanish (at RAMC 0 on the
// equator, for instance); a zero denominator alone gives ±π/2 as IEEE does.
double atan_cociente(double num, double den) {
    if (den == 0) return num > 0 ? valor_pi / 2 : num < 0 ? -valor_pi / 2 : 0;
    return std::atan(num / den);
}

// arco_coseno of a semi-arc argument, held at the ends of its range where
// the point never sets (x ≤ −1) or never rises (x ≥ 1).
double arco_coseno_semiarco(double x) {
    if (x >= 1) return 1.5708 - valor_pi / 2;
    if (x <= -1) return 1.5708 + valor_pi / 2;
    return arco_coseno(x);
}

// Difference of two angles in radians, folded into [−π, π].
double diferencia_rad(double a, double b) { return std::remainder(a - b, dos_pi); }

// The ecliptic point of oblique ascension `a_grados` under a pole of
// tangent `polo`; the MC with pole 0, the Ascendant with RAMC + 90 and tan φ.
double punto_oblicuo(double a_grados, double polo, double eps, double& h_rad) {
    double h = a_grados * grad_a_rad;
    h_rad = h;
    const double x = atan_cociente(polo * std::sin(eps) - std::cos(h) * std::cos(eps), std::sin(h));
    if (h > dos_pi) h -= dos_pi;
    return (h <= valor_pi ? x + valor_pi / 2 : x + 3 * valor_pi / 2) * rad_a_grad;
}

double punto_oblicuo(double a_grados, double polo, double eps) {
    double h = 0;
    return punto_oblicuo(a_grados, polo, eps, h);
}

struct Entrada {
    double ramc, r, eps, tan_lat;
};

// Where a system leaves its working values: motor()'s arrays for
// calcula_casas, scratch for a chart computed as a value.
struct Trabajo {
    double* ascension_oblicua;
    double* altura_polo;
    double* ascension_oblicua_rad;
    double* hora_sideral_cuspides;
    std::string* contador_texto;  // null: not kept
};

// Cusps 1..3 and 10..12 of each system into c[].
void casas_equal(const Entrada& e, double* c, const Trabajo& m) {
    const double a = punto_oblicuo(e.ramc + 90, e.tan_lat, e.eps, m.ascension_oblicua_rad[16]);
    m.ascension_oblicua[16] = e.ramc + 90;
    m.altura_polo[16] = e.tan_lat;
    c[1] = a;
    c[2] = a + 30;
    c[3] = a + 60;
    c[10] = a + 270;
    c[11] = a + 300;
    c[12] = a + 330;
    for (int i : {1, 2, 3, 10, 11, 12})
        if (c[i] > 360) c[i] -= 360;
}

// Ecliptic longitude of right ascension h (radians), on the near branch.
double longitud_de_ascension(double h, double cos_eps) {
    return std::atan(std::tan(h) / cos_eps) * rad_a_grad;
}

// The right ascension that has covered fraction f of its semi-arc from R,
// iterated to a fixed point (sign −1 for the cusps below the horizon).
double iteracion_placidus(const Entrada& e, double tan_eps, double f, double inicio, int sentido) {
    double h = inicio;
    if (h > dos_pi) h -= dos_pi;
    double h2 = h;
    for (int i = 0; i < max_iteraciones; ++i) {
        const double a = -std::sin(h) * tan_eps * e.tan_lat;
        h2 = e.r + sentido * f * arco_coseno_semiarco(a);
        if (h2 > dos_pi) h2 -= dos_pi;
        if (std::fabs(diferencia_rad(h2, h)) <= 1e-6) break;
        h = h2;
    }
    return h2;
}

// The same fixed point by Newton's method, where that is the iteration's
// own to within 0.4″: the semi-arc argument stays inside its range
// (|tan ε tan φ| < 1); the iteration contracts everywhere by 0.9 at most,
// so both find the one fixed point and the iteration stops within its
// bound; and by 0.6 at most at the fixed point, so that where it stops it
// lies within 1.5e-6 radian of it (0.34″ of the cusp). Newton stops after a
// step of 1e-4 or less, the next one taken to first order: 1e-7 radian at
// the most (the second derivative stays below 7.5 in that range). Empty
// where those do not hold.
std::optional<double> newton_placidus(const Entrada& e, double tan_eps, double f, double inicio,
                                      int sentido) {
    const double k = tan_eps * e.tan_lat;
    if (!(std::fabs(k) < 1) || f * std::fabs(k) > 0.9 * std::sqrt(1 - k * k)) return std::nullopt;
    double h = inicio;
    if (h > dos_pi) h -= dos_pi;
    for (int i = 0; i < 10; ++i) {
        const double x = -std::sin(h) * k;
        const double g = e.r + sentido * f * arco_coseno(x);
        const double pendiente = sentido * f * k * std::cos(h) / std::sqrt(1 - x * x);
        double d = h - g;
        while (d > valor_pi) d -= dos_pi;
        while (d < -valor_pi) d += dos_pi;
        const double paso = d / (1 - pendiente);
        if (std::fabs(paso) <= 1e-4) {
            if (std::fabs(pendiente) > 0.6) return std::nullopt;
            // g at h − paso, held on the circle as the iteration holds it.
            double h2 = g - pendiente * paso;
            if (h2 > dos_pi) h2 -= dos_pi;
            return h2;
        }
        h -= paso;
    }
    return std::nullopt;
}

double cuspide_placidus(const Entrada& e, double tan_eps, double f, double inicio, int sentido) {
    if (const std::optional<double> h = newton_placidus(e, tan_eps, f, inicio, sentido)) return *h;
    return iteracion_placidus(e, tan_eps, f, inicio, sentido);
}

void casas_placidus(const Entrada& e, double* c) {
    const double cos_eps = std::cos(e.eps), sin_eps = std::sin(e.eps), tan_eps = std::tan(e.eps);
    double mc = std::atan(std::tan(e.r) / cos_eps);
    if (valor_pi / 2 < e.r && e.r <= 3 * valor_pi / 2) mc += valor_pi;
    mc *= rad_a_grad;

    double asc =
        atan_cociente(-std::cos(e.r), cos_eps * std::sin(e.r) + sin_eps * e.tan_lat) * rad_a_grad;
    auto coloca = [mc](double x) {
        if (x < mc && mc - x < 180) x += 180;
        if (x > 360) x -= 360;
        return x;
    };
    asc = coloca(asc);

    const double h11 = cuspide_placidus(e, tan_eps, 1.0 / 3, e.r + 30 * grad_a_rad, 1);
    const double h12 = cuspide_placidus(e, tan_eps, 2.0 / 3, e.r + 60 * grad_a_rad, 1);
    const double h2 = cuspide_placidus(e, tan_eps, 2.0 / 3, e.r - 60 * grad_a_rad, -1);
    const double h3 = cuspide_placidus(e, tan_eps, 1.0 / 3, e.r - 30 * grad_a_rad, -1);
    // h may fall below zero when RAMC is small and the semi-arc wide; taken
    // on the circle first, so that below −90° it does not pick cusp 8 or 9
    // itself instead of the opposite point.
    auto opuesto = [cos_eps](double h) {
        if (h < 0) h += dos_pi;
        double x = std::atan(std::tan(h) / cos_eps);
        if (h >= 3 * valor_pi / 2 || h < valor_pi / 2) x += valor_pi;
        return x * rad_a_grad;
    };
    c[10] = mc;
    c[1] = asc;
    c[11] = coloca(longitud_de_ascension(h11, cos_eps));
    c[12] = coloca(longitud_de_ascension(h12, cos_eps));
    c[2] = opuesto(h2);
    c[3] = opuesto(h3);
}

void casas_topocentric(const Entrada& e, double* c, const Trabajo& m) {
    const double polos[6] = {0, e.tan_lat / 3, 2 * e.tan_lat / 3, e.tan_lat, 2 * e.tan_lat / 3,
                             e.tan_lat / 3};
    const int cuspide[6] = {10, 11, 12, 1, 2, 3};
    for (int k = 0; k < 6; ++k) {
        const double a = e.ramc + 30 * k;
        m.ascension_oblicua[13 + k] = a;
        m.altura_polo[13 + k] = polos[k];
        c[cuspide[k]] = punto_oblicuo(a, polos[k], e.eps, m.ascension_oblicua_rad[13 + k]);
    }
}

// Ascendant at sidereal angle h (radians), in (−90°, 90°) before placing.
double ascendente_koch(double h, const Entrada& e) {
    return atan_cociente(std::cos(h),
                         -e.tan_lat * std::sin(e.eps) - std::cos(e.eps) * std::sin(h)) *
           rad_a_grad;
}

void casas_koch(const Entrada& entrada, double* c, const Trabajo& m) {
    Entrada e = entrada;
    if (e.tan_lat == 0) e.tan_lat = std::tan(1e-7);

    double mc = std::atan(std::tan(e.r) / std::cos(e.eps)) * rad_a_grad;
    if (90 < e.ramc && e.ramc <= 270)
        mc += 180;
    else if (e.ramc > 270)
        mc += 360;

    double asc = ascendente_koch(e.r, e);
    double q = mc + 90;
    if (q > 360) q -= 360;
    if (90 <= q && q <= 270)
        asc += 180;
    else if (270 <= q && q <= 360)
        asc += 360;
    if (asc > 360) asc -= 360;
    if (asc < mc) asc += 360;
    if (asc > mc + 180) asc += 180;
    if (asc > 360) asc -= 360;
    if (asc < mc && mc - asc < 180) asc -= 180;
    if (asc < 0) asc += 360;

    const double delta = arco_seno_casas(std::sin(e.eps) * std::sin(mc * grad_a_rad));
    const double semiarco = arco_coseno_semiarco(-e.tan_lat * std::tan(delta));

    c[10] = mc;
    c[1] = asc;
    struct Paso {
        int k, cuspide, anterior;
    };
    const Paso pasos[4] = {{-2, 11, 10}, {-1, 12, 11}, {1, 2, 1}, {2, 3, 2}};
    for (const Paso& p : pasos) {
        if (m.contador_texto) *m.contador_texto = std::to_string(p.k);
        const double h = e.r + p.k * semiarco / 3;
        double l = reduce_circulo(ascendente_koch(h, e));
        const double anterior = c[p.anterior];
        if (l < anterior && anterior - l < 180) l += 180;
        if (l > anterior + 180) l += 180;
        if (l > 360) l -= 360;
        c[p.cuspide] = l;
    }
}

void casas_koch1(const Entrada& entrada, double* c, const double& dia, const double& mes,
                 const double& anio, double& hora, const double& longitud,
                 double tiempo_sideral_horas, const Trabajo& m) {
    Entrada e = entrada;
    if (hora == 0) hora = 1e-6;

    const double mc = punto_oblicuo(e.ramc, 0, e.eps, m.ascension_oblicua_rad[13]);
    c[10] = mc;
    c[1] = punto_oblicuo(e.ramc + 90, e.tan_lat, e.eps, m.ascension_oblicua_rad[16]);

    // Step back to the instant at which the MC degree rose. The arc is taken
    // the short way round so that an overshoot steps forward again, and the
    // step is halved at each overshoot: at high latitudes the Ascendant runs
    // faster than the plain step assumes and the plain step only swings.
    // That instant's frame stays local: the chart's RAMC is still needed
    // after the cusps (the Vertex, the speculum).
    double t = hora;
    double ramc = e.ramc;
    double factor = 1, arco_previo = 0;
    for (int i = 0; i < max_iteraciones; ++i) {
        double d_dia = dia, t_dia = t;
        while (t_dia < 0) {
            t_dia += 24;
            d_dia -= 1;
        }
        const MarcoTiempo f = marco_tiempo(d_dia, mes, anio, t_dia, longitud);
        ramc = f.ramc;
        e.eps = f.oblicuidad_positiva;
        double l = punto_oblicuo(ramc + 90, e.tan_lat, e.eps);
        if (l < mc) l += 360;
        if (l > 360) l -= 360;
        const double d = std::remainder(l - mc, 360.0);
        if (std::fabs(d) <= 1e-7) break;
        if (d * arco_previo < 0) factor /= 2;
        arco_previo = d;
        t -= factor * (24.0 / 360) * d / 2;
    }

    double desde = tiempo_sideral_horas - ramc / 15;
    if (desde < 0) desde += 24;
    const int entradas[4] = {14, 15, 17, 18};
    const int cuspides[4] = {11, 12, 2, 3};
    const double fracciones[4] = {-2.0 / 3, -1.0 / 3, 1.0 / 3, 2.0 / 3};
    for (int i = 0; i < 4; ++i) {
        double h = tiempo_sideral_horas + fracciones[i] * desde;
        if (h < 0) h += 24;
        m.hora_sideral_cuspides[entradas[i]] = h;
        c[cuspides[i]] =
            punto_oblicuo(15 * h + 90, e.tan_lat, e.eps, m.ascension_oblicua_rad[entradas[i]]);
    }
}

void casas_ecuatorial(const Entrada& e, double* c) {
    const int cuspide[6] = {10, 11, 12, 1, 2, 3};
    for (int k = 0; k < 6; ++k) {
        double h = (e.ramc + 30 * k) * grad_a_rad;
        if (h > dos_pi) h -= dos_pi;
        double l = std::atan(std::tan(h) / std::cos(e.eps));
        if (l < 0) l += valor_pi;
        if (std::fabs(h - l) > valor_pi / 2) l += valor_pi;
        c[cuspide[k]] = l * rad_a_grad;
    }
}

} // namespace

std::optional<SistemaCasas> sistema_casas_de(const std::string& nombre) {
    for (const auto& [sistema, texto] : nombres_sistemas)
        if (nombre == texto) return sistema;
    return std::nullopt;
}

const char* nombre_sistema_casas(SistemaCasas sistema) {
    for (const auto& [s, texto] : nombres_sistemas)
        if (s == sistema) return texto;
    return "";
}

bool sistema_casas_conocido(const std::string& nombre) { return sistema_casas_de(nombre).has_value(); }

bool cuspides_son_limites(SistemaCasas s, double latitud, double oblicuidad) {
    if (s != Sistema::koch && s != Sistema::koch1 && s != Sistema::placidus) return false;
    return std::fabs(latitud) + std::fabs(oblicuidad) > 90;
}

namespace {

// Cusps 1..12 of one system into c[1..12]; `eps` is |ε|.
void cuspides_sistema(SistemaCasas sistema, Zodiaco zodiaco,
                      double nodo_medio, const double& dia, const double& mes, const double& anio,
                      double& hora, const double& longitud, const double& latitud, double ramc,
                      double eps, double tsh, double desplazamiento, const Trabajo& w,
                      double (&c)[13]) {
    double phi = sexa_a_radianes(std::fabs(latitud));
    if (latitud < 0) phi = -phi;
    const Entrada e{ramc, ramc * grad_a_rad, eps, std::tan(phi)};

    switch (sistema) {
    case Sistema::equal:
    case Sistema::equal_houses: casas_equal(e, c, w); break;
    case Sistema::placidus: casas_placidus(e, c); break;
    case Sistema::topocentric: casas_topocentric(e, c, w); break;
    case Sistema::koch: casas_koch(e, c, w); break;
    case Sistema::koch1: casas_koch1(e, c, dia, mes, anio, hora, longitud, tsh, w); break;
    case Sistema::ecuatorial: casas_ecuatorial(e, c); break;
    }

    const int opuesta[6][2] = {{4, 10}, {5, 11}, {6, 12}, {7, 1}, {8, 2}, {9, 3}};
    for (const auto& o : opuesta) {
        c[o[0]] = c[o[1]] + 180;
        if (c[o[0]] > 360) c[o[0]] -= 360;
    }
    for (int i = 1; i <= 12; ++i) {
        if (zodiaco == Zodiaco::sideral)
            c[i] -= 360 - desplazamiento;
        else if (zodiaco == Zodiaco::draconico)
            c[i] -= nodo_medio;
        if (c[i] < 0) c[i] += 360;
    }
}

} // namespace

void calcula_casas(const double& dia, const double& mes, const double& anio, double& hora,
                   const double& longitud, const double& latitud, const double& ramc,
                   double& oblicuidad, const double& tiempo_sideral_horas,
                   const double& desplazamiento_sideral) {
    EstadoMotor& m = motor();
    const Trabajo w{m.ascension_oblicua, m.altura_polo, m.ascension_oblicua_rad,
                    m.hora_sideral_cuspides, &m.contador_texto};
    // Work on a copy so that the array is left whole if anything throws.
    double c[13] = {};
    cuspides_sistema(m.sistema_casas, m.zodiaco, m.nodo_medio, dia, mes, anio, hora, longitud,
                     latitud, ramc, std::fabs(oblicuidad), tiempo_sideral_horas,
                     desplazamiento_sideral, w, c);
    if (m.sistema_casas != Sistema::koch) oblicuidad = std::fabs(oblicuidad);
    for (int i = 1; i <= 12; ++i) m.cuspides_calculadas[i] = c[i];
}

void cuspides_carta(SistemaCasas sistema_casas, Zodiaco zodiaco,
                    double nodo_medio, double dia, double mes, double anio, double hora,
                    double longitud, double latitud, double ramc, double eps,
                    double tiempo_sideral_horas, double desplazamiento_sideral,
                    double (&cuspides)[13]) {
    double ao[61], polo[61], ao_rad[61], hs[61];
    const Trabajo w{ao, polo, ao_rad, hs, nullptr};
    double c[13] = {};
    cuspides_sistema(sistema_casas, zodiaco, nodo_medio, dia, mes, anio, hora, longitud, latitud,
                     ramc, std::fabs(eps), tiempo_sideral_horas, desplazamiento_sideral, w, c);
    for (int i = 1; i <= 12; ++i) cuspides[i] = c[i];
}

namespace {

// House from cusp a to cusp b, tested from both sides of 0°.
bool en_casa(double longitud, double a, double b) {
    const double b_alto = b < a ? b + 360 : b;
    if (a <= longitud && longitud < b_alto) return true;
    const double a_bajo = b < a ? a - 360 : a;
    return a_bajo <= longitud && longitud < b;
}

} // namespace

int casa_de_posicion(double longitud, const double* tabla_cuspides, ReglaCasas regla) {
    if (regla == ReglaCasas::Nodal) {
        for (int i = 2; i <= 12; ++i)
            if (en_casa(longitud, tabla_cuspides[i], tabla_cuspides[i - 1])) return i - 1;
    } else {
        for (int i = 1; i <= 11; ++i)
            if (en_casa(longitud, tabla_cuspides[i], tabla_cuspides[i + 1])) return i;
    }
    return 12;
}

double tamanio_casa(const double* c, int h) {
    const double t = (h == 12 ? c[1] : c[h + 1]) - c[h];
    return t < 0 ? t + 360 : t;
}

} // namespace vt::engine
