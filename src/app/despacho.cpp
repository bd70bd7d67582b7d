/*
 * Maps each menu entry or toolbar button to the window it opens and sets the shared values that
 * window will read. despacha looks the entry up, runs its submenu's common steps, then the entry's
 * own steps, and returns the window name. The common steps come first so that an entry can
 * override them. The values live in app(), engine::motor() and the drawing state, and several
 * entries share one window, which can tell them apart only by those values.
 */
#include "app/despacho.hpp"

#include "app/calculo.hpp"
#include "app/estado.hpp"
#include "app/registro.hpp"
#include "drawing/aspectos.hpp"
#include "drawing/tipo_carta.hpp"
#include "drawing/carta_estado.hpp"
#include "engine/estado.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"

namespace vt::app {

namespace {

using M = Menu;

void huber(bool v) { drawing::aspectos().modo_huber = v; }
// The entry hands the window it opens these through the chart on display:
// the several-wheels setting the chart windows take at their load, and the
// kind the windows that show their opener's take (TipoAbierto).
void multiple(bool v) { drawing::carta().presentacion_multiple = v; }
void tipo(drawing::TipoCarta t) { drawing::publica_tipo_carta(t); }

// Leaves a single wheel in Huber mode, with the radix record back in datos.tmp in place of a local
// chart's, and the zodiac caption brought up to date.
void comun_huber() {
    huber(true);
    multiple(false);
    copia_radix();
    refresca_zodiaco();
}

// Differs from comun_huber only in switching Huber mode off, so a mode left by an earlier entry
// does not carry over.
void comun_otras() {
    huber(false);
    multiple(false);
    copia_radix();
    refresca_zodiaco();
}

} // namespace

// Built on the first call and never changed afterwards, so pointers into it stay valid. Indices
// have gaps (na46 goes 0, 2, 4) and are matched by value, not by position. The same window may
// appear under several menus: frmpedad1 serves na46, lo46 and pe34.
const std::vector<EntradaMenu>& entradas_menu() {
    static const std::vector<EntradaMenu> t = {
        {M::na46, 0, "&Radix Chart", "Ctrl+R", "frmHuber"},
        {M::na46, 2, "Radix Re&port", "Ctrl+A", "reporte_na"},
        {M::na46, 4, "Radix &Circular Age Progression", "Ctrl+P", "frmpedad1"},
        {M::na46, 5, "Radix &Horizontal Age Progression", "", "frmPedadhor"},
        {M::na46, 6, "Radix &Age Progression Date", "", "frmfechas"},
        {M::na46, 7, "P&ocket Chart", "", "Pocket"},
        {M::ca46, 0, "House &Chart", "Ctrl+H", "frmCasas"},
        {M::ca46, 2, "House &Report", "Ctrl+B", "reporte_ca"},
        {M::ca46, 4, "House C&ircular Age Progression", "", "frmpecas1"},
        {M::no46, 0, "Nodal &Chart", "Ctrl+N", "frmNodal"},
        {M::no46, 2, "Nodal &Report", "Ctrl+C", "reporte_no"},
        {M::no46, 4, "Nodal C&ircular Age Progression", "", "frmpenod1"},
        {M::no46, 5, "Nodal &Horizontal Age Progression", "", "frmPeNodhor"},
        {M::no46, 6, "Nodal &Age Progression Date", "", "frmfechas"},
        {M::lo46, 0, "Change &Location", "", "lugares"},
        {M::lo46, 3, "Local &Chart", "Ctrl+L", "frmLocal"},
        {M::lo46, 5, "Local &Report", "Ctrl+D", "reporte_lo"},
        {M::lo46, 7, "Local C&ircular Age Progression", "", "frmpedad1"},
        {M::lo46, 8, "Local &Horizontal Age Progression", "", "frmPedadhor"},
        {M::lo46, 9, "Local &Age Progression Date", "", "frmfechas"},
        {M::en46, 0, "&Energy Analysis", "Ctrl+E", "frmenergia"},
        {M::en46, 1, "Energy &Radiation", "", "frmenergiaT"},
        {M::do46, 0, "Radix - &House", "", "frmHuCa"},
        {M::do46, 1, "&Radix - Nodal", "", "frmHuNo"},
        {M::do46, 2, "House - Noda&l", "", "frmCaNo"},
        {M::hu46, 11, "&Triple Presentation", "Ctrl+T", "frHuCaNo"},
        {M::hu46, 13, "&Family's Model", "Ctrl+F", "familia"},
        {M::hu46, 15, "&Integration Chart", "Ctrl+I", "integra"},
        {M::hu46, 16, "Individual &Clicks Chart", "Ctrl+K", "Click_ind"},
        {M::hu46, 18, "&Personal Rays", "Ctrl+Y", "rayos"},
        {M::ck5, 0, "&Radix Data", "", "Valor_texto"},
        {M::ck5, 1, "Radix &Chart", "", "frmHuber"},
        {M::ck5, 2, "&Speculum", "", "Especulo"},
        {M::ck6, 0, "&Draconic Chart", "", "frmDraco"},
        {M::ck6, 1, "Radix-Draconic C&omparison", "", "frmComTD"},
        {M::va5, 0, "&Harmonics", "", "armonica"},
        {M::va5, 2, "&Lunation", "", "Lunaciones"},
        {M::va5, 3, "&Moon's Messages", "", "Mensaje_lu"},
        {M::va5, 4, "&Arabic Parts", "", "Partes_Ar"},
        {M::va5, 5, "M&idpoints", "", "Puntos_med"},
        {M::pe34, 1, "Circular &Radix", "", "frmpedad1"},
        {M::pe34, 2, "&Horizontal Radix", "", "frmPedadhor"},
        {M::pe34, 3, "Circular Radix &for Rectification", "", "frmPedre"},
        {M::pe34, 5, "Circular &Nodal", "", "frmpenod1"},
        {M::pe34, 6, "Horizontal Noda&l", "", "frmPeNodhor"},
        {M::pe34, 8, "Circular H&ouse", "", "frmpecas1"},
        {M::tr34, 1, "&Circular Transit Chart", "", "frmTransito"},
        {M::tr34, 2, "&Horizontal Transit Chart", "", "frmTHN"},
        {M::sin35, 0, "Composite Chart", "Shift+F1", "frmCompuesta"},
        {M::sin35, 1, "Chart Comparison", "Shift+F2", "frmComparar"},
        {M::sin36, 0, "Clicks Chart", "Shift+F3", "Frmclick"},
        {M::sin36, 1, "Overlapping Chart", "Shift+F4", "Frmclick"},
        {M::sin36, 2, "Double Click Chart", "Shift+F5", "Frmclick_do"},
        {M::sin36, 3, "Bridge Chart", "Shift+F6", "Frmclick_pu"},
        {M::sin37, 0, "Double Radix Chart", "", "frmdoble_na"},
        {M::sin37, 1, "Double Nodal Chart", "", "frmdoble_no"},
        {M::sin37, 2, "Double House Chart", "", "frmdoble_ca"},
        {M::sin38, 0, "Double House Chart W/Click", "", "frmdoble_ca_cli"},
        {M::sin38, 1, "Double Nodal Chart W/Click", "", "frmdoble_no_cli"},
        {M::listado, 0, "", "", "frmHuber"},
    };
    return t;
}

// Returns a pointer into the static table, which the caller must not free, or null when the pair
// has no entry.
const EntradaMenu* entrada(Menu menu, int indice) {
    for (const auto& e : entradas_menu())
        if (e.menu == menu && e.indice == indice) return &e;
    return nullptr;
}

// The captions are padded with spaces to nine characters each, so a change of zodiac keeps the
// text's length.
void refresca_zodiaco() {
    auto& m = engine::motor();
    if (m.zodiaco == engine::Zodiaco::tropical) m.texto_zodiaco = " TROPIC  ";
    else if (m.zodiaco == engine::Zodiaco::sideral) m.texto_zodiaco = " SIDERAL ";
    else if (m.zodiaco == engine::Zodiaco::draconico) m.texto_zodiaco = "DRACONIC ";
}

// Each submenu resets only what its entries depend on; what a case does not name keeps the value
// of the last entry used.
void pasos_comunes(Menu menu) {
    auto& e = app();
    switch (menu) {
    case M::na46: case M::ca46: case M::no46: case M::hu46: comun_huber(); break;
    // Only the mode is set here: datos.tmp, the several-wheels setting and the caption stay as
    // they are.
    case M::en46: huber(true); break;
    // The double presentations need several wheels, so this differs from comun_huber in turning
    // that setting on.
    case M::do46: copia_radix(); multiple(true); huber(true); break;
    case M::ck5: case M::ck6: comun_otras(); break;
    case M::va5: copia_radix(); break;
    case M::pe34:
        // The date is marked pending for the whole submenu, so its entries need no step for it in
        // despacha.
        huber(true); e.fecha_definida = EstadoFecha::pendiente; multiple(false); refresca_zodiaco(); copia_radix();
        break;
    case M::tr34:
        e.fecha_definida = EstadoFecha::pendiente; multiple(false); refresca_zodiaco(); copia_radix();
        // Off, so that the horizontal transits ask for their period again.
        e.mantiene_periodo = false;
        break;
    case M::listado: huber(false); multiple(false); tipo(drawing::TipoCarta::Radix); copia_radix(); break;
    // No radix is copied for lo46, since Carta_Local writes datos.tmp itself. The sin menus get
    // their Huber mode in despacha.
    case M::lo46: case M::sin35: case M::sin36: case M::sin37: case M::sin38: break;
    }
}

// The common steps run even for an index without an entry, and also before a draconic zodiac stops
// one. An empty result therefore means that no window opens, not that nothing changed.
std::optional<std::string> despacha(Menu menu, int indice) {
    const EntradaMenu* en = entrada(menu, indice);
    pasos_comunes(menu);
    if (!en) return std::nullopt;
    auto& e = app();
    const bool draconico = engine::motor().zodiaco == engine::Zodiaco::draconico;
    switch (menu) {
    case M::na46:
        if (indice == 0 || indice == 7) tipo(drawing::TipoCarta::Natal);
        if (indice == 4 || indice == 5) e.fecha_definida = EstadoFecha::pendiente;
        if (indice == 4) tipo(drawing::TipoCarta::Radix);  // not the kind a local chart left
        // frmfechas is opened from three menus, and this flag tells it whether to give the nodal
        // dates.
        if (indice == 6) e.fechas_nodal = false;
        break;
    case M::ca46:
        if (indice == 4) e.fecha_definida = EstadoFecha::pendiente;
        break;
    case M::no46:
        // Leaves before the kind on display is touched, so the chart already shown keeps its own.
        if (indice == 0 && draconico) return std::nullopt;
        // Takes in the two age progressions and the date window; the nodal chart and its report
        // leave the kind alone.
        if (indice >= 4) tipo(drawing::TipoCarta::Nodal);
        if (indice == 4 || indice == 5) e.fecha_definida = EstadoFecha::pendiente;
        if (indice == 6) e.fechas_nodal = true;
        break;
    case M::lo46:
        // This entry only opens the atlas. It leaves before Carta_Local, as the new place is not
        // known yet.
        if (indice == 0) {
            e.modo_reubica = true;
            break;
        }
        if (indice == 7 || indice == 8) e.fecha_definida = EstadoFecha::pendiente;
        if (indice == 9) e.fechas_nodal = false;
        tipo(drawing::TipoCarta::Local);
        // Runs for every other local entry, reports and dates included, so datos.tmp holds the
        // local chart before the window reads it.
        Carta_Local();
        break;
    case M::do46:
        // Index 0 puts the first wheel at 0.248 of the width and the second at 0.745; the other
        // two entries swap them. On a width of 1000 that is 248 and 745.
        e.prop_carta1 = indice == 0 ? 0.248 : 0.745;
        e.prop_carta2 = indice == 0 ? 0.745 : 0.248;
        break;
    case M::hu46:
        if (indice == 11) {
            // Has to follow the common steps, which have just switched the several-wheels setting
            // off for this menu.
            multiple(true);
            e.prop_carta1 = 0.79;
            e.prop_carta2 = 0.21;
            e.prop_carta3 = 0.5;
        }
        break;
    case M::ck5:
        if (indice == 0) e.tipo_texto = "DAT";
        if (indice == 1) tipo(drawing::TipoCarta::Radix);
        if (indice == 2) e.tipo_texto = "SPE";
        break;
    case M::ck6:
        // Set ahead of the draconic test, so it takes effect even when no window is returned.
        if (indice == 1) drawing::aspectos().orbe_actual = 2;
        if (draconico) return std::nullopt;
        break;
    case M::va5: {
        // Indexed directly by the menu index: 2 gives LUN and 5 gives PME. The lookup above has
        // already turned away indices without an entry, so the empty slot at 1 is not reached and
        // the index stays within the array. A new va5 entry needs its code here.
        static const char* codigos[] = {"CAR", "", "LUN", "MLU", "PAR", "PME"};
        e.tipo_texto = codigos[indice];
        break;
    }
    case M::sin35: huber(false); break;
    case M::sin36:
        huber(true);
        // Both entries open Frmclick, and this letter is what separates them.
        if (indice == 0) e.superpuesta = "N";
        if (indice == 1) e.superpuesta = "S";
        break;
    case M::sin37: case M::sin38: huber(true); break;
    case M::pe34:
        // frmpedad1 also shows local charts, so the kind one of them left has to be replaced.
        if (indice == 1) tipo(drawing::TipoCarta::Radix);
        break;
    // Nothing to add here: pasos_comunes has done all that these menus need.
    case M::en46: case M::tr34: case M::listado: break;
    }
    return std::string(en->ventana);
}

// Each menu and index pair names an entry of entradas_menu(), so an index changed there has to be
// changed here as well.
const std::vector<BotonBarra>& botones_barra() {
    static const std::vector<BotonBarra> t = {
        {"Radix", "Radix Chart", M::na46, 0},
        {"R_R", "Radix Report", M::na46, 2},
        {"P_R", "Radix Circular Age Progression", M::na46, 4},
        {"H_R", "Radix Horizontal Age Progression", M::na46, 5},
        {"Casas", "House Chart", M::ca46, 0},
        {"R_C", "House Report", M::ca46, 2},
        {"P_C", "House Circular Age Progression", M::ca46, 4},
        {"Nodal", "Nodal Chart", M::no46, 0},
        {"R_N", "Nodal Report", M::no46, 2},
        {"P_N", "Nodal Circular Age Progression", M::no46, 4},
        {"H_N", "Nodal Horizontal Age Progression", M::no46, 5},
        {"Local", "Local Chart", M::lo46, 3},
        {"R_L", "Local Report", M::lo46, 5},
        {"P_L", "Local Circular Age Progression", M::lo46, 7},
        {"H_L", "Local Horizontal Age Progression", M::lo46, 8},
        {"Energy", "Energy Analysis", M::en46, 0},
        {"D_R-C", "Double Presentation Radix - House", M::do46, 0},
        {"D_R-N", "Double Presentation Radix - Nodal", M::do46, 1},
        {"D_C-N", "Double Presentation House - Nodal", M::do46, 2},
        {"Triple", "Triple Presentation", M::hu46, 11},
        {"Familia", "Family's Model Chart", M::hu46, 13},
        {"Integra", "Integration Chart", M::hu46, 15},
        {"Click_in", "Individual Click Chart", M::hu46, 16},
        {"Rays", "Personal Rays", M::hu46, 18},
        {"Clicks", "Clicks Chart", M::sin36, 0},
        {"Bridge", "Bridge Chart", M::sin36, 3},
        {"Transito", "Circular Transits Chart", M::tr34, 1},
        {"Hor_Tra", "Horizontal Transit Chart", M::tr34, 2},
    };
    return t;
}

// Both sides are put in upper case, so "r_r" finds "R_R". The result points into the static table
// and is null for an unknown key.
const BotonBarra* boton(const std::string& clave) {
    const std::string k = text::to_upper(clave);
    for (const auto& b : botones_barra())
        if (text::to_upper(b.clave) == k) return &b;
    return nullptr;
}

// With the place texts empty and nothing marked as chosen, the next Carta_Local fills in the birth
// place of whoever is the subject then.
void kdatos() {
    auto& e = app();
    settings::ajustes_perfil().analisis_eventos = false;
    e.lugar_actual.clear();
    e.lat_local.clear();
    e.lon_local.clear();
    e.local_elegido = false;
}

} // namespace vt::app
