// Pluto: the corrected orbit inside 1900-2000, the periodic theory outside,
// and the seams between them.
#include "engine/angulos.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/series.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/tiempo.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace vt::engine;

namespace {

double t_de(double jde) { return (jde - 2451545) / 36525 + 1; }

Esfericas esfericas(const Vector3& v) {
    const double xy = std::hypot(v.x, v.y);
    double l = std::atan2(v.y, v.x);
    if (l < 0) l += 2 * valor_pi;
    return {l, std::atan2(v.z, xy), std::hypot(xy, v.z)};
}

// Arc between two directions, in minutes.
double arco_minutos(const Vector3& a, const Vector3& b) {
    const double ca = a.x * b.x + a.y * b.y + a.z * b.z;
    const double cx = a.y * b.z - a.z * b.y, cy = a.z * b.x - a.x * b.z, cz = a.x * b.y - a.y * b.x;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), ca) * rad_a_grad * 60;
}

double distancia(const Vector3& a, const Vector3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// The same turn by the equatorial route: J2000 ecliptic to equator, the
// equatorial precession angles, back on the ecliptic of date.
Vector3 precesion_ecuatorial(const Vector3& v, double t) {
    const double tc = t - 1, s = rad_por_segundo;
    const double zeta = (2306.2181 + (0.30188 + 0.017998 * tc) * tc) * tc * s;
    const double z = (2306.2181 + (1.09468 + 0.018203 * tc) * tc) * tc * s;
    const double theta = (2004.3109 - (0.42665 + 0.041833 * tc) * tc) * tc * s;
    const double e0 = (84381.448) * s;
    const double e1 = (84381.448 + (-46.815 + (-0.00059 + 0.001813 * tc) * tc) * tc) * s;
    // ecliptic -> equator (J2000)
    const Vector3 q{v.x, std::cos(e0) * v.y - std::sin(e0) * v.z, std::sin(e0) * v.y + std::cos(e0) * v.z};
    // Rz(-z) Ry(theta) Rz(-zeta), as rotations of the vector
    const double a1 = std::cos(zeta) * q.x - std::sin(zeta) * q.y, b1 = std::sin(zeta) * q.x + std::cos(zeta) * q.y;
    const double a2 = std::cos(theta) * a1 - std::sin(theta) * q.z, c2 = std::sin(theta) * a1 + std::cos(theta) * q.z;
    const Vector3 r{std::cos(z) * a2 - std::sin(z) * b1, std::sin(z) * a2 + std::cos(z) * b1, c2};
    // equator of date -> ecliptic of date
    return {r.x, std::cos(e1) * r.y + std::sin(e1) * r.z, -std::sin(e1) * r.y + std::cos(e1) * r.z};
}

// Apparent geocentric longitude and latitude of Pluto for a date and
// universal time, as a chart takes it.
struct Lugar {
    double lon, lat;
};
Lugar pluton_en(double dia, double mes, double anio, double hora) {
    EstadoMotor& m = motor();
    m.latitud = 47.2230;
    m.sistema_casas = vt::engine::SistemaCasas::koch;
    m.zodiaco = vt::engine::Zodiaco::tropical;
    double lon = 0, j0 = 0, frac = 0, eps = 0, tsh = 0, desp = 0;
    tiempo_sideral(dia, mes, anio, hora, lon, m.latitud, m.oblicuidad, m.ramc, j0, frac, m.nodo_medio, eps,
                   tsh, desp);
    calcula_cuerpo(dia, mes, anio, hora, j0, frac, 9, m.nodo_medio, m.ascension_recta, m.declinacion, eps,
                   desp);
    return {std::fabs(m.posiciones[10][1]), m.posiciones[10][2]};
}

} // namespace

TEST(Pluton, TheoryGivesTheBookExample) {
    // 1992 October 13.0 TD.
    const Esfericas e = pluton_j2000(t_de(2448908.5));
    EXPECT_NEAR(e.longitud * rad_a_grad, 232.74071, 0.000005);
    EXPECT_NEAR(e.latitud * rad_a_grad, 14.58782, 0.000005);
    EXPECT_NEAR(e.distancia, 29.711111, 0.0000005);
}

