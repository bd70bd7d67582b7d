// The engine's time per chart and per house system, and the same work done
// by the engine as it stood before each chart shared the work of its instant
// (namespace `hoy` below, a frozen copy of what changed: the bodies' code,
// Pluto's theory, the Placidus iteration; the rest is the library's own), so
// that both are timed in one run on one machine. Argument "today" is the
// frozen copy, "now" the engine; the table-driven evaluator ("tables") is
// kept beside them where it was.
#include "engine/angulos.hpp"
#include "engine/argumentos.hpp"
#include "engine/carta.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/series.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/tiempo.hpp"

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace hoy {

using namespace vt::engine;

// ---- Pluto's theory as it was: each multiple of an argument by its own
// sine and cosine.
namespace {

struct TerminoPluton {
    std::int8_t j, s, p;
    std::int32_t lon_a, lon_b, lat_a, lat_b, rad_a, rad_b;
};

#include "engine/series_pluton.inc"

Esfericas pluton_j2000(double t) {
    const double tc = t - 1;  // centuries from J2000.0
    const double j = (34.35 + 3034.9057 * tc) * grad_a_rad;
    const double s = (50.08 + 1222.1138 * tc) * grad_a_rad;
    const double p = (238.96 + 144.96 * tc) * grad_a_rad;
    // e^(i·k·x) for the multipliers the terms use; each term's argument is
    // then a product of three of them instead of a sine and cosine of its own.
    struct Giro {
        double c, s;
    };
    const auto potencias = [](double x, int desde, int hasta, Giro* out) {
        for (int k = desde; k <= hasta; ++k) out[k - desde] = {std::cos(k * x), std::sin(k * x)};
    };
    Giro gj[pluton_max_j - pluton_min_j + 1], gs[pluton_max_s - pluton_min_s + 1],
        gp[pluton_max_p - pluton_min_p + 1];
    potencias(j, pluton_min_j, pluton_max_j, gj);
    potencias(s, pluton_min_s, pluton_max_s, gs);
    potencias(p, pluton_min_p, pluton_max_p, gp);
    double sl = 0, sb = 0, sr = 0;
    for (const TerminoPluton& k : terminos_pluton) {
        const Giro& a = gj[k.j - pluton_min_j];
        const Giro& b = gs[k.s - pluton_min_s];
        const Giro& c = gp[k.p - pluton_min_p];
        const double ab_c = a.c * b.c - a.s * b.s, ab_s = a.s * b.c + a.c * b.s;
        const double ca = ab_c * c.c - ab_s * c.s, sa = ab_s * c.c + ab_c * c.s;
        sl += k.lon_a * sa + k.lon_b * ca;
        sb += k.lat_a * sa + k.lat_b * ca;
        sr += k.rad_a * sa + k.rad_b * ca;
    }
    Esfericas e;
    e.longitud = (238.958116 + 144.96 * tc + sl * 1e-6) * grad_a_rad;
    e.latitud = (-3.908239 + sb * 1e-6) * grad_a_rad;
    e.distancia = 40.7241346 + sr * 1e-7;
    return e;
}

Vector3 teoria_pluton(double t) { return precesion_desde_j2000(a_vector(pluton_j2000(t)), t); }

Vector3 posicion_pluton(double t, double t_carta) {
    return t_carta >= 0 && t_carta <= 1 ? orbita_pluton(t) : teoria_pluton(t);
}

// ---- The bodies' code as it was: every code on its own.


constexpr double paso_dias = 0.01;
constexpr double luz_ua_por_dia = 173.142;
constexpr double movimiento_nodo_medio = -360 / (365.24 * 18.6);

struct Geocentrica {
    double longitud = 0;  // degrees
    double latitud = 0;   // degrees
    double distancia = 0; // AU
};

Geocentrica a_geocentrica(const Vector3& b) {
    const double xy = std::sqrt(b.x * b.x + b.y * b.y);
    return {angulo_completo(b.x, b.y) / grad_a_rad, std::atan(b.z / xy) * rad_a_grad,
            std::sqrt(xy * xy + b.z * b.z)};
}

struct Aparente {
    double longitud = 0;  // tropical, degrees, may lie just outside [0, 360)
    double latitud = 0;
    double v_longitud = 0;  // degrees per day
    double v_latitud = 0;
};

// From the geometric positions 0.01 day apart and the nutation in longitude
// (degrees) of the later one.
Aparente aparente(const Geocentrica& g1, const Geocentrica& g2, double dpsi) {
    double l1 = g1.longitud + dpsi;
    double l2 = g2.longitud + dpsi;
    if (std::fabs(l2 - l1) > 300 && l2 < l1) l2 += 360;
    if (std::fabs(l2 - l1) > 300 && l2 > l1) l1 += 360;

    Aparente r;
    r.v_longitud = (l2 - l1) / paso_dias;
    r.v_latitud = (g2.latitud - g1.latitud) / paso_dias;
    r.longitud = l2 - g2.distancia * r.v_longitud / luz_ua_por_dia;
    r.latitud = g2.latitud - g2.distancia * r.v_latitud / luz_ua_por_dia;
    return r;
}


// The generated series. The instants of one call share their fundamental
// arguments up to a small step, so each argument gets one sine and cosine at
// a reference instant and every instant is turned from it through the step
// between their day counts, taken exactly as the table path takes them.

double revoluciones(int k, double d) {
    const auto r = [d](int i) {
        return argumentos_fundamentales[i][1] + argumentos_fundamentales[i][2] * d;
    };
    if (k == D_Mo) return r(L_Mo) - r(L_Su);
    if (k == N_Mo) return r(L_Mo) - r(F_Mo);
    return r(k);
}

double ritmo(int k) {
    const auto r = [](int i) { return argumentos_fundamentales[i][2]; };
    if (k == D_Mo) return r(L_Mo) - r(L_Su);
    if (k == N_Mo) return r(L_Mo) - r(F_Mo);
    return r(k);
}

double angulo(int k, double d) { return revoluciones_a_radianes(revoluciones(k, d)); }

constexpr std::uint64_t filas_nutacion = (1ull << N_Mo) | (1ull << L_Su) | (1ull << L_Mo);

std::uint64_t filas_aparente(int codigo) {
    std::uint64_t f = filas_nutacion;
    if (codigo != 1) f |= filas_serie(0);
    if (codigo >= 1 && codigo <= 8) f |= filas_serie(codigo);
    return f;
}

void giros_en(std::uint64_t filas, double d, Giros& g) {
    for (; filas; filas &= filas - 1) {
        const int k = std::countr_zero(filas);
        const double a = angulo(k, d);
        g.s[k] = std::sin(a);
        g.c[k] = std::cos(a);
    }
}

// Cosine and sine of a small angle, |x| ≤ 0.02 (an hour of the Moon's
// fastest argument), where these series are exact to the last bit.
inline void giro_pequeno(double x, double& c, double& s) {
    const double x2 = x * x;
    c = 1 - x2 * (1.0 / 2 - x2 * (1.0 / 24 - x2 * (1.0 / 720 - x2 * (1.0 / 40320))));
    s = x * (1 - x2 * (1.0 / 6 - x2 * (1.0 / 120 - x2 * (1.0 / 5040 - x2 * (1.0 / 362880)))));
}

void gira(const Giros& de, std::uint64_t filas, double dias, Giros& a) {
    for (; filas; filas &= filas - 1) {
        const int k = std::countr_zero(filas);
        double cx, sx;
        giro_pequeno(dos_pi * ritmo(k) * dias, cx, sx);
        a.c[k] = de.c[k] * cx - de.s[k] * sx;
        a.s[k] = de.s[k] * cx + de.c[k] * sx;
    }
}

// Cosines and sines of a position's longitude and latitude.
struct Direccion {
    double cl, sl, cb, sb;
};

Direccion direccion(const Esfericas& p) {
    return {std::cos(p.longitud), std::sin(p.longitud), std::cos(p.latitud), std::sin(p.latitud)};
}

// The direction of q from that of p, 0.01 day away, turned through their
// difference; directly when the longitude wrapped between them.
Direccion direccion_cercana(const Direccion& u, const Esfericas& p, const Esfericas& q) {
    const double dl = q.longitud - p.longitud, db = q.latitud - p.latitud;
    if (std::fabs(dl) > 0.02 || std::fabs(db) > 0.02) return direccion(q);
    double cl, sl, cb, sb;
    giro_pequeno(dl, cl, sl);
    giro_pequeno(db, cb, sb);
    return {u.cl * cl - u.sl * sl, u.sl * cl + u.cl * sl, u.cb * cb - u.sb * sb,
            u.sb * cb + u.cb * sb};
}

// As a_vector does it.
Vector3 vector(const Esfericas& p, const Direccion& u) {
    return {p.distancia * u.cb * u.cl, p.distancia * u.cb * u.sl, p.distancia * u.sb};
}

// Geometric geocentric positions of code 0..9 at d1 and at d2, 0.01 day on.
void geocentricas_generadas(int codigo, double d1, const Giros& g1, double d2, const Giros& g2,
                            Geocentrica& p1, Geocentrica& p2) {
    const double t1 = d1 / 36525 + 1, t2 = d2 / 36525 + 1;
    const auto par = [&](int c, Vector3& v1, Vector3& v2) {
        const int l = fila_longitud_media(c);
        const Esfericas e2 = serie_generada(c, g2, angulo(l, d2), t2);
        const Esfericas e1 = serie_generada(c, g1, angulo(l, d1), t1);
        const Direccion u2 = direccion(e2);
        v2 = vector(e2, u2);
        v1 = vector(e1, direccion_cercana(u2, e2, e1));
    };
    Vector3 b1, b2;
    if (codigo == 1) {
        par(1, b1, b2);
    } else {
        par(0, b1, b2);
        if (codigo >= 2) {
            Vector3 q1, q2;
            if (codigo == 9) {
                q1 = posicion_pluton(t1, t2);
                q2 = posicion_pluton(t2, t2);
            } else {
                par(codigo, q1, q2);
            }
            b1 = {b1.x + q1.x, b1.y + q1.y, b1.z + q1.z};
            b2 = {b2.x + q2.x, b2.y + q2.y, b2.z + q2.z};
        }
    }
    p1 = a_geocentrica(b1);
    p2 = a_geocentrica(b2);
}

// The apparent position at `jde` from the arguments `ref` of day count
// `d_ref` (rows `filas`).
Aparente aparente_generada(int codigo, double jde, const Giros& ref, double d_ref,
                           std::uint64_t filas) {
    const double d1 = (jde - paso_dias) - 2451545;
    const double d2 = jde - 2451545;
    Giros g1, g2_girado;
    gira(ref, filas, d1 - d_ref, g1);
    const Giros* g2 = &ref;
    if (d2 != d_ref) {
        gira(ref, filas, d2 - d_ref, g2_girado);
        g2 = &g2_girado;
    }
    Geocentrica p1, p2;
    geocentricas_generadas(codigo, d1, g1, d2, *g2, p1, p2);
    const double t2 = d2 / 36525 + 1;
    const auto doble = [g2](int k) { return 2 * g2->s[k] * g2->c[k]; };  // sin 2x
    const double dpsi = ((-17.23 - 0.02 * t2) * g2->s[N_Mo] - 1.27 * doble(L_Su) +
                         0.21 * doble(N_Mo) - 0.2 * doble(L_Mo)) /
                        3600;
    return aparente(p1, p2, dpsi);
}

Aparente aparente_generada(int codigo, double jde) {
    const std::uint64_t filas = filas_aparente(codigo);
    const double d = jde - 2451545;
    Giros g;
    giros_en(filas, d, g);
    return aparente_generada(codigo, jde, g, d, filas);
}


double al_circulo(double x) {
    while (x < 0) x += 360;
    while (x >= 360) x -= 360;
    return x;
}

// Sidereal shift of the nodes and the Vertex; they keep tropical longitudes
// in the draconic zodiac.
double zodiaco_puntos(double l, vt::engine::Zodiaco zodiaco, double desplazamiento) {
    if (zodiaco != vt::engine::Zodiaco::sideral) return l;
    l -= 360 - desplazamiento;
    return l < 0 ? l + 360 : l;
}

void ecuatoriales(double lon, double lat, double eps, double& alfa, double& delta) {
    const double cb = coseno_grados(lat);
    const double x = cb * coseno_grados(lon);
    const double y0 = cb * seno_grados(lon);
    const double z0 = seno_grados(lat);
    const double ce = std::cos(eps), se = std::sin(eps);
    const double y = y0 * ce - z0 * se;
    const double z = y0 * se + z0 * ce;
    alfa = angulo_completo(x, y) / grad_a_rad;
    delta = std::atan(z / std::sqrt(x * x + y * y)) / grad_a_rad;
}

double linea_nodos(const Aparente& p1, const Aparente& p2) {
    const double l1 = p1.longitud * grad_a_rad;
    double l2 = p2.longitud;
    if (l2 < p1.longitud) l2 += 360;
    l2 *= grad_a_rad;
    const double tb1 = std::tan(p1.latitud * grad_a_rad);
    const double tb2 = std::tan(p2.latitud * grad_a_rad);
    const double ds = std::sin(l1) * tb2 - tb1 * std::sin(l2);
    const double dc = std::cos(l1) * tb2 - tb1 * std::cos(l2);
    // dc = 0 puts the line at 90°/270°.
    const double n = dc == 0 ? (ds >= 0 ? 90.0 : -90.0) : std::atan(ds / dc) * rad_a_grad;
    return reduce_circulo(n + 180);
}


// The true node's line, negated while it moves backwards.
double nodo_verdadero_con_signo(double dia, double mes, double anio, double hora) {
    // The Moon 0.1 h on serves both passes: three instants, not four.
    Aparente luna_0, luna_01, luna_1;
    // All six Moon instants from the arguments of the first.
    const double jde_0 = fecha_efemerides(dia, mes, anio, hora);
    const std::uint64_t filas = filas_aparente(1);
    const double d = jde_0 - 2451545;
    Giros g;
    giros_en(filas, d, g);
    luna_0 = aparente_generada(1, jde_0, g, d, filas);
    luna_01 = aparente_generada(1, fecha_efemerides(dia, mes, anio, hora + 0.1), g, d, filas);
    luna_1 = aparente_generada(1, fecha_efemerides(dia, mes, anio, hora + 1), g, d, filas);
    const double n1 = linea_nodos(luna_0, luna_01);
    const double n2 = linea_nodos(luna_1, luna_01);
    return n1 > n2 ? -n1 : n1;
}

} // namespace

void calcula_cuerpo(const FilasCarta& m, double dia, double mes, double anio, double hora,
                    double juliano_0h, double fraccion_efemerides, int codigo, double nodo_medio,
                    double oblicuidad_positiva, double desplazamiento_sideral) {
    if (codigo < 0 || codigo >= n_codigos_cuerpo)
        throw std::out_of_range("body code " + std::to_string(codigo) + " outside 0..18");

    const vt::engine::Zodiaco zodiaco = *m.zodiaco;
    const double eps = oblicuidad_positiva;
    const double desplazamiento = desplazamiento_sideral;
    double* fila = m.posiciones[codigo + 1];
    double lon_ecuatorial = 0, lat_ecuatorial = 0;

    if (codigo <= 9) {
        const Aparente p = aparente_generada(codigo, juliano_0h + fraccion_efemerides);
        double lz = p.longitud;
        if (zodiaco == vt::engine::Zodiaco::sideral)
            lz -= 360 - desplazamiento;
        else if (zodiaco == vt::engine::Zodiaco::draconico)
            lz -= nodo_medio;
        lz = al_circulo(lz);
        fila[1] = p.v_longitud < 0 ? -lz : lz;
        fila[2] = p.latitud;
        fila[3] = p.v_longitud;
        fila[4] = p.v_latitud;
        lon_ecuatorial = p.longitud;
        lat_ecuatorial = p.latitud;
    } else if (codigo <= 11) {
        double* norte = m.posiciones[11];
        norte[1] = nodo_verdadero_con_signo(dia, mes, anio, hora);
        norte[2] = 0;
        const bool retrograda = norte[1] < 0;
        double n = std::fabs(norte[1]);
        if (std::fabs(n - nodo_medio) > 10) {
            n += 180;
            if (n > 360) n -= 360;
        }
        const double nz = zodiaco_puntos(n, zodiaco, desplazamiento);
        norte[1] = retrograda ? -nz : nz;
        lon_ecuatorial = n;
        if (codigo == 11) {
            double s = n + 180;
            if (s > 360) s -= 360;
            const double sz = zodiaco_puntos(s, zodiaco, desplazamiento);
            m.posiciones[12][1] = retrograda ? -sz : sz;
            lon_ecuatorial = s;
        }
    } else if (codigo <= 13) {
        double l = nodo_medio;
        if (codigo == 13) {
            l += 180;
            if (l > 360) l -= 360;
        }
        fila[1] = -zodiaco_puntos(l, zodiaco, desplazamiento);
        fila[2] = 0;
        fila[3] = movimiento_nodo_medio;
        lon_ecuatorial = l;
    } else if (codigo <= 15) {
        fila[1] = m.cuspides[codigo == 14 ? 10 : 1];
        fila[2] = 0;
        lon_ecuatorial = fila[1];
    } else if (codigo <= 17) {
        const double sol = std::fabs(m.posiciones[1][1]);
        const double luna = std::fabs(m.posiciones[2][1]);
        double p = m.cuspides[1] + (codigo == 16 ? luna - sol : sol - luna);
        if (p > 360) p -= 360;
        if (p < 0) p += 360;
        fila[1] = p;
        fila[3] = m.posiciones[2][3];
        lon_ecuatorial = p;
    } else {
        double v = 0;
        vertice(m.latitud, m.ramc, eps, v);
        fila[1] = zodiaco_puntos(v, zodiaco, desplazamiento);
        lon_ecuatorial = v;
    }

    ecuatoriales(lon_ecuatorial, lat_ecuatorial, eps, m.ascension_recta[codigo],
                 m.declinacion[codigo]);
}

// ---- Placidus as it was: the plain iteration.
namespace {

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

struct Entrada {
    double ramc, r, eps, tan_lat;
};

// Ecliptic longitude of right ascension h (radians), on the near branch.
double longitud_de_ascension(double h, double eps) {
    return std::atan(std::tan(h) / std::cos(eps)) * rad_a_grad;
}

// The right ascension that has covered fraction f of its semi-arc from R,
// iterated to a fixed point (sign −1 for the cusps below the horizon).
double iteracion_placidus(const Entrada& e, double f, double inicio, int sentido) {
    double h = inicio;
    if (h > dos_pi) h -= dos_pi;
    double h2 = h;
    const double tan_eps = std::tan(e.eps);
    for (int i = 0; i < max_iteraciones; ++i) {
        const double a = -std::sin(h) * tan_eps * e.tan_lat;
        h2 = e.r + sentido * f * arco_coseno_semiarco(a);
        if (h2 > dos_pi) h2 -= dos_pi;
        if (std::fabs(diferencia_rad(h2, h)) <= 1e-6) break;
        h = h2;
    }
    return h2;
}

void casas_placidus(const Entrada& e, double* c) {
    double mc = std::atan(std::tan(e.r) / std::cos(e.eps));
    if (valor_pi / 2 < e.r && e.r <= 3 * valor_pi / 2) mc += valor_pi;
    mc *= rad_a_grad;

    double asc = atan_cociente(-std::cos(e.r),
                               std::cos(e.eps) * std::sin(e.r) + std::sin(e.eps) * e.tan_lat) *
                 rad_a_grad;
    auto coloca = [mc](double x) {
        if (x < mc && mc - x < 180) x += 180;
        if (x > 360) x -= 360;
        return x;
    };
    asc = coloca(asc);

    const double h11 = iteracion_placidus(e, 1.0 / 3, e.r + 30 * grad_a_rad, 1);
    const double h12 = iteracion_placidus(e, 2.0 / 3, e.r + 60 * grad_a_rad, 1);
    const double h2 = iteracion_placidus(e, 2.0 / 3, e.r - 60 * grad_a_rad, -1);
    const double h3 = iteracion_placidus(e, 1.0 / 3, e.r - 30 * grad_a_rad, -1);
    // h may fall below zero when RAMC is small and the semi-arc wide; taken
    // on the circle first, so that below −90° it does not pick cusp 8 or 9
    // itself instead of the opposite point.
    auto opuesto = [&e](double h) {
        if (h < 0) h += dos_pi;
        double x = std::atan(std::tan(h) / std::cos(e.eps));
        if (h >= 3 * valor_pi / 2 || h < valor_pi / 2) x += valor_pi;
        return x * rad_a_grad;
    };
    c[10] = mc;
    c[1] = asc;
    c[11] = coloca(longitud_de_ascension(h11, e.eps));
    c[12] = coloca(longitud_de_ascension(h12, e.eps));
    c[2] = opuesto(h2);
    c[3] = opuesto(h3);
}

} // namespace

// calcula_casas for PLACIDUS, as it was.
void calcula_casas_placidus(const double& latitud, const double& ramc, double& oblicuidad,
                            const double& desplazamiento_sideral) {
    EstadoMotor& m = motor();
    double c[13] = {};
    double phi = sexa_a_radianes(std::fabs(latitud));
    if (latitud < 0) phi = -phi;
    const Entrada e{ramc, ramc * grad_a_rad, std::fabs(oblicuidad), std::tan(phi)};
    casas_placidus(e, c);
    const int opuesta[6][2] = {{4, 10}, {5, 11}, {6, 12}, {7, 1}, {8, 2}, {9, 3}};
    for (const auto& o : opuesta) {
        c[o[0]] = c[o[1]] + 180;
        if (c[o[0]] > 360) c[o[0]] -= 360;
    }
    for (int i = 1; i <= 12; ++i) {
        if (m.zodiaco == vt::engine::Zodiaco::sideral)
            c[i] -= 360 - desplazamiento_sideral;
        else if (m.zodiaco == vt::engine::Zodiaco::draconico)
            c[i] -= m.nodo_medio;
        if (c[i] < 0) c[i] += 360;
    }
    if (m.sistema_casas != vt::engine::SistemaCasas::koch) oblicuidad = std::fabs(oblicuidad);
    for (int i = 1; i <= 12; ++i) m.cuspides_calculadas[i] = c[i];
}

// calcula_carta as it was: the library's frame and cusps, then every code.
Carta calcula_carta(const EntradaCarta& e, vt::engine::SistemaCasas sistema_casas,
                    vt::engine::Zodiaco zodiaco) {
    Carta c = calcula_cuspides(e, sistema_casas, zodiaco);
    const MarcoTiempo& f = c.marco;
    const FilasCarta filas{c.posiciones, c.ascension_recta, c.declinacion, c.cuspides,
                           c.latitud,    c.ramc,            &zodiaco};
    for (int codigo = 0; codigo < n_codigos_cuerpo; ++codigo)
        hoy::calcula_cuerpo(filas, e.dia, e.mes, e.anio, e.hora, f.juliano_0h,
                            f.fraccion_efemerides, codigo, f.nodo_medio, f.oblicuidad_positiva,
                            f.desplazamiento_sideral);
    return c;
}

} // namespace hoy

