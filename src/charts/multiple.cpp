/*
 * Builds the table of wheel rows for the multi-chart windows and pages, and draws member wheels
 * and page headers from it. A base row is copied and adjusted by small functions that take and
 * return it by value, and filas() keeps the results, indexed by row and by window or paper.
 * dibuja_miembro transforms the chart into its wheel arrays, places the frame and draws; since
 * those arrays are shared by all wheels of a chart, one member must be finished before the next is
 * set up. The constant tables name the rows and positions that go together, and the text functions
 * print the headers around the wheels.
 */
#include "charts/multiple.hpp"

#include "charts/casas_nodal.hpp"
#include "drawing/anillo_anios.hpp"
#include "drawing/anillo_planetas.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tipo_carta.hpp"
#include "drawing/zonas_casas.hpp"
#include "platform/folders.hpp"
#include "platform/surface.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_colores.hpp"
#include "settings/estado_fuentes.hpp"
#include "settings/estado_orbes.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace vt::charts {
namespace {

using drawing::Circulo;
using drawing::ParametrosRueda;
using drawing::Paso;

constexpr double kPantalla = 640.0 / 480.0;  // the screen the windows were designed on
constexpr double kUnidadPapel = 25;

// Trims blanks at both ends but no tabs or line ends; inner blanks stay. "  Ana B " has its first
// letter at 2 and its last at 6, so 5 characters from 2 are kept. An empty or all-blank text gives
// an empty one, before the length sum is reached.
std::string recorta(const std::string& t) {
    const size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Taking the array by reference lets a braced list of steps give N by itself. The new list
// replaces the row's old one whole, so a changed order has to name all its steps.
template <size_t N>
void pon_pasos(ParametrosRueda& p, const Paso (&pasos)[N]) {
    p.pasos.assign(std::begin(pasos), std::end(pasos));
}

// The usual order of steps, with aspects before planets; rows that need another order call the
// overload above afterwards.
void pon_pasos(ParametrosRueda& p) {
    pon_pasos(p, {Paso::circulos, Paso::signos, Paso::graduacion, Paso::casas, Paso::zonas, Paso::aspectos,
                  Paso::planetas, Paso::anios});
}

void circulos_papel(ParametrosRueda& p) {
    p.circulos.orden = {Circulo::carta, Circulo::signos, Circulo::aspectos, Circulo::centro};
    p.en_negro = {.circulos = true, .signos = true, .graduacion = true};
}

// The double presentations' radix wheel; the centre fraction is the member's.
ParametrosRueda doble(bool papel) {
    // Window values are set first and paper overrides them at the end, so a value missing from the
    // paper block holds for both. In a layout area of 640 by 480 the radius is 640 / 4 * 0.85 =
    // 136.
    ParametrosRueda p;
    // centre (prop W, H / 1.9), R = W / 4 * 0.85, scales W / 640 / 4 and H / 480
    p.marco = {.centro_x_por = 0.5, .centro_x_entre = 1, .centro_y_entre = 1.9, .radio_entre = 4,
               .radio_por = 0.85, .escala_x_entre = 2560, .escalas_simples = true, .proporcion = kPantalla};
    pon_pasos(p);
    p.sigue_tras_fallo = true;
    p.signos = {.rho = 0.12, .factor_x = 10, .factor_y = 2.5, .ancho_pluma = 1};
    p.graduacion = {.marca_signos_10 = 0, .exterior_extra = 0};
    p.cuspides = {.marca = 20, .terminal_ac = {4, 1.8}, .terminal_ic = {8, 1.8}};
    p.rotulos = {.tam = 10, .rho = 1.7, .kx = 0.6, .ky = 0.6, .giro = 4, .por_escala_y = true};
    p.miembros.planetas = &drawing::anillo_doble;
    p.miembros.anios = &drawing::anios_multiple;
    if (papel) {
        p.marco.unidad = kUnidadPapel;
        p.marco.proporcion = 0;
        // On paper a failing step is not passed over as it is on the window.
        p.sigue_tras_fallo = false;
        circulos_papel(p);
        p.signos.factor_y = 2;
        p.signos.ancho_pluma = 3;
        p.graduacion.marca_signos_10 = -2;
        p.rotulos.tam = 12;
        p.rotulos.rho = 1.2;
        p.rotulos.kx = 0.4;
        p.rotulos.ky = 0.5;
        p.miembros.planetas = &drawing::anillo_papel_doble;
    }
    return p;
}

// The nodal and house wheels start the signs circle's ten-degree tick 2
// inside on the window too; the double radix wheel on the circle.
ParametrosRueda nodal(ParametrosRueda p) {
    // Reverses the wheel's direction. The row came in by value, so the radix row it was copied
    // from keeps its own.
    p.direccion = -1;
    p.graduacion.marca_signos_10 = -2;
    return p;
}

// House space: the glyph's width follows half its sign's span, held to
// [minimo, maximo], `ancho` E wide at a span of 30.
ParametrosRueda casas(ParametrosRueda p, double ancho, double maximo) {
    // The stored factor is twice `ancho` because it works on half the span: with `ancho` 10, a
    // half span of 15 gives 15 * 10 / 15 = 10 E, and a half span of 30 gives 20 E, before the
    // limits are applied.
    p.signos.por_anchura = true;
    p.signos.anchura_min = 11;
    p.signos.anchura_max = maximo;
    p.signos.anchura_factor = 2 * ancho;  // E * h * ancho / 15
    p.graduacion.marca_signos_10 = -2;
    return p;
}

// The triple presentation's radix wheel at `centro_y` of the height.
ParametrosRueda triple_fila(bool papel, double centro_y) {
    ParametrosRueda p = doble(papel);
    // The frame keeps a divisor of the height, so the fraction is inverted: 0.3 becomes 3.33, and
    // in a height of 480 the centre lies at 144.
    p.marco.centro_y_entre = 1 / centro_y;
    p.marco.radio_por = papel ? 0.67 : 0.66;
    p.signos.factor_x = papel ? 9 : 8.2;
    p.signos.factor_y = papel ? 1.8 : 2;
    p.signos.ancho_pluma = papel ? 3 : 2;
    p.cuspides.marca = papel ? 18 : 20;
    p.rotulos.tam = papel ? 10 : 9;
    p.rotulos.rho = papel ? 1 : 1.6;
    p.graduacion.marca_signos_10 = -2;
    p.miembros.planetas = &anillo_triple;
    return p;
}

// The two-client windows: the double presentations' wheels at H / 2 on
// the window and H / 1.85 on paper.
ParametrosRueda clientes(ParametrosRueda p, bool papel) {
    // Moves nothing but the centre's height; radius, signs and labels stay those of the double row
    // given.
    p.marco.centro_y_entre = papel ? 1.85 : 2;
    return p;
}

// The clicks windows' side wheels: the triple's wheels placing themselves
// lower and larger, signs 8 E by 2.2 F (pen 1 on the window, 3 on paper),
// cusp lines to R + 18.
ParametrosRueda lateral(ParametrosRueda p, bool papel) {
    // Replaces the height triple_fila was given, so the 0.3 its callers pass has no effect on the
    // result. On the window the centre is at 2.075 / 3 of the height, which is 332 of 480.
    p.marco.centro_y_entre = 3 / (papel ? 2.02 : 2.075);
    p.marco.radio_por = 0.67;
    p.signos.factor_x = 8;
    p.signos.factor_y = 2.2;
    p.signos.ancho_pluma = papel ? 3 : 1;
    p.cuspides.marca = 18;
    return p;
}

ParametrosRueda lateral_nodal(bool papel) {
    // The order of the calls matters: lateral overwrites the sign sizes, cusp marks and centre
    // that triple_fila set, while nodal touches just the direction and the ten-degree tick.
    ParametrosRueda p = nodal(lateral(triple_fila(papel, 0.3), papel));
    p.miembros.planetas = papel ? &anillo_lateral_nodal_papel : &anillo_lateral_nodal;
    // On paper upright text first, and the points before the aspects.
    if (papel)
        pon_pasos(p, {Paso::sin_cursiva, Paso::circulos, Paso::signos, Paso::graduacion, Paso::casas, Paso::zonas,
                      Paso::planetas, Paso::aspectos, Paso::anios});
    return p;
}

ParametrosRueda lateral_casas(bool papel) {
    // casas comes after lateral and switches the glyphs to widths by span; the 8 agrees with
    // lateral's fixed width of 8 E at a span of 30.
    ParametrosRueda p = casas(lateral(triple_fila(papel, 0.3), papel), 8, 16);
    p.miembros.planetas = papel ? &anillo_lateral_casas_papel : &anillo_triple;
    // The window's wheel ends with a solid pen.
    if (!papel)
        pon_pasos(p, {Paso::circulos, Paso::signos, Paso::graduacion, Paso::casas, Paso::zonas, Paso::aspectos,
                      Paso::planetas, Paso::anios, Paso::pluma_solida});
    return p;
}

// First index the FilaMultiple value, second 0 for window and 1 for paper. The 12 must match the
// number of enumerators: a new row needs a larger array and an assignment in filas().
struct Filas {
    ParametrosRueda f[12][2];
};

// Built once, on the first call, and kept to the end of the program, so references handed out by
// rueda_multiple stay valid. The rows hold just the addresses of the rings defined further down,
// which is why the rings may follow.
const Filas& filas() {
    static const Filas t = [] {
        Filas x;
        for (int papel = 0; papel < 2; ++papel) {
            const bool pa = papel == 1;
            // The double row is the common start for the double and the client rows; the triple
            // and side rows build their own through triple_fila.
            const ParametrosRueda d = doble(pa);
            x.f[int(FilaMultiple::doble_radix)][papel] = d;
            x.f[int(FilaMultiple::doble_nodal)][papel] = nodal(d);
            ParametrosRueda bajo = nodal(d);
            // Lowers the second value of the IC terminal from 1.8 to 1.6 on the window; on paper
            // this row equals doble_nodal.
            if (!pa) bajo.cuspides.terminal_ic[1] = 1.6;
            x.f[int(FilaMultiple::doble_nodal_bajo)][papel] = bajo;
            x.f[int(FilaMultiple::doble_casas)][papel] = casas(d, 10, 16);
            x.f[int(FilaMultiple::triple_radix)][papel] = triple_fila(pa, pa ? 0.66 : 0.68);
            x.f[int(FilaMultiple::triple_nodal)][papel] = nodal(triple_fila(pa, 0.3));
            x.f[int(FilaMultiple::triple_casas)][papel] = casas(triple_fila(pa, 0.3), pa ? 9 : 8.2, 15);
            x.f[int(FilaMultiple::clientes_radix)][papel] = clientes(d, pa);
            ParametrosRueda no = clientes(nodal(d), pa);
            // Just the window's row takes this year ring; the paper row keeps the one doble() set.
            if (!pa) no.miembros.anios = &drawing::anios_doble_nodal;
            x.f[int(FilaMultiple::clientes_nodal)][papel] = no;
            ParametrosRueda ca = clientes(casas(d, 10, 16), pa);
            // Shortens the cusp marks on paper from the double row's 20 to 18.
            if (pa) ca.cuspides.marca = 18;
            x.f[int(FilaMultiple::clientes_casas)][papel] = ca;
            x.f[int(FilaMultiple::lateral_nodal)][papel] = lateral_nodal(pa);
            x.f[int(FilaMultiple::lateral_casas)][papel] = lateral_casas(pa);
        }
        return x;
    }();
    return t;
}

} // namespace

// These rings are declared extern in the header, which gives the constants external linkage;
// without that declaration a const at namespace scope would be private to its source file.
const drawing::MiembroAnillo anillo_triple{.marca_dentro = 7, .inicio = 1.02, .paso = 0.03, .divisor = 3.5,
    .factor_x = 4.05, .factor_y = 1.4, .lado_directo = true};
const drawing::MiembroAnillo anillo_lateral_nodal{.marca_dentro = 7, .inicio = 1.02, .paso = 0.03,
    .divisor = 3, .factor_x = 4.05, .factor_y = 1.4, .lado_directo = true};
// Differs from the window's nodal ring in the inner tick alone, 5 instead of 7.
const drawing::MiembroAnillo anillo_lateral_nodal_papel{.marca_dentro = 5, .inicio = 1.02, .paso = 0.03,
    .divisor = 3, .factor_x = 4.05, .factor_y = 1.4, .lado_directo = true};
const drawing::MiembroAnillo anillo_lateral_casas_papel{.marca_dentro = 5, .inicio = 1.02, .paso = 0.03,
    .divisor = 3.5, .factor_x = 4.05, .factor_y = 1.4, .lado_directo = true};

// Radix is the default branch, so a kind added to TipoRueda without a case here would be drawn as
// a radix.
drawing::TipoCarta tipo_carta_de(TipoRueda t) {
    switch (t) {
    case TipoRueda::nodal: return drawing::TipoCarta::Nodal;
    case TipoRueda::casas: return drawing::TipoCarta::Casas;
    default: return drawing::TipoCarta::Radix;
    }
}

const char* titulo_rueda(TipoRueda t) {
    switch (t) {
    case TipoRueda::nodal: return "Nodal Chart";
    case TipoRueda::casas: return "House Chart";
    default: return "Radix Chart";
    }
}

// The enumerator is used as an index without a range check, so `f` has to be one of the named
// rows.
const ParametrosRueda& rueda_multiple(FilaMultiple f, bool papel) { return filas().f[int(f)][papel ? 1 : 0]; }

// Rewrites the chart's wheel arrays and returns the house frame. The house kind returns at once
// with the frame its own transform made; nodal and radix go on to build one from the radix cusps,
// so a nodal wheel's frame also comes from the radix.
EspacioCasas prepara_rueda(drawing::EstadoCarta& c, TipoRueda t, int n) {
    // Held to 0 to 60 before any transform uses it: a request for 75 points becomes 60, a negative
    // one 0.
    n = std::clamp(n, 0, 60);
    switch (t) {
    case TipoRueda::casas: return carta_en_espacio_casas(c, n);
    case TipoRueda::nodal: carta_en_marco_nodal(c, n); break;
    case TipoRueda::radix:
        c.rueda_del_radix(n);
        // The zones depend on the cusps, so they are worked out after rueda_del_radix has put the
        // radix back into the wheel arrays.
        drawing::calcula_zonas(c, c.cuspides);
        break;
    }
    // Cusps are numbered 1 to 12, hence 13 places with slot 0 unused here.
    double L[13];
    for (int h = 1; h <= 12; ++h) L[h] = c.cuspide_radix(h);
    return espacio_casas(L);
}

drawing::GeometriaCarta coloca_rueda(const ParametrosRueda& fila, double prop, double W, double H,
                                     double cuspide_1) {
    // Works on a copy because the row is shared by all callers. The divisor is set to 1 so that
    // `prop` alone decides the horizontal centre: 0.248 of a layout width of 640 is about 159.
    drawing::MarcoRueda m = fila.marco;
    m.centro_x_por = prop;
    m.centro_x_entre = 1;
    return drawing::anillos_rueda(fila.anillos, drawing::marco_rueda(m, W, H), cuspide_1);
}

drawing::GeometriaCarta dibuja_miembro(platform::Surface& s, drawing::Destino d, drawing::EstadoCarta& c,
                                       TipoRueda t, const ParametrosRueda& fila, double prop,
                                       const OpcionesMiembro& o) {
    // The kind is set before the transform and stays on the chart after the call; a caller that
    // needs the earlier kind has to keep it.
    c.tipo = drawing::tipo_nombrado(tipo_carta_de(t));
    const EspacioCasas e = prepara_rueda(c, t, o.n_puntos);
    // Must follow prepara_rueda: c.cuspides[1] is then this member's first cusp. Read earlier, it
    // would turn the wheel by the cusp of whatever wheel was set up before.
    const drawing::GeometriaCarta g = coloca_rueda(fila, prop, s.scale_width(), s.scale_height(), c.cuspides[1]);
    drawing::DatosRueda datos = drawing::datos_carta(c, o.n_puntos, settings::ajustes_orbes().tabla_cuerpos);
    // In house space the signs are unequal, so their beginnings come from the house frame; the
    // other kinds keep those datos_carta gave.
    if (t == TipoRueda::casas) datos.inicio_signos = e.signos_en_casas;
    datos.zonas = true;
    datos.varias_ruedas = true;
    datos.anios = o.anios;
    // Without a date of its own the wheel keeps the one datos_carta put in.
    if (o.fecha) datos.fecha_anios = o.fecha;
    drawing::dibuja_rueda(s, d, g, fila, datos);
    return g;
}

// The doubles: Label1 over the first wheel, Label2 over the second, each
// 0.2 of the width from 0.15 or 0.65; page titles at 140u (left wheel) and
// 500u (right).
const Presentacion radix_nodal{"frmHuNo", "Radix Chart and Nodal Chart", "Radix Chart and Nodal Chart for ", 2,
                               {{TipoRueda::radix, FilaMultiple::doble_radix, 0.745, "RADIX", 0.65, 0.12},
                                {TipoRueda::nodal, FilaMultiple::doble_nodal, 0.248, "NODAL", 0.15, 0.12}},
                               false};
// Here the radix stands on the left, unlike in radix_nodal, where it is drawn first but on the
// right. Sides follow from the centre fraction, not from the place in the list.
const Presentacion radix_casas{"frmHuCa", "Radix Chart and House Chart", "Radix Chart and House Chart for ", 2,
                               {{TipoRueda::radix, FilaMultiple::doble_radix, 0.248, "RADIX", 0.15, 0.12},
                                {TipoRueda::casas, FilaMultiple::doble_casas, 0.745, "HOUSE", 0.65, 0.12}},
                               false};
// The nodal wheel uses the row with the lower window mark, doble_nodal_bajo.
const Presentacion casas_nodal{"frmCaNo", "House Chart and Nodal Chart", "House Chart and Nodal Chart for ", 2,
                               {{TipoRueda::casas, FilaMultiple::doble_casas, 0.745, "HOUSE", 0.65, 0.12},
                                {TipoRueda::nodal, FilaMultiple::doble_nodal_bajo, 0.248, "NODAL", 0.15, 0.12}},
                               false};
// The radix is last in drawing order, so after the three members the chart's record is left with
// the radix kind and arrays. The closing `true` selects the second page layout in
// texto_presentacion.
const Presentacion triple{"frHuCaNo", "NODAL-RADIX-HOUSE", "Radix Chart, Nodal Chart and House Chart for ", 3,
                          {{TipoRueda::casas, FilaMultiple::triple_casas, 0.79, "HOUSE", 0.8, 0.65},
                           {TipoRueda::nodal, FilaMultiple::triple_nodal, 0.21, "NODAL", 0.1, 0.65},
                           {TipoRueda::radix, FilaMultiple::triple_radix, 0.5, "RADIX", 0.45, 0.25}},
                          true};

// Labels are left, top, width and height: the first runs from 0.13 to 0.38 of the width, the
// second from 0.62 to 0.87, so they do not meet.
const DisposicionClientes disposicion_dobles{{0.248, 0.745},
                                             {0.255, 0.735},
                                             {{0.13, 0.02, 0.25, 0.101}, {0.62, 0.02, 0.25, 0.101}},
                                             {120, 440},
                                             40,
                                             {"", ""}};
// The side labels go out to the edges, the second ending at 0.75 + 0.25 = 1, which leaves the
// middle to the combined wheel.
const DisposicionClientes disposicion_clicks{{0.21, 0.79},
                                             {0.21, 0.79},
                                             {{0.001, 0.13, 0.25, 0.101}, {0.75, 0.13, 0.25, 0.101}},
                                             {20, 520},
                                             80,
                                             {"(I)-", "(O)-"}};

// Entries that stop after the good-will flag take the struct's defaults: the double layout and no
// combined wheel.
const DobleClientes doble_radix_clientes{"frmdoble_na", "Double Radix Chart", "Double Radix Chart for ",
                                         TipoRueda::radix, FilaMultiple::clientes_radix, "&Moon's Node Aspects",
                                         false};
const DobleClientes doble_nodal_clientes{"frmdoble_no", "Double Nodal Chart", "Double Nodal Chart for ",
                                         TipoRueda::nodal, FilaMultiple::clientes_nodal, "Moon's Node Aspects", true};
const DobleClientes doble_casas_clientes{"frmdoble_ca", "Double House Chart", "Double House Chart for ",
                                         TipoRueda::casas, FilaMultiple::clientes_casas, "&Moon's Node Aspects",
                                         true};
// The last two values replace those defaults. A non-zero kind also changes the limit
// texto_clientes gives client O's block.
const DobleClientes doble_nodal_clicks{"frmdoble_no_cli",
                                       "Double Nodal Chart with Clicks",
                                       "Double Nodal Chart with Clicks for ",
                                       TipoRueda::nodal,
                                       FilaMultiple::lateral_nodal,
                                       "&Moon's Node Aspects",
                                       true,
                                       &disposicion_clicks,
                                       2};
const DobleClientes doble_casas_clicks{"frmdoble_ca_cli",
                                       "Double House Chart with Clicks",
                                       "Double House Chart with Clicks for ",
                                       TipoRueda::casas,
                                       FilaMultiple::lateral_casas,
                                       "&Moon Node Aspects",
                                       true,
                                       &disposicion_clicks,
                                       1};

// Capitals are made for a to z alone; other characters, accented letters among them, pass
// unchanged. With the prefix "Double Radix Chart for ", the names " ana " and "Pepe" give "Double
// Radix Chart for ANA and PEPE". An empty name leaves its place empty, but " and " is still
// written.
std::string titulo_dos_nombres(const std::string& prefijo, const std::string& n1, const std::string& n2) {
    const auto nombre = [](const std::string& n) {
        std::string t = recorta(n);
        for (char& c : t)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return t;
    };
    return prefijo + nombre(n1) + " and " + nombre(n2);
}

std::string titulo_clientes(const DobleClientes& d, const std::string& n1, const std::string& n2) {
    return titulo_dos_nombres(d.para, n1, n2);
}

void texto_clientes(platform::Surface& s, const DobleClientes& d, const std::string& r1, const std::string& r2,
                    double u, const drawing::GeometriaCarta* rueda) {
    s.set_font_bold(false);
    s.set_fore_color(platform::Color(settings::ajustes_colores().color_negro));
    const DisposicionClientes& dis = *d.disposicion;
    // The printed title is the caption without the names, since these stand in the two header
    // blocks below it. Passing `rueda` as null is allowed and is the default.
    drawing::titulo_pagina(s,
                           {.x = 10,
                            .texto = d.caption,
                            .reubicada = false,
                            .y_cabeza = dis.bloque_y,
                            .x_cabeza = dis.bloque_x[0],
                            .encabezado = &r1,
                            .encabezado_2 = &r2,
                            .x_cabeza_2 = dis.bloque_x[1],
                            // Beside the signature of a page without the combined wheel.
                            .fin_cabeza_2 = d.tipo_cli == 0 ? drawing::firma_x_pagina : 0,
                            .good_will_bajo_titulo = d.good_will_bajo_titulo,
                            .y_good_will = 60,
                            .rueda = rueda},
                           u, "", "", r1);
}

// Counts one record per line, so the larger number decides: records 3 and 7 need at least 7 lines.
// Numbers below 1 are refused without opening the file, and a file that cannot be read counts as
// having no records.
bool hay_registros(const std::string& archivo, int r1, int r2) {
    if (r1 < 1 || r2 < 1) return false;
    try {
        const auto l = text::read_lines(platform::file_in_folder(platform::folders().temp_folder, archivo));
        return int(l.size()) >= std::max(r1, r2);
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// The width a header's name has from x on the current line: short of `fin`
// and of the labels of the wheels beside it, over two lines of the font.
double ancho_nombre(platform::Surface& s, std::span<const drawing::GeometriaCarta> ruedas, double x, double fin,
                    double u) {
    // Measured from the current line and font, so the caller must set both before asking for the
    // width.
    const double fondo = s.current_y() + 2 * s.text_height();
    double ancho = fin - x - s.text_width("  ");
    // A result of zero or less from a wheel sets no limit. With 500 left to the edge and wheels
    // giving 180 and 0, the width is 180.
    for (const drawing::GeometriaCarta& g : ruedas)
        if (const double a = drawing::ancho_junto_rueda(g, x, fondo, u); a > 0) ancho = std::min(ancho, a);
    // Never below 1, even when x already lies past the limit, so the breaking routine gets a
    // positive width.
    return std::max(ancho, 1.0);
}

} // namespace

void texto_presentacion(platform::Surface& s, const Presentacion& p, double u, const drawing::EstadoCarta& c,
                        std::span<const drawing::GeometriaCarta> ruedas) {
    const auto& a = settings::ajustes_orbes();
    const auto& fuentes = settings::ajustes_fuentes();
    const auto& colores = settings::ajustes_colores();
    s.set_font_name(fuentes.fuente_texto);
    s.set_font_italic(false);
    s.set_font_bold(false);
    s.set_fore_color(platform::Color(colores.color_negro));
    s.set_font_size(10);
    // The doubles are finished inside this branch and return from it; what follows it is the
    // triple's page.
    if (!p.triple) {
        // substr throws when the start lies beyond the end, so a text too short for the part gives
        // an empty one. "19850412" is read as day 12, month 04, year 1985 and printed
        // "12/04/1985"; an empty date leaves the two slashes.
        const auto parte = [](const std::string& t, size_t desde, size_t n) {
            return t.size() > desde ? t.substr(desde, n) : std::string();
        };
        const std::string& f = c.fecha_carta;
        const std::string& h = c.hora_carta;
        const std::string cabeza = recorta(c.nombre_carta) + '\r' + parte(f, 6, 2) + "/" + parte(f, 4, 2) + "/" +
                                   parte(f, 0, 4) + "   GMT " + parte(h, 0, 2) + ":" + parte(h, 2, 2) + ":" +
                                   parte(h, 4, 2) + '\r' + c.lugar_texto + '\r';
        // Set before the width is worked out, because ancho_nombre looks at the two lines from
        // here down.
        s.set_current_y(20 * u);
        drawing::imprime_encabezado(s, cabeza, 10 * u,
                                    ancho_nombre(s, ruedas, 10 * u, drawing::firma_x_pagina * s.scale_width(), u));
        s.set_font_size(9);
        // An exact comparison: a factor merely close to 1.1 does not print the line.
        if (a.factor_orbe == 1.1) {
            // Just x is set; the height is where the header left off, so a name broken over more
            // lines moves this one down.
            s.set_current_x(10 * u);
            s.print("Good Will Aspects");
        }
        s.set_font_size(15);
        for (int i = 0; i < p.n; ++i) {
            const MiembroPresentacion& m = p.miembros[i];
            // The side is taken from the centre fraction: in radix_nodal the first member, at
            // 0.745, has its title at 500u and the second, at 0.248, at 140u.
            s.move_to((m.prop < 0.5 ? 140 : 500) * u, 60 * u);
            s.print(titulo_rueda(m.tipo));
        }
        s.set_font_size(9);
        return;
    }
    // Fixed places instead of the members' fractions, printed in the 10 points set at the top.
    s.move_to(70 * u, 300 * u);
    s.print("Nodal Chart");
    s.move_to(550 * u, 300 * u);
    s.print("House Chart");
    s.move_to(340 * u, 160 * u);
    s.print("Radix Chart");
    s.set_font_size(10);
    s.set_current_y(20 * u);
    std::string l[4];
    // The first part is not printed: the name comes from nombre_encabezado and is broken to the
    // free width, then parts 1 and 2 follow in 10 points and part 3 in 9.
    drawing::separa_encabezado(c.encabezado_carta, l[0], l[1], l[2], l[3]);
    drawing::imprime_en_ancho(s, drawing::nombre_encabezado(c.encabezado_carta), 280 * u,
                              ancho_nombre(s, ruedas, 280 * u, s.scale_width(), u));
    for (int i = 1; i < 3; ++i) {
        // x is set again for each line, while y runs on from the name, however many lines it took.
        s.set_current_x(280 * u);
        s.print(l[i]);
    }
    s.set_font_size(9);
    s.set_current_x(280 * u);
    s.print(l[3]);
    if (a.factor_orbe == 1.1) {
        s.set_current_x(280 * u);
        s.print("Good Will Aspects");
    }
    // The stamp changes the font's name, size and slant. Italic is switched off again at the end,
    // but Arial at 15 points stays on the surface, so text printed afterwards must choose its own
    // font.
    s.set_font_name("Arial");
    s.set_font_size(15);
    s.set_font_italic(true);
    s.move_to(340 * u, 100 * u);
    s.print("Huber");
    s.move_to(340 * u, 115 * u);
    s.print("Method");
    s.set_font_italic(false);
}

} // namespace vt::charts
