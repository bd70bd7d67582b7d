/*
 * Draws the contacts between two sets of positions on a wheel: a tick at each end, a band of
 * strokes for a conjunction and a spindle for other angles. aspectos_cli searches for the
 * contacts, sends them through a file in the temporary folder and hands them to dibuja_clicks,
 * which can also draw records obtained elsewhere. A FilaClicks row decides lengths, units, line
 * style and which angles appear, while colours, tables and base width are read from the shared
 * settings at drawing time.
 */
#include "clicks/contactos.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/aspectos_trazo.hpp"
#include "platform/folders.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt::clicks {

using drawing::Contacto;
using platform::Color;
using platform::Surface;

// An empty row keeps the defaults of FilaClicks. The rows below are filled by position, so a
// member inserted in the middle of that type would shift the values after it.
const FilaClicks clicks_ventana{};
const FilaClicks clicks_papel{Unidad::escala_x, 10, 10, 0.5, Unidad::escala_x, false, false, false};
const FilaClicks clicks_individual{Unidad::pixel, 10, 10, 0.8, Unidad::pixel, false, true, false, true};
const FilaClicks clicks_individual_papel{Unidad::escala_x, 10, 10, 0.7, Unidad::escala_x, false, false, false, true};
const FilaClicks clicks_integracion{Unidad::pixel, 10, 10, 0.8, Unidad::pixel, false, true, true, true};
const FilaClicks clicks_integracion_papel{Unidad::escala_x, 7, 7, 0.7, Unidad::escala_x, false, false, true, true};

