/*
 * Recomputes stored chart data for every client table of a database in two batches, one for house
 * cusps and one for aspect-figure codes. Both go through the same table walk, with one transaction
 * per table, and rewrite rows by column position, so the field lists and the indices used on them
 * must agree. The cusp batch turns date, time and place into cusp texts and house sizes and renews
 * the house held in each body text. The figure batch reads the cached body texts back as
 * longitudes, builds an aspect matrix, has the figures recognised and packs them into a
 * fixed-width code.
 */
#include "research/lotes.hpp"

#include <cctype>
#include <cmath>

#include "data/cache_carta.hpp"
#include "data/campos_fecha.hpp"
#include "data/clientes_tabla.hpp"
#include "drawing/aspectos_busqueda.hpp"
#include "engine/angulos.hpp"
#include "engine/carta.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/sistema_casas.hpp"
#include "engine/tiempo.hpp"
#include "platform/database.hpp"
#include "platform/text.hpp"
#include "research/criterios_carta.hpp"
#include "research/trabajo.hpp"
#include "settings/estado_orbes.hpp"

namespace vt::research {

namespace {

using platform::Database;
using platform::Value;

// Field names in body order: element b belongs to body b + 1. Both batches index their columns by
// this order.
const char* const campos_cuerpo[] = {"SO", "LU", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "TN"};
const char* const campos_cuspide[] = {"C1", "C10", "C2", "C3", "C11", "C12"};
// Runs parallel to campos_cuspide: the text of cusp orden_cuspides[i] is stored in field
// campos_cuspide[i], so cusp 10 goes to the second field.
const int orden_cuspides[] = {1, 10, 2, 3, 11, 12};

bool digitos(const std::string& t, std::size_t a, std::size_t n) {
    // The length is tested first, so a short text answers false instead of being read past its
    // end.
    if (a + n > t.size()) return false;
    for (std::size_t i = a; i < a + n; ++i)
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    return true;
}

bool bisiesto(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

// "dd/mm/yyyy" with a real day of a real month.
bool fecha_legible(const std::string& f) {
    // Only the first ten characters are looked at: the separators may be any character, and text
    // after the year is accepted.
    if (f.size() < 10 || !digitos(f, 0, 2) || !digitos(f, 3, 2) || !digitos(f, 6, 4)) return false;
    auto numero = [&](std::size_t a, std::size_t n) {
        int v = 0;
        for (std::size_t i = a; i < a + n; ++i) v = 10 * v + (f[i] - '0');
        return v;
    };
    const int d = numero(0, 2), m = numero(3, 2), a = numero(6, 4);
    static const int dias[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || d < 1 || d > dias[m]) return false;
    // February has 29 in the table, so a common year is refused here: 29/02/1900 fails, 29/02/2000
    // passes.
    return !(m == 2 && d == 29 && !bisiesto(a));
}

void no_leido(ResultadoLote& r, const std::string& tabla, const std::string& nombre) {
    // Each call raises the count, but only the first record is named, which is enough for the
    // closing message.
    if (r.no_leidos++ == 0) r.primer_no_leido = tabla + ": " + nombre;
}

// Walks the client tables of `base`: for each, `trabaja` gets the database
// and the table inside one transaction, committed when it returns.
template <class F>
void por_tablas(const std::string& base, ResultadoLote& r, F&& trabaja) {
    Database db = Database::open(base);
    for (const std::string& t : db.table_names()) {
        if (tabla_excluida(t)) continue;
        // A database error ends only the table at hand: its transaction is left uncommitted, the
        // reason is kept in fallidas, and the walk goes on with the next table.
        try {
            platform::Transaction tx(db);
            trabaja(db, t);
            tx.commit();
        } catch (const platform::DatabaseError& e) {
            r.fallidas.push_back(t + ": " + e.what());
        }
    }
}

// engine::dos_con_blanco without printf for the whole numbers 0..99 the
// stored texts hold (it dominated the cusp batch); anything else goes there.
void dos(std::string& t, double v) {
    // Adds exactly two characters, with the fraction dropped: 7.9 gives " 7" and 23 gives "23".
    // The range test keeps both digit computations within '0'..'9'.
    if (v >= 0 && v < 100) {
        const int n = static_cast<int>(v);
        t += n < 10 ? ' ' : static_cast<char>('0' + n / 10);
        t += static_cast<char>('0' + n % 10);
    } else {
        t += engine::dos_con_blanco(v);
    }
}

std::string texto_de(const Value& v) { return v.is_null() ? std::string() : v.as_text(); }

std::string nombre_de(const Value& n, const Value& a) { return data::recorta(texto_de(n) + " " + texto_de(a)); }

} // namespace

std::string mensaje_no_leidos(const ResultadoLote& r) {
    if (r.no_leidos == 0) return {};
    return std::to_string(r.no_leidos) + (r.no_leidos == 1 ? " record" : " records") +
           " could not be read and kept " + (r.no_leidos == 1 ? "its" : "their") +
           " stored values where they could not be computed; the first is " + r.primer_no_leido + ".";
}

// --- House cusps -----------------------------------------------------------

std::optional<engine::SistemaCasas> sistema_de_entrada(int indice) {
    // Entries 3 and 4 of the list offer no system.
    using S = engine::SistemaCasas;
    static const std::optional<S> s[] = {S::koch, S::topocentric, S::placidus, std::nullopt,
                                         std::nullopt, S::ecuatorial, S::equal};
    // An index outside the list answers like an entry without a system, so the caller has one case
    // to handle.
    return indice >= 0 && indice <= 6 ? s[indice] : std::nullopt;
}

std::string texto_cuspide(double longitud) {
    double s, g, m, sg;
    // The four parts are written in the order sign, degrees, minutes, seconds. Parts 4, 5, 30 and
    // 0 give " 4 530 0", eight characters that longitud_texto can read back.
    data::convi(longitud, s, g, m, sg);
    std::string t;
    t.reserve(8);
    for (double x : {s, g, m, sg}) dos(t, x);
    return t;
}

// House i runs from cusp i to cusp i + 1, so seven cusps are read, 1-based. Six sizes are enough
// because opposite houses are equally wide.
void tamanos_casas(const double* cuspides, double* tamanos) {
    for (int i = 1; i <= 6; ++i) engine::distancia_angular(cuspides[i + 1], cuspides[i], tamanos[i]);
}

// Replaces the house number, characters 8 and 9 of a position text, keeping the eight characters
// of the longitude and all that follows character 9. A text without a longitude, or too short to
// hold a house, comes back unchanged.
std::string con_casa(const std::string& p, const double* cuspides) {
    bool hay = false;
    const double l = longitud_texto(p, hay);
    if (!hay || p.size() < 10) return p;
    std::string r = p.substr(0, 8);
    dos(r, engine::casa_de_posicion(l, cuspides, engine::ReglaCasas::Radix));
    return r.append(p, 10);
}

std::optional<CuspidesRegistro> cuspides_de_registro(const std::string& fecha_campo, const std::string& cale,
                                                     const std::string& hora_campo, const std::string& gmt,
                                                     const std::string& latitud, const std::string& longitud,
                                                     engine::SistemaCasas sistema, engine::Zodiaco zodiaco) {
    // Checked before any computing, so an incomplete record yields no cusps instead of cusps for a
    // wrong moment or place.
    if (!fecha_legible(fecha_campo) || hora_campo.empty() || latitud.empty() || longitud.empty())
        return std::nullopt;
    // Cale is joined straight after the ten date characters, so anything the field holds beyond
    // them is dropped first.
    std::string fecha = fecha_campo.substr(0, 10) + cale, hora = hora_campo, zona = gmt;
    // The date and hour are passed both as input and as result: from here on they are in universal
    // time, and the date may have moved to a neighbouring day.
    engine::hora_universal(fecha, hora, zona, fecha, hora);
    const engine::EntradaCarta e = engine::entrada_carta(fecha, hora, " " + latitud, longitud);
    const engine::Carta c = engine::calcula_cuspides(e, sistema, zodiaco);
    CuspidesRegistro r;
    for (int i = 1; i <= 12; ++i) {
        r.cuspides[i] = c.cuspides[i];
        // One cusp that is not a finite number refuses the whole record, so neither the texts nor
        // the sizes are built from it.
        if (!std::isfinite(r.cuspides[i])) return std::nullopt;
    }
    tamanos_casas(r.cuspides, r.tamanos);
    for (int i = 0; i < 6; ++i) r.textos[i] = texto_cuspide(r.cuspides[orden_cuspides[i]]);
    return r;
}

ResultadoLote recalcula_cuspides(const std::string& base, engine::SistemaCasas sistema,
                                 const std::string& nombre_sistema, const ProgresoLote& progreso) {
    ResultadoLote r;
    const engine::Zodiaco zodiaco = engine::motor().zodiaco;
    // Read columns: 0 to 7 are the fields named here, 8 to 18 the bodies. Written columns: 0 is
    // the system, 1 to 6 the cusps, 7 to 12 the house sizes, 13 to 23 the bodies. A field added to
    // either list shifts the indices in the callback below.
    std::vector<std::string> leidas = {"Fecha", "Cale", "Hora", "Gmt", "Latitud", "Longitud", "Nombre", "Apellido"};
    leidas.insert(leidas.end(), std::begin(campos_cuerpo), std::end(campos_cuerpo));
    std::vector<std::string> escritas = {"SCasas"};
    escritas.insert(escritas.end(), std::begin(campos_cuspide), std::end(campos_cuspide));
    for (int i = 1; i <= 6; ++i) escritas.push_back("Aux" + std::to_string(i));
    escritas.insert(escritas.end(), std::begin(campos_cuerpo), std::end(campos_cuerpo));
    const Value scasas(nombre_sistema.substr(0, 20));
    por_tablas(base, r, [&](Database& db, const std::string& tabla) {
        db.rewrite_rows(tabla, leidas, escritas, [&](long long, const std::vector<Value>& f, std::vector<Value>& v) {
            // An hour that cannot be read as a serial leaves c empty, and the record is then
            // treated like one with an unreadable date.
            const std::optional<double> serial = data::serial_de(f[2]);
            std::optional<CuspidesRegistro> c;
            if (serial)
                c = cuspides_de_registro(texto_de(f[0]), texto_de(f[1]), data::hhmmss(*serial), texto_de(f[3]),
                                         texto_de(f[4]), texto_de(f[5]), sistema, zodiaco);
            if (!c) {
                no_leido(r, tabla, nombre_de(f[6], f[7]));
            } else {
                v[0] = scasas;
                for (std::size_t i = 0; i < 6; ++i) v[1 + i] = Value(std::move(c->textos[i]));
                for (std::size_t i = 1; i <= 6; ++i) v[6 + i] = Value(c->tamanos[i]);
                // New cusps do not move the bodies, only the houses they fall in, so each text is
                // kept apart from its house number. A null position stays null.
                for (std::size_t b = 0; b < 11; ++b) {
                    const Value& p = f[8 + b];
                    v[13 + b] = p.is_null() ? p : Value(con_casa(p.as_text(), c->cuspides));
                }
                ++r.hechos;
            }
            if (progreso) progreso(tabla, nombre_de(f[6], f[7]), r.hechos);
            // False leaves the row as it was stored, which is what mensaje_no_leidos tells the
            // user; hechos counts only the computed rows.
            return c.has_value();
        });
    });
    return r;
}

// --- Aspect figures ----------------------------------------------------------

MatrizRegistros::MatrizRegistros() {
    // The orb settings are copied once, so a batch does not go back to them for each record. An
    // object built before a change of settings keeps the old values.
    const auto& a = settings::ajustes_orbes();
    // The aspects that can code a cell, in table order: for a pair the last
    // one within its orbs wins.
    for (int k = 1; k <= a.n_aspectos && k <= 18; ++k) {
        if (a.tabla_aspectos[k][0] == 0) continue;
        const double angulo = a.tabla_aspectos[k][1];
        const double codigo = figures::codigo_aspecto(angulo);
        if (codigo == 0) continue;
        Aspecto& x = aspectos_[n_aspectos_++];
        x.angulo = angulo;
        x.codigo = codigo;
        const int clase = drawing::clase_de_angulo(angulo);
        // Beyond the widest orb (with room for the cut to hundredths) no
        // pair can take the aspect: most pairs stop at that one comparison.
        double ancho = 0;
        for (int b = 1; b <= 11; ++b) {
            // Without an orb class the orb is 0, and only a deviation that cuts to 0.00 is
            // accepted.
            x.orbe[b] = clase ? a.tabla_orbes[b][clase] : 0;
            if (x.orbe[b] > ancho) ancho = x.orbe[b];
            if (a.factor_orbe * x.orbe[b] > ancho) ancho = a.factor_orbe * x.orbe[b];
        }
        // The margin is needed because the deviation is cut before it is compared: with an orb of
        // 8, a deviation of 8.005 becomes 8.00 and is accepted, so the quick test must not stop
        // it.
        x.fuera = ancho + 0.02;
    }
    for (int b = 1; b <= 11; ++b) activo_[b] = a.tabla_cuerpos[b][0] != 0;
    factor_ = a.factor_orbe;
}

void MatrizRegistros::operator()(const double* lon, figures::MatrizAspectos& m) const {
    // Cleared first, so a matrix reused between records carries no cell over from the previous
    // one.
    m = figures::MatrizAspectos{};
    for (int i = 1; i <= 11; ++i) {
        if (!activo_[i]) continue;
        for (int j = i + 1; j <= 11; ++j) {
            if (!activo_[j]) continue;
            double d = std::fabs(std::fabs(lon[i]) - std::fabs(lon[j]));
            // Takes the shorter way round the circle: longitudes 350 and 10 differ by 340, which
            // becomes 20.
            if (d >= 180) d = std::fabs(d - 360);
            for (int k = 0; k < n_aspectos_; ++k) {
                const Aspecto& x = aspectos_[k];
                if (std::fabs(d - x.angulo) > x.fuera) continue;
                // The deviation is kept in hundredths of a degree, cut.
                const double desvio = std::floor(100 * std::fabs(d - x.angulo)) / 100;
                const double oa = x.orbe[i], ob = x.orbe[j];
                // The orb of either body is enough: with orbs 8 and 6, a deviation of 7 is
                // accepted. The loop does not stop at a match, which is what lets a later aspect
                // replace an earlier one, and both halves of the matrix are filled alike.
                if (desvio <= oa || desvio <= ob || desvio <= factor_ * oa) m.celda[i][j] = m.celda[j][i] = x.codigo;
            }
        }
    }
}

// Reads the settings anew for a single record; for many records keep one MatrizRegistros instead.
void matriz_de_registro(const double* lon, figures::MatrizAspectos& m) { MatrizRegistros()(lon, m); }

namespace {

// Research's model names begin with their code and a blank.
bool mismo_nombre_investigacion(const std::string& nombre, const std::string& texto) {
    // Cuts the code and its blank, three characters, so "05 Kite" matches "KITE". A name of three
    // characters or fewer is compared as empty.
    const std::string n = nombre.size() > 3 ? nombre.substr(3) : std::string();
    return text::to_upper(data::recorta(n)) == text::to_upper(data::recorta(texto));
}

// Common path of the single-record and batch calls. The input structure only points at the matrix,
// the models and the longitudes, so these must outlive the recognition call. The marks are null
// for a single record and prepared in advance for a batch.
figures::Figuras figuras_de(const double* lon, double cuspide_1, const MatrizRegistros& matriz,
                            const figures::ModelosFiguras& modelos, const figures::TextosFiguras& textos,
                            const figures::MarcasModelos* marcas) {
    figures::MatrizAspectos m;
    matriz(lon, m);
    figures::EntradaFiguras e;
    e.matriz = &m;
    e.modelos = &modelos;
    e.pos_planetas = lon;
    e.cuspide_1 = cuspide_1;
    e.textos = textos;
    e.compara = mismo_nombre_investigacion;
    e.marcas = marcas;
    return figures::reconoce_figuras(e);
}

// The longitude of a position text, 0 when it holds none; `hay` tells.
double longitud_o_cero(const std::string& t, bool& hay) {
    const double l = longitud_texto(t, hay);
    return hay ? l : 0;
}

} // namespace

figures::Figuras figuras_de_registro(const std::string (&posiciones)[11], const std::string& c1,
                                     const figures::ModelosFiguras& modelos) {
    double lon[12] = {};
    bool hay = false;
    // The texts count from 0 and the longitudes from 1. The flag is not used here, so a body
    // without a position takes part at longitude 0.
    for (int p = 0; p < 11; ++p) lon[p + 1] = longitud_o_cero(posiciones[p], hay);
    return figuras_de(lon, longitud_o_cero(c1, hay), MatrizRegistros(), modelos, figures::textos_figuras(), nullptr);
}

// The marks are worked out once for the whole model list and reused for each record. They are
// built from textos_, so that member has to be declared before marcas_.
ReconocedorRegistros::ReconocedorRegistros(const figures::ModelosFiguras& modelos)
    : modelos_(modelos), textos_(figures::textos_figuras()),
      marcas_(figures::marca_modelos(modelos, textos_, mismo_nombre_investigacion)) {}

figures::Figuras ReconocedorRegistros::figuras(const double* lon, double cuspide_1) const {
    return figuras_de(lon, cuspide_1, matriz_, modelos_, textos_, &marcas_);
}

// Packs the figures into slots of three characters: quadrangular figures first, then triangles,
// linear ones and unaspected points. figura_en_codigo searches by slot, so each branch must add
// exactly three characters or all later slots shift.
std::string codigo_figu(const figures::Figuras& f) {
    // Names trimmed, then only the pieces taken put in capitals (letter
    // case goes byte by byte and leaves blanks alone).
    auto limpio = [](std::string_view t) {
        const std::size_t a = t.find_first_not_of(' ');
        return a == std::string_view::npos ? std::string_view() : t.substr(a, t.find_last_not_of(' ') - a + 1);
    };
    auto pieza = [](std::string_view t, std::size_t a, std::size_t n) {
        // A start beyond the end gives an empty piece, where substr would throw.
        return a < t.size() ? text::to_upper(t.substr(a, n)) : std::string();
    };
    // Keeps each point to one character, so that a letter and two points fill a slot: points 3 and
    // 11 give "3$".
    auto punto = [](double p) {
        return p == 10 ? std::string("#") : p == 11 ? std::string("$") : std::to_string(static_cast<int>(p));
    };
    std::string r;
    r.reserve(256);
    for (const figures::Figura& x : f.cuadrangulares) r += pieza(limpio(x.nombre), 0, 2) + " ";
    for (const figures::Figura& x : f.triangulos) {
        const std::string_view t = limpio(x.nombre);
        const std::string fin = t.size() >= 3 ? text::to_upper(t.substr(t.size() - 3)) : std::string();
        // The third character tells the two variants of a triangle apart: a name starting "07" and
        // ending "(R)" gives "07R", and one with neither ending gets a blank.
        r += pieza(t, 0, 2) + (fin == "(D)" ? "D" : fin == "(R)" ? "R" : " ");
    }
    for (const std::string& x : f.lineales) {
        const std::string_view t = limpio(x);
        r += pieza(t, 0, 1) + punto(text::val(pieza(t, 3, 2))) + punto(text::val(pieza(t, 6, 2)));
    }
    for (const std::string& x : f.no_aspectados) {
        const std::string_view t = limpio(x);
        r += pieza(t, 0, 1) + pieza(t, 3, 2);
    }
    // The code is always 250 characters: shorter ones are padded with blanks and longer ones cut,
    // which leaves room for 83 whole slots.
    if (r.size() < 250) r.append(250 - r.size(), ' ');
    r.resize(250);
    return r;
}

std::optional<FechaLote> fecha_de_lote(const std::string& f) {
    if (f.size() < 7 || !digitos(f, 0, 2) || !digitos(f, 3, 2)) return std::nullopt;
    // Up to five characters are taken for the year, and after trimming they must all be digits.
    const std::string resto = f.substr(6, 5);
    const std::string anio_txt = data::recorta(resto);
    if (anio_txt.empty() || !digitos(anio_txt, 0, anio_txt.size())) return std::nullopt;
    FechaLote r;
    r.fecha = f;
    double anio = text::val(resto);
    // Only a year written with one or two digits is one of the 1900s: a
    // year written in full ("0050") is the year it says, and rewriting it
    // would give a date too long for the field.
    if (anio < 100 && anio_txt.size() <= 2) {
        anio += 1900;
        // "05/03/62" becomes "05/03/1962" and "05/03/7" becomes "05/03/1907", the zero keeping the
        // year at four digits.
        r.fecha = f.substr(0, 2) + "/" + f.substr(3, 2) + "/19" + (anio_txt.size() == 1 ? "0" : "") + anio_txt;
    }
    // Checked after the year is completed, since a short year would fail the ten-character test. A
    // three-digit year is not completed and is refused here.
    if (!fecha_legible(r.fecha)) return std::nullopt;
    r.juliano = engine::dia_juliano_0h(text::val(f.substr(0, 2)), text::val(f.substr(3, 2)), anio);
    return r;
}

ResultadoLote codifica_figuras(const std::string& base, const figures::ModelosFiguras& modelos,
                               const ProgresoLote& progreso) {
    ResultadoLote r;
    std::vector<std::string> leidas = {"Fecha", "NOMAP", "C1"};
    leidas.insert(leidas.end(), std::begin(campos_cuerpo), std::end(campos_cuerpo));
    // Built once for the whole database, so settings, texts and model marks are not prepared again
    // for each record.
    const ReconocedorRegistros reconocedor(modelos);
    por_tablas(base, r, [&](Database& db, const std::string& tabla) {
        // A record without a readable date keeps Fecha and Juliano
        // unchecked: its code is written on its own afterwards.
        std::vector<std::pair<long long, std::string>> solo_figu;
        const auto lee = [&](long long id, const std::vector<Value>& f, std::vector<Value>& v) {
            double lon[12] = {};
            bool alguna = false;
            for (int p = 0; p < 11; ++p) {
                bool hay = false;
                lon[p + 1] = longitud_o_cero(texto_de(f[3 + static_cast<std::size_t>(p)]), hay);
                // One readable body is enough to code the record; the first cusp, read below, does
                // not count towards this.
                alguna = alguna || hay;
            }
            bool hay = false;
            const double c1 = longitud_o_cero(texto_de(f[2]), hay);
            // Without a cached chart there is nothing to code: eleven
            // unaspected points would be a false answer.
            std::string figu = alguna ? codigo_figu(reconocedor.figuras(lon, c1)) : std::string(250, ' ');
            std::optional<FechaLote> fecha = fecha_de_lote(texto_de(f[0]));
            // A record counts as unread when either its chart or its date is missing, though the
            // part that can be written still is.
            if (!alguna || !fecha) no_leido(r, tabla, texto_de(f[1]));
            if (fecha) {
                v[0] = Value(std::move(figu));
                v[1] = Value(std::move(fecha->fecha));
                v[2] = Value(fecha->juliano);
            } else {
                // The row is refused by the false returned below, so its code is set aside with
                // its row id.
                solo_figu.emplace_back(id, std::move(figu));
            }
            // Counts each record visited, unlike the cusp batch, which counts only those computed.
            ++r.hechos;
            if (progreso) progreso(tabla, texto_de(f[1]), r.hechos);
            return fecha.has_value();
        };
        db.rewrite_rows(tabla, leidas, {"figu", "Fecha", "Juliano"}, lee);
        // Runs after the rewrite has ended but inside the same transaction, so both sets of
        // changes to a table are committed together or not at all.
        if (solo_figu.empty()) return;
        platform::PreparedStatement escribe =
            db.prepare("UPDATE " + db.quoted_table(tabla) + " SET \"figu\" = ? WHERE rowid = ?");
        // One prepared statement serves all the rows set aside in this table and touches only the
        // code, so Fecha and Juliano keep their stored values.
        for (const auto& [id, figu] : solo_figu) escribe.run({Value(figu), Value(id)});
    });
    return r;
}

} // namespace vt::research
