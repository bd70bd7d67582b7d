/*
 * Samples body longitudes across a period of whole years and turns them into curves for a graph of
 * days against degrees. The sampling walks the dates, computes the bodies due at each one and
 * stores every value twice, as it is and less the mean node. Gaps keep a marker value until the
 * tables are packed into one curve per body. The drawing helpers then work from those curves and
 * from the radix, breaking lines at 0/360 and giving the natal levels and the scale.
 */
#include "forecast/transitos_horizontales.hpp"

#include "engine/cuerpos.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/tiempo.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cmath>

namespace vt::forecast {

namespace {

// Keeps the last four characters of a longer year and does not pad a shorter one.
std::string anio_texto(int anio) {
    const std::string t = std::to_string(anio);
    return t.size() > 4 ? t.substr(t.size() - 4) : t;
}

// Samples between which each body is computed (body 12: the progressed Moon).
constexpr int kTasa[n_cuerpos_horizontal + 1] = {0, 5, 2, 1, 2, 4, 5, 10, 10, 10, 10, 10, 10};

struct InstanteHorizontal {
    double dia = 0, mes = 0, anio = 0, hora = 0;
};

// The bodies asked of one instant, its frame prepared once.
class Evaluador {
public:
    Evaluador(Muestreo& m, engine::Zodiaco zodiaco) : m_(m), zodiaco_(zodiaco) {}
    // Must run before cuerpo or nodo, which both use the date and frame kept here until the next
    // call.
    void marco(const InstanteHorizontal& t) {
        t_ = t;
        f_ = engine::marco_tiempo(t.dia, t.mes, t.anio, t.hora, 0);
        ++m_.marcos;
    }
    // Absolute longitude of body code `codigo`, and the mean node of the instant.
    double cuerpo(int codigo) {
        const engine::FilasCarta c{filas_, ar_, de_, cuspides_, 0, f_.ramc, &zodiaco_};
        engine::calcula_cuerpo(c, t_.dia, t_.mes, t_.anio, t_.hora, f_.juliano_0h, f_.fraccion_efemerides, codigo,
                               f_.nodo_medio, f_.oblicuidad_positiva, f_.desplazamiento_sideral);
        ++m_.evaluaciones;
        // The sign only marks retrograde motion, and a negative value would fall below the graph's
        // base line.
        return std::fabs(filas_[codigo + 1][1]);
    }
    double nodo() const { return f_.nodo_medio; }

private:
    Muestreo& m_;
    engine::Zodiaco zodiaco_;
    InstanteHorizontal t_;
    engine::MarcoTiempo f_;
    double filas_[21][7] = {};
    double ar_[61] = {}, de_[61] = {}, cuspides_[21] = {};
};

void compacta(std::vector<std::array<double, 14>>& muestras, CurvaHorizontal (&curvas)[n_cuerpos_horizontal + 1],
              bool draconica) {
    for (int b = 1; b <= n_cuerpos_horizontal; ++b) {
        CurvaHorizontal& c = curvas[b];
        // Row 0 is held for the count, written once the points are in. Assigning also clears the
        // curve of an earlier run.
        c.assign(1, {0, 0});
        c.reserve(muestras.size() + 1);
        for (auto& s : muestras) {
            double& l = s[size_t(b)];
            if (l == sin_muestra) continue;
            // l refers to the sample itself, so the draconic table is corrected along with the
            // curve: 10 less a node at 350 gives -340, stored as 20. The marker has to be skipped
            // first, or it would become -640 and be plotted.
            if (draconica && l < 0) l += 360;
            c.push_back({s[0], l});
        }
        c[0][0] = double(c.size());
    }
}

} // namespace

std::string rotulo_retra(const Periodo& p) { return "<<<<" + text::str_single(p.n_anios) + " Years"; }
std::string rotulo_avan(const Periodo& p) { return text::str_single(p.n_anios) + " Years>>>>"; }

std::string texto_fecha_periodo(const Periodo& p) {
    return "  1/1/" + anio_texto(p.anio_inicio) + " a  31/12/" + anio_texto(p.anio_fin());
}

Periodo mueve_periodo(const Periodo& p, int sentido) {
    Periodo r = p;
    // Moves by the full length, so 2005 to 2007 becomes 2002 to 2004 or 2008 to 2010, with no
    // overlap.
    r.anio_inicio += sentido * p.n_anios;
    return r;
}

double dias_adelante(double d1, double m1, double y1, double d2, double m2, double y2) {
    double d = 0;
    engine::diferencia_fechas(d1, m1, y1, d2, m2, y2, d);
    return d;
}

double dias_atras(double d1, double m1, double y1, double d2, double m2, double y2) {
    return dias_adelante(d1, m1, y1, d2, m2, y2);
}

FechaProgresada fecha_progresada(const agepoint::MomentoPe& n, double dia, double mes, double anio) {
    return fecha_progresada_edad(n, dias_adelante(n.dia, n.mes, n.anio, dia, mes, anio));
}

FechaProgresada fecha_progresada_edad(const agepoint::MomentoPe& n, double dias_entre) {
    FechaProgresada r;
    const double hora_natal = n.hora + n.minuto / 60;
    r.dias_entre = dias_entre;
    // Whole years of age become whole days and the remainder becomes hours. An age of 3835.0431
    // days is 10.5 years, so a birth at 18:00 progresses by 10 days and 12 hours, to 06:00 on the
    // eleventh day after.
    const double y = std::fabs(r.dias_entre) / 365.2422;
    const double entero = std::floor(y);
    agepoint::MomentoPe p = n;
    if (r.dias_entre > 0) {
        engine::suma_dias(n.dia, n.mes, n.anio, entero, p.dia, p.mes, p.anio);
        p.hora = hora_natal + 24 * (y - entero);
    } else {
        engine::resta_dias(n.dia, n.mes, n.anio, entero, p.dia, p.mes, p.anio);
        p.hora = hora_natal - 24 * (y - entero);
    }
    // Past midnight either way: the date carries with it.
    p.minuto = 0;
    // The birth hour and the added fraction are each under a day, so one day of carry is enough.
    // Exactly 24 is left as it is.
    const double dias = p.hora > 24 ? 1 : (p.hora < 0 ? -1 : 0);
    if (dias != 0) {
        p.hora -= 24 * dias;
        engine::suma_dias(p.dia, p.mes, p.anio, dias, p.dia, p.mes, p.anio);
    }
    r.dia = p.dia;
    r.mes = p.mes;
    r.anio = p.anio;
    r.hora = p.hora;
    return r;
}

PasoMuestras::PasoMuestras(const Periodo& p, const agepoint::MomentoPe& n)
    : anio(p.anio_inicio), edad_inicio_(dias_adelante(n.dia, n.mes, n.anio, 1, 1, p.anio_inicio)) {
    dias_entre = edad_inicio_;
}

void PasoMuestras::avanza(double hasta) {
    // hasta counts from the start of the period, so only the difference from the current day is
    // added: going from 3 to 5 adds 2. t must change after this step, not before.
    engine::suma_dias(dia, mes, anio, hasta - t, dia, mes, anio);
    t = hasta;
    dias_entre = edad_inicio_ + t;
}

void cuerpos_ofrecidos(double dias, bool (&o)[n_cuerpos_horizontal + 1]) {
    // Everything is switched on first because the flags may come from an earlier run. One year
    // (364 days) then keeps all, two years lose the Moon, and three years (1094 days) lose bodies
    // 1 to 5.
    for (int b = 1; b <= n_cuerpos_horizontal; ++b) o[b] = true;
    if (dias >= 371) o[2] = false;
    if (dias > 1000)
        for (int b = 1; b <= 5; ++b) o[b] = false;
}

Muestreo muestrea_transitos(const EntradaMuestreo& e) {
    Muestreo m;
    muestrea_transitos(m, e);
    return m;
}

void muestrea_transitos(Muestreo& m, const EntradaMuestreo& e) {
    const Periodo& p = e.periodo;
    const double hora_natal = e.hora_natal;
    const agepoint::MomentoPe& nacimiento = e.nacimiento;
    m.periodo = p;
    m.marcos = m.evaluaciones = 0;
    const double D = dias_adelante(1, 1, p.anio_inicio, 31, 12, p.anio_fin());
    m.dias_periodo = D;
    m.n_muestras = D / 2;
    m.paso_muestra = m.n_muestras > 0 ? D / m.n_muestras : 2;
    cuerpos_ofrecidos(D, m.ofrecidos);

    // Sized from the period: every sample of thirty years fits.
    const size_t n = size_t(std::max(0.0, std::floor((D - 1) / 2) + 1)) + 2;
    // With D = 364 the loop makes 182 samples, on days 1 to 363, and the first and last days bring
    // the rows to 184. Filling them with the marker wipes what an earlier run left.
    std::array<double, 14> vacia;
    vacia.fill(sin_muestra);
    m.tropicales.assign(n, vacia);
    m.draconicas.assign(n, vacia);

    Evaluador ev(m, e.zodiaco);
    PasoMuestras fecha(p, nacimiento);
    // One computation serves both frames. The difference may be negative here and is brought into
    // the circle when the curves are packed.
    auto pon = [&](size_t s, int b, double l, double nodo) {
        m.tropicales[s][size_t(b)] = l;
        m.draconicas[s][size_t(b)] = l - nodo;
    };
    // Replaces the evaluator's frame with that of the progressed date, so it has to come after the
    // transiting bodies of the same sample. The node subtracted is the progressed date's too.
    auto progresada = [&](size_t s) {
        const FechaProgresada f = fecha_progresada_edad(nacimiento, fecha.dias_entre);
        ev.marco({f.dia, f.mes, f.anio, f.hora});
        pon(s, 12, ev.cuerpo(1), ev.nodo());
    };
    auto todos = [&](size_t s) {
        m.tropicales[s][0] = m.draconicas[s][0] = fecha.t;
        ev.marco({fecha.dia, fecha.mes, fecha.anio, hora_natal});
        for (int b = 1; b <= 11; ++b) pon(s, b, ev.cuerpo(b - 1), ev.nodo());
        progresada(s);
    };

    // The first and last samples ignore the offered flags, so even a body that is switched off has
    // two points.
    todos(0);
    size_t s = 1;
    for (double t = 1; t <= D - 1; t += 2, ++s) {
        fecha.avanza(std::floor(t));
        m.tropicales[s][0] = m.draconicas[s][0] = fecha.t;
        bool marco = false;
        for (int b = 1; b <= 11; ++b) {
            // The rate counts samples, not days: a rate of 5 means ten days. At s = 10 every
            // offered body is due except body 5, whose rate is 4.
            if (!m.ofrecidos[b] || s % size_t(kTasa[b]) != 0) continue;
            // The frame waits for the first body due. Beyond 1000 days, samples 1 to 4 need none.
            if (!marco) {
                ev.marco({fecha.dia, fecha.mes, fecha.anio, hora_natal});
                marco = true;
            }
            pon(s, b, ev.cuerpo(b - 1), ev.nodo());
        }
        if (s % size_t(kTasa[12]) == 0) progresada(s);
    }
    fecha.avanza(D);
    todos(s);
    // Drops spare rows before packing, with s now the index of the closing sample.
    m.tropicales.resize(s + 1);
    m.draconicas.resize(s + 1);

    compacta(m.tropicales, m.curvas_tropicales, false);
    compacta(m.draconicas, m.curvas_draconicas, true);
}

MarcoHorizontal marco_horizontal(double W, double H, double dias, bool papel) {
    MarcoHorizontal f;
    f.x_izquierda = 0.1 * W;
    // The fractions depend on each other: on paper 0.1 + 0.83 = 0.93 across and 0.9 - 0.76 = 0.14
    // upwards, so the last day meets the right edge and 360 degrees the top line. Change them
    // together.
    f.x_derecha = (papel ? 0.93 : 0.95) * W;
    f.escala_dia = (papel ? 0.83 : 0.85) * W / (dias > 0 ? dias : 1);
    f.y_base = (papel ? 0.9 : 0.92) * H;
    // On paper the top line stays below the chart header's four lines.
    f.y_tope = (papel ? 0.14 : 0.12) * H;
    f.escala_grado = (papel ? 0.76 : 0.8) * H / 360;
    f.escala_glifos = (f.y_base - f.y_tope) / 360;
    return f;
}

std::vector<TrazoCurva> trazo_curva(const CurvaHorizontal& c, double dias_periodo, bool draconica) {
    std::vector<TrazoCurva> r;
    // A curve holding only its count row has no points to draw.
    if (c.size() < 2) return r;
    auto lon = [&](size_t k) {
        const double l = c[k][1];
        return draconica && l < 0 ? l + 360 : l;
    };
    const size_t n = c.size() - 1;
    r.push_back({true, 0, lon(1)});
    double p = 0, q = lon(1);
    for (size_t k = 1; k <= n; ++k) {
        const double d = c[k][0], l = lon(k);
        const double delta = q - l;
        // A jump of over 180 degrees is read as a passage through 0/360, which needs samples close
        // enough that no body really moves that far. From 350 on day 4 to 10 on day 6, the
        // crossing is 6 - 10 * 2 / 20 = 5: the line ends at 360 on day 5 and restarts at 0.
        if (delta > 180) {
            const double cruce = d - l * (d - p) / (l + 360 - q);
            r.push_back({false, cruce, 360});
            r.push_back({true, cruce, 0});
        } else if (delta < -180) {
            // The same passage backwards: from 10 on day 4 to 350 on day 6 the crossing is again
            // day 5, leaving at 0 and restarting at 360.
            const double cruce = p + q * (d - p) / (q - l + 360);
            r.push_back({false, cruce, 0});
            r.push_back({true, cruce, 360});
        }
        r.push_back({false, d, l});
        p = d;
        q = l;
    }
    r.push_back({false, dias_periodo, lon(n)});
    return r;
}

std::vector<NivelNatal> niveles_natales(double lon, const double (*t)[4], int n) {
    // The glyph font's aspect glyphs 13..27 by their angle.
    constexpr double angulos[15] = {15, 75, 105, 165, 0, 30, 45, 60, 72, 90, 120, 135, 144, 150, 180};
    std::vector<NivelNatal> r;
    for (int a = 1; a <= n && a <= 18; ++a) {
        // In each row column 0 is the switch, column 1 the angle and column 2 the colour.
        if (t[a][0] == 0) continue;
        NivelNatal v;
        v.fila = a;
        v.color = t[a][2];
        // One correction is enough for a longitude within the circle: 350 + 60 gives 50, and 30 -
        // 60 gives 330. A sum of exactly 360 stays on the top line.
        v.superior = lon + t[a][1];
        if (v.superior > 360) v.superior -= 360;
        v.inferior = lon - t[a][1];
        if (v.inferior < 0) v.inferior += 360;
        // Rows 1 to 11 follow the order of glyphs 17 to 27, whatever their angle. Later rows are
        // matched by exact angle, 75 giving glyph 14, and an angle not listed keeps 0.
        if (a <= 11) {
            v.glifo = 16 + a;
        } else {
            for (int k = 0; k < 15; ++k)
                if (angulos[k] == t[a][1]) v.glifo = 13 + k;
        }
        r.push_back(v);
    }
    return r;
}

RadixHorizontal radix_horizontal(const RadixHorizontal& radix, bool draconico) {
    RadixHorizontal r;
    // A node of 0 makes the subtraction below change nothing, so both frames share one path. With
    // the node at 350, a cusp at 10 becomes 20.
    const double nodo = draconico ? radix.cuerpos[11] : 0;
    auto draco = [&](double x) {
        x -= nodo;
        return x < 0 ? x + 360 : x;
    };
    for (int h = 1; h <= 12; ++h) r.cuspides[h] = draco(radix.cuspides[h]);
    for (int i = 1; i <= 10; ++i) r.cuerpos[i] = draco(radix.cuerpos[i]);
    // The node's own draconic place is 0, as in the draconic chart.
    r.cuerpos[11] = draconico ? 0 : radix.cuerpos[11];
    return r;
}

} // namespace vt::forecast
