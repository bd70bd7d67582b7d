/*
 * Turns an age in days into ecliptic longitudes and the windows around them. The natal and
 * temperamental points share one path: the age is folded into a cycle, split into a step of twelve
 * and a fraction, and the fraction is laid into the house that step names. The nodal and
 * house-space points are linear in the age. The window functions build on the point functions,
 * calcula_pe gathers the results, and the encounter search walks whole days until two points meet.
 * No state is kept between calls.
 */
#include "agepoint/edad.hpp"

#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "platform/text.hpp"

#include <cmath>

namespace vt::agepoint {

// fmod keeps the sign and leaves less than a full turn, so one correction is enough: 1 - 359 =
// -358 becomes 2, and -180 becomes 180.
double pliega(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Age -1 becomes 26297, which lets orbe_pe_natal ask for the day before birth.
double edad_ciclo(double x) {
    x = std::fmod(x, dias_ciclo_pe);
    if (x < 0) x += dias_ciclo_pe;
    if (x >= dias_ciclo_pe) x = 0;  // a tiny negative age rounds up to the cycle
    return x;
}

// Steps outside 0..11 are held at the first or last entry; step 3 gives house 10.
int casa_temperamental(int paso) {
    static const int orden[12] = {1, 5, 9, 10, 2, 6, 7, 11, 3, 4, 8, 12};
    return orden[paso < 0 ? 0 : paso > 11 ? 11 : paso];
}

namespace {

// Cusp of house h plus the part f of its size, within 0..360.
double en_casa(const double* c, int h, double f) {
    // Cusp 350 with a size of 30 and f = 0.5 gives 365, brought back to 5; exactly 360 stays 360.
    double p = c[h] + f * engine::tamanio_casa(c, h);
    if (p > 360) p -= 360;
    return p;
}

// Step k (0..11) and the part f of it already travelled.
void paso_de(double edad, int& k, double& f) {
    // Age 5000 / 2191.5 = 2.28, so k = 2 and f = 0.28: the natal point is 28 % into house 3.
    const double r = edad_ciclo(edad) / dias_casa_pe;
    k = static_cast<int>(std::floor(r));
    if (k > 11) k = 11;
    f = r - k;
}

} // namespace

double pe_natal(const double* c, double edad) {
    int k;
    double f;
    paso_de(edad, k, f);
    return en_casa(c, k + 1, f);
}

double pe_temperamental(const double* c, double edad) {
    int k;
    double f;
    paso_de(edad, k, f);
    return en_casa(c, casa_temperamental(k), f);
}

double pe_nodal(double nodo, double edad) {
    if (edad < 0) edad += dias_ciclo_pe;
    double n = std::fmod(nodo - edad * grados_dia_nodal, 360.0);
    if (n < 0) n += 360;
    if (n >= 360) n -= 360;
    return n;
}

VentanaPe orbe_pe_natal(const double* c, double edad, double orbe) {
    VentanaPe v;
    v.punto = pe_natal(c, edad);
    // The natal speed depends on the size of the house, so both reaches are measured over a real
    // day. The motion of the day before is negative, hence the plus sign below. Without the fold,
    // a point just past 0 degrees would get a reach of almost a full turn.
    const double atras = pliega(pe_natal(c, edad - 1) - v.punto);
    const double adelante = pliega(pe_natal(c, edad + 1) - v.punto);
    v.bajo = v.punto + factor_atras * orbe * atras;
    v.alto = v.punto + orbe * adelante;
    return v;
}

VentanaPe orbe_pe_nodal(double nodo, double edad, double orbe) {
    // The point moves evenly: its speed, not the day before, gives the reach
    // behind (on the day of birth the day before is a cycle back, 0.0038
    // degrees off, which would shrink the window to a quarter).
    VentanaPe v;
    v.punto = pe_nodal(nodo, edad);
    // An orb of 165 days reaches 165 * 0.01369 = 2.26 degrees down, the future side, and 1.42 up.
    v.bajo = v.punto - orbe * grados_dia_nodal;
    v.alto = v.punto + factor_atras * orbe * grados_dia_nodal;
    return v;
}

double pe_natal_casas(double edad) {
    if (edad < 0) edad += dias_ciclo_pe;
    double p = std::fmod(edad * grados_dia_nodal, 360.0);
    if (p < 0) p += 360;
    return p;
}

VentanaPe orbe_pe_natal_casas(double edad, double orbe) {
    VentanaPe v;
    v.punto = pe_natal_casas(edad);
    v.bajo = v.punto - factor_atras * orbe * grados_dia_nodal;
    v.alto = v.punto + orbe * grados_dia_nodal;
    return v;
}

double eje_encuentro_casas(double nodo) {
    double n = 0;
    // The gap changes by 0.0274 degrees a day and the accepted band is 0.04 wide, so a whole day
    // falls inside it. With the node at 90, day 3287 has the points at 44.998 and 45.002.
    for (int i = 1; i <= static_cast<int>(dias_ciclo_pe); ++i) {
        n = i * grados_dia_nodal;
        if (n > 360) n -= 360;
        double o = nodo - i * grados_dia_nodal;
        if (o < 0) o += 360;
        if (std::fabs(n - o) < umbral_encuentro) return n;
    }
    return n;  // they always meet: they close in by 0.0274 degrees a day
}

VentanaPe orbe_pe_temperamental(double punto, const VentanaPe& natal) {
    return {punto, punto - (natal.punto - natal.bajo), punto + (natal.alto - natal.punto)};
}

EncuentroPe encuentro_pe(const double* c, double nodo) {
    auto se_tocan = [&](int dia, double natal) {
        return std::fabs(engine::reduce_circulo(nodo - dia * grados_dia_nodal) - natal) < umbral_encuentro;
    };
    // House by house, the natal point advancing linearly in its house.
    for (int k = 0; k < 12; ++k) {
        const double base = c[k + 1], tam = engine::tamanio_casa(c, k + 1);
        // The day ranges join without overlap: house 1 takes days 1..2191, house 2 takes
        // 2192..4382. The last house stops at 26297, since day 26298 is tested on its own below.
        const int desde = k == 0 ? 1 : static_cast<int>(std::ceil(k * dias_casa_pe));
        const int hasta = k == 11 ? static_cast<int>(dias_ciclo_pe) - 1
                                  : static_cast<int>(std::ceil((k + 1) * dias_casa_pe)) - 1;
        for (int i = desde; i <= hasta; ++i) {
            double ap = base + (i / dias_casa_pe - k) * tam;
            if (ap > 360) ap -= 360;
            if (se_tocan(i, ap)) return {i, ap};
        }
    }
    // Day 26298 is cusp 1 again.
    const double cierre = c[1] > 360 ? c[1] - 360 : c[1];
    const int ultimo = static_cast<int>(dias_ciclo_pe);
    return {se_tocan(ultimo, cierre) ? ultimo : ultimo + 1, cierre};
}

double eje_encuentro(const double* c, double nodo) { return encuentro_pe(c, nodo).punto; }

Fecha fecha_de_registro(const std::string& f) {
    Fecha r;
    r.anio = text::val(f.substr(0, 4));
    if (f.size() > 4) r.mes = text::val(f.substr(4, 2));
    if (f.size() > 6) r.dia = text::val(f.substr(6, 2));
    return r;
}

std::optional<FechaEvento> lee_fecha_evento(const std::string& t) {
    const auto a = t.find('/'), b = a == std::string::npos ? a : t.find('/', a + 1);
    if (b == std::string::npos) return std::nullopt;
    FechaEvento r;
    // Six characters for the year leave room for the blank in "dd/mm/ yyyy".
    r.fecha = {text::val(t.substr(0, a)), text::val(t.substr(a + 1, b - a - 1)), text::val(t.substr(b + 1, 6))};
    for (char c : t.substr(b + 1))
        if (c == 'G' || c == 'J') r.letra = c;
    const Fecha& f = r.fecha;
    if (f.dia < 1 || f.dia > 31 || f.mes < 1 || f.mes > 12 || f.anio == 0) return std::nullopt;
    return r;
}

double edad_en_dias(const Fecha& n, const Fecha& f) {
    double dias = 0;
    engine::diferencia_fechas(n.dia, n.mes, n.anio, f.dia, f.mes, f.anio, dias);
    return dias;
}

Fecha fecha_progresion(const Fecha& interes, double edad_dias, double edad_interes) {
    const double d = edad_dias - edad_interes;
    Fecha r;
    // Both calls take a positive count of days, so the sign of d picks the direction.
    if (d < 0) engine::resta_dias(interes.dia, interes.mes, interes.anio, -d, r.dia, r.mes, r.anio);
    else engine::suma_dias(interes.dia, interes.mes, interes.anio, d, r.dia, r.mes, r.anio);
    return r;
}

PuntosPe calcula_pe(const EntradaPe& e) {
    PuntosPe p;
    p.natal = e.espacio_casas ? orbe_pe_natal_casas(e.edad_dias, e.orbe_dias)
                              : orbe_pe_natal(e.cuspides, e.edad_dias, e.orbe_dias);
    p.nodal = orbe_pe_nodal(e.nodo, e.edad_dias, e.orbe_dias);
    // Needs p.natal filled first, as its reaches are copied from there.
    p.temperamental = orbe_pe_temperamental(pe_temperamental(e.cuspides, e.edad_dias), p.natal);
    if (e.eje) p.eje = e.espacio_casas ? eje_encuentro_casas(e.nodo) : eje_encuentro(e.cuspides, e.nodo);
    return p;
}

} // namespace vt::agepoint
