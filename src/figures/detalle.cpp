/*
 * Finds the aspects between the points of one figure, sorts them by orb and draws them.
 * aspectos_cr and aspectos_cr_link differ in how they decode the shared figura_detalle text and in
 * whether a switched-off body may take part in the search; both then go through tres_pasos. There
 * each step writes its records to a working file and the next reads them back, so a change to a
 * record must also survive its file format. planetas_cr stands apart: it works out the place of
 * one glyph and marks it.
 */
#include "figures/detalle.hpp"

#include <cmath>

#include "drawing/aspectos.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/aspectos_trazo.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/angulos.hpp"
#include "figures/estado.hpp"
#include "platform/folders.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::figures {
namespace {

using drawing::AspectoLista;
using drawing::Contacto;

// A field is three characters wide. One that starts past the end of the text gives 0, which marca
// ignores, so a short text needs no special case.
int campo(const std::string& t, size_t desde) {
    if (desde >= t.size()) return 0;
    return static_cast<int>(text::val(t.substr(desde, 3)));
}

void marca(Miembros& m, int p) {
    if (p >= 1 && p <= 11) m[p] = true;
}

std::vector<Contacto> busca_con(const double (*cuerpos)[4], int num_puntos, const double* longitudes,
                                const double (*lat_vel)[4]) {
    auto& a = settings::ajustes_orbes();
    drawing::TablasOrbes t{a.tabla_aspectos, cuerpos, a.tabla_orbes, a.n_aspectos};
    drawing::CartaBusqueda c{longitudes, lat_vel, num_puntos};
    return drawing::busca_pares(c, t);
}

std::vector<Contacto> pares_de(const Miembros& m, bool prueba_cuerpo, const double* longitudes,
                               const double (*lat_vel)[4]) {
    auto& a = settings::ajustes_orbes();
    double solo[61][4];
    for (int i = 0; i <= 60; ++i)
        for (int k = 0; k < 4; ++k) solo[i][k] = a.tabla_cuerpos[i][k];
    for (int i = 0; i <= 60; ++i) {
        const bool miembro = i <= 11 && m[i];
        // With members 1, 4 and 7 and body 4 switched off, the test leaves 1 and 7; without it, as
        // for a linked chain, all three take part. The change is made in a copy, so the settings
        // keep their switches.
        solo[i][0] = miembro && (!prueba_cuerpo || a.tabla_cuerpos[i][0] != 0) ? 1 : 0;
    }
    const int n = a.n_cuerpos;
    std::vector<Contacto> r;
    // Latitude contacts are dropped here because the second search, made with the unmasked table,
    // supplies them; keeping both could list a pair twice.
    for (const Contacto& p : busca_con(solo, n, longitudes, lat_vel))
        if (p.angulo != drawing::kCodigoLatitud) r.push_back(p);
    // Latitude pairs of every body switched on, members or not.
    for (const Contacto& p : busca_con(a.tabla_cuerpos, 0, longitudes, lat_vel)) r.push_back(p);
    return r;
}

void tres_pasos(platform::Surface& s, const drawing::GeometriaCarta& g, const Miembros& m,
                bool prueba_cuerpo, const drawing::EstadoCarta& c) {
    auto& asp = drawing::aspectos();
    asp.color_trazo = platform::rgb(255, 255, 255);
    asp.num_puntos = settings::ajustes_orbes().n_cuerpos;
    const std::string& carpeta = platform::folders().temp_folder;
    drawing::escribe_contactos(carpeta + kArchivoParesFigura, pares_de(m, prueba_cuerpo, c.pos_planetas, c.carta_lat_vel), drawing::FormaContactos::pares);
    drawing::escribe_lista(carpeta + kArchivoListaFigura,
                           filtra_pares_figura(drawing::lee_contactos(carpeta + kArchivoParesFigura, drawing::FormaContactos::pares)));
    dibuja_aspectos_figura(s, g, drawing::lee_lista(carpeta + kArchivoListaFigura), c.tipo.tipo);
}

double signo(double v) { return (v > 0) - (v < 0); }

} // namespace

