/*
 * Adds up trigonometric series for the Sun, the Moon and Mercury to Neptune, and works out Pluto
 * by two separate models. On the table path suma evaluates the arguments of a series first and
 * then adds its terms; serie_generada takes its sums from generated functions and scales them the
 * same way. Both paths add the longitude sum, in arcseconds, to a mean longitude. Pluto either
 * follows a Keplerian orbit plus a correction vector, or periodic terms on J2000.0 that are then
 * precessed. Body codes index tables directly, so they must stay within 0..8, and within 2..8 for
 * serie_planeta.
 */
#include "engine/series.hpp"

#include "engine/angulos.hpp"

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <span>

namespace vt::engine {
namespace {

enum class Funcion : std::uint8_t { seno, coseno, constante };

struct Factor {
    std::int8_t argumento;
    std::int8_t multiplo;
};

// A distinct trigonometric argument of a series, evaluated once per instant.
struct ArgumentoSerie {
    // Only the first n_factores entries of factores are read.
    std::int8_t n_factores;
    Factor factores[4];
    // suma fills a sine or cosine slot only when its flag is set, so a term's funcion must agree
    // with the flags of the argument it points to.
    bool usa_seno, usa_coseno;
};

struct Termino {
    std::int32_t coeficiente;
    // Index into the powers {1, T, T²}, so it must be 0, 1 or 2.
    std::int8_t potencia_t;
    Funcion funcion;
    std::uint8_t argumento;  // index into the series' arguments
};

struct Serie {
    std::span<const ArgumentoSerie> argumentos;
    std::span<const Termino> terminos;
};

#include "engine/series_vfp79.inc"
#include "engine/series_vfp79_codigo.inc"

struct TerminoPluton {
    std::int8_t j, s, p;
    std::int32_t lon_a, lon_b, lat_a, lat_b, rad_a, rad_b;
};

#include "engine/series_pluton.inc"

// The result is in the unit of the coefficients; the callers scale it. Each argument is the sum of
// multiplo times a fundamental argument, in radians, and a series may hold no more than
// max_argumentos_serie of them.
double suma(const Serie& serie, const ArgumentosInstante& a, const double (&pot)[3]) {
    double seno[max_argumentos_serie], coseno[max_argumentos_serie];
    for (std::size_t i = 0; i < serie.argumentos.size(); ++i) {
        const ArgumentoSerie& g = serie.argumentos[i];
        double theta = 0;
        for (int k = 0; k < g.n_factores; ++k)
            theta += g.factores[k].multiplo * a[g.factores[k].argumento];
        if (g.usa_seno) seno[i] = std::sin(theta);
        if (g.usa_coseno) coseno[i] = std::cos(theta);
    }
    double s = 0;
    for (const Termino& t : serie.terminos) {
        double valor = t.coeficiente * pot[t.potencia_t];
        // A constante term matches neither branch: it stays coefficient times power of T, and its
        // argument index is not read.
        if (t.funcion == Funcion::seno)
            valor *= seno[t.argumento];
        else if (t.funcion == Funcion::coseno)
            valor *= coseno[t.argumento];
        s += valor;
    }
    return s;
}

struct SeriesPlaneta {
    int longitud_media;
    const Serie &longitud, &latitud, &distancia;
};

// Indexed by code minus 2, so the order is fixed: code 2 takes entry 0 (Mercury) and code 8 entry
// 6 (Neptune). The Earth has no entry.
const SeriesPlaneta series_planetas[] = {
    {L_Me, serie_mercury_longitude, serie_mercury_latitude, serie_mercury_distance},
    {L_Ve, serie_venus_longitude, serie_venus_latitude, serie_venus_distance},
    {L_Ma, serie_mars_longitude, serie_mars_latitude, serie_mars_distance},
    {L_Ju, serie_jupiter_longitude, serie_jupiter_latitude, serie_jupiter_distance},
    {L_Sa, serie_saturn_longitude, serie_saturn_latitude, serie_saturn_distance},
    {L_Ur, serie_uranus_longitude, serie_uranus_latitude, serie_uranus_distance},
    {L_Ne, serie_neptune_longitude, serie_neptune_latitude, serie_neptune_distance},
};

} // namespace

Esfericas serie_sol(const ArgumentosInstante& a, double t) {
    const double pot[3] = {1, t, t * t};
    Esfericas p;
    p.longitud = a[L_Su] + rad_por_segundo * suma(serie_sun_longitude, a, pot);
    // Distance coefficients are in 1e-5 AU. The latitude keeps its default of 0.
    p.distancia = suma(serie_sun_distance, a, pot) / 100000;
    return p;
}

Esfericas serie_luna(const ArgumentosInstante& a, double t) {
    const double pot[3] = {1, t, t * t};
    Esfericas p;
    p.longitud = a[L_Mo] + rad_por_segundo * suma(serie_moon_longitude, a, pot);
    p.latitud = rad_por_segundo * suma(serie_moon_latitude, a, pot);
    // The sum is in 1e-5 Earth radii.
    p.distancia = suma(serie_moon_distance, a, pot) / 23454.6 / 100000;
    return p;
}

Esfericas serie_planeta(int codigo, const ArgumentosInstante& a, double t) {
    const SeriesPlaneta& s = series_planetas[codigo - 2];
    const double pot[3] = {1, t, t * t};
    Esfericas p;
    p.longitud = a[s.longitud_media] + rad_por_segundo * suma(s.longitud, a, pot);
    p.latitud = rad_por_segundo * suma(s.latitud, a, pot);
    p.distancia = suma(s.distancia, a, pot) / 100000;
    return p;
}

// The generated functions leave longitude, latitude and distance sums in r[0], r[1] and r[2]. The
// scaling must match serie_sol, serie_luna and serie_planeta, or the two paths would give
// different positions.
Esfericas serie_generada(int codigo, const Giros& g, double longitud_media, double t) {
    double r[3];
    switch (codigo) {
    case 0: suma_sun(g, t, r); break;
    case 1: suma_moon(g, t, r); break;
    case 2: suma_mercury(g, t, r); break;
    case 3: suma_venus(g, t, r); break;
    case 4: suma_mars(g, t, r); break;
    case 5: suma_jupiter(g, t, r); break;
    case 6: suma_saturn(g, t, r); break;
    case 7: suma_uranus(g, t, r); break;
    default: suma_neptune(g, t, r); break;
    }
    Esfericas p;
    p.longitud = longitud_media + rad_por_segundo * r[0];
    // The Sun's r[1] is not read, so its latitude stays 0; the Moon's distance needs the extra
    // division from Earth radii to AU.
    if (codigo == 0) {
        p.distancia = r[2] / 100000;
    } else if (codigo == 1) {
        p.latitud = rad_por_segundo * r[1];
        p.distancia = r[2] / 23454.6 / 100000;
    } else {
        p.latitud = rad_por_segundo * r[1];
        p.distancia = r[2] / 100000;
    }
    return p;
}

std::uint64_t filas_serie(int codigo) {
    static constexpr std::uint64_t filas[] = {filas_sun,     filas_moon,    filas_mercury,
                                              filas_venus,   filas_mars,    filas_jupiter,
                                              filas_saturn,  filas_uranus,  filas_neptune};
    return filas[codigo];
}

int fila_longitud_media(int codigo) {
    return codigo == 0 ? L_Su : codigo == 1 ? L_Mo : series_planetas[codigo - 2].longitud_media;
}

Vector3 a_vector(const Esfericas& p) {
    const double cb = std::cos(p.latitud);
    return {p.distancia * cb * std::cos(p.longitud), p.distancia * cb * std::sin(p.longitud),
            p.distancia * std::sin(p.latitud)};
}

Vector3 correccion_pluton(double t) {
    // Phases and rates below are in degrees, the rates per century.
    auto c = [](double grados) { return std::cos(grados * grad_a_rad); };
    Vector3 d;
    // The cosine sum is in 1e-5 AU, so 4902 is a swing of 0.04902 AU; the quadratic drift is
    // already in AU. At t = 1 the drift and constant of x give 0.5001901 - 0.61269 - 0.06031 =
    // -0.1728099.
    d.x = (4902 * c(273.9737 * t + 89.9782) - 493 * c(3030.6202 * t + 61.3389) +
           272 * c(1075.2815 * t - 28.0824) - 73 * c(1402.306 * t + 20.3145)) / 100000 +
          t * (0.5001901 - 0.61269 * t) - 0.06031;
    d.y = (3708 * c(372.0049 * t - 331.3258) - 488 * c(3049.5803 * t - 39.1961) -
           1080 * c(566.2111 * t + 318.2629) + 32 * c(1746.4546 * t - 238.3146)) / 100000 +
          t * (0.07302 - 0.02917 * t) - 0.04264;
    d.z = (1173 * c(302.6401 * t - 77.3145) + 198 * c(528.1363 * t + 48.5671) -
           18 * c(1000.372 * t - 46.117)) / 100000 +
          t * (0.11951 * t - 0.09284) + 0.0145;
    return d;
}

Vector3 orbita_pluton(double t) {
    // The angular elements are in arcseconds with a linear rate per century: the inclination
    // starts at 61745 / 3600, about 17.15 degrees.
    const double m = (827212 + 522641 * t) * rad_por_segundo;
    const double e = 0.24797376 + 0.00289875 * t;
    const double nodo = (392199 + 4946 * t) * rad_por_segundo;
    const double perihelio = (408732 + 751 * t) * rad_por_segundo;
    const double inclinacion = (61745 - 58 * t) * rad_por_segundo;
    const double semieje = 39.53903455;

    double ea = m;
    // Solves Kepler's equation E - e sin E = M from the start E = M. Each pass takes a Newton step
    // and subtracts a second-order term, which lets a fixed three passes do without a convergence
    // test.
    for (int i = 0; i < 3; ++i) {
        const double se = std::sin(ea), ce = std::cos(ea);
        const double de = (m - ea + e * se) / (1 - e * ce);
        ea = ea + de - 0.5 * de * de * e * se / (1 - e * ce);
    }
    const double r = semieje * (1 - e * std::cos(ea));
    // The arctangent drops a full turn when E / 2 passes 90 degrees, as at t = 0 where M is about
    // 229.8 degrees. That does no harm, since nu is used only through the sine and cosine of u.
    const double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(ea / 2));
    const double u = nu + perihelio;
    // Projects the orbit angle u onto the ecliptic: tan theta = cos i · tan u. Dividing the cosine
    // by cos i, which is positive here, keeps the quadrant of u. The latitude then follows from
    // tan i · sin theta.
    const double theta = angulo_completo(std::cos(u) / std::cos(inclinacion), std::sin(u));
    Vector3 p = a_vector({theta + nodo, std::atan(std::tan(inclinacion) * std::sin(theta)), r});

