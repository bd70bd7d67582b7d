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
    std::int8_t n_factores;
    Factor factores[4];
    bool usa_seno, usa_coseno;
};

struct Termino {
    std::int32_t coeficiente;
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
    auto c = [](double grados) { return std::cos(grados * grad_a_rad); };
    Vector3 d;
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

Vector3 posicion_pluton(double t) {
    const double m = (827212 + 522641 * t) * rad_por_segundo;
    const double e = 0.24797376 + 0.00289875 * t;
    const double nodo = (392199 + 4946 * t) * rad_por_segundo;
    const double perihelio = (408732 + 751 * t) * rad_por_segundo;
    const double inclinacion = (61745 - 58 * t) * rad_por_segundo;
    const double semieje = 39.53903455;

    double ea = m;
    for (int i = 0; i < 3; ++i) {
        const double se = std::sin(ea), ce = std::cos(ea);
        const double de = (m - ea + e * se) / (1 - e * ce);
        ea = ea + de - 0.5 * de * de * e * se / (1 - e * ce);
    }
    const double r = semieje * (1 - e * std::cos(ea));
    const double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(ea / 2));
    const double u = nu + perihelio;
    const double theta = angulo_completo(std::cos(u) / std::cos(inclinacion), std::sin(u));
    Vector3 p = a_vector({theta + nodo, std::atan(std::tan(inclinacion) * std::sin(theta)), r});

    if (t >= 0 && t <= 1) {
        const Vector3 c = correccion_pluton(t);
        p.x += c.x;
        p.y += c.y;
        p.z += c.z;
    }
    return p;
}

} // namespace vt::engine
