/*
 * Keeps a form's place boxes, its country and city lists, its time table and its map in step with
 * the places database. Each choice builds on the one before: a continent fills the countries, a
 * country fills filas_ and sets cod_pais_actual, and a city searches filas_ for coordinates and a
 * table number, from which the zone and its difference follow. Showing a stored or home place runs
 * that same chain in code. Adding, changing and deleting cities act on the row fila_ points at or
 * on the current country, then read the list again. The map part turns box texts into decimal
 * degrees, then into a marker and scroll values. Counters in cajas rise when a list or the time
 * table is replaced.
 */
#include "data/panel_lugar.hpp"

#include <cmath>
#include <cstdlib>

#include "data/base_ilegible.hpp"
#include "data/clientes_tabla.hpp"
#include "engine/fechas_validacion.hpp"
#include "engine/sujeto.hpp"
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/text.hpp"
#include "settings/estado_perfil.hpp"
#include "settings/estado_textos.hpp"

// Sections: coordinates and map geometry, the binding of each form, the
// list handlers, the city handlers, the map handlers.

namespace vt::data {

using platform::DatabaseError;

namespace {

// V(T, p, n): the number at the start of the n characters from position p.
double trozo(const std::string& t, std::size_t p, std::size_t n) {
    // Positions count from 1, so p must be at least 1. A text too short to reach p gives 0, which
    // lets a coordinate without seconds, or an empty one, still be read.
    if (p > t.size()) return 0;
    std::string s = t.substr(p - 1, n);
    // A slice counts the number at its start: reading stops at the first
    // blank after the digits, as the old Val did not, so "4 5" is 4.
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    // Takes one sign, digits and a single point, so "4.5.6" yields 4.5 and a hemisphere letter or
    // separator ends the number.
    std::size_t j = i;
    if (s[j] == '+' || s[j] == '-') ++j;
    bool punto = false;
    while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || (s[j] == '.' && !punto))) {
        if (s[j] == '.') punto = true;
        ++j;
    }
    return text::val(s.substr(i, j - i));
}

// Looks for the hemisphere letter at its fixed place and then at the end of the text, so a
// shortened coordinate such as "33:52S" still counts as south. c must be given in upper case; the
// text may use either.
bool letra(const std::string& t, std::size_t pos, char c) {
    if (t.size() >= pos && std::toupper(static_cast<unsigned char>(t[pos - 1])) == c) return true;
    return !t.empty() && std::toupper(static_cast<unsigned char>(t.back())) == c;
}

int redondea_par(double x) { return static_cast<int>(std::nearbyint(x)); }  // default mode: half to even

std::string texto(int n) { return settings::ajustes_textos().textos[n]; }

void avisa(const std::string& m) { platform::dialogs().message(m, platform::Buttons::Ok, platform::Icon::Exclamation, ""); }

} // namespace

// Degrees stand at positions 1-2, minutes at 4-5, seconds at 7-8 and the letter at 10; what
// separates them is not checked. "33:52:30 S" gives 33 + 52/60 + 30/3600 = 33.875, returned as
// -33.875.
double lat_decimal_de(const std::string& t) {
    double d = trozo(t, 1, 2) + trozo(t, 4, 2) / 60 + trozo(t, 7, 2) / 3600;
    return letra(t, 10, 'S') ? -d : d;
}

// Longitude has three digits of degrees, so the later fields sit one position further on than in a
// latitude. West is negative: "003:30:00 W" gives -3.5.
double lon_decimal_de(const std::string& t) {
    double d = trozo(t, 1, 3) + trozo(t, 5, 2) / 60 + trozo(t, 8, 2) / 3600;
    return letra(t, 11, 'W') ? -d : d;
}

// Derives the whole geometry from vista_w, which must be set before. The plan is four times the
// view each way, so a bar runs over three views: a width of 7452 gives a plan 29808 wide and a
// horizontal maximum of 22356.
void prepara_mapa(EstadoMapa& m) {
    m.vista_h = m.vista_w * 0.5;
    m.plano_h = m.vista_h * 4;
    m.plano_w = m.vista_w * 4;
    auto rango = [](BarraMapa& b, double diferencia) {
        const int max = redondea_par(diferencia);
        if (max <= 32767) b.max = max;  // a larger one is not stored
        // The steps follow the maximum that stands, which is the earlier one when the new value
        // was too large to store.
        b.large = b.max / 5;
        b.small = b.max / 50;
    };
    rango(m.v, m.plano_h - m.vista_h);
    rango(m.h, m.plano_w - m.vista_w);
}