    const Vector3 c = correccion_pluton(t);
    p.x += c.x;
    p.y += c.y;
    p.z += c.z;
    return p;
}

Esfericas pluton_j2000(double t) {
    const double tc = t - 1;  // centuries from J2000.0
    const double j = (34.35 + 3034.9057 * tc) * grad_a_rad;
    const double s = (50.08 + 1222.1138 * tc) * grad_a_rad;
    const double p = (238.96 + 144.96 * tc) * grad_a_rad;
    // e^(i·k·x) for the multipliers the terms use; each term's argument is
    // then a product of three of them instead of a sine and cosine of its own.
    // The multiples by angle addition from the one sine and cosine of x, the
    // negative ones mirrored: a few units of the last place off their own
    // sines and cosines, far below 1e-9 degree in the position.
    struct Giro {
        double c, s;
    };
    // Zero must lie in each range because potencias starts at k = 0 and works outwards; otherwise
    // its first writes would fall outside the array.
    static_assert(pluton_min_j <= 0 && pluton_min_s <= 0 && pluton_min_p <= 0 &&
                  pluton_max_j >= 0 && pluton_max_s >= 0 && pluton_max_p >= 0);
    const auto potencias = [](double x, int desde, int hasta, Giro* out) {
        const Giro uno{std::cos(x), std::sin(x)};
        Giro g{1, 0};
        // Multiple k goes to slot k - desde. With desde = -2 and hasta = 5, k = 1 fills slots 3
        // and 1, k = 2 fills slots 4 and 0, and from k = 3 on only the positive side is written.
        for (int k = 0; k <= hasta || -k >= desde; ++k) {
            if (k <= hasta) out[k - desde] = g;
            if (k > 0 && -k >= desde) out[-k - desde] = {g.c, -g.s};
            g = {g.c * uno.c - g.s * uno.s, g.s * uno.c + g.c * uno.s};
        }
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
        // Angle addition twice: first j and s, then p, giving the cosine ca and sine sa of the
        // term's whole argument.
        const double ab_c = a.c * b.c - a.s * b.s, ab_s = a.s * b.c + a.c * b.s;
        const double ca = ab_c * c.c - ab_s * c.s, sa = ab_s * c.c + ab_c * c.s;
        sl += k.lon_a * sa + k.lon_b * ca;
        sb += k.lat_a * sa + k.lat_b * ca;
        sr += k.rad_a * sa + k.rad_b * ca;
    }
    Esfericas e;
    // Longitude and latitude sums are in 1e-6 degree, the distance sum in 1e-7 AU. The longitude
    // is not reduced to one turn.
    e.longitud = (238.958116 + 144.96 * tc + sl * 1e-6) * grad_a_rad;
    e.latitud = (-3.908239 + sb * 1e-6) * grad_a_rad;
    e.distancia = 40.7241346 + sr * 1e-7;
    return e;
}

