#include "engine/cuerpos.hpp"

#include "engine/angulos.hpp"
#include "engine/argumentos.hpp"
#include "engine/estado.hpp"
#include "engine/series.hpp"
#include "engine/tiempo.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vt::engine {
namespace {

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

// Geometric geocentric position of body 0..9 at an ephemeris date; the
// arguments and T of that instant are handed back for the nutation. Pluto's
// model is that of the chart's instant `jde_carta`.
Geocentrica geocentrica(int codigo, double jde, double jde_carta, ArgumentosInstante& a, double& t) {
    const double d = jde - 2451545;
    t = d / 36525 + 1;
    a = evalua_argumentos(d);
    Vector3 b;
    if (codigo == 1) {
        b = a_vector(serie_luna(a, t));
    } else {
        const Vector3 s = a_vector(serie_sol(a, t));
        b = s;
        if (codigo >= 2) {
            const Vector3 p =
                codigo == 9 ? posicion_pluton(t, (jde_carta - 2451545) / 36525 + 1)
                            : a_vector(serie_planeta(codigo, a, t));
            b = {s.x + p.x, s.y + p.y, s.z + p.z};
        }
    }
    return a_geocentrica(b);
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

Aparente aparente_tabla(int codigo, double jde) {
    ArgumentosInstante a1, a2;
    double t1 = 0, t2 = 0;
    const Geocentrica g1 = geocentrica(codigo, jde - paso_dias, jde, a1, t1);
    const Geocentrica g2 = geocentrica(codigo, jde, jde, a2, t2);
    const double dpsi = ((-17.23 - 0.02 * t2) * std::sin(a2[N_Mo]) - 1.27 * std::sin(2 * a2[L_Su]) +
                         0.21 * std::sin(2 * a2[N_Mo]) - 0.2 * std::sin(2 * a2[L_Mo])) /
                        3600;
    return aparente(g1, g2, dpsi);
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

// The geometric vectors of series code 0..8 at d1 and at d2, 0.01 day on.
void vectores_serie(int c, double d1, const Giros& g1, double d2, const Giros& g2, Vector3& v1,
                    Vector3& v2) {
    const double t1 = d1 / 36525 + 1, t2 = d2 / 36525 + 1;
    const int l = fila_longitud_media(c);
    const Esfericas e2 = serie_generada(c, g2, angulo(l, d2), t2);
    const Esfericas e1 = serie_generada(c, g1, angulo(l, d1), t1);
    const Direccion u2 = direccion(e2);
    v2 = vector(e2, u2);
    v1 = vector(e1, direccion_cercana(u2, e2, e1));
}

// Geometric geocentric positions of code 0 or 2..9 at d1 and at d2, 0.01 day
// on, from the Sun's vectors there.
void geocentricas_generadas(int codigo, double d1, const Giros& g1, double d2, const Giros& g2,
                            const Vector3 (&sol)[2], Geocentrica& p1, Geocentrica& p2) {
    Vector3 b1 = sol[0], b2 = sol[1];
    if (codigo >= 2) {
        Vector3 q1, q2;
        if (codigo == 9) {
            const double t1 = d1 / 36525 + 1, t2 = d2 / 36525 + 1;
            q1 = posicion_pluton(t1, t2);
            q2 = posicion_pluton(t2, t2);
        } else {
            vectores_serie(codigo, d1, g1, d2, g2, q1, q2);
        }
        b1 = {b1.x + q1.x, b1.y + q1.y, b1.z + q1.z};
        b2 = {b2.x + q2.x, b2.y + q2.y, b2.z + q2.z};
    }
    p1 = a_geocentrica(b1);
    p2 = a_geocentrica(b2);
}

// Nutation in longitude (degrees) from the arguments at d2.
double nutacion(const Giros& g2, double d2) {
    const double t2 = d2 / 36525 + 1;
    const auto doble = [&g2](int k) { return 2 * g2.s[k] * g2.c[k]; };  // sin 2x
    return ((-17.23 - 0.02 * t2) * g2.s[N_Mo] - 1.27 * doble(L_Su) + 0.21 * doble(N_Mo) -
            0.2 * doble(L_Mo)) /
           3600;
}

// The apparent Moon from the arguments at d1 and at d2, 0.01 day on.
Aparente luna_en(double d1, const Giros& g1, double d2, const Giros& g2) {
    Vector3 b1, b2;
    vectores_serie(1, d1, g1, d2, g2, b1, b2);
    return aparente(a_geocentrica(b1), a_geocentrica(b2), nutacion(g2, d2));
}

// The apparent Moon at `jde` from the arguments `ref` of day count `d_ref`
// (rows of filas_aparente(1) at least), turned to its two instants.
Aparente luna_generada(double jde, const Giros& ref, double d_ref) {
    const std::uint64_t filas = filas_aparente(1);
    const double d1 = (jde - paso_dias) - 2451545;
    const double d2 = jde - 2451545;
    Giros g1, g2_girado;
    gira(ref, filas, d1 - d_ref, g1);
    const Giros* g2 = &ref;
    if (d2 != d_ref) {
        gira(ref, filas, d2 - d_ref, g2_girado);
        g2 = &g2_girado;
    }
    return luna_en(d1, g1, d2, *g2);
}

// What the codes of one instant share, each value the one a code on its own
// computes, to the bit: the sines and cosines of the fundamental arguments
// at the instant and 0.01 day before (rows filled as the codes ask for
// them), the Sun's vectors there, the apparent Moon, and the true node of
// the date and hour that came to that instant. Kept for the thread's last
// instant, so that the codes of one chart compute each of them once
// whatever their order and caller.
struct Instante {
    bool valido;
    double jde, d1, d2;
    std::uint64_t filas;  // rows of g1 and g2 filled
    Giros g1, g2;
    bool hay_sol;
    Vector3 sol[2];
    bool hay_luna;
    Aparente luna;
    bool hay_nodo;
    double clave_nodo[4];  // day, month, year, hour
    double nodo;
};

constinit thread_local Instante instante_actual{};

bool mismo_valor(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The shared values of `jde` with at least rows `filas` filled.
Instante& instante(double jde, std::uint64_t filas) {
    Instante& i = instante_actual;
    if (!i.valido || !mismo_valor(i.jde, jde)) {
        i.valido = true;
        i.jde = jde;
        i.d1 = (jde - paso_dias) - 2451545;
        i.d2 = jde - 2451545;
        i.filas = 0;
        i.hay_sol = i.hay_luna = i.hay_nodo = false;
    }
    if (const std::uint64_t faltan = filas & ~i.filas) {
        giros_en(faltan, i.d2, i.g2);
        gira(i.g2, faltan, i.d1 - i.d2, i.g1);
        i.filas |= faltan;
    }
    return i;
}

Aparente aparente_generada(int codigo, double jde) {
    Instante& i = instante(jde, filas_aparente(codigo));
    if (codigo == 1) {
        if (!i.hay_luna) {
            i.luna = luna_en(i.d1, i.g1, i.d2, i.g2);
            i.hay_luna = true;
        }
        return i.luna;
    }
    if (!i.hay_sol) {
        vectores_serie(0, i.d1, i.g1, i.d2, i.g2, i.sol[0], i.sol[1]);
        i.hay_sol = true;
    }
    Geocentrica p1, p2;
    geocentricas_generadas(codigo, i.d1, i.g1, i.d2, i.g2, i.sol, p1, p2);
    return aparente(p1, p2, nutacion(i.g2, i.d2));
}

Aparente aparente(int codigo, double jde, Evaluador ev) {
    return ev == Evaluador::tabla ? aparente_tabla(codigo, jde) : aparente_generada(codigo, jde);
}

double al_circulo(double x) {
    while (x < 0) x += 360;
    while (x >= 360) x -= 360;
    return x;
}

// Sidereal shift of the nodes and the Vertex; they keep tropical longitudes
// in the draconic zodiac.
double zodiaco_puntos(double l, Zodiaco zodiaco, double desplazamiento) {
    if (zodiaco != Zodiaco::sideral) return l;
    l -= 360 - desplazamiento;
    return l < 0 ? l + 360 : l;
}

// Cosine and sine of the last obliquity asked for: one chart's codes all
// turn through the same one.
struct GiroOblicuidad {
    bool valido;
    double eps, c, s;
};

constinit thread_local GiroOblicuidad oblicuidad_actual{};

const GiroOblicuidad& giro_oblicuidad(double eps) {
    GiroOblicuidad& g = oblicuidad_actual;
    if (!g.valido || !mismo_valor(g.eps, eps)) g = {true, eps, std::cos(eps), std::sin(eps)};
    return g;
}

void ecuatoriales(double lon, double lat, double eps, double& alfa, double& delta) {
    const double cb = coseno_grados(lat);
    const double x = cb * coseno_grados(lon);
    const double y0 = cb * seno_grados(lon);
    const double z0 = seno_grados(lat);
    const GiroOblicuidad& o = giro_oblicuidad(eps);
    const double ce = o.c, se = o.s;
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

double jde_de(double dia, double mes, double anio, double hora) {
    const MarcoTiempo f = marco_tiempo(dia, mes, anio, hora, 0);
    return f.juliano_0h + f.fraccion_efemerides;
}

} // namespace

namespace {

// The true node's line from the Moon at the hour, 0.1 h and 1 h on (the
// Moon 0.1 h on serves both passes: three instants, not four), negated
// while it moves backwards.
double linea_con_signo(const Aparente& luna_0, const Aparente& luna_01, const Aparente& luna_1) {
    const double n1 = linea_nodos(luna_0, luna_01);
    const double n2 = linea_nodos(luna_1, luna_01);
    return n1 > n2 ? -n1 : n1;
}

double nodo_verdadero_con_signo(double dia, double mes, double anio, double hora, Evaluador ev) {
    if (ev == Evaluador::tabla)
        return linea_con_signo(aparente_tabla(1, jde_de(dia, mes, anio, hora)),
                               aparente_tabla(1, jde_de(dia, mes, anio, hora + 0.1)),
                               aparente_tabla(1, jde_de(dia, mes, anio, hora + 1)));
    // All six Moon instants from the arguments of the first, the first pair
    // being the Moon's own of that instant.
    const double jde_0 = fecha_efemerides(dia, mes, anio, hora);
    const double clave[4] = {dia, mes, anio, hora};
    Instante& i = instante(jde_0, filas_aparente(1));
    if (!i.hay_nodo || !std::equal(clave, clave + 4, i.clave_nodo, mismo_valor)) {
        i.nodo = linea_con_signo(
            aparente_generada(1, jde_0),
            luna_generada(fecha_efemerides(dia, mes, anio, hora + 0.1), i.g2, i.d2),
            luna_generada(fecha_efemerides(dia, mes, anio, hora + 1), i.g2, i.d2));
        std::copy(clave, clave + 4, i.clave_nodo);
        i.hay_nodo = true;
    }
    return i.nodo;
}

} // namespace

void nodo_verdadero(const double& dia, const double& mes, const double& anio, const double& hora) {
    double* fila = motor().posiciones[11];
    fila[1] = nodo_verdadero_con_signo(dia, mes, anio, hora, Evaluador::generado);
    fila[2] = 0;
}

void vertice(const double& latitud, const double& ramc, const double& oblicuidad,
             double& longitud_vertice) {
    double phi = sexa_a_decimal(std::fabs(latitud));
    if (latitud < 0) phi = -phi;
    const double c = (90 - phi) * grad_a_rad;
    const double m = (ramc > 180 ? ramc - 180 : ramc + 180) * grad_a_rad;
    const double e = std::fabs(oblicuidad);
    const double den = std::sin(m) * std::cos(e) + std::tan(c) * std::sin(e);
    double v = (den == 0 ? valor_pi / 2 : std::atan(-std::cos(m) / den)) * rad_a_grad;
    v += den < 0 ? 360 : 180;
    // The quotient cannot tell the two ends of the intersection apart (in
    // the south near the equator it lands on the eastern one): keep the end
    // that lies west of the meridian, i.e. on the side of the west point.
    const double lv = v * grad_a_rad, theta = ramc * grad_a_rad;
    const double hacia_oeste = std::cos(lv) * std::sin(theta) -
                               std::sin(lv) * std::cos(e) * std::cos(theta);
    if (hacia_oeste < 0) v += 180;
    longitud_vertice = reduce_circulo(v);
}

void calcula_cuerpo(const FilasCarta& m, double dia, double mes, double anio, double hora,
                    double juliano_0h, double fraccion_efemerides, int codigo, double nodo_medio,
                    double oblicuidad_positiva, double desplazamiento_sideral, Evaluador ev) {
    if (codigo < 0 || codigo >= n_codigos_cuerpo)
        throw std::out_of_range("body code " + std::to_string(codigo) + " outside 0..18");

    Zodiaco zodiaco = *m.zodiaco;
    const double eps = oblicuidad_positiva;
    const double desplazamiento = desplazamiento_sideral;
    double* fila = m.posiciones[codigo + 1];
    double lon_ecuatorial = 0, lat_ecuatorial = 0;

    if (codigo <= 9) {
        const Aparente p = aparente(codigo, juliano_0h + fraccion_efemerides, ev);
        double lz = p.longitud;
        if (zodiaco == Zodiaco::sideral)
            lz -= 360 - desplazamiento;
        else if (zodiaco == Zodiaco::draconico)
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
        norte[1] = nodo_verdadero_con_signo(dia, mes, anio, hora, ev);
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

void calcula_cuerpo(const double& dia, const double& mes, const double& anio, const double& hora,
                    const double& juliano_0h, const double& fraccion_efemerides,
                    const int& codigo_cuerpo, const double& nodo_medio,
                    double (&ascension_recta)[61], double (&declinacion)[61],
                    const double& oblicuidad_positiva, const double& desplazamiento_sideral) {
    EstadoMotor& m = motor();
    const FilasCarta filas{m.posiciones, ascension_recta, declinacion, m.cuspides_calculadas,
                           m.latitud, m.ramc, &m.zodiaco};
    calcula_cuerpo(filas, dia, mes, anio, hora, juliano_0h, fraccion_efemerides, codigo_cuerpo,
                   nodo_medio, oblicuidad_positiva, desplazamiento_sideral);
}

} // namespace vt::engine
