/*
 * Builds the aspect records, counts aspects by orb and ranks three planets into a table of points.
 * registros_energia lists pairs without judging them; cuenta_registros then applies each point's
 * orb to the stored deviation. tabla_fuerza takes those counts with the energies and position
 * scores, and ranks each row through ordena_valores. Arrays are used from index 1.
 */
#include "energy/fuerza.hpp"

#include "energy/energias.hpp"
#include "platform/textfile.hpp"

#include <cmath>

namespace vt::energy {

std::vector<RegistroEnergia> registros_energia(const double* lon, const drawing::TablasOrbes& t) {
    std::vector<RegistroEnergia> r;
    const int n = n_puntos_fuerza;
    for (int i = 1; i <= n; ++i) {
        if (t.cuerpos[i][0] == 0) continue;
        for (int k = 1; k <= t.n_aspectos; ++k) {
            if (t.aspectos[k][0] == 0) continue;
            const double angulo = t.aspectos[k][1];
            // Starting at i + 1 gives each pair once per aspect row. No orb is tested, so wide
            // pairs get a record too.
            for (int j = i + 1; j <= n; ++j) {
                if (t.cuerpos[j][0] == 0) continue;
                double d = std::fabs(lon[i] - lon[j]);
                // Folds to the shorter arc: 350 and 10 differ by 340, which becomes 20.
                if (d >= 180) d = std::fabs(d - 360);
                RegistroEnergia e;
                e.i = i;
                e.j = j;
                e.fila = k;
                e.angulo = angulo;
                // Cut, not rounded: 3.456 degrees off gives 345.
                e.desvio = (long long)std::floor(100 * std::fabs(d - angulo));
                e.li = (long long)std::floor(10000 * lon[i]);
                e.lj = (long long)std::floor(10000 * lon[j]);
                r.push_back(e);
            }
        }
    }
    return r;
}

std::string texto_sal_ener(const std::vector<RegistroEnergia>& r) {
    std::vector<std::string> lineas;
    lineas.reserve(r.size());
    for (const auto& e : r)
        lineas.push_back(text::zoned_record(
            {double(e.i), e.angulo, double(e.j), double(e.desvio), double(e.li), double(e.lj)}));
    return text::join_lines(lineas);
}

void cuenta_registros(const std::vector<RegistroEnergia>& r, const drawing::TablasOrbes& t, int* aspectos) {
    for (int i = 1; i <= n_puntos_fuerza; ++i) aspectos[i] = 0;
    for (const auto& e : r) {
        int c = drawing::clase_de_angulo(e.angulo);
        if (c == 0) c = e.fila;
        if (c < 1 || c > 30 || e.i < 1 || e.i > n_puntos_fuerza || e.j < 1 || e.j > n_puntos_fuerza) continue;
        const double desvio = double(e.desvio) / 100;
        // The two tests are independent, so a record may count for both points, one or neither.
        if (desvio <= t.orbes[e.i][c]) ++aspectos[e.i];
        if (desvio <= t.orbes[e.j][c]) ++aspectos[e.j];
    }
}

// Folds positions below 90 about 90, then falls linearly from 10 at 270 to 0 at 210 and 330.
// Beyond that it is negative: 90 gives -20.
double posicion_sol(double p) {
    const double x = p < 90 ? 180 - p : p;
    return 10 - 10 * std::fabs(x - 270) / 60;
}

// Peaks at 180 and, through the folds, at 0 and 360; 150 and 210 give 0.
double posicion_luna(double p) {
    double x = p;
    if (p < 90) x = 180 - p;
    if (p > 270) x = 540 - p;
    return 10 - 10 * std::fabs(x - 180) / 30;
}

// Peaks at 90 and gives 0 at 30 and 150; 300 folds to 240 and scores -15.
double posicion_saturno(double p) {
    const double x = p > 270 ? 540 - p : p;
    return 10 - 10 * std::fabs(x - 90) / 60;
}

void ordena_valores(double* v, int* indice, int n) {
    for (int i = 1; i <= n; ++i) indice[i] = i;
    for (int a = 1; a <= n; ++a) {
        double m = v[a];
        int q = a;
        for (int i = a; i <= n; ++i)
            if (v[i] >= m) {
                m = v[i];
                q = i;
            }
        std::swap(v[a], v[q]);
        std::swap(indice[a], indice[q]);
    }
}

std::string TablaFuerza::celda(int c, int f) const {
    if (f == 5) return texto_numero(puntos[c][5]);
    return texto_numero(puntos[c][f]) + marcas[c][f] + "(" + texto_numero(valores[c][f]) + ")";
}

TablaFuerza tabla_fuerza(const double* es, const double* ec, const int* asp, const double* p2) {
    TablaFuerza t;
    const int punto[4] = {0, 1, 2, 7};
    double pos[4] = {0, posicion_sol(p2[1]), posicion_luna(p2[2]), posicion_saturno(p2[7])};
    // Cuts downwards for display only, so -0.25 shows as -0.3; the ranking below uses the uncut
    // values.
    auto recorta = [](double v) { return std::floor(10 * v) / 10; };
    for (int c = 1; c <= 3; ++c) {
        t.valores[c][1] = recorta(es[punto[c]]);
        t.valores[c][2] = recorta(ec[punto[c]]);
        t.valores[c][3] = asp[punto[c]];
        t.valores[c][4] = recorta(pos[c]);
        for (int f = 1; f <= 4; ++f) t.marcas[c][f] = ' ';
    }
    for (int f = 1; f <= 4; ++f) {
        double v[4];
        for (int c = 1; c <= 3; ++c) {
            const int p = punto[c];
            v[c] = f == 1 ? es[p] : f == 2 ? ec[p] : f == 3 ? double(asp[p]) : pos[c];
        }
        int ind[4];
        ordena_valores(v, ind, 3);
        t.puntos[ind[1]][f] = 3;
        t.puntos[ind[2]][f] = 2;
        t.puntos[ind[3]][f] = 1;
        for (int k = 1; k <= 2; ++k) {
            const double dif = v[k] - v[k + 1];
            // Compares neighbours in rank, so 7.2, 6.9 and 6.5 are all marked. Marked values still
            // get different points.
            if (f == 3 ? dif == 0 : dif <= 0.5) t.marcas[ind[k]][f] = t.marcas[ind[k + 1]][f] = '*';
        }
    }
    for (int c = 1; c <= 3; ++c) t.puntos[c][5] = t.puntos[c][1] + t.puntos[c][2] + t.puntos[c][3] + t.puntos[c][4];
    return t;
}

} // namespace vt::energy