// The plan moves opposite to the bar. An unchanged value returns before plano_x is touched, so a
// position coloca_en_plano has just set stays as it is in that case.
void cambia_barra_h(EstadoMapa& m, int valor) {
    if (valor == m.h.value) return;
    m.h.value = valor;
    m.plano_x = -valor;
}

void cambia_barra_v(EstadoMapa& m, int valor) {
    if (valor == m.v.value) return;
    m.v.value = valor;
    m.plano_y = -valor;
}

// Longitude is linear, with 0 at 0.4645 of the width: on a plan 29808 wide, longitude 90 lies at
// 13845.8 + 7452 = 21297.8. Latitude follows a cubic in its absolute value, scaled by k and
// counted from the equator at 0.6368 of the height; north is subtracted because y grows downwards.
// The cubic dips below zero very near the equator, and the outer fabs keeps such points on their
// own side.
PuntoMapa punto_mapa(double lat, double lon, double w, double h, double k) {
    const double a = std::fabs(lat);
    const double f = -0.04366828 + 0.7959943 * a - 0.002151918 * a * a + 0.00005898704 * a * a * a;
    const double sgn = lat > 0 ? 1 : lat < 0 ? -1 : 0;
    return {0.4645 * w + lon * (w / 360), 0.6368 * h - k * sgn * std::fabs(f)};
}

VinculoPanel vinculo(FormaPanel forma) {
    switch (forma) {
    case FormaPanel::Lugares: return {forma, 3, 4, 5, 6, 7, 106, 7452, 1500, 3450};
    case FormaPanel::Data: return {forma, 3, 4, 5, 6, 7, 106, 7452, 300, 1200};
    case FormaPanel::DataEve: return {forma, 1, 2, 3, 4, 5, 93.5, 6555, 50, 1200};
    case FormaPanel::DataPar: return {forma, 1, 2, 3, 4, 5, 106, 7452, 50, 1200};
    }
    // A value outside the cases above gets the same numbers as Data, with its own forma kept.
    return {forma, 3, 4, 5, 6, 7, 106, 7452, 300, 1200};
}

// Splits at the first hyphen only, so "GW-Guinea-Bissau" gives "GW" and "Guinea-Bissau". Nothing
// is trimmed. Without a hyphen the code comes back empty, the whole text is the name and the
// result is false.
bool parte_pais(const std::string& texto, std::string& codigo, std::string& nombre) {
    const std::size_t g = texto.find('-');
    if (g == std::string::npos) {
        codigo.clear();
        nombre = texto;
        return false;
    }
    codigo = texto.substr(0, g);
    nombre = texto.substr(g + 1);
    return true;
}

// --- The panel ----------------------------------------------------------------------

PanelLugar::PanelLugar(FormaPanel forma) : v_(vinculo(forma)) { mapa.vista_w = v_.ancho_vista; }

// A path set in ruta_base wins over the profile's atlas name, which is looked for in the data
// folder.
std::string PanelLugar::ruta() const {
    if (!ruta_base.empty()) return ruta_base;
    const auto& a = settings::ajustes_perfil();
    return platform::file_in_folder(platform::folders().data_folder, a.archivo_atlas.empty() ? "Lugar_MS.mdb" : a.archivo_atlas);
}

namespace {
std::string idioma() { return settings::ajustes_textos().codigo_idioma; }
} // namespace

// The countries are those of the continent already in its box, so that box must be set before this
// runs.
void PanelLugar::llena_listas() {
    try {
        BaseLugares& b = base_lugares(ruta());
        cajas.continentes = b.continentes(idioma());
        cajas.paises.clear();
        for (const FilaPais& p : b.paises(idioma(), cajas.continente)) cajas.paises.push_back(p.pais);
        ++cajas.version_listas;
    } catch (const DatabaseError& e) {
        avisa_base_ilegible(ruta(), "the continents and countries", e.what());
    }
}