Miembros miembros_figura(const std::string& f) {
    Miembros m{};
    for (size_t desde : {2u, 5u, 8u, 11u}) marca(m, campo(f, desde));
    return m;
}

Miembros miembros_cadena(const std::string& f) {
    Miembros m{};
    const int n = f.size() >= 3 ? static_cast<int>(text::val(f.substr(1, 2))) : 0;
    // Three links mean six fields, at positions 3, 6 and so on to 18. The cap of 22 fields stops
    // the loop at eleven links; a point named twice is simply marked again.
    for (int k = 0; k < 2 * n && k < 22; ++k) marca(m, campo(f, 3 + 3 * static_cast<size_t>(k)));
    return m;
}

std::vector<Contacto> pares_figura(const Miembros& m, const double* longitudes, const double (*lat_vel)[4]) {
    return pares_de(m, true, longitudes, lat_vel);
}

std::vector<AspectoLista> filtra_pares_figura(const std::vector<Contacto>& pares) {
    const auto& a = settings::ajustes_orbes();
    std::vector<AspectoLista> out;
    long long fuerza = 0;
    for (const Contacto& p : pares) {
        if (p.punto_1 < 0 || p.punto_1 > 60 || p.punto_2 < 0 || p.punto_2 > 60) continue;
        const double d = p.desviacion / 10000.0;
        if (p.angulo == drawing::kCodigoLatitud) {
            if (a.tabla_aspectos[drawing::kFilaLatitudes][0] == 0) continue;
            if (d > a.tabla_orbes[p.punto_1][16]) continue;
            Contacto r = p;
            // A latitude of 0 counts as positive: 0 and 3 make a parallel, 0 and -3 a
            // contraparallel.
            const bool mismo = (p.pos_1 >= 0) == (p.pos_2 >= 0);
            r.angulo = mismo ? drawing::kParalelo : drawing::kContraparalelo;
            out.push_back({0, 0, drawing::con_fuerza(r, fuerza)});
            continue;
        }
        const int k = drawing::clase_de_angulo(p.angulo);
        if (k < 1 || k > 15) continue;  // no orb for this angle
        const double oa = a.tabla_orbes[p.punto_1][k], ob = a.tabla_orbes[p.punto_2][k];
        // Share of the first point's orb still unused, in percent, rounded down: an orb of 8 and a
        // deviation of 2.5 give 100 * 5.5 / 8, so 68. An orb of 0 has its own case to avoid
        // dividing by it.
        fuerza = oa > 0 ? static_cast<long long>(std::floor(100 * (oa - d) / oa)) : (d == 0 ? 100 : 0);
        // With orbs of 8 and 4, a deviation of 3 is within both (type 1) and one of 5 within the
        // first only (type 2).
        if (d <= oa && d <= ob) {
            out.push_back({1, 1, drawing::con_fuerza(p, fuerza)});
        } else if (d <= oa) {
            out.push_back({1, 2, drawing::con_fuerza(p, fuerza)});
        } else if (d <= ob) {
            Contacto r = p;
            // Only the second point's orb holds, so the points change places: in a record of type
            // 2 the first point is the one whose orb reaches. The positions must go with them, as
            // the drawing takes them in the same order.
            std::swap(r.punto_1, r.punto_2);
            std::swap(r.pos_1, r.pos_2);
            out.push_back({1, 2, drawing::con_fuerza(r, fuerza)});
        } else if (d <= a.factor_orbe * oa) {
            // Outside both orbs but within the first one widened by factor_orbe: class 3. With
            // orbs of 4 and 3 and a factor of 1.5, a deviation of 5 passes and 7 is dropped.
            out.push_back({3, 1, drawing::con_fuerza(p, fuerza)});
        }
    }
    return out;
}

