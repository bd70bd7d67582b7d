#include "drawing/aspectos_busqueda.hpp"

#include <cmath>

namespace vt::drawing {
namespace {

constexpr double kAngulosClase[15] = {0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
constexpr int kClaseLatitud = 16;
constexpr int kUltimoPlaneta = 10;

long long escala(double v, double factor) { return (long long)std::floor(factor * v); }

// | |a| - |b| |, folded into 0..180.
double separacion(double a, double b) {
    double d = std::fabs(std::fabs(a) - std::fabs(b));
    if (d >= 180) d = std::fabs(d - 360);
    return d;
}

// Where a point stands a hundredth of a day later (not reduced to 0..360).
double avanzado(double v, double movimiento) { return std::fabs(std::fabs(v) + movimiento / 100); }

bool encendido(const double (*tabla)[4], int fila) { return tabla[fila][0] != 0; }

// 0 counts as a sign of its own.
int signo(long long v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

double codigo_latitud(long long pos_a, long long pos_b) {
    return signo(pos_a) == signo(pos_b) ? kParalelo : kContraparalelo;
}

} // namespace

int clase_de_angulo(double angulo) {
    for (int k = 0; k < 15; ++k)
        if (angulo == kAngulosClase[k]) return k + 1;
    return angulo == kCodigoLatitud ? kClaseLatitud : 0;
}

bool fuerza_aspecto(double orbe, double desviacion, long long& fuerza) {
    if (orbe == 0) {
        if (desviacion != 0) return false;
        fuerza = 100;
        return true;
    }
    // The share first: (orb - 0) / orb is exactly 1 and (orb - orb) / orb
    // exactly 0, where 100 * orb / orb can come out a hair under 100. The
    // small allowance keeps a deviation that is exact but for the last bits
    // of its positions from losing a whole point.
    const double parte = (orbe - desviacion) / orbe;
    fuerza = (long long)std::floor(100 * parte + 1e-9);
    return true;
}

std::vector<AspectoPar> busca_pares(const CartaBusqueda& c, const TablasOrbes& t) {
    int puntos = 0, planetas = 0, filas = 0;
    for (int i = 1; i <= c.num_puntos; ++i) puntos += encendido(t.cuerpos, i);
    for (int i = 1; i <= kUltimoPlaneta; ++i) planetas += encendido(t.cuerpos, i);
    for (int a = 1; a <= t.n_aspectos; ++a) filas += encendido(t.aspectos, a);
    std::vector<AspectoPar> out;
    out.reserve(size_t(puntos * (puntos - 1) / 2 * filas + planetas * (planetas - 1) / 2));
    const double* lon = c.longitudes;
    for (int i = 1; i <= c.num_puntos; ++i) {
        if (!encendido(t.cuerpos, i)) continue;
        const double lon_i_luego = avanzado(lon[i], c.lat_vel[i][2]);
        for (int a = 1; a <= t.n_aspectos; ++a) {
            if (!encendido(t.aspectos, a)) continue;
            const double angulo = t.aspectos[a][1];
            for (int j = i + 1; j <= c.num_puntos; ++j) {
                if (!encendido(t.cuerpos, j)) continue;
                const double d = separacion(lon[i], lon[j]);
                const double d_luego = separacion(lon_i_luego, avanzado(lon[j], c.lat_vel[j][2]));
                const double desvio = std::fabs(d - angulo);
                out.push_back({i, angulo, j, escala(desvio, 10000), escala(lon[i], 10000),
                               escala(lon[j], 10000), desvio <= std::fabs(d_luego - angulo) ? 1 : 0});
            }
        }
    }
    for (int i = 1; i <= kUltimoPlaneta && c.latitudes; ++i) {
        if (!encendido(t.cuerpos, i)) continue;
        const double bi = c.lat_vel[i][1];
        for (int j = i + 1; j <= kUltimoPlaneta; ++j) {
            if (!encendido(t.cuerpos, j)) continue;
            const double bj = c.lat_vel[j][1];
            const double e = std::fabs(std::fabs(bj) - std::fabs(bi));
            const double e_luego =
                std::fabs(avanzado(bj, c.lat_vel[j][3]) - avanzado(bi, c.lat_vel[i][3]));
            out.push_back({i, kCodigoLatitud, j, escala(e, 10000), escala(bj, 10000),
                           escala(bi, 10000), e <= e_luego ? 1 : 0});
        }
    }
    return out;
}

bool es_familia(int punto) { return punto == 1 || punto == 2 || punto == 7; }

std::vector<AspectoLista> clasifica_pares(const std::vector<AspectoPar>& pares,
                                          const TablasOrbes& t, double factor_orbe,
                                          double& orbe_actual, bool familia) {
    std::vector<AspectoLista> out;
    out.reserve(pares.size() / 8);  // the search keeps a small share of the pairs
    int k = 0;
    long long fuerza = 0;
    for (const AspectoPar& p : pares) {
        if (familia && !es_familia(p.punto_a) && !es_familia(p.punto_b)) continue;
        if (const int clase = clase_de_angulo(p.angulo)) k = clase;
        if (familia && (t.orbes[p.punto_a][1] == 0 || t.orbes[p.punto_b][1] == 0)) continue;
        const double desvio = p.desviacion / 10000.0;
        const double orbe_a = t.orbes[p.punto_a][k];

        if (p.angulo == kCodigoLatitud) {
            // Turned away by row 12 before its orb is taken: orbe_actual keeps
            // the orb of the record before.
            if (!encendido(t.aspectos, kFilaLatitudes)) continue;
            orbe_actual = orbe_a;
            if (desvio > orbe_a) continue;
            AspectoPar r = p;
            r.angulo = codigo_latitud(p.pos_a, p.pos_b);
            out.push_back({0, 0, r, fuerza});
            continue;
        }

        orbe_actual = orbe_a;
        if (!fuerza_aspecto(orbe_a, desvio, fuerza)) continue;
        const double orbe_b = t.orbes[p.punto_b][k];
        if (desvio <= orbe_a && desvio <= orbe_b) {
            out.push_back({1, 1, p, fuerza});
        } else if (desvio <= orbe_a) {
            out.push_back({1, 2, p, fuerza});
        } else if (desvio <= orbe_b) {
            AspectoPar r = p;
            std::swap(r.punto_a, r.punto_b);
            std::swap(r.pos_a, r.pos_b);
            out.push_back({1, 2, r, fuerza});
        } else if (desvio <= factor_orbe * orbe_a) {
            out.push_back({3, 1, p, fuerza});
        }
    }
    return out;
}

std::vector<AspectoComparado> busca_comparados(const CartasComparadas& c, const TablasOrbes& t) {
    std::vector<AspectoComparado> out;
    auto orbe_de = [&](int i, int columna) {
        return c.con_orbe_fijo ? c.orbe_fijo : t.orbes[i][columna];
    };
    for (int i = 1; i <= c.n_cuerpos; ++i) {
        if (!encendido(t.cuerpos, i)) continue;
        const double l1 = c.longitudes_1[i];
        const double l1_luego = avanzado(l1, c.lat_vel_1[i][2]);
        for (int a = 1; a <= t.n_aspectos; ++a) {
            if (!encendido(t.aspectos, a)) continue;
            const double orbe = orbe_de(i, a);
            const double angulo = t.aspectos[a][1];
            for (int j = 1; j <= c.n_cuerpos; ++j) {
                if (!encendido(t.cuerpos, j)) continue;
                const double l2 = c.longitudes_2[j];
                // Just past the opposition by less than the orb stays unfolded,
                // so that 181.5 is an opposition 1.5 off.
                double s = std::fabs(std::fabs(l1) - std::fabs(l2));
                if (s >= 180 + orbe) s = std::fabs(s - 360);
                double s_luego = std::fabs(l1_luego - avanzado(l2, c.lat_vel_2[j][2]));
                if (s_luego >= 180) s_luego = std::fabs(s_luego - 360);
                const double e = std::fabs(s - angulo);
                long long fuerza = 0;
                if (e > orbe || !fuerza_aspecto(orbe, e, fuerza)) continue;
                out.push_back({i, angulo, j, escala(e, 100), escala(l1, 10000), escala(l2, 10000),
                               e <= std::fabs(s_luego - angulo) ? 1 : 0, fuerza});
            }
        }
    }
    if (!encendido(t.aspectos, kFilaLatitudes) || !c.latitudes) return out;
    for (int i = 1; i <= kUltimoPlaneta; ++i) {
        if (!encendido(t.cuerpos, i)) continue;
        const double b1 = c.lat_vel_1[i][1];
        const double b1_luego = avanzado(b1, c.lat_vel_1[i][3]);
        const double orbe = orbe_de(i, kClaseLatitud);
        for (int j = 1; j <= kUltimoPlaneta; ++j) {
            if (!encendido(t.cuerpos, j)) continue;
            const double b2 = c.lat_vel_2[j][1];
            const double e = std::fabs(std::fabs(b1) - std::fabs(b2));
            long long fuerza = 0;
            if (e > orbe || !fuerza_aspecto(orbe, e, fuerza)) continue;
            const double e_luego = std::fabs(b1_luego - avanzado(b2, c.lat_vel_2[j][3]));
            const long long p1 = escala(b1, 10000), p2 = escala(b2, 10000);
            out.push_back({i, codigo_latitud(p1, p2), j, escala(e, 100), p1, p2,
                           e <= e_luego ? 1 : 0, fuerza});
        }
    }
    return out;
}

} // namespace vt::drawing