TEST(Pluton, PrecessionTurnsLikeTheEquatorialRoute) {
    // Pluto's latitude reaches 17 degrees: the whole turn, not the
    // longitude alone, is checked, at the ends of the theory's years.
    struct Caso {
        double jde;
    };
    for (const Caso c : {Caso{2408500.5}, Caso{2451545.0}, Caso{2461041.5}, Caso{2488069.5}}) {
        SCOPED_TRACE(c.jde);
        const double t = t_de(c.jde);
        const Vector3 v = a_vector(pluton_j2000(t));
        const Vector3 a = precesion_desde_j2000(v, t), b = precesion_ecuatorial(v, t);
        EXPECT_LT(arco_minutos(a, b), 0.01);
        EXPECT_NEAR(std::hypot(std::hypot(a.x, a.y), a.z), std::hypot(std::hypot(v.x, v.y), v.z), 1e-9);
    }
    // Over a century a point of the ecliptic moves some 1.397 degrees.
    const Esfericas e = esfericas(precesion_desde_j2000({1, 0, 0}, 2));
    EXPECT_NEAR(e.longitud * rad_a_grad, 1.3970, 0.0005);
}

TEST(Pluton, CorrectedOrbitStaysInsideTheCentury) {
    for (double t : {0.0, 0.25, 0.5, 0.9999, 1.0}) {
        const Vector3 a = posicion_pluton(t), b = orbita_pluton(t);
        EXPECT_EQ(a.x, b.x) << t;
        EXPECT_EQ(a.y, b.y) << t;
        EXPECT_EQ(a.z, b.z) << t;
    }
}

TEST(Pluton, SeamsAtNineteenHundredAndTwoThousandAreSmall) {
    // Either side of each limit the two models differ by what the corrected
    // orbit's own error is, about an arcminute, not by the correction.
    struct Caso {
        double dentro, fuera;
    };
    const double eps = 1e-9;
    for (const Caso c : {Caso{1.0, 1.0 + eps}, Caso{0.0, -eps}}) {
        SCOPED_TRACE(c.dentro);
        const Vector3 a = posicion_pluton(c.dentro), b = posicion_pluton(c.fuera);
        EXPECT_LT(arco_minutos(a, b), 1.5);
        EXPECT_LT(distancia(a, b), 0.02);
    }
    // The chart at midnight either side of 1 January 2000, 12h TD.
    const Lugar antes = pluton_en(1, 1, 2000, 11.9), despues = pluton_en(1, 1, 2000, 11.99);
    EXPECT_LT(std::fabs(antes.lon - despues.lon) * 60, 1.5);
    EXPECT_LT(std::fabs(antes.lat - despues.lat) * 60, 1.5);
}

TEST(Pluton, PresentDayChart) {
    // 17 December 2026, 12h UT: 3 deg 57' Aquarius. The theory's value, which
    // agrees with the independent ephemeris to 0.03' at its moments of 2019,
    // 2027 and 2030; the bare orbit put it half a degree away.
    const Lugar l = pluton_en(17, 12, 2026, 12);
    EXPECT_NEAR(l.lon, 303.9465, 0.5 / 60);
    EXPECT_NEAR(l.lat, -4.2536, 0.5 / 60);
}

TEST(Pluton, FarDatesStayFinite) {
    for (double anio : {1600.0, 1800.0, 1884.0, 2100.0, 2400.0}) {
        const Lugar l = pluton_en(1, 1, anio, 0);
        EXPECT_TRUE(std::isfinite(l.lon) && std::isfinite(l.lat)) << anio;
        EXPECT_GE(l.lon, 0);
        EXPECT_LT(l.lon, 360);
        EXPECT_LT(std::fabs(l.lat), 20) << anio;
    }
}