void dibuja_aspectos_figura(platform::Surface& superficie, const drawing::GeometriaCarta& g,
                            const std::vector<AspectoLista>& lista, drawing::TipoCarta tipo) {
    const auto& a = settings::ajustes_orbes();
    const auto& perfil = settings::ajustes_perfil();
    const auto& colores = settings::ajustes_colores();
    platform::Surface* s = &superficie;
    drawing::ParametrosTrazo p;
    p.geometria = {g.centro_x,          g.centro_y,  g.radio_aspectos, g.radio_centro, g.giro_carta,
                   g.grados_por_radian, drawing::pi_rueda,
                   tipo == drawing::TipoCarta::Nodal};
    p.margen = 7;
    p.paso_abanico = 0.25;
    p.ancho_discontinuo = static_cast<int>(2 * colores.ancho_debil + 0.5);
    p.divisiones_trazo = perfil.divisiones_trazo > 0 ? perfil.divisiones_trazo : 50;
    p.paso_trazo = perfil.paso_trazo > 0 ? perfil.paso_trazo : 1.6;
    p.aspectos = a.tabla_aspectos;
    p.n_aspectos = a.n_aspectos;
    p.cuerpos = a.tabla_cuerpos;
    p.paleta = colores.paleta_colores;
    p.color_trazo = platform::rgb(255, 255, 255);
    p.color_negro = static_cast<platform::Color>(colores.color_negro);
    const double r = g.radio_aspectos - 7;
    const double w = 0.6 * colores.ancho_fuerte;
    platform::Color color = 0;
    // A chain keeps switched-off members through the search and the list; this test is where their
    // lines drop out.
    auto oculto = [&](int q) {
        if (q < 1 || q > 60) return true;
        if (!perfil.asp_transpersonales && q >= 8 && q <= 10) return true;
        if (!perfil.asp_nodo_lunar && q == 11) return true;
        return a.tabla_cuerpos[q][0] == 0;
    };
    for (const AspectoLista& reg : lista) {
        const Contacto& q = reg.par;
        if (q.angulo == drawing::kParalelo || q.angulo == drawing::kContraparalelo) continue;
        if (oculto(q.punto_1) || oculto(q.punto_2)) continue;
        for (int f = 1; f <= a.n_aspectos && f <= 18; ++f)
            if (a.tabla_aspectos[f][1] == q.angulo) {
                const int n = static_cast<int>(a.tabla_aspectos[f][2]);
                color = n >= 0 && n <= 60 ? static_cast<platform::Color>(colores.paleta_colores[n]) : 0;
                platform::DrawStyle estilo;
                if (drawing::estilo_de_codigo(a.tabla_aspectos[f][3], estilo)) s->set_draw_style(estilo);
            }
        const drawing::Punto pa = drawing::lugar(p.geometria, static_cast<double>(q.pos_1), r);
        const drawing::Punto pb = drawing::lugar(p.geometria, static_cast<double>(q.pos_2), r);
        // After the swap in filtra_pares_figura, point 2 is the one whose orb falls short. When
        // that is point 11, the aspect is drawn as if both orbs held.
        const bool una_orbe = reg.tipo == 2 && q.punto_2 != 11;
        // Angle 0 is tested before class 3, so a widened conjunction is drawn as a band.
        if (q.angulo == 0) {
            if (una_orbe) drawing::dibuja_cuna(*s, p, static_cast<double>(q.pos_1), static_cast<double>(q.pos_2), color);
            else drawing::dibuja_banda(*s, p, static_cast<double>(q.pos_1), static_cast<double>(q.pos_2), color);
        } else if (reg.clase == 3) {
            drawing::dibuja_good_will(*s, pa, pb, color);
        } else if (una_orbe) {
            drawing::dibuja_media_discontinua(*s, p, pa, pb, color);
        } else {
            s->set_draw_width(1);
            drawing::dibuja_huso(*s, p, pa, pb, w, color);
        }
    }
    drawing::dibuja_disco_central(*s, p);
}

void aspectos_cr(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c) {
    tres_pasos(s, g, miembros_figura(estado_figuras().figura_detalle), true, c);
}

void aspectos_cr_link(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c) {
    tres_pasos(s, g, miembros_cadena(estado_figuras().figura_detalle), false, c);
}

