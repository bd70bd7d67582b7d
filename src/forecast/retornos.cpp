/*
 * Finds the instant at which a body is back at its natal longitude and casts a chart for it. Each
 * search starts from a date, computes the longitude at trial instants, adds the precession since
 * birth when asked, and moves on by the difference left. The Moon's search steps forward, the
 * Sun's corrects both ways, and the planets go through busca_cruce. A failed search returns a
 * reason and no chart; a found instant goes to carta_de.
 */
#include "forecast/retornos.hpp"

#include "engine/cuerpos.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/tiempo.hpp"

#include <cmath>

namespace vt::forecast {

namespace {

// A trial instant: date numbers and decimal hours of universal time.
struct Instante {
    double dia = 0, mes = 0, anio = 0, hora = 0;
};

// Day within its month, hour within 0..24 (exactly 24 stays).
void normaliza(Instante& t) {
    // The day is settled first, so that the hour loops step from a proper calendar date. An hour
    // of 49.5 becomes 1.5 two days later, and -0.5 becomes 23.5 on the day before.
    engine::lleva_dias(t.dia, t.mes, t.anio);
    while (t.hora > 24) {
        t.hora -= 24;
        engine::dia_siguiente(t.dia, t.mes, t.anio);
    }
    while (t.hora < 0) {
        t.hora += 24;
        engine::dia_anterior(t.dia, t.mes, t.anio);
    }
}

// Longitude of body `codigo` at an instant in the chart's zodiac, and the
// sidereal reference value of its date.
double longitud_y_referencia(double dia, double mes, double anio, double hora, int codigo,
                             engine::Zodiaco zodiaco, double& referencia) {
    const auto f = engine::marco_tiempo(dia, mes, anio, hora, 0);
    referencia = f.desplazamiento_sideral;
    return longitud_cuerpo(f, dia, mes, anio, hora, codigo, zodiaco);
}

// Reference value of the birth date, for the precession since birth.
double referencia_nacimiento(const NatalTecnica& n) {
    const auto f = engine::lee_fecha(n.fecha);
    return engine::marco_tiempo(f.dia, f.mes, f.anio, hora_decimal(n.hora), 0).desplazamiento_sideral;
}

// Drops the sign, since the prefix of the chart's name tells the direction: -30 gives "30".
std::string digitos(long long n) { return std::to_string(n < 0 ? -n : n); }

// The chart of a found instant at the technique's place.
CartaTecnica carta_de(const EntradaTecnica& e, const Instante& t, const std::string& nombre) {
    std::string fecha = forma_fecha(t.dia, t.mes, t.anio);
    const std::string hora = forma_hora(t.hora);
    CartaTecnica c = arranca_N(e.forma, fecha, hora, e.lat, e.lon);
    c.nombre = nombre;
    c.rotulo = " ";
    return c;
}

} // namespace

bool ru_conversa(double dn, double mn, double yn, double di, double mi, double yi, double& dc,
                 double& mc, double& yc, std::string& motivo) {
    double n = 0;
    // Birth 10-1-2000 and date 20-1-2000 give n = 10, so the converse date is 31-12-1999. A date
    // before the birth gives a negative n, which is turned round and added.
    engine::diferencia_fechas(dn, mn, yn, di, mi, yi, n);
    double d = 0, m = 0, y = 0;
    if (n >= 0)
        engine::resta_dias(dn, mn, yn, n, d, m, y);
    else
        engine::suma_dias(dn, mn, yn, -n, d, m, y);
    // The outputs are written only past this test, so a refusal leaves the caller's date as it
    // was.
    if (y < 0) {
        motivo = "The converse date lies before the year 0: choose a later date.";
        return false;
    }
    dc = d;
    mc = m;
    yc = y;
    return true;
}

ResultadoRetorno calcula_lunar(const EntradaLunar& e) {
    ResultadoRetorno r;
    const double p0 = referencia_nacimiento(e.natal);
    // The Moon is row 2 of the natal positions but code 1 for longitud_y_referencia: rows run one
    // ahead of codes, here and in the other two searches.
    const double natal = std::fabs(e.natal.posiciones[2][1]);

    const auto f = engine::lee_fecha(e.fecha);
    Instante t{f.dia, f.mes, f.anio, 0};
    if (e.conversa) {
        const auto n = engine::lee_fecha(e.natal.fecha);
        if (!ru_conversa(n.dia, n.mes, n.anio, f.dia, f.mes, f.anio, t.dia, t.mes, t.anio,
                         r.motivo))
            return r;
    }
    // Start 25 days earlier at 0 h.
    t.dia -= 25;
    engine::lleva_dias(t.dia, t.mes, t.anio);

    CuentaBusqueda c;
    bool hallado = false;
    for (c.pasos = 1; c.pasos <= max_pasos_lunar; ++c.pasos) {
        double p = 0;
        double l = std::fabs(longitud_y_referencia(t.dia, t.mes, t.anio, t.hora, 1, e.forma.zodiaco, p));
        ++c.evaluaciones;
        if (e.precesion) l += p - p0;
        // d is the way still to go, measured forward. With natal 10 and l 350 the difference is
        // -340, which becomes 20. A trial just past the goal reads as nearly 360 and sends the
        // search round again, so the steps below must stay short of it.
        double d = natal - l;
        while (d < 0) d += 360;
        if (d <= 0.0001) {
            hallado = true;
            break;
        }
        // Whole days while the Moon is far: d = 100 gives floor(6.25) = 6, five added here and one
        // by dia_siguiente. The Moon covers less than 16 degrees a day, so this does not pass the
        // goal.
        if (d > 16) {
            // A day step past the month's end lands on the 1st.
            t.dia += std::floor(d / 16) - 1;
            engine::dia_siguiente(t.dia, t.mes, t.anio);
        } else {
            // Taking d degrees as d hours closes only about half of the gap, so the trials
            // approach the goal from below until d is within 0.0001.
            t.hora += d;  // the Moon covers a little over half a degree an hour
            while (t.hora > 24) {
                t.hora -= 24;
                engine::dia_siguiente(t.dia, t.mes, t.anio);
            }
        }
    }
    r.cuenta = c;
    if (!hallado) {
        r.motivo = sin_retorno_lunar;
        return r;
    }
    r.anio_meses = t.anio;
    r.carta = carta_de(e, t, (e.conversa ? "RLC(" : "RLD(") + e.fecha + ") " + e.natal.nombre);
    return r;
}

ResultadoRetorno calcula_solar(const EntradaSolar& e) {
    ResultadoRetorno r;
    const double p0 = referencia_nacimiento(e.natal);
    const double natal = std::fabs(e.natal.posiciones[1][1]);
    const auto n = engine::lee_fecha(e.natal.fecha);
    Instante t{n.dia, n.mes, n.anio + e.edad, hora_decimal(e.natal.hora)};

    CuentaBusqueda c;
    bool hallado = false;
    for (c.pasos = 1; c.pasos <= max_pasos_solar; ++c.pasos) {
        normaliza(t);
        double p = 0;
        double l = std::fabs(longitud_y_referencia(t.dia, t.mes, t.anio, t.hora, 0, e.forma.zodiaco, p));
        ++c.evaluaciones;
        if (e.precesion) l += p - p0;
        // The signed difference lets the correction go either way: 0.5 adds 12 hours, -0.5 takes
        // 12 away.
        const double d = detalle::diferencia_con_signo(natal, l);
        t.hora += 24 * d;  // a degree a day
        // Tested after the hour has moved, so the last small correction is kept. It can push the
        // hour out of its day, hence the normaliza after the loop.
        if (std::fabs(d) <= 0.00005) {
            hallado = true;
            break;
        }
    }
    r.cuenta = c;
    if (!hallado) {
        r.motivo = sin_retorno_solar;
        return r;
    }
    normaliza(t);
    r.anio_meses = t.anio;
    r.anio_nac = t.anio;
    // The prefix follows `conversa`, while the year searched follows the sign of `edad`; a caller
    // has to set both alike.
    const std::string prefijo = e.conversa ? "RSC(" : "RSD(";
    r.carta = carta_de(e, t, prefijo + digitos(e.edad) + ") " + e.natal.nombre);
    return r;
}

ResultadoRetorno calcula_revolucion(const EntradaRevolucion& e) {
    ResultadoRetorno r;
    const int m = e.cuerpo;
    if (m < 3 || m > 5) {
        r.motivo = "No return is computed for body " + std::to_string(m) + ".";
        return r;
    }
    const double p0 = referencia_nacimiento(e.natal);
    const double natal = std::fabs(e.natal.posiciones[m][1]);
    const bool precesion = e.precesion;

    const auto f = engine::lee_fecha(e.fecha);
    Instante inicio;
    engine::resta_dias(f.dia, f.mes, f.anio, m == 5 ? 600 : 365, inicio.dia, inicio.mes,
                       inicio.anio);

    const Cruce x = busca_cruce(natal, [&](double dias) {
        // t = 40.25 means 40 days after the start at 6 h. The day number may run past the month's
        // end here; the found instant alone is turned into a calendar date, by suma_dias below.
        const double entero = std::floor(dias);
        double p = 0;
        double l = std::fabs(longitud_y_referencia(inicio.dia + entero, inicio.mes, inicio.anio,
                                                   24 * (dias - entero), m - 1, e.forma.zodiaco, p));
        if (precesion) l += p - p0;
        return l;
    });
    r.cuenta = {x.pasos_camino, x.evaluaciones};
    if (!x.hallado) {
        r.motivo = "No " + nombre_cuerpo(m, e.textos) + " return found within " +
                   std::to_string(static_cast<int>(max_dias_cruce)) + " days of the search near " +
                   e.fecha + ".";
        return r;
    }
    const double entero = std::floor(x.t);
    Instante t;
    engine::suma_dias(inicio.dia, inicio.mes, inicio.anio, entero, t.dia, t.mes, t.anio);
    t.hora = 24 * (x.t - entero);
    normaliza(t);
    r.anio_meses = t.anio;
    r.carta = carta_de(e, t, "RET " + e.codigo + " " + e.natal.nombre);
    return r;
}

} // namespace vt::forecast