// Empties what hangs on the former continent: the city rows, the chosen row, and the country and
// its code. An unreadable atlas gives an empty country list without a message. It clears
// cajas.pais, so callers that set a country must do so afterwards.
void PanelLugar::continente_Click() {
    try {
        BaseLugares& b = base_lugares(ruta());
        cajas.paises.clear();
        for (const FilaPais& p : b.paises(idioma(), cajas.continente)) cajas.paises.push_back(p.pais);
    } catch (const DatabaseError&) {
        cajas.paises.clear();
    }
    cajas.ciudades.clear();
    filas_.clear();
    fila_ = -1;
    ciudad_situada_.clear();
    ++cajas.version_listas;
    cajas.pais.clear();
    cajas.codigo.clear();
    if (v_.forma == FormaPanel::Lugares) {
        cajas.ciudad.clear();
        // Clears the whole run of boxes from the city's number to the longitude's, so vinculo must
        // keep these numbers in ascending order.
        for (int i = v_.caja_ciudad; i <= v_.caja_lon; ++i) cajas.caja[i].clear();
    } else {
        cajas.label2.clear();
    }
}

bool PanelLugar::lee_ciudades(BaseLugares& b, const std::string& codigo) {
    try {
        // The assignment happens only once the query has succeeded; a failure leaves the former
        // rows, list and chosen row together.
        filas_ = b.ciudades(codigo);
    } catch (const DatabaseError&) {
        return false;  // the list is not refilled
    }
    cajas.ciudades.clear();
    for (const FilaCiudad& c : filas_) cajas.ciudades.push_back(c.ciudad);
    ++cajas.version_listas;
    // fila_ is an index into the former rows and means nothing in the new ones; callers that need
    // a chosen row must find it again.
    fila_ = -1;
    return true;
}

void PanelLugar::pais_Click() {
    if (cajas.pais.empty()) return;
    if (v_.forma == FormaPanel::Lugares) {
        cajas.codigo.clear();
        cajas.ciudad.clear();
        for (int i = v_.caja_ciudad; i <= v_.caja_lon; ++i) cajas.caja[i].clear();
    }
    // The city chosen before belongs to the country chosen before, and so do
    // its table and zone: a typed city must not take them in this country.
    ciudad_situada_.clear();
    ttnr_ciudad.clear();
    gmt_zona.clear();
    try {
        BaseLugares& b = base_lugares(ruta());
        // A name the atlas lacks in this language leaves cod_pais_actual as it was. muestra_lugar
        // and lugar_propio_Click set that code first, so a stored country still finds its cities
        // by code.
        if (std::optional<FilaPais> p = b.pais_por_nombre(idioma(), cajas.pais)) {
            cod_pais_actual = p->cod_pais;
            zona_pais = p->tzone;
        }
        cajas.codigo = cod_pais_actual;
        pais_actual = cajas.pais;
        lee_ciudades(b, cod_pais_actual);
    } catch (const DatabaseError&) {
        cajas.codigo = cod_pais_actual;
        pais_actual = cajas.pais;
    }
}

// An empty ttnr stands for the table of the city last placed. With neither there is nothing to ask
// for, and the grid keeps its rows.
void PanelLugar::lee_horario(bool usa, const std::string& ttnr) {
    const std::string& n = ttnr.empty() ? ttnr_ciudad : ttnr;
    if (n.empty()) return;
    data3 = {true, usa, cod_pais_actual, n};
    relee_horario();
}

// Repeats the query remembered in data3 rather than one built from the current country, so a
// refresh shows the same table even after another country was chosen. A failed read warns and
// leaves the rows shown.
void PanelLugar::relee_horario() {
    if (!data3.abierto) return;
    try {
        BaseLugares& b = base_lugares(ruta());
        cajas.horario = b.horario(data3.codigo, data3.ttnr, data3.usa);
        cajas.horario_usa = data3.usa;
        ++cajas.version_horario;
    } catch (const DatabaseError& e) {
        avisa(e.what());
    }
}

// Must run after the coordinate boxes change and before coloca_en_plano, which reads only the
// decimals.
void PanelLugar::decimales_de_cajas() {
    lat_decimal = lat_decimal_de(cajas.caja[v_.caja_lat]);
    lon_decimal = lon_decimal_de(cajas.caja[v_.caja_lon]);
}

void PanelLugar::ciudad_Click() { situa_ciudad(true); }