Vector3 precesion_desde_j2000(const Vector3& v, double t) {
    const double tc = t - 1;
    const double seg = rad_por_segundo;
    // eta is the angle between the two ecliptics, pi the longitude of their node and pr the
    // precession in longitude. At t = 1 eta and pr are 0, the two turns about z cancel, and v
    // comes back unchanged but for rounding.
    const double eta = ((47.0029 - 0.03302 * tc + 0.00006 * tc * tc) * tc) * seg;
    const double pi = 174.876384 * grad_a_rad + (-869.8089 + 0.03536 * tc) * tc * seg;
    const double pr = ((5029.0966 + 1.11113 * tc - 0.000006 * tc * tc) * tc) * seg;
    // Into the frame whose x axis is the node of the ecliptic of date on that
    // of J2000, tilt by their angle, and out by the node's longitude of date.
    const double c1 = std::cos(pi), s1 = std::sin(pi);
    const double x1 = c1 * v.x + s1 * v.y, y1 = -s1 * v.x + c1 * v.y;
    const double ce = std::cos(eta), se = std::sin(eta);
    const double y2 = ce * y1 + se * v.z, z2 = -se * y1 + ce * v.z;
    const double c3 = std::cos(pi + pr), s3 = std::sin(pi + pr);
    return {c3 * x1 - s3 * y2, s3 * x1 + c3 * y2, z2};
}

Vector3 teoria_pluton(double t) { return precesion_desde_j2000(a_vector(pluton_j2000(t)), t); }

// Only t_carta picks the model; t is where it is evaluated, so t may lie slightly outside 0..1 and
// still use the orbit. Both ends of the range belong to the orbit.
Vector3 posicion_pluton(double t, double t_carta) {
    return t_carta >= 0 && t_carta <= 1 ? orbita_pluton(t) : teoria_pluton(t);
}

Vector3 posicion_pluton(double t) { return posicion_pluton(t, t); }

} // namespace vt::engine
