/*
 * Builds the horizontal age-point graph and its page titles as drawing commands in a display list.
 * A table row supplies the measures that differ between radix and nodal and between window and
 * paper, so one routine serves the four cases. It first fixes the scales, then lays down the frame
 * and time axis, then samples the period twice: once for house changes and the intensity curve,
 * once for the sign band and the aspect marks. The run flags passed in link neighbouring samples,
 * so an aspect gets its glyph where it comes into orb and plain dots after that.
 */
#include "agepoint/horizontal.hpp"

#include "charts/espacio_casas.hpp"
#include "drawing/escala_tiempo.hpp"
#include "drawing/pagina.hpp"
#include "engine/angulos.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"

#include <cmath>

namespace vt::agepoint {

namespace {

using drawing::ListaDibujo;

// Glyph codes of the aspect rows 1..15.
constexpr int kGlifoAspecto[16] = {0, 17, 13, 18, 19, 20, 21, 14, 22, 15, 23, 24, 25, 26, 16, 27};

// Signed: positive when the second date is the later one, which is how the builder tells a birth
// before the period from one inside it.
double dias(double d1, double m1, double a1, double d2, double m2, double a2) {
    double d = 0;
    engine::diferencia_fechas(d1, m1, a1, d2, m2, a2, d);
    return d;
}

// The signs repeat fire, earth, air, water, so signs 1, 5 and 9 give fuego. Signs count from 1.
long color_elemento(const ColoresHorizontal& c, int signo) {
    switch ((signo - 1) % 4) {
    case 0: return c.fuego;
    case 1: return c.tierra;
    case 2: return c.aire;
    default: return c.agua;
    }
}

// Position p less one turn above 360.
double en_vuelta(double p) { return p > 360 ? p - 360 : p; }

// Holds references to the graph under construction, so x() is right only once x_izquierda and
// escala_dias are set, and the struct must not outlive that graph.
struct Geometria {
    const FilaHorizontal& f;
    const GraficaPe& g;
    double fx, fy;
    double x(double t) const { return g.x_izquierda + g.escala_dias * t; }
};

// One sample's aspect marks in the rows.
void marcas_aspectos_pe(ListaDibujo& l, const Geometria& q, const EntradaHorizontal& e, const VentanaPe& v,
                        double x, MarcasEnCurso& m) {
    const TablasPe& t = e.tablas;
    const bool papel = q.f.papel;
    // The cap matches the second dimension of the run flags, 0..21; a longer table would write
    // past them.
    const int filas = t.n_aspectos > 21 ? 21 : t.n_aspectos;
    for (int a = 1; a <= filas; ++a) {
        if (t.aspectos[a][0] == 0) continue;
        const bool ancha = a == 1 || a == 15;
        const double alfa = t.aspectos[a][1];
        const int n_color = int(t.aspectos[a][2]);
        // Without a palette, or with a colour number outside 0..60, the marks fall back to colour
        // 0.
        const long color = t.paleta && n_color >= 0 && n_color <= 60 ? t.paleta[n_color] : 0;
        const AlcancePe alcance = alcance_pe(v, ancha);
        for (int i = 1; i <= 11; ++i) {
            const double lon = std::fabs(e.puntos[i]);
            // The two places where the age point makes this aspect to the body, folded back into
            // the circle: a body at 350 with an angle of 60 gives 410, so 50, and 290.
            double p1 = lon + alfa, p2 = lon - alfa;
            if (p1 > 360) p1 -= 360;
            if (p2 < 0) p2 += 360;
            if (!alcance.contiene(p1) && !alcance.contiene(p2)) {
                // Out of orb ends the run, so a later return of the same aspect gets a new glyph.
                m.f[i][a] = false;
                continue;
            }
            // Point 1 lies 11 rows above the base and point 11 one row above it, matching the
            // glyphs at the right edge.
            const double fila = 30 * q.g.escala_grados * (12 - i);
            const double y = papel ? q.g.y_base + 8 * q.f.u - fila : q.g.y_base + 20 - fila;
            l.pluma = papel ? 8 : 6;
            l.punto(x, y - (papel ? 0 : q.f.dy_marca), color);
            // The separation along the shorter arc: a body at 350 and the age point at 10 differ
            // by 340, folded to 20.
            double s = std::fabs(lon - std::fabs(v.punto));
            if (s >= 180) s = std::fabs(s - 360);
            // Close to exact, a heavier black dot is added above the coloured one; rows 1 and 15
            // have the wider tolerance.
            if (std::fabs(s - alfa) < (ancha ? 0.15 : 0.1)) {
                l.pluma = 10;
                l.punto(x, y - (papel ? 5 * q.f.u : 12), e.colores.negro);
            }
            // The row test also guards the glyph table, which ends at 15; rows 16 to 21 get dots
            // without a glyph.
            if (!m.f[i][a] && a <= 15) {
                l.pluma = papel ? 2 : 1;
                const double k = papel ? 1.5 : 1.2;
                l.glifo(x, y + (papel ? 10 : 7) * q.fy, kGlifoAspecto[a], k * q.fx, k * q.fy);
            }
            m.f[i][a] = true;
        }
    }
    l.pluma = 1;
}

} // namespace

// Years are completed before they are compared, so a typed 87 counts as 1987 against the birth
// year; 0 becomes 1900 and from there 2000.
std::pair<int, int> periodo_grafica(int inicio, int fin, int anio_nacimiento) {
    auto siglo = [](int a) {
        if (a < 1000) a += 1900;
        return a == 1900 ? 2000 : a;
    };
    inicio = siglo(inicio);
    fin = siglo(fin);
    if (inicio < anio_nacimiento) inicio = anio_nacimiento;
    if (fin < inicio) fin = inicio;
    return {inicio, fin};
}

// A cubic that starts at 9.87, falls to about 3.0 near u = 3.7, close to the Low Point's day 1354,
// and is back at about 9.85 at u = 6, so successive houses join almost without a step.
double intensidad_casa(double u) { return 9.8671 - 1.7853 * u - 0.52271 * u * u + 0.13664 * u * u * u; }

VentanaPe pe_natal_dia(const double* cuspides, double d, double orbe_dias) {
    return orbe_pe_natal(cuspides, d, orbe_dias);
}

VentanaPe pe_nodal_dia(double nodo, double d, double orbe_dias) { return orbe_pe_nodal(nodo, d, orbe_dias); }

void MarcasEnCurso::limpia() {
    for (auto& fila : f)
        for (bool& b : fila) b = false;
}

// The four rows are filled by position in the member order of FilaHorizontal; a member inserted in
// the middle shifts the values after it without a compile error wherever the types still convert.
const FilaHorizontal fila_radix_ventana = {
    VarianteHorizontal::radix, false, 400, 400, 0.935, 0.665, 1, 5, 5, 14, 7.5, 10,
    20, 70, 0, false, 10, 1.75, 1.5, 5, 1, "A.P. Orb (Days): "};
const FilaHorizontal fila_radix_papel = {
    VarianteHorizontal::radix, true, 500, 500, 0.9, 0.63, 25, 125, 8, 300, 8, 9,
    15, 70, 5, false, 15, 2, 2, 0, 0, ""};
const FilaHorizontal fila_nodal_ventana = {
    VarianteHorizontal::nodal, false, 400, 400, 0.935, 0.665, 1, 5, 5, 14, 7.5, 10,
    20, 70, 0, false, 10, 1.75, 1.5, 5, 2, "AP Orb (Days): "};
const FilaHorizontal fila_nodal_papel = {
    VarianteHorizontal::nodal, true, 500, 1000, 0.9, 0.63, 25, 125, 25, 300, 8, 9,
    10, 65, 5, true, 15, 2, 2, 0, 0, ""};

const FilaHorizontal& fila_horizontal(VarianteHorizontal v, bool papel) {
    if (v == VarianteHorizontal::radix) return papel ? fila_radix_papel : fila_radix_ventana;
    return papel ? fila_nodal_papel : fila_nodal_ventana;
}

ColoresHorizontal colores_ajustes() {
    const auto& a = settings::ajustes_colores();
    return {a.color_fuego, a.color_tierra, a.color_aire, a.color_agua, a.color_negro};
}

void entradas_signos(VarianteHorizontal v, const double* c, double nodo, double* entradas) {
    if (v == VarianteHorizontal::nodal) {
        // Cut to whole seconds with one added, as the node's degrees were shown.
        const int s0 = int(std::floor(nodo / 30)) + 1;
        const double f = nodo - 30 * (s0 - 1);
        const double dg = std::floor(f), mn = std::floor(60 * (f - dg));
        const double sc = std::floor(60 * (60 * (f - dg) - mn)) + 1;
        const double d = dg + mn / 60 + sc / 3600;
        // The nodal point runs backward through the signs, so they are entered in falling order.
        // With the node at 45.5, sign 2, d is about 15.5: k = 12 puts sign 1 at 15.5, k = 11 puts
        // sign 12 at 45.5, and k = 1 puts sign 2 itself at 345.5, near the end of the circle.
        for (int k = 1; k <= 12; ++k) {
            const int signo = (s0 + k - 2) % 12 + 1;
            entradas[signo] = engine::reduce_circulo(d - 30 * k);
        }
        return;
    }
    const charts::EspacioCasas e = charts::espacio_casas(c);
    for (int s = 1; s <= 12; ++s) entradas[s] = e.signos_en_casas[s];
}

// The signs are numbered afresh here, so the entries must arrive indexed by sign; sorting an
// already sorted array again would lose which sign each belongs to.
void ordena_signos(int n, double* e, int* s) {
    for (int i = 1; i <= n; ++i) s[i] = i;
    for (int i = 1; i <= n; ++i) {
        int k = i;
        for (int j = i; j <= n; ++j)
            if (e[j] <= e[k]) k = j;
        std::swap(e[i], e[k]);
        std::swap(s[i], s[k]);
    }
}

// Takes the sign before the first entry greater than p. A position ahead of the first entry
// belongs to the last sign, whose stretch wraps past 360. The entries must be sorted.
int signo_en(const double* e, const int* s, double p, bool inicio) {
    for (int j = 1; j <= 12; ++j)
        if (e[j] > p || (inicio && e[j] == p)) return j == 1 ? s[12] : s[j - 1];
    return s[12];
}

GraficaPe construye_horizontal(const EntradaHorizontal& e, const FilaHorizontal& f, MarcasEnCurso& m) {
    GraficaPe g;
    construye_horizontal(e, f, m, g);
    return g;
}

void construye_horizontal(const EntradaHorizontal& e, const FilaHorizontal& f, MarcasEnCurso& m, GraficaPe& g) {
    // The list's storage is moved out before the graph is reset and put back emptied, so redrawing
    // reuses the allocation while the other fields return to their defaults.
    std::vector<drawing::Primitiva> guardada = std::move(g.lista.p);
    guardada.clear();
    if (guardada.capacity() < 4096) guardada.reserve(8192);
    g = GraficaPe{};
    g.lista.p = std::move(guardada);
    g.rotulo_orbe = std::string(f.rotulo_orbe) + text::str_single(e.orbe_dias);
    ListaDibujo& l = g.lista;
    l.fuente = e.fuente;
    m.limpia();

    const Fecha& n = e.nacimiento;
    const double P = dias(1, 1, e.anio_inicio, 31, 12, e.anio_fin);
    g.dias_periodo = P;
    // A reversed or unusable period ends here, before the divisions by P below; the graph then
    // holds little more than its orb caption and an empty list.
    if (!(P > 0)) return;
    const double A_real = dias(n.dia, n.mes, n.anio, 1, 1, e.anio_inicio);
    // The age is folded into one cycle for houses and signs, while A_real keeps the true sign and
    // size for the birth tests. A negative age, before the birth, stays as it is.
    double A = A_real;
    while (A >= dias_ciclo_pe) A -= dias_ciclo_pe;
    g.edad_inicio = A;
    g.paso_muestra = P / f.muestras;
    g.paso_curva = P / f.muestras_curva;
    const double W = e.W, H = e.H, fx = e.fx, fy = e.fy, u = f.u;
    g.x_izquierda = 0.02 * W;
    g.x_derecha = 0.95 * W;
    // The 0.93 is the distance between the edges at 0.02 and 0.95, so day P falls exactly on the
    // right edge.
    g.escala_dias = 0.93 * W / P;
    g.y_base = f.base * H;
    g.y_tope = 0.27 * H;
    // Eleven rows of 30 make 330 units. They end at y_tope because base less alto_filas is 0.27 in
    // the four table rows; change the three together.
    g.escala_grados = f.alto_filas * H / 330;
    g.y_cero = g.y_tope - 30 * fy;
    const Geometria q{f, g, fx, fy};
    const double xL = g.x_izquierda, xR = g.x_derecha, yB = g.y_base, yT = g.y_tope, uy = g.escala_grados,
                 y0 = g.y_cero;
    const ColoresHorizontal& c = e.colores;
    // Paper lines name black explicitly, while window lines leave the colour unset.
    const std::optional<long> trazo = f.papel ? std::optional<long>(c.negro) : std::nullopt;

    // Frame and time axis.
    l.linea(xL, yB, xL, yT, trazo);
    drawing::EscalaTiempo t;
    t.x_izquierda = xL;
    t.x_derecha = xR;
    t.escala_dia = g.escala_dias;
    t.y_base = yB;
    t.y_tope = yT;
    t.escala_grado = uy;
    t.dias = P;
    t.anio_inicio = e.anio_inicio;
    t.anio_fin = e.anio_fin;
    t.papel = f.papel;
    t.negro = c.negro;
    t.u = u;
    t.extension_izquierda = 5;
    t.extension_derecha = f.extension_derecha;
    t.tam_texto = f.tam_ejes;
    t.umbral_meses = 1100;
    t.y_meses = f.y_meses;
    t.x_anios = -8 * u;
    t.y_anios = f.y_anios;
    if (e.evento) {
        // The event is placed as days from the start of the period, the same origin the samples
        // use.
        t.dia_evento = dias(1, 1, e.anio_inicio, e.evento->dia, e.evento->mes, e.evento->anio);
        t.tierra = c.tierra;
        t.y_evento = yT;
        t.radio_evento = 5 * u;
    }
    drawing::escala_tiempo(l, t);

    // Rows and their glyphs.
    for (int i = 1; i <= 11; ++i) l.linea(xL, yB - 30 * uy * i, xR, yB - 30 * uy * i, trazo);
    l.linea(xR, yB, xR, yT, trazo);
    l.pluma = 2;
    // Here i counts rows from the bottom, unlike the marks, which go by point: row i belongs to
    // point 12 - i, so code 43 - i gives 42 for point 11 at the bottom and 32 for point 1 at the
    // top.
    for (int i = 1; i <= 11; ++i) {
        if (f.papel) l.glifo(xR + f.x_glifo_fila * fx, yB + 19 * fy - 29.15 * fy * i, 43 - i, 2 * fx, 2 * fy);
        else l.glifo(xR + f.x_glifo_fila * fx, yB + 19 * uy - 30 * uy * i, 43 - i, 3, 2.5 * fy);
    }
    l.pluma = 1;

    // Birthdays and the band's base line.
    const double D = dias(1, 1, e.anio_inicio, n.dia, n.mes, e.anio_inicio);
    for (double d = D; d <= P; d += 365) l.linea(q.x(d), yB, q.x(d), yT, c.fuego);
    l.linea(xL, y0, xR, y0, c.tierra);

    // House at the start; the birth when it lies inside the period.
    int h = int(std::floor(A / dias_casa_pe)) + 1;
    g.casa_inicio = h;
    // Days already spent in the starting house. Age 5000 gives house 3 and 617 days. An age of
    // -100 gives house 0 and 2091.5 days, so the count below passes into house 1 just after day
    // 100, the birth.
    const double gastados = A - dias_casa_pe * (h - 1);
    l.tam = f.tam_numeros;
    if (A_real > 0) l.texto(xL - 5 * fx, yT - 70 * fy, text::str_single_field(h));
    if (A_real < 0) {
        const double xb = q.x(-A_real);
        l.pluma = 7;
        l.linea(xb, yB, xb, yT - 78 * fy, c.agua);
        l.pluma = 1;
        l.texto(xb, yT - 70 * fy, " 1");
    }

    // House count, intensity curve, Low and Invert Points. Before the birth
    // there is no house to measure: no curve.
    auto muestras = [](double paso, double P) { return int(std::floor(P / paso + 1e-9)) + 1; };
    // The small addition in the count keeps P / paso from rounding to just under a whole number
    // and losing the last sample; 400 steps give 401 samples, both ends included.
    const int nc = muestras(g.paso_curva, P);
    int k = 0;
    for (int s = 0; s < nc; ++s) {
        const double ts = s * g.paso_curva, x = q.x(ts);
        // Days into the current house, where k is the number of houses left behind since the
        // start. At most one change is taken per sample, so the step must stay shorter than a
        // house.
        const double w = ts + gastados - dias_casa_pe * k;
        if (w > dias_casa_pe) {
            ++k;
            if (++h == 13) h = 1;
            l.pluma = 7;
            l.linea(x, yB, x, yT - 78 * fy, f.cambio_agua ? c.agua : c.negro);
            l.pluma = 1;
            l.texto(x + f.x_numero_casa, yT - f.y_numero_casa * fy, text::str_single_field(h));
        }
        if (ts + A < 0) continue;
        // The curve takes years, hence the division; a higher intensity lies further above the
        // sign band.
        const double yc = y0 - 5 * fy * intensidad_casa(w / 365.25);
        if (f.papel) l.linea(x, yc, x + 5, yc, c.negro);
        else l.punto(x, yc);
        // The 25 days either side let several neighbouring samples draw the line: over ten years a
        // step is about 9 days, which gives five or six adjacent strokes up to the curve.
        if (std::fabs(w - dia_punto_bajo) < 25) l.linea(x, yB, x, yc, c.fuego);
        if (std::fabs(w - dia_punto_inversion) < 25) l.linea(x, yB, x, yc, c.tierra);
    }

    // Sign entries, the start sign, the band and the aspect marks.
    entradas_signos(f.variante, e.cuspides, e.nodo, g.entradas);
    ordena_signos(12, g.entradas, g.signos);
    // A house of 30 degrees lasts six years, so the point moves 5 degrees a year in house space.
    // An entry exactly at the start counts as not yet made, which leaves it to the first sample
    // below to draw the change.
    int actual = signo_en(g.entradas, g.signos, en_vuelta(5 * A / 365.25), true);
    g.signo_inicio = actual;
    const double ex = f.escala_signo_x * fx, ey = f.escala_signo_y * fy;
    l.glifo(xL + f.x_signo_inicio * fx + 5 * g.escala_dias, yT - f.y_signo * fy, actual, ex, ey);
    g.n_muestras = muestras(g.paso_muestra, P);
    for (int s = 0; s < g.n_muestras; ++s) {
        const double ts = s * g.paso_muestra, x = q.x(ts), v = ts + A;
        const int signo = signo_en(g.entradas, g.signos, en_vuelta(5 * v / 365.25), false);
        l.pluma = 30;
        l.marca(f.papel, x, y0, color_elemento(c, actual));
        l.pluma = 1;
        // The band was painted before this test, so the sample that finds the change still has the
        // old sign's colour and the new one begins with the next sample.
        if (signo != actual) {
            l.linea(x, yB, x, y0, c.tierra);
            l.glifo(x + 20 * fx, yT - f.y_signo * fy, signo, ex, ey);
            actual = signo;
        }
        // The nodal point starts from cusp 1 of the cusps passed in; e.nodo serves the sign
        // entries alone, so the caller must keep the two in agreement.
        const VentanaPe ventana = f.variante == VarianteHorizontal::radix
                                      ? pe_natal_dia(e.cuspides, v, e.orbe_dias)
                                      : pe_nodal_dia(e.cuspides[1], v, e.orbe_dias);
        marcas_aspectos_pe(l, q, e, ventana, x, m);
    }
    l.pluma = 1;
}

void titulos_horizontal(ListaDibujo& l, VarianteHorizontal v, const TitulosHorizontal& t) {
    constexpr double u = 25;
    // The header's block ends this far short of the titles on its right;
    // the chart's name, whole, breaks at blanks within it.
    constexpr double hueco = 5;
    std::string r[4];
    drawing::separa_encabezado(t.encabezado, r[0], r[1], r[2], r[3]);
    // The first header line is replaced by the whole name, which is then broken to the width left
    // beside the titles, (160 - 10 - 5) * 25 = 3625 units on the nodal page.
    r[0] = drawing::nombre_encabezado(t.encabezado);
    const std::string periodo = text::str_single(t.anio_inicio) + " to " + text::str_single(t.anio_fin);
    if (v == VarianteHorizontal::nodal) {
        l.tam = 15;
        l.texto(160 * u, 10 * u, "Nodal Age Point");
        l.tam = 9;
        l.texto_debajo(160 * u, periodo);
        // The event takes the top line and pushes the orb below it; without an event the orb moves
        // up, leaving no gap. The event text is cut to 20 characters.
        if (t.evento) {
            l.texto(320 * u, 10 * u, "Event " + t.evento->substr(0, 20));
            l.texto_debajo(320 * u, "AP Orb (Days) : " + text::str_single_field(t.orbe_dias));
        } else {
            l.texto(320 * u, 10 * u, "AP Orb (Days) : " + text::str_single_field(t.orbe_dias));
        }
        l.tam = 10;
        // The name comes first because the other header lines are placed below whatever was
        // written last, however many lines the name takes.
        l.texto_en_ancho(10 * u, 10 * u, r[0], (160 - 10 - hueco) * u);
        for (int i = 1; i < 4; ++i) l.texto_debajo(10 * u, r[i]);
        return;
    }
    l.tam = 15;
    l.texto(20 * u, 20 * u, "Age Point " + t.tipo_carta);
    l.tam = 10;
    // Beside the title, a name of more lines rises above it: the graph's
    // house curve runs close under the header.
    l.texto_en_ancho(200 * u, 20 * u, r[0], (360 - 200 - hueco) * u, true);
    for (int i = 1; i < 4; ++i) l.texto_debajo(200 * u, r[i]);
    if (t.tipo_carta == "LOCAL") l.texto(360 * u, 20 * u, "Relocated on " + t.lugar);
    l.tam = 9;
    l.texto(360 * u, 37 * u, "Period " + periodo);
    // The last lines follow one another from y = 46 u, none left empty.
    bool primera = true;
    auto linea = [&](const std::string& s) {
        if (primera) l.texto(360 * u, 46 * u, s);
        else l.texto_debajo(360 * u, s);
        // Cleared after the first line, so whichever of the optional lines comes first takes the
        // fixed height and the rest follow below it.
        primera = false;
    };
    if (t.evento) linea("Event " + t.evento->substr(0, 20));
    if (t.rectificacion) linea("Rectification for GMT : " + texto_hora_pe(*t.rectificacion));
    linea("Age Point Orb (Days) : " + text::str_single_field(t.orbe_dias));
}

} // namespace vt::agepoint