void PanelLugar::situa_ciudad(bool eleccion) {
    // Only a pick writes the atlas's city and coordinates over the boxes; a
    // shown record keeps its own and takes from the atlas only what it lacks.
    auto pon = [&](int i, const std::string& t) {
        if (eleccion || recorta(cajas.caja[i]).empty()) cajas.caja[i] = t;
    };
    ciudad_elegida = cajas.ciudad;
    fila_ = -1;
    ciudad_situada_.clear();
    // Names are compared exactly and the first match wins. When none matches, fila_ stays -1 and
    // the boxes and the map are left alone, but the zone is still looked up below.
    for (std::size_t i = 0; i < filas_.size(); ++i) {
        if (filas_[i].ciudad != ciudad_elegida) continue;
        const FilaCiudad& c = filas_[i];
        fila_ = static_cast<int>(i);
        pon(v_.caja_ciudad, c.ciudad);
        if (c.latitud) pon(v_.caja_lat, *c.latitud);
        if (c.longitud) pon(v_.caja_lon, *c.longitud);
        if (c.tabla) {
            ttnr_ciudad = *c.tabla;
            cajas.caja[v_.caja_tabla] = ttnr_ciudad;
            // Set only for a city that brought its own table number; situada relies on this to
            // tell it from a typed name.
            ciudad_situada_ = c.ciudad;
        }
        // Every form gives the time table its database here, so the grid
        // fills at the city choice and not only after a time-zone look-up.
        lee_horario(false);
        decimales_de_cajas();
        coloca_en_plano();
        break;
    }
    try {
        BaseLugares& b = base_lugares(ruta());
        // The zone of the city's time table goes before the country's general one, since a country
        // may span several zones. If neither is found, zona_pais keeps its value.
        if (std::optional<std::string> z = b.zona_de_tabla(cod_pais_actual, ttnr_ciudad)) {
            zona_pais = *z;
        } else if (std::optional<FilaPais> p = b.pais_por_codigo(idioma(), cod_pais_actual)) {
            zona_pais = p->tzone;
        }
        if (std::optional<std::string> g = b.gmt_de_zona(zona_pais)) gmt_zona = *g;
    } catch (const DatabaseError& e) {
        avisa_base_ilegible(ruta(), "the time-zone difference of " + cajas.ciudad, e.what());
    }
    // Before any zone difference was found (no atlas) the box keeps what the
    // form showed, so a stored client's difference is not blanked. A shown
    // record's total stays its own: the form's offset is counted from this.
    if (!gmt_zona.empty()) cajas.caja[v_.caja_gmt] = gmt_zona;
}

void PanelLugar::escribe_ciudad(bool nueva) {
    const std::string ciudad = cajas.caja[v_.caja_ciudad];
    if (ciudad.empty()) return;
    // Only a change needs a chosen row; a new city goes to the table of the current country.
    if (!nueva && (fila_ < 0 || fila_ >= static_cast<int>(filas_.size()))) {
        avisa("Choose the city to change in the city list first.");
        return;
    }
    engine::EstadoFechas& f = engine::fechas();
    std::string lat = recorta(cajas.caja[v_.caja_lat]);
    if (lat.empty()) {
        platform::dialogs().message(texto(379), platform::Buttons::Ok, platform::Icon::None, "");
        cajas.foco = v_.caja_lat;
        return;
    }
    // An emptied re-prompt stops here: nothing is written.
    if (!engine::verifica_latitud(lat, f.lat_verificada)) return;
    // The verified form goes back to the box, so the user sees the text that is written to the
    // row. This happens before the longitude is checked, so it stays even if that check stops the
    // save.
    cajas.caja[v_.caja_lat] = f.lat_verificada;
    std::string lon = recorta(cajas.caja[v_.caja_lon]);
    if (lon.empty()) {
        platform::dialogs().message(texto(380), platform::Buttons::Ok, platform::Icon::None, "");
        cajas.foco = v_.caja_lon;
        return;
    }
    if (!engine::verifica_longitud(lon, f.lon_verificada)) return;
    cajas.caja[v_.caja_lon] = f.lon_verificada;

    const DatosCiudad d{cajas.codigo, ciudad, cajas.continente, cajas.caja[v_.caja_tabla], f.lat_verificada, f.lon_verificada};
    long long escrita = 0;
    try {
        BaseLugares& b = base_lugares(ruta());
        // The inner try covers the write alone: after a refused write the list is still read
        // again, while a failure to open the atlas ends the method in the outer catch.
        try {
            if (nueva) {
                escrita = b.agrega_ciudad(cod_pais_actual, d);
            } else {
                escrita = filas_[static_cast<std::size_t>(fila_)].id;
                b.cambia_ciudad(cod_pais_actual, escrita, d);
            }
        } catch (const DatabaseError& e) {
            avisa(std::string("The city was not saved: ") + e.what());
            escrita = 0;
        }
        lee_ciudades(b, cod_pais_actual);
    } catch (const DatabaseError& e) {
        avisa(std::string("The city was not saved: ") + e.what());
        return;
    }
    // The list is in order of name, so a new or renamed city may stand anywhere in it; its row is
    // found again by id. After a refused write escrita is 0 and serves as no row.
    for (std::size_t i = 0; i < filas_.size(); ++i)
        if (filas_[i].id == escrita) fila_ = static_cast<int>(i);
    for (const FilaCiudad& c : filas_)
        if (c.ciudad == ciudad) {
            cajas.ciudad = ciudad;
            break;
        }
}

