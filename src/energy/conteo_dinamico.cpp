/*
 * Scores eleven points by sign and by house and builds two sorted lists from the differences.
 * calcula_conteo runs the pass: it stores the sign, degree and house of the points and cusps in a
 * ResultadoConteo, puntua_signos and puntua_casas add up the scores, totales sums them by group,
 * and construye_sello turns the house-minus-sign differences into lists. The stages share that one
 * result and read what earlier ones wrote, so their order matters. Rules and texts come in as
 * constant tables.
 */
#include "energy/conteo_dinamico.hpp"

#include "engine/angulos.hpp"
#include "engine/casas.hpp"

#include <cmath>

namespace vt::energy {
namespace {

// Rounds towards minus infinity: -1.5 gives -2, where a plain cast would give -1.
int entero(double x) { return int(std::floor(x)); }

// Groups 1..3 are crosses and 4..7 are elements shifted by 3, so sign 5 is in group 2 (cross 2)
// and in group 4 (element 1).
bool en_grupo(int grupo, int n) {
    return grupo <= 3 ? cruz_de(n) == grupo : elemento_de(n) == grupo - 3;
}

void totales(const int* puntos, int* total) {
    for (int g = 1; g <= n_grupos; ++g) {
        total[g] = 0;
        for (int n = 1; n <= 12; ++n)
            if (en_grupo(g, n)) total[g] += puntos[n];
    }
    // Each sign has one cross, so the three cross sums already cover all twelve; adding the
    // elements would count everything twice.
    total[0] = total[1] + total[2] + total[3];
}

// Takes a point's share as the difference of two snapshots, so what it spilled into a neighbour is
// credited to it as well.
void aportes(const int* antes, const int* despues, int* aporte, int* grupos) {
    for (int n = 1; n <= 12; ++n) aporte[n] = despues[n] - antes[n];
    totales(aporte, grupos);
}

// Three and four share no divisor, so each pair of element 1..4 and cross 1..3 meets in exactly
// one sign: element 1 with cross 2 gives 5. Arguments outside those ranges give 0.
int signo_combinado(int elemento, int cruz) {
    for (int n = 1; n <= 12; ++n)
        if (elemento_de(n) == elemento && cruz_de(n) == cruz) return n;
    return 0;
}

int bonus_casa(int k) { return (k == 1 || k == 4 || k == 7 || k == 10) ? 5 : 3; }


std::string relleno(long n, int ancho) {
    std::string t = texto_str(n);
    rellena_izquierda(t, ancho);
    return t;
}

void puntua_signos(const int* peso, const ReglasConteo& reglas, ResultadoConteo& r) {
    const int asc = r.datos_cuspides[1][1];
    int en_asc = 0;
    // Counted before any point is scored, because the bonus depends on how many share the
    // Ascendant's sign: 5 for a lone one, otherwise 3 each.
    for (int p = 1; p <= n_puntos_conteo; ++p)
        if (r.datos_puntos[p][1] == asc) ++en_asc;
    r.bonus_ascendente = en_asc == 1 ? 5 : 3;
    for (int p = 1; p <= n_puntos_conteo; ++p) {
        int antes[13];
        for (int n = 1; n <= 12; ++n) antes[n] = r.puntos_signo[n];
        const int s = r.datos_puntos[p][1];
        const int d = r.datos_puntos[p][2];
        int q = peso[p];
        if (reglas.bonus_antes_de_grados && s == asc) q += r.bonus_ascendente;
        if (d <= 1) q -= 3;
        else if (d >= 7 && d <= 17) q += 3;
        else if (d >= 27) q -= 3;
        r.puntos_signo[s] += q;
        // Half the score spills over from degrees 0 and 29. With base 6 in degree 29, q is 3, so
        // the sign gets 3 and the next one 1; a q of -3 spills -2.
        int h = entero(q / 2.0);
        if (q == 1) h = 1;
        if (d == 0) r.puntos_signo[s == 1 ? 12 : s - 1] += h;
        if (d == 29) r.puntos_signo[s == 12 ? 1 : s + 1] += h;
        // Added after h was taken, so under these rules none of the bonus spills.
        if (!reglas.bonus_antes_de_grados && s == asc) r.puntos_signo[s] += r.bonus_ascendente;
        aportes(antes, r.puntos_signo, r.aporte_signo[p], r.grupos_signo_punto[p]);
    }
}

// prueba_distancia tells which part of its house a point stands in, and so whether that house, the
// next one or both are scored. The houses in datos_puntos must be filled first.
void puntua_casas(const double* pos, const double* cuspides, const int* peso,
                  const ReglasConteo& reglas, ResultadoConteo& r) {
    for (int p = 1; p <= n_puntos_conteo; ++p) {
        int antes[13];
        for (int n = 1; n <= 12; ++n) antes[n] = r.puntos_casa[n];
        const int b = peso[p];
        const int propia = r.datos_puntos[p][3];
        const int siguiente = propia == 12 ? 1 : propia + 1;
        double S = cuspides[siguiente] - cuspides[propia];
        // A house across 0 degrees ends below its start: cusps 350 and 20 give -330, corrected to
        // 30. The distance d wraps the same way.
        if (S < 0) S += 360;
        double d = pos[p] - cuspides[propia];
        if (d < 0) d += 360;
        switch (prueba_distancia(d, S, reglas.factores)) {
        case 1: r.puntos_casa[propia] += b + bonus_casa(propia); break;
        case 2:
            // Both houses take the bonus of the one ahead: from house 3 with base 6, houses 3 and
            // 4 each get 6 + 5 = 11.
            r.puntos_casa[propia] += b + bonus_casa(siguiente);
            r.puntos_casa[siguiente] += b + bonus_casa(siguiente);
            break;
        case 3:
            r.puntos_casa[propia] += b;
            r.puntos_casa[siguiente] += b;
            break;
        case 4:
            r.puntos_casa[propia] += b - 3;
            r.puntos_casa[siguiente] += b - 3;
            break;
        case 5: r.puntos_casa[propia] += b - 3; break;
        case 6: r.puntos_casa[propia] += b; break;
        // Past the last band the point counts for the house ahead alone.
        default: r.puntos_casa[siguiente] += b + bonus_casa(siguiente); break;
        }
        aportes(antes, r.puntos_casa, r.aporte_casa[p], r.grupos_casa_punto[p]);
    }
}

// The entries of one list, in the order drawn.
std::vector<EntradaSello> lista(const ResultadoConteo& r, bool negativa,
                                const PresentacionConteo& pr) {
    std::vector<EntradaSello> construidas;
    double valores[31] = {};
    int indices[31] = {};
    for (int c = 1; c <= 3; ++c)
        for (int e = 1; e <= 4; ++e) {
            const int t = r.diferencia_elemento[e] + r.diferencia_cruz[c];
            // A total of 0 enters neither list.
            if (negativa ? t >= 0 : t <= 0) continue;
            EntradaSello en;
            en.total = t;
            en.negativa = negativa;
            en.col[1] = negativa ? relleno(-t, pr.ancho_total_negativo) : relleno(t, 4);
            en.col[2] = pr.nombres_cruz[c];
            en.col[3] = relleno(r.diferencia_cruz[c], 3);
            en.col[4] = pr.nombres_elemento[e];
            en.col[5] = relleno(r.diferencia_elemento[e], 3);
            // The sign number also serves as a house number: the cusp columns and signo_cuspide
            // are read from the cusp with that number.
            const int signo = signo_combinado(e, c);
            en.col[6] = en.col[7] = relleno(signo, 3);
            en.col[8] = relleno(r.datos_cuspides[signo][2], 3);
            en.col[9] = relleno(r.datos_cuspides[signo][3], 3);
            en.signo_cuspide = r.datos_cuspides[signo][1];
            en.banda = banda_sello(t);
            // Indented when the element weighs more than the cross in the list's direction: cross
            // 4 with element 9, or cross -4 with element -9.
            en.sangrada = negativa ? r.diferencia_cruz[c] > r.diferencia_elemento[e]
                                   : r.diferencia_cruz[c] < r.diferencia_elemento[e];
            construidas.push_back(en);
            // After push_back, size() is the 1-based slot that ordena_puntos expects; the - 1
            // below turns it back into a vector index.
            valores[construidas.size()] = t;
        }
    const int n = int(construidas.size());
    ordena_puntos(n, valores, indices);
    std::vector<EntradaSello> orden;
    for (int k = 1; k <= n; ++k) orden.push_back(construidas[indices[k] - 1]);
    return orden;
}

} // namespace

const PresentacionConteo& presentacion_ventana() {
    static const PresentacionConteo p{
        {"", "Cardinal", " Fixed  ", "Mutable "},
        {"", "Fire  ", "Earth ", " Air  ", "Water "},
        {"",
         "           Enviromental Stamp  (More than 35 points)  STRONG IMPRESSION",
         "           Enviromental Stamp  (15 to 35 points)  NORMAL IMPRESSION",
         "           Enviromental Stamp  (5 to 15 points)  LITTLE IMPRESSION ",
         "  Enviromental Stamp  (5 to -20 points)  NO IMPRESSED, RELATIVELY FREE",
         "       Enviromental Stamp  (Less than -20 points)  LACK OF IMPRESSION, REPRESSIoN OR FREEDOM"},
        3, 59, ") / ", " /"};
    return p;
}

const PresentacionConteo& presentacion_pagina() {
    static const PresentacionConteo p = [] {
        // Starts from the window's texts, so a change there reaches the page unless the field is
        // replaced below.
        PresentacionConteo q = presentacion_ventana();
        q.nombres_cruz = {"", " Cardinal ", "   Fixed  ", " Mutable  "};
        q.nombres_elemento = {"", " Fire   ", " Earth  ", "  Air   ", " Water  "};
        q.textos_sello[5] =
            "       Enviromental Stamp  (Less than -20 points)  LACK OF IMPRESSION, REPRESSION OR FREEDOM";
        q.ancho_total_negativo = 4;
        q.sangria = 65;
        q.antes_glifo = ")/";
        q.despues_glifo = " / ";
        return q;
    }();
    return p;
}

// The comparison is strict, so exactly 30 belongs to sign 2.
int signo_de(double lon) {
    lon = engine::reduce_circulo(lon);
    for (int k = 1; k <= 12; ++k)
        if (lon < 30.0 * k) return k;
    return 12;
}

const ReglasConteo& reglas_energia() {
    static const ReglasConteo r;
    return r;
}

const ReglasConteo& reglas_informe() {
    // The last value turns the stamp off, so calcula_conteo leaves both lists empty.
    static const ReglasConteo r{{0.206, 0.412, 0.6847, 0.745, 0.8727, 0.966}, true, false};
    return r;
}

int prueba_distancia(double d, double S) { return prueba_distancia(d, S, reglas_energia().factores); }

// The factors must ascend. Bands share their bounds and are tried from the top, so a tie goes to
// the upper band. With the default factors and S = 30, d = 27 lies between 26.18 and 29.00 and
// gives 2, while d = 5 is under 6.18 and gives 1.
int prueba_distancia(double d, double S, const double* f) {
    const double f1 = f[0], f2 = f[1], f3 = f[2], f4 = f[3], f5 = f[4], f6 = f[5];
    if (d < f1 * S) return 1;
    if (f5 * S <= d && d <= f6 * S) return 2;
    if (f4 * S <= d && d <= f5 * S) return 3;
    if (f3 * S <= d && d <= f4 * S) return 4;
    if (f2 * S <= d && d <= f3 * S) return 5;
    if (f1 * S <= d && d <= f2 * S) return 6;
    return 7;
}

void ordena_puntos(int n, double* valores, int* indices) {
    for (int i = 1; i <= n; ++i) indices[i] = i;
    for (int i = 1; i <= n; ++i) {
        double m = valores[i];
        int k = i;
        for (int j = i; j <= n; ++j)
            if (valores[j] >= m) {
                m = valores[j];
                k = j;
            }
        // Both arrays swap together, so indices[i] stays the original place of valores[i]: 5, 8, 8
        // ends with indices 3, 2, 1.
        std::swap(valores[i], valores[k]);
        std::swap(indices[i], indices[k]);
    }
}

void rellena_izquierda(std::string& texto, int ancho) {
    if (int(texto.size()) < ancho) texto.insert(0, std::size_t(ancho) - texto.size(), ' ');
}

std::string texto_str(long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

std::string numero_impreso(long n) { return texto_str(n) + " "; }

ResultadoConteo calcula_conteo(const double* pos, const double* cuspides, const int* peso,
                                const PresentacionConteo& presentacion) {
    return calcula_conteo(pos, cuspides, peso, presentacion, reglas_energia());
}

ResultadoConteo calcula_conteo(const double* pos, const double* cuspides, const int* peso,
                                const PresentacionConteo& presentacion, const ReglasConteo& reglas) {
    ResultadoConteo r;
    for (int p = 1; p <= n_puntos_conteo; ++p) {
        const int s = signo_de(pos[p]);
        r.datos_puntos[p][1] = s;
        // signo_de reduces its argument, but the degree comes from pos[p] as given, so longitudes
        // must arrive from 0 to below 360.
        r.datos_puntos[p][2] = entero(pos[p] - 30.0 * (s - 1));
        r.datos_puntos[p][3] = engine::casa_de_posicion(pos[p], cuspides, engine::ReglaCasas::Radix);
    }
    for (int c = 1; c <= 12; ++c) {
        const int s = signo_de(cuspides[c]);
        const double dentro = cuspides[c] - 30.0 * (s - 1);
        const int g = entero(dentro);
        r.datos_cuspides[c][1] = s;
        r.datos_cuspides[c][2] = g;
        // Minutes are cut, not rounded, so they never reach 60.
        r.datos_cuspides[c][3] = entero(60 * (dentro - g));
    }
    puntua_signos(peso, reglas, r);
    totales(r.puntos_signo, r.total_signo);
    puntua_casas(pos, cuspides, peso, reglas, r);
    totales(r.puntos_casa, r.total_casa);
    for (int g = 0; g <= n_grupos; ++g) r.diferencia[g] = r.total_casa[g] - r.total_signo[g];
    for (int c = 1; c <= 3; ++c) r.diferencia_cruz[c] = r.diferencia[c];
    for (int e = 1; e <= 4; ++e) r.diferencia_elemento[e] = r.diferencia[3 + e];

    if (reglas.con_sello) construye_sello(r, presentacion);
    return r;
}

// The lists are sorted before the flags are set, so a heading falls on the first entry drawn of
// its band; for band 4 that is a positive entry if there is one.
void construye_sello(ResultadoConteo& r, const PresentacionConteo& presentacion) {
    r.positivas = lista(r, false, presentacion);
    r.negativas = lista(r, true, presentacion);
    // Each heading once per pass, band 4 shared by both lists.
    bool mostrado[6] = {};
    for (auto* l : {&r.positivas, &r.negativas})
        for (EntradaSello& en : *l)
            if (!mostrado[en.banda]) en.encabezado = mostrado[en.banda] = true;
}

// Bounds at work: 36 gives 1, 35 gives 2, 5 and 0 give 4, -19 gives 4 and -20 gives 5.
int banda_sello(int total) {
    if (total < 0) return -total < 20 ? 4 : 5;
    if (total > 35) return 1;
    if (total > 15) return 2;
    if (total > 5) return 3;
    return 4;
}

} // namespace vt::energy
