/*
 * Searches a chart, or one chart against another, for aspects, rewrites the working files with the
 * records found and draws the lines from those same records in memory. Each run picks orb tables
 * from the settings, hands them with the caller's longitudes to the search, saves the result and
 * then builds the drawing parameters for the destination. The writers' success flags are ignored,
 * so a failed file does not stop the drawing. The state behind aspectos() is shared by all
 * callers, and its line colour has to be set before the drawing parameters are built, because they
 * copy it.
 */
#include "drawing/aspectos.hpp"

#include "drawing/aspectos_archivos.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "drawing/aspectos_trazo.hpp"
#include "drawing/tipo_carta.hpp"
#include "platform/folders.hpp"
#include "platform/surface.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_orbes.hpp"
#include "settings/estado_perfil.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace vt::drawing {
namespace {

using platform::Surface;

// Takes the place of the settings' body count while modo_huber is on; the comparison search does
// not look at that mode.
constexpr int kPuntosHuber = 11;
// Rows the tables hold: counts read from an orb file stay within them.
constexpr int kMaxPuntos = 60;
// Both table builders cut n_aspectos to this, so a count of 25 in the settings searches rows 1 to
// 18.
constexpr int kMaxAspectos = 18;
constexpr double kFactorGoodWill = 1.1;
const platform::Color kBlanco = platform::rgb(255, 255, 255);
// A chart without its three numbers per body: no latitudes, no motions.
const double kSinLatVel[61][4] = {};


// Empty when there is no working folder yet: the files are then skipped.
std::string ruta_trabajo(const char* nombre) {
    // An empty path makes the writers' open fail, so they return false and nothing is written.
    const std::string& carpeta = platform::folders().temp_folder;
    if (carpeta.empty()) return {};
    try {
        return platform::file_in_folder(carpeta, nombre);
    } catch (const std::exception&) {
        return {};
    }
}

// The result points into the settings' tables and copies no rows, so a change to the settings
// shows through it.
TablasOrbes tablas_radix() {
    const auto& a = settings::ajustes_orbes();
    return {a.tabla_aspectos, a.tabla_cuerpos, a.tabla_orbes, std::min(a.n_aspectos, kMaxAspectos)};
}

// The synastry has its own three tables but shares the aspect count with the radix.
TablasOrbes tablas_sinastria() {
    const auto& a = settings::ajustes_orbes();
    return {a.tabla_aspectos_sinastria, a.tabla_cuerpos_sinastria, a.tabla_orbes_sinastria,
            std::min(a.n_aspectos, kMaxAspectos)};
}

// Geometry, colours and filters common to every member; `direccion` -1: a
// mirrored wheel. The lines stand by the geometry's angle unit; the spindles' pi is the glyphs'.
ParametrosTrazo parametros_comunes(const TablasOrbes& t, const GeometriaCarta& g, int direccion) {
    const auto& a = settings::ajustes_perfil();
    const auto& colores = settings::ajustes_colores();
    ParametrosTrazo p;
    // The last field mirrors for negative directions only; a direction of 0 must be resolved
    // before this call, or it counts as unmirrored.
    p.geometria = {g.centro_x,   g.centro_y,         g.radio_aspectos, g.radio_centro,
                   g.giro_carta, g.grados_por_radian, pi_glifos,
                   direccion < 0};
    p.divisiones_trazo = a.divisiones_trazo;
    p.paso_trazo = a.paso_trazo;
    p.aspectos = t.aspectos;
    p.n_aspectos = t.n_aspectos;
    p.cuerpos = t.cuerpos;
    p.paleta = colores.paleta_colores;
    // The settings say what to show and the parameters what to hide, hence the negations.
    p.oculta_transpersonales = !a.asp_transpersonales;
    p.oculta_nodo = !a.asp_nodo_lunar;
    // Read from the shared state: both searches set it to white before they get here.
    p.color_trazo = platform::Color(aspectos().color_trazo);
    p.color_negro = platform::Color(colores.color_negro);
    return p;
}

ParametrosTrazo parametros_carta(Destino destino, const GeometriaCarta& g, bool varias_ruedas, int direccion) {
    const auto& a = settings::ajustes_colores();
    const auto& orbes = settings::ajustes_orbes();
    ParametrosTrazo p = parametros_comunes(tablas_radix(), g, direccion);
    const bool una_rueda = !varias_ruedas;
    // Rounds to the nearest whole width: ancho_debil 0.8 gives floor(2.1) = 2, and 0.6 gives
    // floor(1.7) = 1.
    const int screen_width = int(std::floor(2 * a.ancho_debil + 0.5));
    switch (destino) {
    case Destino::ventana:
    case Destino::imagen:
        p.margen = una_rueda ? 10 : (destino == Destino::ventana ? 7 : 5);
        p.factor_ancho = 0.8 * a.ancho_fuerte;
        p.ancho_discontinuo = screen_width;
        break;
    case Destino::impresora:
    case Destino::previa: {
        const double u = g.unidad;
        p.margen = u * (una_rueda ? 10 : 7);
        p.factor_repetido = una_rueda ? 1 : 0.8;
        // With several wheels the 0.8 above is folded in here, so the width is u * 0.56 *
        // ancho_fuerte.
        p.factor_ancho = u * 0.7 * a.ancho_fuerte * p.factor_repetido;
        // The preview takes margins and line widths in paper units like the printer, but keeps the
        // screen's width for broken lines.
        p.ancho_discontinuo = destino == Destino::previa ? screen_width
                                                         : int(std::floor(6 * a.ancho_debil + 0.5));
        // On paper a point whose conjunction orb is 0 draws no line; its
        // records stay in the files.
        p.orbes_conjuncion = orbes.tabla_orbes;
        p.banda_solida = true;
        break;
    }
    }
    return p;
}

// One-chart run: search, salid.d, classification, salida.d, then drawing. A null surface still
// gets both files written.
void busca_y_traza(const double* longitudes, const double (*lat_vel)[4], TipoCarta tipo, Destino destino,
                   Surface* s, const GeometriaCarta& g, bool varias_ruedas, int direccion, bool familia,
                   bool con_latitudes) {
    // An explicit direction wins over the kind: a nodal chart called with 1 is not mirrored.
    if (direccion == 0) direccion = tipo == TipoCarta::Nodal ? -1 : 1;
    auto& est = aspectos();
    const auto& a = settings::ajustes_orbes();
    const std::string lista = ruta_trabajo(kArchivoLista);
    // Empties the list before the search, so an exception on the way to the rewrite below leaves
    // no records of an earlier chart in it.
    if (en_papel(destino)) escribe_lista(lista, {});

    est.color_trazo = kBlanco;
    const double factor = a.factor_orbe;
    // Outside Huber mode a count of 70 is cut to 60, the last row of kSinLatVel, whose 61 rows
    // include an unused row 0.
    est.num_puntos = est.modo_huber ? kPuntosHuber : std::min(a.n_cuerpos, kMaxPuntos);

    const TablasOrbes t = tablas_radix();
    // A composite's midpoints have no latitudes: no parallels.
    const bool latitudes = con_latitudes && tipo != TipoCarta::Compuesta;
    // With the zero table no point moves, so each pair's deviation stays equal and its motion flag
    // comes out 1.
    const auto pares = busca_pares({longitudes, lat_vel ? lat_vel : kSinLatVel, est.num_puntos, latitudes}, t);
    escribe_contactos(ruta_trabajo(kArchivoPares), pares, FormaContactos::pares);
    // Works on the pairs in memory, not on the file just written; orbe_actual is updated in the
    // shared state as a side effect.
    const auto registros = clasifica_pares(pares, t, factor, est.orbe_actual, familia);
    escribe_lista(lista, registros);

    if (s) dibuja_lista(*s, registros, parametros_carta(destino, g, varias_ruedas, direccion));
}

void busca_y_traza_comparada(const double* l1, const double* l2, const double (*lv1)[4], const double (*lv2)[4],
                             TipoCarta tipo, double orbe_fijo, bool impresion, Surface* s, const GeometriaCarta& g) {
    auto& est = aspectos();
    const auto& a = settings::ajustes_orbes();
    const auto& colores = settings::ajustes_colores();
    // The one field of the shared state this run changes; num_puntos and orbe_actual keep their
    // values from the last one-chart search.
    est.color_trazo = kBlanco;

    const BusquedaContactos cartas =
        busqueda_sinastria(l1, l2, lv1 ? lv1 : kSinLatVel, lv2 ? lv2 : kSinLatVel, std::min(a.n_cuerpos, kMaxPuntos),
                           a.orbe_fijo_si, orbe_fijo, tipo != TipoCarta::Compuesta);
    const auto registros = busca_contactos(cartas, tablas_sinastria());
    // An unwritable working folder costs the grid its list, not the wheel its lines.
    escribe_contactos(ruta_trabajo(kArchivoComparado), registros, FormaContactos::comparados);
    if (!s) return;

    ParametrosTrazo p = parametros_comunes(tablas_sinastria(), g, tipo == TipoCarta::Nodal ? -1 : 1);
    // Paper sizes here scale by escala_x, whereas the one-chart drawing scales by unidad.
    const double escala = impresion ? g.escala_x : 1;
    p.margen = impresion ? 8 * escala : 10;
    p.factor_ancho = 0.8 * colores.ancho_fuerte * escala;
    p.estilo_por_codigo = !impresion;
    p.banda_solida = impresion;
    dibuja_comparados(*s, registros, p);
}

} // namespace