void PanelLugar::cambia_ciudad_Click() { escribe_ciudad(false); }
void PanelLugar::anade_ciudad_Click() { escribe_ciudad(true); }

void PanelLugar::borra_ciudad_Click() {
    if (cajas.caja[v_.caja_ciudad].empty()) return;
    if (fila_ < 0 || fila_ >= static_cast<int>(filas_.size())) {
        avisa("Choose the city to delete in the city list first.");
        return;
    }
    // A copy, because lee_ciudades replaces filas_ below and a reference into it would dangle.
    const FilaCiudad elegida = filas_[static_cast<std::size_t>(fila_)];
    // The question names the city that will go, not what the box shows.
    if (platform::dialogs().message(texto(1548) + " " + elegida.ciudad, platform::Buttons::OkCancel, platform::Icon::Critical, "") !=
        platform::Answer::Ok)
        return;
    ciudad_elegida = elegida.ciudad;
    try {
        BaseLugares& b = base_lugares(ruta());
        try {
            b.borra_ciudad(cod_pais_actual, elegida.id);
        } catch (const DatabaseError& e) {
            avisa(std::string("The city was not deleted: ") + e.what());
        }
        // With the row gone the panel moves to the first city left. When none is left, or the list
        // could not be read, it stops here and the boxes keep what they show.
        if (!lee_ciudades(b, cod_pais_actual) || filas_.empty()) return;
        const FilaCiudad& c = filas_.front();
        fila_ = 0;
        cajas.ciudad = c.ciudad;
        cajas.caja[v_.caja_ciudad] = c.ciudad;
        if (c.latitud) cajas.caja[v_.caja_lat] = *c.latitud;
        if (c.longitud) cajas.caja[v_.caja_lon] = *c.longitud;
        ciudad_situada_.clear();
        if (c.tabla) {
            ttnr_ciudad = *c.tabla;
            cajas.caja[v_.caja_tabla] = ttnr_ciudad;
            ciudad_situada_ = c.ciudad;
        }
        // The zone of the city now shown, not of the one deleted.
        if (std::optional<std::string> z = b.zona_de_tabla(cod_pais_actual, ttnr_ciudad)) {
            zona_pais = *z;
        } else if (std::optional<FilaPais> p = b.pais_por_codigo(idioma(), cod_pais_actual)) {
            zona_pais = p->tzone;
        }
        if (std::optional<std::string> g = b.gmt_de_zona(zona_pais)) gmt_zona = *g;
        cajas.caja[v_.caja_gmt] = gmt_zona;
    } catch (const DatabaseError& e) {
        avisa(std::string("The city was not deleted: ") + e.what());
        return;
    }
    // The table number and the coordinate boxes now belong to the city shown, so the grid, the
    // decimals and the marker follow in that order.
    lee_horario(false);
    decimales_de_cajas();
    coloca_en_plano();
}

// --- Map --------------------------------------------------------------------------

