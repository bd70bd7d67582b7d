/*
 * Finds aspects by comparing the separation of two points with each switched-on angle. Within one
 * chart the work has two steps: first all pairs are listed with their deviation, whatever its
 * size, then the classification drops those outside the orbs and grades the rest. Between two
 * charts a single pass tests the orb, computes the strength and emits the finished contact.
 * Latitudes get a separate pass over bodies 1 to 10 after the longitudes. Deviations are scaled
 * differently in the two searches, 10000ths of a degree in one chart and 100ths between charts,
 * and the order of the loops is the order of the records.
 */
#include "drawing/aspectos_busqueda.hpp"

#include "engine/angulos.hpp"

#include <algorithm>
#include <cmath>

namespace vt::drawing {
namespace {

// The position gives the orb column, one higher than the index: 0 degrees is column 1, 90 is
// column 8, 180 is column 15.
constexpr double kAngulosClase[15] = {0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
constexpr int kClaseLatitud = 16;
constexpr int kUltimoPlaneta = 10;
// This limit and the next are applied in busca_contactos; busca_pares trusts the counts it is
// given.
constexpr int kMaxPuntosBusqueda = 60;
constexpr int kMaxAspectosBusqueda = 18;

// Floor goes downwards for negative values too: a latitude of -1.23456 becomes -12346, not -12345.
long long escala(double v, double factor) { return (long long)std::floor(factor * v); }

// | |a| - |b| |, folded into 0..180.
double separacion(double a, double b) {
    double d = std::fabs(std::fabs(a) - std::fabs(b));
    // Longitudes 350 and 10 differ by 340, which folds to 20.
    if (d >= 180) d = std::fabs(d - 360);
    return d;
}

// Where a point stands a hundredth of a day later (not reduced to 0..360).
double avanzado(double v, double movimiento) { return std::fabs(std::fabs(v) + movimiento / 100); }

bool encendido(const double (*tabla)[4], int fila) { return tabla[fila][0] != 0; }

// 0 counts as a sign of its own.
int signo(long long v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Both positions zero make a parallel, but zero against any other value a contraparallel, since
// zero is a sign of its own.
double codigo_latitud(long long pos_1, long long pos_2) {
    return signo(pos_1) == signo(pos_2) ? kParalelo : kContraparalelo;
}

} // namespace

int clase_de_angulo(double angulo) {
    for (int k = 0; k < 15; ++k)
        if (angulo == kAngulosClase[k]) return k + 1;
    return angulo == kCodigoLatitud ? kClaseLatitud : 0;
}

bool fuerza_aspecto(double orbe, double desviacion, long long& fuerza) {
    if (orbe == 0) {
        // Handled apart because the share below would divide by zero.
        if (desviacion != 0) return false;
        fuerza = 100;
        return true;
    }
    // The share first: (orb - 0) / orb is exactly 1 and (orb - orb) / orb
    // exactly 0, where 100 * orb / orb can come out a hair under 100. The
    // small allowance keeps a deviation that is exact but for the last bits
    // of its positions from losing a whole point.
    const double parte = (orbe - desviacion) / orbe;
    // Orb 8 and deviation 2 give 75; orb 8 and deviation 10 give -25, since nothing is clipped
    // here.
    fuerza = (long long)std::floor(100 * parte + 1e-9);
    return true;
}

// Lists every pair of switched-on points for every switched-on aspect without looking at an orb.
// The second point always has the higher number, so a pair appears once per aspect.
std::vector<Contacto> busca_pares(const CartaBusqueda& c, const TablasOrbes& t) {
    int puntos = 0, planetas = 0, filas = 0;
    for (int i = 1; i <= c.num_puntos; ++i) puntos += encendido(t.cuerpos, i);
    for (int i = 1; i <= kUltimoPlaneta; ++i) planetas += encendido(t.cuerpos, i);
    for (int a = 1; a <= t.n_aspectos; ++a) filas += encendido(t.aspectos, a);
    std::vector<Contacto> out;
    // Room for the largest result: 10 planets as the only points and 5 aspects need 45 * 5 + 45 =
    // 270 records. The latitude share is reserved even when that pass is skipped.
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
                // The deviations are compared, not the separations: against 90, going from 88 to
                // 88.01 is approaching (0), from 92 to 92.01 moving away (1). An unchanged
                // deviation counts as 1.
                out.push_back({i, angulo, j, escala(desvio, 10000), escala(lon[i], 10000),
                               escala(lon[j], 10000), desvio <= std::fabs(d_luego - angulo) ? 1 : 0});
            }
        }
    }
    // Runs over the ten bodies whatever num_puntos is, so lat_vel needs rows up to 10. Row 12 is
    // not consulted here; clasifica_pares does that.
    for (int i = 1; i <= kUltimoPlaneta && c.latitudes; ++i) {
        if (!encendido(t.cuerpos, i)) continue;
        const double bi = c.lat_vel[i][1];
        for (int j = i + 1; j <= kUltimoPlaneta; ++j) {
            if (!encendido(t.cuerpos, j)) continue;
            const double bj = c.lat_vel[j][1];
            // Absolute values make 5 north and 5 south an exact contact; the sign is judged later,
            // from the stored positions.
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

std::vector<AspectoLista> clasifica_pares(const std::vector<Contacto>& pares,
                                          const TablasOrbes& t, double factor_orbe,
                                          double& orbe_actual, bool familia) {
    std::vector<AspectoLista> out;
    out.reserve(pares.size() / 8);  // the search keeps a small share of the pairs
    // Both values outlive the loop step. An angle without a column leaves k at the previous
    // record's class, and latitude records take the strength last computed for a longitude pair,
    // so the order of the input affects the output.
    int k = 0;
    long long fuerza = 0;
    for (const Contacto& p : pares) {
        if (familia && !es_familia(p.punto_1) && !es_familia(p.punto_2)) continue;
        if (const int clase = clase_de_angulo(p.angulo)) k = clase;
        // Column 1 is the conjunction orb; a 0 there removes the point from the family list for
        // all aspects, not just conjunctions.
        if (familia && (t.orbes[p.punto_1][1] == 0 || t.orbes[p.punto_2][1] == 0)) continue;
        // Undoes the scaling of salid.d, so the orbs are compared with a deviation already rounded
        // down to 10000ths.
        const double desvio = p.desviacion / 10000.0;
        const double orbe_a = t.orbes[p.punto_1][k];

        if (p.angulo == kCodigoLatitud) {
            // Turned away by row 12 before its orb is taken: orbe_actual keeps
            // the orb of the record before.
            if (!encendido(t.aspectos, kFilaLatitudes)) continue;
            orbe_actual = orbe_a;
            // Latitude pairs are held to the first point's orb alone; the second point's orb is
            // not tried.
            if (desvio > orbe_a) continue;
            Contacto r = p;
            // The search stored 999 for all latitude pairs; here it becomes 888 or stays 999
            // according to the signs.
            r.angulo = codigo_latitud(p.pos_1, p.pos_2);
            out.push_back({0, 0, con_fuerza(r, fuerza)});
            continue;
        }

        orbe_actual = orbe_a;
        // With an orb of 0 at the first point, an inexact pair is dropped here, before the second
        // point's orb is looked at.
        if (!fuerza_aspecto(orbe_a, desvio, fuerza)) continue;
        const double orbe_b = t.orbes[p.punto_2][k];
        // Order matters, as each case assumes the earlier ones failed. With orbs 8 and 6, a
        // deviation of 5 gives class 1 kind 1, 7 gives class 1 kind 2, and 8.5 with factor 1.1
        // gives class 3, being within 8.8.
        if (desvio <= orbe_a && desvio <= orbe_b) {
            out.push_back({1, 1, con_fuerza(p, fuerza)});
        } else if (desvio <= orbe_a) {
            out.push_back({1, 2, con_fuerza(p, fuerza)});
        } else if (desvio <= orbe_b) {
            Contacto r = p;
            // Points and positions trade places together so that the point whose orb reaches comes
            // first. The strength still comes from the other orb: with orbs 6 and 8 and a
            // deviation of 7 it is -17.
            std::swap(r.punto_1, r.punto_2);
            std::swap(r.pos_1, r.pos_2);
            out.push_back({1, 2, con_fuerza(r, fuerza)});
        } else if (desvio <= factor_orbe * orbe_a) {
            out.push_back({3, 1, con_fuerza(p, fuerza)});
        }
    }
    return out;
}

namespace {

double orbe_de(const ReglaOrbe& r, const TablasOrbes& t, int i, int j, int columna) {
    switch (r.orbe) {
    case ReglaOrbe::Orbe::del_punto_1: return t.orbes[i][columna];
    // With valor 0.5 and table orbs 8 and 6 the pair gets 4.
    case ReglaOrbe::Orbe::mayor_por_factor: return r.valor * std::max(t.orbes[i][columna], t.orbes[j][columna]);
    default: return r.valor;
    }
}

// The deviation from the angle, when the pair lies within the orb.
bool dentro(ReglaOrbe::Medida m, double l1, double l2, double angulo, double orbe, double& desvio) {
    if (m == ReglaOrbe::Medida::arco) {
        double d = 0;
        engine::distancia_angular(l1, l2, d);
        desvio = std::fabs(d - angulo);
        // For a conjunction the lower bound means nothing, since an arc is not negative, so just
        // the upper one is tested.
        return angulo == 0 ? d <= orbe : (angulo - orbe <= d && d <= angulo + orbe);
    }
    double s = std::fabs(std::fabs(l1) - std::fabs(l2));
    // With orb 2 a difference of 181.5 stays, 1.5 from the opposition, while 183 folds to 177 and
    // lies 3 away.
    if (s >= 180 + orbe) s = std::fabs(s - 360);
    desvio = std::fabs(s - angulo);
    return !(desvio > orbe);
}

} // namespace

BusquedaContactos busqueda_sinastria(const double* l1, const double* l2, const double (*lv1)[4],
                                     const double (*lv2)[4], int n, bool con_orbe_fijo, double orbe_fijo,
                                     bool latitudes) {
    // The fixed orb is stored in either case, but orbe_de ignores it when the rule takes the table
    // orb of chart 1's point.
    const ReglaOrbe regla{con_orbe_fijo ? ReglaOrbe::Orbe::fijo : ReglaOrbe::Orbe::del_punto_1, orbe_fijo};
    return {{l1, lv1, n}, {l2, lv2, n}, regla, latitudes};
}

std::vector<Contacto> busca_contactos(const BusquedaContactos& b, const TablasOrbes& t, double* orbe_actual) {
    std::vector<Contacto> out;
    const PuntosContacto &c1 = b.carta_1, &c2 = b.carta_2;
    // A negative count becomes 0 and its loop does not run; a count above the limit is cut to it.
    const int n1 = std::clamp(c1.n, 0, kMaxPuntosBusqueda), n2 = std::clamp(c2.n, 0, kMaxPuntosBusqueda);
    const int n_aspectos = std::clamp(t.n_aspectos, 0, kMaxAspectosBusqueda);
    // One side without motions is enough to leave the flags at 0 and to skip the latitude pass
    // below.
    const bool movimiento = c1.lat_vel && c2.lat_vel;
    auto fuera = [&](const PuntosContacto& c, int i) { return c.conmutados && !encendido(t.cuerpos, i); };
    for (int i = 1; i <= n1; ++i) {
        if (fuera(c1, i)) continue;
        const double l1 = c1.longitudes[i];
        const double l1_luego = movimiento ? avanzado(l1, c1.lat_vel[i][2]) : 0;
        for (int a = 1; a <= n_aspectos; ++a) {
            if (!encendido(t.aspectos, a)) continue;
            const double angulo = t.aspectos[a][1];
            // Starts at 1, not after i: body 3 against body 5 and body 5 against body 3 are
            // different contacts between two charts.
            for (int j = 1; j <= n2; ++j) {
                if (fuera(c2, j)) continue;
                const double orbe = orbe_de(b.regla, t, i, j, a);
                // Set before the test, so it also reflects pairs that turn out to lie outside; the
                // latitude pass does not touch it.
                if (orbe_actual) *orbe_actual = orbe;
                const double l2 = c2.longitudes[j];
                double e = 0;
                long long fuerza = 0;
                // The order of the two calls matters: dentro fills e, which fuerza_aspecto then
                // reads.
                if (!dentro(b.regla.medida, l1, l2, angulo, orbe, e) || !fuerza_aspecto(orbe, e, fuerza)) continue;
                int se_aleja = 0;
                if (movimiento) {
                    double s_luego = std::fabs(l1_luego - avanzado(l2, c2.lat_vel[j][2]));
                    if (s_luego >= 180) s_luego = std::fabs(s_luego - 360);
                    se_aleja = e <= std::fabs(s_luego - angulo) ? 1 : 0;
                }
                // The deviation is kept in 100ths, so 1.239 is stored as 123, while the positions
                // stay in 10000ths.
                out.push_back({i, angulo, j, escala(e, 100), escala(l1, 10000), escala(l2, 10000), se_aleja, fuerza});
            }
        }
    }
    if (!b.latitudes || !movimiento || !encendido(t.aspectos, kFilaLatitudes)) return out;
    for (int i = 1; i <= kUltimoPlaneta; ++i) {
        if (fuera(c1, i)) continue;
        const double b1 = c1.lat_vel[i][1];
        const double b1_luego = avanzado(b1, c1.lat_vel[i][3]);
        for (int j = 1; j <= kUltimoPlaneta; ++j) {
            if (fuera(c2, j)) continue;
            // The rule applies to latitudes as well: a fixed orb replaces the class-16 column here
            // too.
            const double orbe = orbe_de(b.regla, t, i, j, kClaseLatitud);
            const double b2 = c2.lat_vel[j][1];
            const double e = std::fabs(std::fabs(b1) - std::fabs(b2));
            long long fuerza = 0;
            if (e > orbe || !fuerza_aspecto(orbe, e, fuerza)) continue;
            const double e_luego = std::fabs(b1_luego - avanzado(b2, c2.lat_vel[j][3]));
            // Scaled first because the signs are judged on the rounded values: 0.00003 becomes 0
            // and counts as zero, -0.00003 becomes -1 and counts as negative.
            const long long p1 = escala(b1, 10000), p2 = escala(b2, 10000);
            out.push_back({i, codigo_latitud(p1, p2), j, escala(e, 100), p1, p2, e <= e_luego ? 1 : 0, fuerza});
        }
    }
    return out;
}

} // namespace vt::drawing