void planetas_cr(platform::Surface& superficie, const drawing::GeometriaCarta& g, drawing::EstadoCarta& c, int m,
                 int sihj) {
    const auto& a = settings::ajustes_orbes();
    const auto& colores = settings::ajustes_colores();
    platform::Surface* s = &superficie;
    if (m < 1 || m > 60) return;
    const double kini = g.radio_aspectos, kfin = g.radio_signos, kbas = g.radio_planetas;
    auto punto = [&](double r, double ang) {
        const drawing::PuntoRueda p = drawing::punto_en(g, ang, r);
        return drawing::Punto{std::floor(p.x), std::floor(p.y)};
    };
    // A position of 130 and a turn of -100 give 180 - 130 + 100 = 150, or 210 with sihj -1.
    const double verdadero = 180 - c.pos_planetas[m] * sihj - g.giro_carta * sihj;
    auto tick = [&](double r1, double r2) {
        const drawing::Punto p1 = punto(r1, verdadero), p2 = punto(r2, verdadero);
        s->line(p1.x, p1.y, p2.x, p2.y);
    };
    tick(g.radio_signos - 4, g.radio_signos + 4);
    tick(g.radio_carta - 4, g.radio_carta + 4);
    tick(g.radio_aspectos, g.radio_aspectos - 7);

    // The glyph starts on the planet ring at its true longitude; the search below moves both
    // values, and the result stays in c.
    c.lugares_glifos.radio[m] = kbas;
    c.lugares_glifos.longitud[m] = c.pos_planetas[m];
    // With the aspect circle at 150, planets at 190 and signs at 240, a step is 2, glyph centres
    // must be 30 apart and the glyph may go out to 226.7. From 190 that allows 18 steps.
    const double paso = std::floor(kfin * 0.01);
    const double tam = (kfin - kini) / 3;
    const double limite = kfin - (kbas - kini) / 3;
    const double gpr_glifos = drawing::grados_por_radian_rueda;
    int choques = 0;
    for (int i = 1; i < m; ++i) {
        if (a.tabla_cuerpos[i][0] == 0) continue;
        double d = 0;
        engine::distancia_angular(c.lugares_glifos.longitud[i], c.lugares_glifos.longitud[m], d);
        const double dr = d / gpr_glifos;
        while (true) {
            const double dist = std::hypot(std::cos(dr) * c.lugares_glifos.radio[m] - c.lugares_glifos.radio[i],
                                           std::sin(dr) * c.lugares_glifos.radio[m]);
            if (dist >= tam) break;
            // Counts over the whole search, restarts included, so it must end. Equal longitudes
            // need this: signo is then 0 and the glyph does not shift sideways.
            if (++choques > 2000) break;
            if (paso <= 0) break;  // a wheel too small to push the glyph out
            c.lugares_glifos.radio[m] += paso;
            if (c.lugares_glifos.radio[m] > limite) {
                // No room outwards: step 2 degrees away from glyph i, return to the planet ring
                // and, with i at 0, compare again from body 1, since the new place may touch a
                // glyph already passed.
                c.lugares_glifos.longitud[m] -= 2 * signo(c.lugares_glifos.longitud[i] - c.lugares_glifos.longitud[m]);
                c.lugares_glifos.radio[m] = kbas;
                i = 0;
                break;
            }
            // More than 10 degrees from the true place: go back 2 degrees towards glyph i and
            // start again.
            if (std::fabs(c.lugares_glifos.longitud[m] - c.pos_planetas[m]) > 10) {
                c.lugares_glifos.longitud[m] += 2 * signo(c.lugares_glifos.longitud[i] - c.lugares_glifos.longitud[m]);
                c.lugares_glifos.radio[m] = kbas;
                i = 0;
                break;
            }
        }
    }
    if (c.lugares_glifos.longitud[m] > 360) c.lugares_glifos.longitud[m] -= 360;
    else if (c.lugares_glifos.longitud[m] < 0) c.lugares_glifos.longitud[m] += 360;
    const double codigo = a.tabla_cuerpos[m][1];
    // These two codes get no circle; by now the ticks are drawn and the glyph's place is stored.
    if (codigo == 13 || codigo == 14) return;
    const drawing::Punto centro =
        punto(c.lugares_glifos.radio[m], 180 - c.lugares_glifos.longitud[m] * sihj - g.giro_carta * sihj);
    s->circle(centro.x, centro.y, g.radio_signos / 14,
              static_cast<platform::Color>(colores.color_negro));
}

} // namespace vt::figures