namespace {

// Point numbers in a record are checked against this before they index a table; it also bounds the
// palette number.
constexpr int kMaxPuntos = 60;
constexpr int kMaxAspectos = 18;
constexpr int kTrazosMultiple = 7;
constexpr double kAnchoMultiple = 0.6;

bool ego(int p, bool con_nodo) { return p == 1 || p == 2 || p == 7 || (con_nodo && p == 11); }

// A pixel, like any unit not named here, counts as 1.
double unidad(Unidad u, const drawing::GeometriaCarta& g) {
    switch (u) {
    case Unidad::escala_x: return g.escala_x;
    case Unidad::unidad_impresion: return g.unidad;
    default: return 1;
    }
}

// An empty path means there is no file to use. A folder error ends the same way, so the caller can
// still draw from memory.
std::string ruta_clicks() {
    const std::string& carpeta = platform::folders().temp_folder;
    if (carpeta.empty()) return {};
    try {
        return platform::file_in_folder(carpeta, drawing::kArchivoClicks);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

// S1 looks only at the first point, so the pair 1 and 9 passes but 9 and 1 does not. Point 11
// counts only for S3 and S4: 2 and 11 fail S2 and pass S3. S4 also lets every conjunction through,
// whatever its points.
bool pasa_filtro(FiltroEgo f, int a, int b, double angulo) {
    switch (f) {
    case FiltroEgo::S1: return ego(a, false);
    case FiltroEgo::S2: return ego(a, false) && ego(b, false);
    case FiltroEgo::S3: return ego(a, true) && ego(b, true);
    case FiltroEgo::S4: return angulo == 0 || (ego(a, true) && ego(b, true));
    default: return true;
    }
}

// One count n serves both sets, so p1 and p2 must describe the same number of points.
drawing::BusquedaContactos busqueda_clicks(const double* p1, const double* p2, int n, double factor) {
    const drawing::ReglaOrbe regla{drawing::ReglaOrbe::Orbe::mayor_por_factor, factor,
                                   drawing::ReglaOrbe::Medida::arco};
    return {{p1, nullptr, n, false}, {p2, nullptr, n, false}, regla};
}

void dibuja_clicks(Surface& s, const drawing::GeometriaCarta& g, const std::vector<Contacto>& registros,
                   const FilaClicks& fila, bool multiple, FiltroEgo filtro) {
    const auto& aj = settings::ajustes_orbes();
    const auto& colores = settings::ajustes_colores();
    drawing::ParametrosTrazo p;
    p.geometria = {g.centro_x, g.centro_y, g.radio_aspectos, g.radio_centro, g.giro_carta,
                   g.grados_por_radian, drawing::pi_glifos, false};
    p.color_trazo = Color(drawing::aspectos().color_trazo);
    p.color_negro = Color(colores.color_negro);

    const double m = unidad(fila.longitudes, g);
    // With escala_x at 3, a row of 10 strokes gives a depth of 30; reduced, it gives 7 * 3 = 21
    // and the width drops to 0.6 of itself. The ticks keep their full length.
    const bool reducida = fila.sigue_multiple && multiple;
    const double tic = fila.tic * m;
    const double trazos = (reducida ? kTrazosMultiple : fila.trazos) * m;
    const double ancho = fila.ancho * colores.ancho_fuerte * unidad(fila.unidad_ancho, g) * (reducida ? kAnchoMultiple : 1);
    const double R = g.radio_aspectos;
    // The count comes from the settings, so it is held within 0 to 18 before it drives the loop
    // over tabla_aspectos.
    const int n_aspectos = std::clamp(aj.n_aspectos, 0, kMaxAspectos);

    // These carry over from record to record: an angle without a table row, or a strength whose
    // band is not positive, is drawn with the values of the record before.
    double color = 0, estilo = 0, w = 0;
    Color col = p.color_negro;  // a colour number the palette lacks keeps the last one
    for (const Contacto& r : registros) {
        // A damaged record costs only its own figure.
        try {
            if (r.punto_1 < 1 || r.punto_1 > kMaxPuntos || r.punto_2 < 1 || r.punto_2 > kMaxPuntos) continue;
            if (aj.tabla_cuerpos[r.punto_1][0] == 0 || aj.tabla_cuerpos[r.punto_2][0] == 0) continue;
            if (!pasa_filtro(filtro, r.punto_1, r.punto_2, r.angulo)) continue;
            for (int k = 1; k <= n_aspectos; ++k) {
                // The comparison is exact, so the angle must come through the file unchanged.
                // There is no early exit: of two rows with the same angle, the later one wins.
                if (aj.tabla_aspectos[k][1] == r.angulo) {
                    color = aj.tabla_aspectos[k][2];
                    estilo = aj.tabla_aspectos[k][3];
                }
            }
            const bool conjuncion = r.angulo == 0, oposicion = r.angulo == 180;
            if (!fila.todos_los_angulos && !conjuncion && !oposicion) continue;

            if (color >= 0 && color <= kMaxPuntos) col = Color(colores.paleta_colores[int(color)]);
            platform::DrawStyle ds;
            // A style code that estilo_de_codigo does not accept leaves the surface with the style
            // it already had.
            if (fila.lineas_solidas) s.set_draw_style(platform::DrawStyle::Solid);
            else if (drawing::estilo_de_codigo(estilo, ds)) s.set_draw_style(ds);

            const double x1 = double(r.pos_1), x2 = double(r.pos_2);
            // Ticks run inward from the aspect circle: with R 200 and tic 10, from radius 200 to
            // 190.
            for (double x : {x1, x2}) {
                const drawing::Punto a = drawing::lugar(p.geometria, x, R);
                const drawing::Punto b = drawing::lugar(p.geometria, x, R - tic);
                s.line(a.x, a.y, b.x, b.y, p.color_negro);
            }
            const double banda = drawing::banda_fuerza(r.fuerza);
            if (banda > 0) w = ancho * banda;

            if (conjuncion) {
                s.set_draw_width(2);
                // One stroke per unit of radius: with R 200 and trazos 10, from radius 199 down to
                // 190. The draw width of 2 makes neighbouring strokes overlap, so the band shows
                // no gaps.
                for (int k = 1; k <= int(std::floor(trazos)); ++k) {
                    const drawing::Punto a = drawing::lugar(p.geometria, x1, R - k);
                    const drawing::Punto b = drawing::lugar(p.geometria, x2, R - k);
                    s.line(a.x, a.y, b.x, b.y, col);
                }
                s.set_draw_width(1);
            } else {
                s.set_draw_width(1);
                // The spindle's ends lie at the depth where a conjunction's band stops, clear of
                // the strokes and, with equal lengths, at the foot of the ticks.
                drawing::dibuja_huso(s, p, drawing::lugar(p.geometria, x1, R - trazos),
                                     drawing::lugar(p.geometria, x2, R - trazos), w, col);
            }
        } catch (const std::exception&) {
            // A damaged record costs only its own figure.
        }
    }
    // Drawn once after all the records, so that the disc lies over figures that cross the centre.
    drawing::dibuja_disco_central(s, p);
}

void aspectos_cli(Surface& s, const drawing::GeometriaCarta& g, const double* p1, const double* p2,
                  const FilaClicks& fila, bool multiple, FiltroEgo filtro) {
    auto& est = drawing::aspectos();
    const auto& aj = settings::ajustes_orbes();
    if (fila.rotula_good_will) drawing::rotula_good_will();
    // Must precede dibuja_clicks, which copies this colour into its own parameters.
    est.color_trazo = platform::rgb(255, 255, 255);
    const drawing::TablasOrbes t{aj.tabla_aspectos, aj.tabla_cuerpos, aj.tabla_orbes, aj.n_aspectos};
    // The number of points is read from the shared state, so the caller has to set num_puntos
    // before this call.
    const auto registros =
        drawing::busca_contactos(busqueda_clicks(p1, p2, est.num_puntos, aj.factor_orbe), t, &est.orbe_actual);
    const std::string ruta = ruta_clicks();
    std::vector<Contacto> leidos;
    // An empty path stops before any write. After a successful write the records read back are
    // drawn, so the figure shows what the file holds; otherwise the search's own records are used.
    const bool escrito = !ruta.empty() && drawing::escribe_contactos(ruta, registros, drawing::FormaContactos::clicks);
    if (escrito) leidos = drawing::lee_contactos(ruta, drawing::FormaContactos::clicks);
    dibuja_clicks(s, g, escrito ? leidos : registros, fila, multiple, filtro);
}

} // namespace vt::clicks