void PanelLugar::coloca_en_plano() {
    // The plan's size and the bar ranges must already be set by prepara_mapa, as the marker and
    // the scroll values are computed from them.
    EstadoMapa& m = mapa;
    const PuntoMapa p = punto_mapa(lat_decimal, lon_decimal, m.plano_w, m.plano_h, v_.k);
    m.marcador = true;
    m.punto_y = p.y;
    m.punto_x = p.x;
    m.anillo_y = p.y - EstadoMapa::anillo_h / 4;
    m.anillo_x = p.x - EstadoMapa::anillo_w / 4;
    // Small moves shift the marker and leave the plan still. The comparison is with the place last
    // shown, not with the last scroll: going from latitude 40 to 44 and then 48 does not scroll,
    // while 40 to 48 at once does.
    const bool mueve = mapa_inicial || std::fabs(lat_decimal - lat_centro) > 5 || std::fabs(lon_decimal - lon_centro) > 10;
    if (mueve) {
        // Aims the point a third of the view in from the left and top; the bars then adjust this.
        m.plano_y = m.vista_h / 3 - m.punto_y;
        m.plano_x = m.vista_w / 3 - m.punto_x;
        auto valor = [](double pos, double tam, const BarraMapa& b) {
            const int suma = b.max + b.large;
            if (tam == 0 || suma > 32767) return 0.0;  // the old 16-bit sum overflowed
            // The bar takes the plan's share of max + large, clamped to its range. With a view
            // 7452 wide and longitude 0, plano_x is 2484 - 13845.8 = -11361.8, a share of 0.3812
            // of 26827, so the bar goes to 10226. The plan then sits at -10226 and the point shows
            // near the middle of the view.
            double x = -pos / tam * suma;
            if (x > b.max) x = b.max;
            if (x < b.min) x = b.min;
            return x;
        };
        const double h = valor(m.plano_x, m.plano_w, m.h);
        const double v = valor(m.plano_y, m.plano_h, m.v);
        // Setting a bar also sets the plan to the rounded value, replacing the position worked out
        // above unless the bar already stood there.
        cambia_barra_h(m, redondea_par(h));
        cambia_barra_v(m, redondea_par(v));
    }
    lat_centro = lat_decimal;
    lon_centro = lon_decimal;
}

// The order matters: the decimals come from the boxes, prepara_mapa sizes the plan and bars, and
// only then can the marker be placed. While mapa_inicial holds, the view also returns to the
// form's own starting position.
void PanelLugar::mapa_Click() {
    if (mapa_inicial) {
        mapa.vista_x = v_.reset_x;
        mapa.vista_y = v_.reset_y;
        mapa.plano_x = mapa.plano_y = 0;
    }
    mapa.visible = true;
    decimales_de_cajas();
    prepara_mapa(mapa);
    coloca_en_plano();
}

void PanelLugar::arranca_lugares() {
    mapa.vista_x = 50;
    mapa.vista_y = 1200;
    mapa.plano_x = mapa.plano_y = 0;
}

// --- Stored places ------------------------------------------------------------------

void PanelLugar::muestra_lugar(const std::string& pais_texto, const std::string& ciudad, bool con_continente) {
    // A text without a hyphen leaves the code empty, and the country is then found by its name in
    // pais_Click.
    std::string codigo, nombre;
    parte_pais(pais_texto, codigo, nombre);
    cod_pais_actual = codigo;
    pais_actual = nombre;
    cajas.codigo = codigo;
    try {
        BaseLugares& b = base_lugares(ruta());
        if (std::optional<FilaPais> p = b.pais_por_codigo(idioma(), codigo)) {
            cajas.continente = p->continente;
            zona_pais = recorta(p->tzone);
            // The stored name may be in another language, while pais_Click looks names up in the
            // current one; the atlas's own name for the code makes that look-up match.
            nombre = p->pais;
        }
    } catch (const DatabaseError& e) {
        avisa_base_ilegible(ruta(), "the country " + pais_texto, e.what());
    }
    // Must come before the country is set, because it clears cajas.pais. The city is set after
    // pais_Click for the same reason, and situa_ciudad(false) then fills only the empty coordinate
    // boxes.
    if (con_continente) continente_Click();
    cajas.pais = nombre;
    pais_Click();
    cajas.ciudad = ciudad;
    situa_ciudad(false);
}