// Built on the first call and the same object from then on, so what one caller sets is seen by the
// next.
EstadoAspectos& aspectos() {
    static EstadoAspectos e;
    return e;
}

void rotula_good_will() {
    auto& est = aspectos();
    // Calling an empty std::function throws, so a window without the label must be passed over.
    if (est.rotulo_good_will) {
        // The comparison is exact: a factor of 1.11 clears the label. The 17 blanks match the
        // length of the caption they replace.
        est.rotulo_good_will(settings::ajustes_orbes().factor_orbe == kFactorGoodWill
                                 ? "Good Will Aspects"
                                 : std::string(17, ' '));
    }
}

void traza_aspectos(Surface& s, Destino d, const GeometriaCarta& g, const double* longitudes,
                    const double (*lat_vel)[4], TipoCarta tipo_carta, bool varias_ruedas, int direccion,
                    bool familia, bool latitudes) {
    busca_y_traza(longitudes, lat_vel, tipo_carta, d, &s, g, varias_ruedas, direccion, familia, latitudes);
}

void traza_aspectos_comparada(Surface& s, Destino d, const GeometriaCarta& g, const double* l1,
                              const double* l2, const double (*lv1)[4], const double (*lv2)[4], TipoCarta tipo,
                              double orbe_fijo) {
    busca_y_traza_comparada(l1, l2, lv1, lv2, tipo, orbe_fijo, en_papel(d), &s, g);
}

} // namespace vt::drawing
