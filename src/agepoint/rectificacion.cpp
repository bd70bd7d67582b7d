/*
 * Turns stored events into ages and marks them on the wheel. edad_evento reduces the days since
 * birth to one cycle; marca_pe_evento finds the age point for such an age, draws its line, number,
 * circle and cross, and returns the window. The point in that window is what texto_lista_pe needs
 * for the event's list line.
 */
#include "agepoint/rectificacion.hpp"

#include "agepoint/texto_girado.hpp"
#include "engine/casas.hpp"
#include "engine/fechas_calendario.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"

#include <cmath>
#include <cstdio>

namespace vt::agepoint {

const ParametrosMarcaEvento marca_evento_ventana{};
const ParametrosMarcaEvento marca_evento_papel{25, 30, false, 0.5, 10};

std::optional<double> edad_evento(const MomentoPe& nacimiento, const std::string& fecha) {
    const auto ev = lee_fecha_evento(fecha);
    if (!ev) return std::nullopt;
    MomentoPe m;
    m.dia = ev->fecha.dia;
    m.mes = ev->fecha.mes;
    m.anio = ev->fecha.anio;
    m.letra = ev->letra;
    std::string a = fecha_momento(nacimiento), b = fecha_momento(m);
    const auto n = engine::prepara_fecha_carta(a);
    const auto f = engine::prepara_fecha_carta(b);
    double d = edad_en_dias({n.dia, n.mes, n.anio}, {f.dia, f.mes, f.anio});
    // Takes off the fewest cycles that bring d down to one at most: 2.5 cycles lose 2 and leave
    // 0.5, while exactly 2 lose 1 and leave a full cycle. A negative age passes through unchanged
    // and is raised in marca_pe_evento.
    if (d > dias_ciclo_pe) d -= dias_ciclo_pe * std::ceil((d - dias_ciclo_pe) / dias_ciclo_pe);
    return d;
}

std::string numero_evento(int n) {
    const std::string t = std::to_string(n < 0 ? -n : n);
    return n < 10 ? " " + t : t.substr(0, 2);
}

LineaPe texto_lista_pe(int n, const std::string& texto, double punto) {
    LineaPe l = texto_linea_pe(texto, punto);
    l.texto = numero_evento(n) + " " + l.texto;
    return l;
}

VentanaPe marca_pe_evento(platform::Surface& s, const drawing::GeometriaCarta& g, const ParametrosMarcaEvento& p,
                          const EventoPe& e) {
    const auto& a = settings::ajustes_colores();
    const platform::Color tierra = platform::Color(a.color_tierra);
    // The cycle is added once, so the age must not lie below minus one cycle.
    const double edad = e.edad < 0 ? e.edad + dias_ciclo_pe : e.edad;
    const VentanaPe v = orbe_pe_natal(e.cuspides, edad, e.orbe_dias);
    const double t = drawing::angulo_dibujo(g, v.punto);
    auto in = drawing::punto_en(g, t, g.radio_planetas + p.interior * g.unidad);
    if (p.interior_entero) {
        in.x = std::floor(in.x);
        in.y = std::floor(in.y);
    }
    const auto out = drawing::punto_en(g, t, g.radio_carta + p.exterior * g.unidad);
    s.line(in.x, in.y, out.x, out.y, platform::Color(15));

    const int casa = engine::casa_de_posicion(v.punto, e.cuspides, e.regla);
    // Houses 4 to 9 get the number turned by half a circle: t = 100 gives 260 instead of 80. The
    // anchor code changes with it, MD running forward from the line's end and MT ending there, so
    // the number lies on the same side of that end either way.
    const bool derecha = casa >= 4 && casa < 10;
    texto_girado(s, out.x, out.y, std::to_string(e.numero), derecha ? "MD" : "MT", derecha ? 360 - t : 180 - t,
                 tierra, 0.5 * g.escala_x, p.numero_b * g.escala_y, g.grados_por_radian);

    s.pset(in.x, in.y, platform::rgb(255, 255, 255));
    s.circle(in.x, in.y, p.circulo * g.escala_x, tierra);
    const double l = 10 * g.escala_x;
    s.line(in.x - l, in.y, in.x + l, in.y, tierra);
    s.line(in.x, in.y - l, in.x, in.y + l, tierra);
    if (e.aspectos) aspectos_pe(s, g, e.puntos, e.n_puntos, v, e.tablas, e.carpeta);
    return v;
}

} // namespace vt::agepoint