using namespace vt::engine;

namespace {

// Which engine a benchmark runs.
enum Motor { de_hoy = 0, actual = 1, con_tablas = 2 };

const char* nombre(int m) { return m == de_hoy ? "today" : m == actual ? "now" : "tables"; }

Motor motor_de(const benchmark::State& state, int argumento) {
    return static_cast<Motor>(state.range(argumento));
}

void inicia(const char* sistema) {
    EstadoMotor& m = motor();
    m.latitud = 47.2230;
    m.sistema_casas = *sistema_casas_de(sistema);
    m.zodiaco = vt::engine::Zodiaco::tropical;
}

// One chart through motor() as the calculation window computes it: the
// frame, the cusps, then one code per call.
struct Marco {
    double dia = 17, mes = 3, anio = 1987, hora = 9.25, lon = -8.5;
    double j0 = 0, frac = 0, eps = 0, tsh = 0, desp = 0;

    void prepara(Motor quien = actual) {
        EstadoMotor& m = motor();
        tiempo_sideral(dia, mes, anio, hora, lon, m.latitud, m.oblicuidad, m.ramc, j0, frac,
                       m.nodo_medio, eps, tsh, desp);
        if (quien == de_hoy && m.sistema_casas == SistemaCasas::placidus)
            hoy::calcula_casas_placidus(m.latitud, m.ramc, m.oblicuidad, desp);
        else
            calcula_casas(dia, mes, anio, hora, lon, m.latitud, m.ramc, m.oblicuidad, tsh, desp);
    }
    void codigo(int c, Motor quien) {
        EstadoMotor& m = motor();
        const FilasCarta filas{m.posiciones, m.ascension_recta, m.declinacion,
                               m.cuspides_calculadas, m.latitud, m.ramc, &m.zodiaco};
        if (quien == de_hoy)
            hoy::calcula_cuerpo(filas, dia, mes, anio, hora, j0, frac, c, m.nodo_medio, eps, desp);
        else
            calcula_cuerpo(filas, dia, mes, anio, hora, j0, frac, c, m.nodo_medio, eps, desp,
                           quien == con_tablas ? Evaluador::tabla : Evaluador::generado);
    }
};

// The whole chart, code by code through motor().
void BM_Carta(benchmark::State& state) {
    inicia("KOCH");
    const Motor quien = motor_de(state, 0);
    state.SetLabel(nombre(quien));
    Marco f;
    for (auto _ : state) {
        f.prepara(quien);
        for (int c = 0; c < n_codigos_cuerpo; ++c) f.codigo(c, quien);
        benchmark::DoNotOptimize(motor().posiciones);
    }
}
BENCHMARK(BM_Carta)->Arg(de_hoy)->Arg(actual)->Arg(con_tablas);

// The chart as a value, as the calculation window and the batch callers
// take it.
void BM_CalculaCarta(benchmark::State& state) {
    const Motor quien = motor_de(state, 0);
    state.SetLabel(nombre(quien));
    const EntradaCarta e{17, 3, 1987, 9.25, -8.5, 47.2230, {}};
    for (auto _ : state) {
        Carta c = quien == de_hoy ? hoy::calcula_carta(e, SistemaCasas::koch, vt::engine::Zodiaco::tropical)
                                : calcula_carta(e, SistemaCasas::koch, vt::engine::Zodiaco::tropical,
                                                quien == con_tablas ? Evaluador::tabla
                                                                : Evaluador::generado);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_CalculaCarta)->Arg(de_hoy)->Arg(actual)->Arg(con_tablas);

// One code on its own: each pass at another instant of the year, so that
// nothing of the instant before is reused.
void alterna(benchmark::State& state, int codigo, Motor quien, double anio) {
    inicia("KOCH");
    Marco f[2];
    f[1].hora += 0.01;
    for (Marco& m : f) {
        m.anio = anio;
        m.prepara();
        for (int c = 0; c < n_codigos_cuerpo; ++c) m.codigo(c, quien);
    }
    int i = 0;
    for (auto _ : state) {
        f[i ^= 1].codigo(codigo, quien);
        benchmark::DoNotOptimize(motor().posiciones);
    }
}

void BM_Codigo(benchmark::State& state) {
    const Motor quien = motor_de(state, 1);
    state.SetLabel(nombre(quien));
    alterna(state, static_cast<int>(state.range(0)), quien, 1987);
}
BENCHMARK(BM_Codigo)->ArgsProduct({benchmark::CreateDenseRange(0, n_codigos_cuerpo - 1, 1),
                                   {de_hoy, actual, con_tablas}});

// Pluto alone on a date of the corrected orbit (1987) and of the periodic
// theory (2026).
void BM_Pluton(benchmark::State& state) {
    const Motor quien = motor_de(state, 1);
    state.SetLabel(std::to_string(state.range(0)) + " " + nombre(quien));
    alterna(state, 9, quien, double(state.range(0)));
}
BENCHMARK(BM_Pluton)->ArgsProduct({{1987, 2026}, {de_hoy, actual}});

// The frame and the cusps of each house system; Placidus also with today's
// iteration.
void BM_Casas(benchmark::State& state) {
    static const char* const sistemas[] = {"KOCH", "KOCH1", "TOPOCENTRIC", "PLACIDUS",
                                           "ECUATORIAL", "EQUAL"};
    inicia(sistemas[state.range(0)]);
    const Motor quien = motor_de(state, 1);
    state.SetLabel(std::string(sistemas[state.range(0)]) + " " + nombre(quien));
    Marco f;
    for (auto _ : state) {
        f.prepara(quien);
        benchmark::DoNotOptimize(motor().cuspides_calculadas);
    }
}
BENCHMARK(BM_Casas)->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {actual}})->Args({3, de_hoy});

} // namespace
