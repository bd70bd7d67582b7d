/*
 * Computes secondary and primary directions, each in a direct and a converse form that differ in
 * the direction of the same arc or time step. secundarias_formas either casts a new chart some
 * days from birth or shifts the natal tables by an arc. direcciones casts the radix, has speculum
 * work out the pole and oblique ascension of the bodies, and sends them and six cusps through
 * longitud_dirigida. calcula_secundarias and calcula_dire pick the form asked for or pass on a
 * reason for having none.
 */
#include "forecast/direcciones.hpp"

#include "app/registro.hpp"
#include "engine/angulos.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/tiempo.hpp"

#include <cmath>

namespace vt::forecast {

namespace {

using engine::dos_pi;
using engine::grad_a_rad;
using engine::rad_a_grad;
using engine::valor_pi;

constexpr double anio_tropico = 365.2422;
// Degrees for each day of life: over a year of 365.2422 days it comes to about 0.98565.
constexpr double naibod_por_dia = 0.00269861;

double a_circulo(double x) {
    // fmod keeps the sign of its input, so -10 stays -10 and needs the full turn to become 350.
    double r = std::fmod(x, 360.0);
    if (r < 0) r += 360;
    return r;
}

// A radix longitude moved by an arc, the retrograde mark kept.
double mueve(double longitud, double arco) {
    // The arc is added to the size, not to the signed value: -10 moved by 5 gives -15, still
    // retrograde and further on.
    const double l = a_circulo(std::fabs(longitud) + arco);
    return longitud < 0 ? -l : l;
}

// The radix of the natal tables as a chart value.
CartaTecnica radix_natal(const NatalTecnica& n) {
    // Only positions and cusps are filled in; the other values of the chart stay as constructed.
    CartaTecnica c;
    for (int i = 0; i <= engine::n_codigos_cuerpo; ++i)
        for (int k = 0; k <= 6; ++k) c.posiciones[i][k] = n.posiciones[i][k];
    for (int i = 0; i <= 12; ++i) c.cuspides[i] = n.cuspides[i];
    return c;
}

// The radix moved by an arc (negative: back), columns 2..4 kept.
CartaTecnica con_arco(const CartaTecnica& radix, double arco, int filas) {
    CartaTecnica c = radix;
    for (int i = 1; i <= 12; ++i) c.cuspides[i] = a_circulo(radix.cuspides[i] + arco);
    // Rows past `filas` keep their radix longitude, while the twelve cusps are moved in any case.
    for (int i = 1; i <= filas && i <= engine::n_codigos_cuerpo; ++i)
        c.posiciones[i][1] = mueve(radix.posiciones[i][1], arco);
    return c;
}

double juliano_0h(const std::string& fecha) {
    const auto f = engine::lee_fecha(fecha);
    return engine::dia_juliano_0h(f.dia, f.mes, f.anio);
}

// The chart of a directed instant at the birth place.
CartaTecnica carta_en(const EntradaTecnica& e, double dia, double mes, double anio, double hora) {
    std::string fecha = forma_fecha(dia, mes, anio);
    const std::string texto_hora = app::texto_grados(hora);
    return arranca_N(e.forma, fecha, texto_hora, e.natal.lat, e.natal.lon);
}

} // namespace

// Index 0 casts a chart one day from birth for each year of life; index 1 moves the radix by a
// degree a year, and any other value by the Naibod rate. The caller has to check the range first.
FormasDirigidas secundarias_formas(const EntradaSecundarias& e) {
    const NatalTecnica& sj = e.natal;
    const int indice = e.indice;
    FormasDirigidas r;
    const double jt0 = juliano_0h(e.fecha);
    std::string base;

    if (indice == 0) {
        std::string fecha = sj.fecha, hora = sj.hora, zona = sj.gmt, fu, hu;
        engine::hora_universal(fecha, hora, zona, fu, hu);
        const auto d0 = engine::lee_fecha(fu);
        const double h0 = hora_decimal(hu);
        r.dias = jt0 - engine::dia_juliano_0h(d0.dia, d0.mes, d0.anio);
        // The whole years become days and the rest becomes hours: 30.25 years mean 30 days and 6
        // hours from birth.
        const double y = r.dias / anio_tropico;
        const double k = std::floor(y);
        const double horas = 24 * (y - k);
        r.arco = y;

        double d = 0, m = 0, an = 0;
        engine::suma_dias(d0.dia, d0.mes, d0.anio, k, d, m, an);
        double h = h0 + horas;
        // Both parts normally stay below 24 hours, so one day carried is enough: birth at 20 h
        // plus 6 h is 2 h on the next day.
        if (h > 24) {
            h -= 24;
            engine::suma_dias(d, m, an, 1, d, m, an);
        }
        r.directa = carta_en(e, d, m, an, h);

        // Starts again from the birth date, because d, m and an now hold the direct form's date.
        engine::resta_dias(d0.dia, d0.mes, d0.anio, k, d, m, an);
        h = h0 - horas;
        if (h < 0) {
            h += 24;
            engine::resta_dias(d, m, an, 1, d, m, an);
        }
        r.conversa = carta_en(e, d, m, an, h);
        base = "DFY (" + e.fecha + ")";
    } else {
        // Whole days: the birth date itself gives the radix.
        r.dias = jt0 - juliano_0h(sj.fecha);
        const double anios = r.dias / anio_tropico;
        // At 40 years the arc is 40 degrees for index 1 and about 39.43 for the Naibod rate.
        r.arco = indice == 1 ? anios : (360 / anio_tropico) * anios;
        const CartaTecnica radix = radix_natal(sj);
        r.directa = con_arco(radix, r.arco, e.forma.filas);
        r.conversa = con_arco(radix, -r.arco, e.forma.filas);
        base = (indice == 1 ? "Solar ARC(" : "Naibod ARC (") + e.fecha + ")";
        // These forms were not cast by arranca_N, so date and time must be filled in here: the
        // target date and the birth time.
        for (CartaTecnica* c : {&r.directa, &r.conversa}) {
            c->fecha = e.fecha;
            c->hora = sj.hora;
        }
    }
    // The chart says whose it is, as the returns do.
    r.directa.nombre = base + "-D " + sj.nombre;
    r.conversa.nombre = base + "-C " + sj.nombre;
    for (CartaTecnica* c : {&r.directa, &r.conversa}) {
        c->lat = sj.lat;
        c->lon = sj.lon;
        c->rotulo = " ";
    }
    return r;
}

ResultadoCarta calcula_secundarias(const EntradaSecundarias& e) {
    ResultadoCarta r;
    // Checked before the call, since secundarias_formas would treat an unknown index as Naibod.
    if (e.indice < 0 || e.indice > 2) {
        r.motivo = "Unknown kind of secondary directions.";
        return r;
    }
    FormasDirigidas f = secundarias_formas(e);
    r.carta = e.conversa ? f.conversa : f.directa;
    return r;
}

std::string sin_direcciones(int cuerpo, const std::string* textos) {
    return "primary directions are not possible for " + nombre_cuerpo(cuerpo, textos) +
           " at this latitude";
}

// Works in radians and stores degrees. Row k reads element k - 1 of both arrays. A body that has
// no semi-arc leaves its row undefined and the loop goes on, with the first such body giving the
// reason.
Speculum speculum(double latitud, double ramc, const double* ascension_recta,
                  const double* declinacion, const std::string* textos) {
    Speculum s;
    double phi = engine::sexa_a_radianes(std::fabs(latitud));
    if (latitud < 0) phi = -phi;
    const double theta = ramc * grad_a_rad;
    for (int k = 1; k <= 12; ++k) {
        FilaSpeculum& f = s.filas[k];
        double alfa = ascension_recta[k - 1] * grad_a_rad;
        const double delta = declinacion[k - 1] * grad_a_rad;
        const double hh = alfa - theta;
        const double ad_seno = std::tan(phi) * std::tan(delta);
        // At 1 or more the body never crosses the horizon and asin has no value: latitude 70 with
        // declination 23 gives about 1.17. Written as a negation so that a NaN is caught too.
        if (!(std::fabs(ad_seno) < 1)) {
            if (s.motivo.empty()) s.motivo = sin_direcciones(k, textos);
            continue;
        }
        const double h =
            std::asin(std::cos(phi) * std::cos(delta) * std::cos(hh) + std::sin(phi) * std::sin(delta));
        // Lifts the right ascension to theta or beyond, so that the comparisons below need only
        // one turn of the circle.
        if (alfa < theta) alfa += dos_pi;
        // Meridian distance from the upper meridian above the horizon, from
        // the lower one below; on a meridian 0 (its own) or pi (the other).
        const bool arriba = h >= 0;
        const double propio = arriba ? theta : theta + valor_pi;
        const double otro = arriba ? theta + valor_pi : theta;
        double md = 0;
        if (alfa == propio)
            md = 0;
        else if (alfa == otro)
            md = valor_pi;
        else if (alfa < theta + valor_pi)
            md = arriba ? alfa - theta : theta + valor_pi - alfa;
        else
            md = arriba ? theta - alfa : alfa - theta - valor_pi;
        // Needed for bodies west of the upper meridian: with theta 100 and a right ascension of
        // 80, lifted to 440, the difference is -340 and the distance 20.
        if (md < 0) md += dos_pi;
        const double ad = std::asin(ad_seno);
        // With an ascensional difference of 20 degrees the semi-arc is 110 above the horizon and
        // 70 below. The check on ad_seno keeps it above 0 for the division that follows.
        const double sa = valor_pi / 2 + (arriba ? ad : -ad);  // on the horizon: diurnal
        // The pole grows with the share of the semi-arc covered: 0 on the meridian, the latitude's
        // own tangent on the horizon, where md equals sa.
        const double t = std::tan(phi) * md / sa;
        const double p = std::atan(t);
        if (alfa > dos_pi) alfa -= dos_pi;
        const double q = std::tan(delta) * std::tan(p);
        if (!(std::fabs(q) < 1)) {
            if (s.motivo.empty()) s.motivo = sin_direcciones(k, textos);
            continue;
        }
        const double adp = std::asin(q);
        f.oriental = std::sin(hh) > 0;
        // Oblique ascension in the east, descension in the west. It can come out below 0;
        // longitud_dirigida reduces it to the circle.
        double o = f.oriental ? alfa - adp : alfa + adp;
        if (o > dos_pi) o -= dos_pi;
        // Set only when both checks have passed, so a defined row has all its values.
        f.definida = true;
        f.altura = h * rad_a_grad;
        f.distancia_meridiano = md * rad_a_grad;
        f.semiarco = sa * rad_a_grad;
        f.tangente_polo = t;
        f.polo = p * rad_a_grad;
        f.ascension_oblicua = o * rad_a_grad;
    }
    return s;
}

// Turns an oblique ascension moved by `arco` back into a longitude for the pole tangent `t`. With
// t = 0 and a moved ascension of 90 the numerator is 0 and the result 90; at 270 the second branch
// gives 270.
double longitud_dirigida(double oa, double t, double arco, double ramc, double epsilon) {
    double a = std::fmod((oa + arco) * grad_a_rad, dos_pi);
    if (a < 0) a += dos_pi;
    double e = epsilon * grad_a_rad;
    // The side is judged by the ascension before the arc is added, so a body keeps its radix side
    // even when the arc carries it over the meridian.
    if (std::sin((oa - ramc) * grad_a_rad) < 0) e = -e;  // west of the meridian
    const double num = std::sin(e) * t - std::cos(a) * std::cos(e);
    const double s = std::sin(a);
    // At a = 0 the quotient has its limit from above; a = pi falls on the
    // lower quadrant's side, where the formula is continuous.
    const double x = std::atan(s != 0 ? num / s : std::copysign(HUGE_VAL, num));
    const double l = (a <= valor_pi ? x + valor_pi / 2 : x + 3 * valor_pi / 2) * rad_a_grad;
    return engine::sexa_a_decimal(engine::decimal_a_sexa(l));
}

double arco_naibod(double je, const std::string& fecha_prog) {
    // Both dates count at 0 h, so the arc grows by whole days: 10000 days give 26.9861 degrees.
    return (juliano_0h(fecha_prog) - je) * naibod_por_dia;
}

Direcciones direcciones(const EntradaDirecciones& e) {
    Direcciones d;
    const NatalTecnica& sj = e.natal;
    const std::string& fecha = e.fecha;
    std::string f = sj.fecha, h = sj.hora, z = sj.gmt, fu, hu;
    engine::hora_universal(f, h, z, fu, hu);
    d.radix = arranca_N(e.forma, fu, hu, sj.lat, sj.lon);
    d.especulo = speculum(d.radix.latitud, d.radix.ramc, d.radix.ascension_recta,
                          d.radix.declinacion, e.textos);
    if (!d.especulo.ok()) {
        // The radix and the speculum are already filled in at this point and go back together with
        // the reason.
        d.motivo = d.especulo.motivo;
        return d;
    }
    d.arco = arco_naibod(juliano_0h(fu), fecha);

    double phi = engine::sexa_a_radianes(std::fabs(d.radix.latitud));
    if (d.radix.latitud < 0) phi = -phi;
    const double tp = std::tan(phi);
    // Places 1 to 12 hold the bodies, 13 to 18 the cusps 10, 11, 12, 1, 2 and 3.
    double oa[19] = {}, tt[19] = {};
    for (int i = 1; i <= 12; ++i) {
        oa[i] = d.especulo.filas[i].ascension_oblicua;
        tt[i] = d.especulo.filas[i].tangente_polo;
    }
    // The pole tangents rise by thirds from the meridian to the horizon and fall again: at
    // latitude 45 they are 0, 1/3, 2/3, 1, 2/3 and 1/3.
    const double polos[6] = {0, tp / 3, 2 * (tp / 3), tp, 2 * (tp / 3), tp / 3};
    for (int j = 0; j < 6; ++j) {
        oa[13 + j] = d.radix.ramc + 30 * j;
        tt[13 + j] = polos[j];
    }
    const double eps = std::fabs(d.radix.oblicuidad) * rad_a_grad;
    const int n = e.forma.filas;

    for (int forma = 0; forma < 2; ++forma) {
        const double arco = forma == 0 ? d.arco : -d.arco;
        double l[19] = {};
        // Row 12 is skipped because it is set below as the point opposite row 11.
        for (int i = 1; i <= 18; ++i)
            if (i != 12) l[i] = longitud_dirigida(oa[i], tt[i], arco, d.radix.ramc, eps);
        CartaTecnica c = d.radix;
        for (int i = 1; i <= 11; ++i) c.posiciones[i][1] = l[i];
        c.posiciones[12][1] = a_circulo(l[11] + 180);
        // Rows 15 and 16 repeat the directed cusps 10 and 1.
        c.posiciones[15][1] = l[13];
        c.posiciones[16][1] = l[16];
        static const int cuspides[6] = {10, 11, 12, 1, 2, 3};
        for (int j = 0; j < 6; ++j) {
            c.cuspides[cuspides[j]] = l[13 + j];
            double opuesta = l[13 + j] + 180;
            if (opuesta > 360) opuesta -= 360;
            // Each directed cusp also fixes the one six houses away: 10 sets 4, and 3 sets 9.
            c.cuspides[cuspides[j] <= 3 ? cuspides[j] + 6 : cuspides[j] - 6] = opuesta;
        }
        // Columns 2 to 4 come from the natal tables, not from the radix cast above, and only for
        // the rows asked for.
        for (int i = 1; i <= n && i <= engine::n_codigos_cuerpo; ++i)
            for (int k = 2; k <= 4; ++k) c.posiciones[i][k] = sj.posiciones[i][k];
        c.nombre = (forma == 0 ? "DPD(" : "DPC(") + fecha + ") " + sj.nombre;
        c.fecha = fecha;
        c.hora = sj.hora;
        c.lat = sj.lat;
        c.lon = sj.lon;
        c.rotulo = " ";
        (forma == 0 ? d.directa : d.conversa) = c;
    }
    return d;
}

ResultadoCarta calcula_dire(const EntradaDirecciones& e) {
    ResultadoCarta r;
    Direcciones d = direcciones(e);
    if (!d.ok()) {
        r.motivo = d.motivo;
        return r;
    }
    r.carta = e.conversa ? d.conversa : d.directa;
    return r;
}

} // namespace vt::forecast