std::optional<std::string> PanelLugar::pais_suelto(const std::string& texto, const LugarRegistro& lugar) {
    const std::string t = recorta(texto);
    if (t.empty()) return std::nullopt;
    try {
        BaseLugares& b = base_lugares(ruta());
        const std::optional<std::string> codigo = codigo_de_pais_suelto(b, t, lugar);
        if (!codigo) return std::nullopt;
        const std::optional<FilaPais> p = b.pais_por_codigo(idioma(), *codigo);
        // Gives the "code-name" form that parte_pais splits, with the name in the current
        // language, or the text as stored if the atlas has none for that code.
        return *codigo + "-" + (p ? p->pais : t);
    } catch (const DatabaseError& e) {
        avisa_base_ilegible(ruta(), "the country " + t, e.what());
        return std::nullopt;
    }
}

// Forgets the place behind the boxes but leaves the boxes themselves, the country list and the
// map. Emptying data3 closes the time table, so relee_horario does nothing until a table is asked
// for again.
void PanelLugar::olvida_lugar() {
    cod_pais_actual.clear();
    pais_actual.clear();
    zona_pais.clear();
    gmt_zona.clear();
    ttnr_ciudad.clear();
    ciudad_elegida.clear();
    ciudad_situada_.clear();
    filas_.clear();
    fila_ = -1;
    cajas.ciudades.clear();
    ++cajas.version_listas;
    data3 = {};
    cajas.horario.clear();
    ++cajas.version_horario;
}

// ttnr_ciudad can outlast the city it came from, so a number alone proves nothing: the name
// remembered with it must match as well.
bool PanelLugar::situada(const std::string& ciudad) const {
    return !ciudad.empty() && ciudad == ciudad_situada_ && !cod_pais_actual.empty() && !ttnr_ciudad.empty();
}

std::string PanelLugar::fuera_del_atlas(const std::string& ciudad) const {
    const std::string pais = recorta(cajas.pais);
    if (filas_.empty())  // no country's cities read
        return ciudad + (pais.empty() ? "" : " (" + pais + ")") +
               " is not placed in the atlas, so no time zone is proposed. "
               "Choose its continent, country and city from the lists.";
    const bool hallada = fila_ >= 0 && fila_ < static_cast<int>(filas_.size()) &&
                         filas_[static_cast<std::size_t>(fila_)].ciudad == ciudad;
    // The chosen row is this very city, so what it lacks is a time table; choosing it again would
    // not help, and the message does not suggest it.
    if (hallada) return ciudad + " has no time table in the atlas, so no time zone is proposed.";
    return ciudad + " is not among the cities of " + (pais.empty() ? cod_pais_actual : pais) +
           " in the atlas, so no time zone is proposed. Choose the city from the list.";
}

void PanelLugar::lugar_propio_Click() {
    const engine::SujetoCarta& s = engine::sujeto();
    if (s.pais_ubic.empty()) return;
    std::string codigo, nombre;
    // A home country without its code cannot be looked up.
    if (!parte_pais(s.pais_ubic, codigo, nombre)) return;
    cod_pais_actual = codigo;
    pais_actual = nombre;
    // On the Lugares form continente_Click clears the city and coordinate boxes again, and
    // ciudad_Click refills them from the atlas. On the other forms these stored values remain
    // where the atlas has no such city.
    cajas.caja[v_.caja_ciudad] = s.ciudad_ubic;
    cajas.codigo = codigo;
    cajas.caja[v_.caja_gmt] = s.dgmt_ubic;
    cajas.caja[v_.caja_lat] = s.lat_ubic;
    cajas.caja[v_.caja_lon] = s.lon_ubic;
    try {
        BaseLugares& b = base_lugares(ruta());
        if (std::optional<FilaPais> p = b.pais_por_codigo(idioma(), codigo)) cajas.continente = p->continente;
    } catch (const DatabaseError& e) {
        avisa_base_ilegible(ruta(), "the home country " + s.pais_ubic, e.what());
    }
    // Each step clears or needs what the next one sets: the continent empties the country, the
    // country loads the rows, and the city is searched for in those rows.
    continente_Click();
    cajas.pais = nombre;
    pais_Click();
    cajas.ciudad = s.ciudad_ubic;
    ciudad_Click();
}

} // namespace vt::data
