/*
 * Finds closed four- and three-point aspect figures among points 1..11, names them from the
 * models, and lists the remaining aspected pairs, their chains and the unaspected points.
 * lee_aspectos turns aspect records into a symmetric matrix of codes; reconoce_figuras walks its
 * non-zero cells, forms a code from the cells of each closed chain and looks up the model row. The
 * stages depend on their order: four-cornered figures are renamed and filtered first, because the
 * survivors decide which triangles are kept, and both decide which pairs count as linear.
 */
#include "figures/reconoce.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <unordered_map>

#include "engine/angulos.hpp"
#include "platform/text.hpp"
#include "settings/estado_textos.hpp"

namespace vt::figures {
namespace {

// Arrays by point are sized kPuntos + 1 and leave cell 0 unused. Aspects with points 12..30 may
// sit in the matrix but play no part in the recognition.
constexpr int kPuntos = 11;

std::string recorta_nombre(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// The cell in the number-to-text form of the old runtime (" 3"); the
// figure codes 0..9 without the general conversion, which dominates the run.
std::string texto_celda(double v) {
    // The range test comes before the cast, because converting a double that int cannot hold is
    // undefined.
    if (v >= 0 && v <= 9 && v == static_cast<int>(v)) return std::string{' ', static_cast<char>('0' + static_cast<int>(v))};
    return text::str_single(v);
}

double separacion(double a, double b) {
    double d = 0;
    engine::distancia_angular(a, b, d);
    return d;
}

// Position measured from the cusp: longitude 10 with cusp 350 gives -340, then 20. At most one
// turn is added, so both arguments should already lie within 0..360.
double relativa(double longitud, double cuspide) {
    double x = longitud - cuspide;
    if (x < 0) x += 360;
    return x;
}


int busca(const std::unordered_map<std::string, int>& idx, const std::string& codigo) {
    auto it = idx.find(codigo);
    return it == idx.end() ? -1 : it->second;
}

// The code of a closed chain: the cells of the given pairs, each in the
// number-to-text form.
std::string codigo_de(const MatrizAspectos& m, std::initializer_list<std::pair<int, int>> pares) {
    std::string c;
    for (const auto& [a, b] : pares) {
        const double v = m(a, b);
        if (v >= 0 && v <= 9 && v == static_cast<int>(v)) {
            c += ' ';
            c += static_cast<char>('0' + static_cast<int>(v));
        } else {
            c += texto_celda(v);
        }
    }
    return c;
}

// The model row of the code the cells of `pares` make, -1 for none: by the
// cells' digits when they are all figure codes and the models carry their
// dense table, else by the code text.
int fila_de(const MatrizAspectos& m, std::initializer_list<std::pair<int, int>> pares, const std::vector<short>& denso,
            const ModelosFiguras::Indice& idx) {
    if (!denso.empty()) {
        int clave = 0;
        bool digitos = true;
        for (const auto& [a, b] : pares) {
            const double v = m(a, b);
            // An angle kept as its value, such as 40, has no base-7 digit and sends the lookup to
            // the text index.
            if (!(v >= 0 && v <= 6 && v == static_cast<int>(v))) {
                digitos = false;
                break;
            }
            // Cells 3, 3, 6 give (3 * 7 + 3) * 7 + 6 = 174. The table must have been built for the
            // same number of cells (343 entries for three, 117649 for six), or the key would pick
            // a wrong entry or run past the end.
            clave = clave * 7 + static_cast<int>(v);
        }
        if (digitos) return denso[static_cast<size_t>(clave)];
    }
    return busca(idx, codigo_de(m, pares));
}

std::vector<short> indice_denso(const std::vector<Modelo>& modelos, int celdas) {
    // Row numbers are stored as short, so a longer list gets no table and fila_de falls back to
    // the text index.
    if (modelos.size() > static_cast<size_t>(SHRT_MAX)) return {};
    size_t n = 1;
    for (int i = 0; i < celdas; ++i) n *= 7;
    std::vector<short> d(n, -1);
    for (size_t k = 0; k < modelos.size(); ++k) {
        const std::string& c = modelos[k].codigo;
        // Codes of another length, or with a cell outside 0..6, get no entry here and are found
        // through the text index.
        if (c.size() != static_cast<size_t>(2 * celdas)) continue;
        int clave = 0;
        bool digitos = true;
        for (int i = 0; i < celdas && digitos; ++i) {
            const char x = c[static_cast<size_t>(2 * i + 1)];
            digitos = c[static_cast<size_t>(2 * i)] == ' ' && x >= '0' && x <= '6';
            clave = clave * 7 + (x - '0');
        }
        // digitos is tested first because clave is no valid index without it. On a duplicate code
        // the first row stays, as with emplace in indice(), so both lookups agree.
        if (digitos && d[static_cast<size_t>(clave)] < 0) d[static_cast<size_t>(clave)] = static_cast<short>(k);
    }
    return d;
}

// Special-name marks of a model name.
constexpr unsigned kPuntiagudo = 1, kRedondeado = 2, kRectangulo = 4, kFila79 = 8, kHecho = 128;
// Triangle marks reuse the low bits of the four-cornered marks, so a mark byte can be read only
// together with its list. kHecho, shared by both, tells a row examined without a match from one
// not examined yet; all marks must fit in an unsigned char.
constexpr unsigned kAprendizaje1 = 1, kAprendizaje2 = 2, kAprendizaje3 = 4, kDominante = 8;

bool especial(const ComparaNombre& compara, const std::string& nombre, const std::string& texto) {
    // An empty std::function throws when called, so compara is tested before the call. A blank
    // text matches nothing, whatever the comparison would say.
    return !recorta_nombre(texto).empty() && compara && compara(nombre, texto);
}

// The name of row 79 of the combined four-cornered list, as the close-pair
// test compares it (empty when there is no such row).
std::string nombre_fila79(const ModelosFiguras& mod) {
    return mod.cuadrangulares.size() >= 79 ? text::to_upper(recorta_nombre(mod.cuadrangulares[78].nombre)) : std::string();
}

unsigned marcas_cuadrangular(const std::string& nombre, const TextosFiguras& t, const ComparaNombre& compara,
                             const std::string& fila79) {
    unsigned r = 0;
    if (especial(compara, nombre, t.puntiagudo)) r |= kPuntiagudo;
    if (especial(compara, nombre, t.redondeado)) r |= kRedondeado;
    if (especial(compara, nombre, t.rectangulo)) r |= kRectangulo;
    // Matched by name and without the caller's comparison, so another row with the same name as
    // row 79 gets the mark too.
    if (!fila79.empty() && text::to_upper(recorta_nombre(nombre)) == fila79) r |= kFila79;
    return r;
}

unsigned marcas_triangulo(const std::string& nombre, const TextosFiguras& t, const ComparaNombre& compara) {
    return (especial(compara, nombre, t.aprendizaje_1) ? kAprendizaje1 : 0) |
           (especial(compara, nombre, t.aprendizaje_2) ? kAprendizaje2 : 0) |
           (especial(compara, nombre, t.aprendizaje_3) ? kAprendizaje3 : 0) |
           (especial(compara, nombre, t.dominante) ? kDominante : 0);
}

struct Cuadrangular {
    // Corners in the cycle order the walk found, starting at the lowest-numbered point; the
    // rotation that matched the model is not recorded.
    int p[4];
    std::string nombre;
    int fila;  // model row that named it; -1 once the naming test renamed it
};

// Kind 'L' with points 5 and 10 gives "L   5 10".
std::string texto_puntos(char tipo, const int* p, int n) {
    std::string t(1, tipo);
    t += ' ';
    for (int i = 0; i < n; ++i) t += campo_punto(p[i]);
    return t;
}

// Two characters are enough for the chains built here: eleven points make at most 55 pairs, and
// each pair enters one chain.
std::string cuenta_dos(int n) {
    return n < 10 ? " " + std::to_string(n) : std::to_string(n);
}

struct Enlace {
    int a, b;
};

bool comparten(const Enlace& x, const Enlace& y) {
    return x.a == y.a || x.a == y.b || x.b == y.a || x.b == y.b;
}

std::string texto_cadena(const std::vector<Enlace>& c) {
    std::string t = "L" + cuenta_dos(static_cast<int>(c.size()));
    for (const Enlace& e : c) t += campo_punto(e.a) + campo_punto(e.b);
    return t;
}

// Groups pairs that share points into chains, in two greedy passes. Pairs 1-2, 3-4, 2-3 first give
// {1-2, 2-3} and {3-4}; the second pass finds point 3 in both and joins them. The order of the
// input therefore shapes the order of links and chains in the texts.
std::vector<std::string> enlaza(const std::vector<Enlace>& pares) {
    // First pass: a pair joins the first chain that has one of its points.
    std::vector<std::vector<Enlace>> cadenas;
    for (const Enlace& p : pares) {
        bool unido = false;
        for (auto& c : cadenas) {
            for (const Enlace& l : c)
                if (l.a == p.a || l.a == p.b || l.b == p.a || l.b == p.b) { unido = true; break; }
            // The pair is added after the scan of c has ended, since growing c inside that loop
            // would invalidate its iterators.
            if (unido) { c.push_back(p); break; }
        }
        if (!unido) cadenas.push_back({p});
    }
    // One merge pass, in this order only.
    std::vector<std::vector<Enlace>> nuevas;
    if (!cadenas.empty()) nuevas.push_back(cadenas[0]);
    for (size_t k = 1; k < cadenas.size(); ++k) {
        const auto& K = cadenas[k];
        bool unida = false;
        // The links of K are tried in turn against the chains gathered so far, so the first link
        // with a match decides which chain takes the whole of K.
        for (const Enlace& lk : K) {
            for (auto& n : nuevas) {
                for (const Enlace& ln : n)
                    if (comparten(lk, ln)) { unida = true; break; }
                if (unida) { n.insert(n.end(), K.begin(), K.end()); break; }
            }
            if (unida) break;
        }
        if (!unida) nuevas.push_back(K);
    }
    std::vector<std::string> r;
    r.reserve(nuevas.size());
    for (const auto& c : nuevas) r.push_back(texto_cadena(c));
    return r;
}

} // namespace

ModelosFiguras::Indice ModelosFiguras::indice(const std::vector<Modelo>& modelos) {
    Indice m;
    m.reserve(modelos.size() * 2);
    // emplace leaves a code that is already present alone, which is how the lowest row wins.
    for (int k = 0; k < static_cast<int>(modelos.size()); ++k) m.emplace(modelos[k].codigo, k);
    return m;
}

// Must run after the last change to either list, since the maps and tables hold row numbers. 6 and
// 3 are the cells per code: four sides and two diagonals, or three sides.
void ModelosFiguras::indexa() {
    indice_cuadrangulares = indice(cuadrangulares);
    indice_triangulos = indice(triangulos);
    denso_cuadrangulares = indice_denso(cuadrangulares, 6);
    denso_triangulos = indice_denso(triangulos, 3);
    filas_indexadas = cuadrangulares.size() + triangulos.size();
}

// Each byte stands at its row's position and carries kHecho, so the result belongs to these lists
// in this order; reordering the rows calls for new marks.
MarcasModelos marca_modelos(const ModelosFiguras& modelos, const TextosFiguras& textos, const ComparaNombre& compara) {
    MarcasModelos r;
    const std::string fila79 = nombre_fila79(modelos);
    for (const Modelo& m : modelos.cuadrangulares)
        r.cuadrangulares.push_back(static_cast<unsigned char>(kHecho | marcas_cuadrangular(m.nombre, textos, compara, fila79)));
    for (const Modelo& m : modelos.triangulos)
        r.triangulos.push_back(static_cast<unsigned char>(kHecho | marcas_triangulo(m.nombre, textos, compara)));
    return r;
}

bool ModelosFiguras::indexado() const {
    // The total row count is all that is compared, so after editing rows in place the caller has
    // to run indexa() again. An empty model set counts as not indexed.
    return filas_indexadas != 0 && filas_indexadas == cuadrangulares.size() + triangulos.size();
}

double codigo_aspecto(double angulo) {
    static const double fuera[] = {0, 45, 72, 135, 144, 888, 999};
    for (double f : fuera)
        if (angulo == f) return 0;
    static const double angulos[] = {30, 60, 90, 120, 150, 180};
    // The comparison is exact: 90 stands at index 2 and becomes 3, while 90.5 passes through
    // unchanged.
    for (int i = 0; i < 6; ++i)
        if (angulo == angulos[i]) return i + 1;
    return angulo;
}

void lee_aspectos(MatrizAspectos& m, const std::vector<drawing::AspectoLista>& registros) {
    m = MatrizAspectos{};
    for (const auto& r : registros) {
        const int a = r.par.punto_1, b = r.par.punto_2;
        // The limits match the 31 by 31 matrix. Skipping a == b keeps the diagonal at zero, which
        // the walk for unaspected points in reconoce_figuras counts on.
        if (a < 0 || a > 30 || b < 0 || b > 30 || a == b) continue;
        const double c = codigo_aspecto(r.par.angulo);
        // A record with code 0 is passed over, so it does not erase an earlier aspect of the same
        // pair.
        if (c == 0) continue;
        m.celda[a][b] = c;
        m.celda[b][a] = c;
    }
}

void lee_aspectos(MatrizAspectos& m, const std::string& ruta_salida) {
    lee_aspectos(m, drawing::lee_lista(ruta_salida));
}

TextosFiguras textos_figuras() {
    const auto& t = settings::ajustes_textos().textos;
    // Aggregate initialisation: the order here must follow the fields of TextosFiguras, where the
    // two naming-test texts come last.
    return {t[1075], t[1076], t[1077], t[1078], t[1079], t[1088], t[1089]};
}

bool mismo_nombre(const std::string& nombre, const std::string& texto) {
    const std::string b = recorta_nombre(texto);
    return !b.empty() && text::to_upper(recorta_nombre(nombre)) == text::to_upper(b);
}

int Figuras::total(bool enlazadas) const {
    return static_cast<int>(cuadrangulares.size() + triangulos.size() +
                            (enlazadas ? cadenas_lineales.size() : lineales.size()) +
                            no_aspectados.size());
}

// celdas needs n + 1 entries; cell 0 is neither read nor moved.
void ordena_puntos(double* celdas, int n) {
    for (int i = 1; i <= n; ++i) {
        int k = i;
        for (int j = i; j <= n; ++j)
            if (celdas[j] <= celdas[k]) k = j;
        std::swap(celdas[i], celdas[k]);
    }
}

std::string campo_punto(int punto) {
    if (punto >= 0 && punto <= 99)
        return punto < 10 ? std::string{' ', ' ', static_cast<char>('0' + punto)}
                          : std::string{' ', static_cast<char>('0' + punto / 10), static_cast<char>('0' + punto % 10)};
    std::string t = text::str_single(punto);
    while (t.size() < 3) t.insert(t.begin(), ' ');
    return t;
}

int punto_de(const std::string& texto, int k, int desde) {
    // Turns the 1-based character into an index: field 2 from character 3 starts at 2 + 6 = 8,
    // where " 10" stands in "T   1  4 10".
    const size_t inicio = static_cast<size_t>(desde - 1 + 3 * k);
    if (inicio >= texto.size()) return 0;
    return static_cast<int>(text::val(texto.substr(inicio, 3)));
}

int enlaces_de(const std::string& cadena) {
    if (cadena.size() < 3) return 0;
    return static_cast<int>(text::val(cadena.substr(1, 2)));
}

Figuras reconoce_figuras(const EntradaFiguras& e) {
    Figuras r;
    // Stand in for null inputs: no matrix acts as one without aspects, no models as empty lists.
    // With a null matrix and con_lineales set, all eleven points come out unaspected.
    static const MatrizAspectos vacia;
    static const ModelosFiguras sin_modelos;
    const MatrizAspectos& m = e.matriz ? *e.matriz : vacia;
    const ModelosFiguras& mod = e.modelos ? *e.modelos : sin_modelos;
    double pos[kPuntos + 1] = {};
    // The caller's array is read at 1..11, so it needs twelve cells. Without it all positions stay
    // 0, and so do the separations the geometric tests use.
    if (e.pos_planetas)
        for (int i = 1; i <= kPuntos; ++i) pos[i] = e.pos_planetas[i];
    // The special names are compared once per model row, not per figure
    // (or given once for every run).
    const bool dadas = e.marcas && e.marcas->cuadrangulares.size() == mod.cuadrangulares.size() &&
                       e.marcas->triangulos.size() == mod.triangulos.size();
    std::vector<unsigned char> propias_c, propias_t;
    // Given marks whose sizes do not fit the lists are ignored. Rows are then examined when a
    // figure first needs them, with zero meaning not examined yet.
    if (!dadas) {
        propias_c.assign(mod.cuadrangulares.size(), 0);
        propias_t.assign(mod.triangulos.size(), 0);
    }
    std::string fila79;
    bool fila79_leida = false;
    auto marcas_de = [&](const std::string& nombre) {
        if (!fila79_leida) {
            fila79 = nombre_fila79(mod);
            fila79_leida = true;
        }
        return marcas_cuadrangular(nombre, e.textos, e.compara, fila79);
    };
    // A renamed figure has no model row, so its marks are derived from the new name; the tests
    // after the naming test thus judge the figure by the name it now bears.
    auto marcas = [&](const Cuadrangular& f) -> unsigned {
        if (f.fila < 0) return marcas_de(f.nombre);
        if (dadas) return e.marcas->cuadrangulares[static_cast<size_t>(f.fila)];
        unsigned char& c = propias_c[static_cast<size_t>(f.fila)];
        if (!(c & kHecho)) c = static_cast<unsigned char>(marcas_de(f.nombre) | kHecho);
        return c;
    };

    // Four-cornered candidates: every closed chain of four, each set of
    // points once, with its first chain in walk order.
    // Neighbour sets as bits, walked in ascending order: the same chains in
    // the same order as testing every cell, without the 11^4 cell reads.
    unsigned sale[kPuntos + 1] = {}, entra[kPuntos + 1] = {};
    for (int a = 1; a <= kPuntos; ++a)
        for (int b = 1; b <= kPuntos; ++b)
            if (b != a && m(a, b) != 0) {
                sale[a] |= 1u << b;
                entra[b] |= 1u << a;
            }
    // Takes the lowest point out of the set: binary 10100 yields 2 and leaves 10000. The set must
    // not be empty, which the loop conditions below ensure.
    auto siguiente = [](unsigned& bits) {
        const int x = std::countr_zero(bits);
        bits &= bits - 1;
        return x;
    };
    std::vector<std::array<int, 4>> candidatos;
    // Keys use bits 1..11, so the largest possible value is 4094, within the 4096 flags.
    std::bitset<1 << (kPuntos + 1)> visto;
    for (int a = 1; a <= kPuntos; ++a)
        for (unsigned bs = sale[a]; bs;) {
            const int b = siguiente(bs);
            for (unsigned cs = sale[b] & ~(1u << a); cs;) {
                const int c = siguiente(cs);
                // entra[a] keeps the points with an aspect back to a, which closes the chain.
                // Masking out a and b, together with the missing self-bits in sale, guarantees
                // four different points.
                for (unsigned ds = sale[c] & entra[a] & ~((1u << a) | (1u << b)); ds;) {
                    const int d = siguiente(ds);
                    const int clave = (1 << a) | (1 << b) | (1 << c) | (1 << d);
                    if (visto[clave]) continue;
                    visto[clave] = true;
                    candidatos.push_back({a, b, c, d});
                }
            }
        }

    ModelosFiguras::Indice propio_c, propio_t;
    const bool indexado = mod.indexado();
    if (!indexado) {
        propio_c = ModelosFiguras::indice(mod.cuadrangulares);
        propio_t = ModelosFiguras::indice(mod.triangulos);
    }
    const auto& idx_c = indexado ? mod.indice_cuadrangulares : propio_c;
    const auto& idx_t = indexado ? mod.indice_triangulos : propio_t;
    static const std::vector<short> sin_denso;
    const auto& denso_c = indexado ? mod.denso_cuadrangulares : sin_denso;
    const auto& denso_t = indexado ? mod.denso_triangulos : sin_denso;
    std::vector<Cuadrangular> cuad;
    for (const auto& p : candidatos) {
        // A model's code may start at any corner of the chain, so the four rotations are tried and
        // the first hit wins. Turning by one corner also swaps the two diagonals, the last two
        // cells of the code.
        static const int giros[4][4] = {{0, 1, 2, 3}, {3, 0, 1, 2}, {2, 3, 0, 1}, {1, 2, 3, 0}};
        for (const auto& g : giros) {
            const int q1 = p[g[0]], q2 = p[g[1]], q3 = p[g[2]], q4 = p[g[3]];
            // The four sides come first, then the two diagonals, as the model codes must have
            // them: four 90s with two 180s read " 3 3 3 3 6 6". A diagonal without aspect
            // contributes a 0.
            const int fila = fila_de(m, {{q1, q2}, {q2, q3}, {q3, q4}, {q4, q1}, {q1, q3}, {q2, q4}}, denso_c, idx_c);
            if (fila >= 0) {
                cuad.push_back({{p[0], p[1], p[2], p[3]}, mod.cuadrangulares[fila].nombre, fila});
                break;
            }
        }
    }

    // Cells 1..6 of D hold the corner pairs 0-1, 0-2, 0-3, 1-2, 1-3 and 2-3; cell 0 stays unset.
    auto distancias = [&](const Cuadrangular& f, double D[7]) {
        const int* p = f.p;
        D[1] = separacion(pos[p[0]], pos[p[1]]);
        D[2] = separacion(pos[p[0]], pos[p[2]]);
        D[3] = separacion(pos[p[0]], pos[p[3]]);
        D[4] = separacion(pos[p[1]], pos[p[2]]);
        D[5] = separacion(pos[p[1]], pos[p[3]]);
        D[6] = separacion(pos[p[2]], pos[p[3]]);
    };
    // Naming test.
    for (auto& f : cuad) {
        if (!(marcas(f) & (kPuntiagudo | kRedondeado))) continue;
        double D[7];
        distancias(f, D);
        // Each line stands for one corner and holds when that corner lies more than 100 degrees
        // from the other three.
        const bool aparte = (D[1] > 100 && D[2] > 100 && D[3] > 100) ||
                            (D[1] > 100 && D[4] > 100 && D[5] > 100) ||
                            (D[2] > 100 && D[4] > 100 && D[6] > 100) ||
                            (D[3] > 100 && D[5] > 100 && D[6] > 100);
        f.nombre = text::to_upper(aparte ? e.textos.puntiagudo : e.textos.redondeado);
        // The row's marks belong to the old name; -1 makes marcas() work them out again.
        f.fila = -1;
    }
    // Close-pair test, on the figure of row 79 of the combined list (no
    // figure carries the mark when there is no such row).
    std::erase_if(cuad, [&](const Cuadrangular& f) {
        if (!(marcas(f) & kFila79)) return false;
        double D[7];
        distancias(f, D);
        // The figure stays when one of the other corners lies less than 50 degrees from p[0];
        // separations among those three are not considered.
        return !(D[1] < 50 || D[2] < 50 || D[3] < 50);
    });
    // Width test.
    std::erase_if(cuad, [&](const Cuadrangular& f) {
        if (!(marcas(f) & kRectangulo)) return false;
        double D[7];
        distancias(f, D);
        // One of the six separations strictly between 140 and 160 is enough to keep the figure.
        for (int i = 1; i <= 6; ++i)
            if (D[i] > 140 && D[i] < 160) return false;
        return true;
    });
    // The names are moved out here, so from this point cuad may be used for its corner points
    // alone.
    for (auto& f : cuad) r.cuadrangulares.push_back({texto_puntos('C', f.p, 4), std::move(f.nombre)});

    // Triangle candidates outside the recognised four-cornered figures.
    std::vector<int> mascaras_cuad;
    // Built after the removals, so a four-cornered figure dropped by the tests above no longer
    // hides the triangles inside it.
    for (const auto& f : cuad) mascaras_cuad.push_back((1 << f.p[0]) | (1 << f.p[1]) | (1 << f.p[2]) | (1 << f.p[3]));
    std::vector<std::array<int, 3>> retenidos;
    visto.reset();
    for (int a = 1; a <= kPuntos; ++a)
        for (unsigned bs = sale[a]; bs;) {
            const int b = siguiente(bs);
            for (unsigned cs = sale[b] & entra[a] & ~(1u << a); cs;) {
                const int c = siguiente(cs);
                const int clave = (1 << a) | (1 << b) | (1 << c);
                if (visto[clave]) continue;
                visto[clave] = true;
                bool dentro = false;
                for (int mc : mascaras_cuad)
                    if ((mc & clave) == clave) { dentro = true; break; }
                if (dentro) continue;
                std::array<int, 3> t = {a, b, c};
                std::sort(t.begin(), t.end());
                // Kept even when no model matches below: the sides of such a triangle are still
                // withheld from the linear figures.
                retenidos.push_back(t);
            }
        }

    for (const auto& t : retenidos) {
        static const int giros[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
        for (const auto& g : giros) {
            const int q1 = t[g[0]], q2 = t[g[1]], q3 = t[g[2]];
            const int fila = fila_de(m, {{q1, q2}, {q2, q3}, {q3, q1}}, denso_t, idx_t);
            if (fila < 0) continue;
            std::string nombre = mod.triangulos[fila].nombre;
            unsigned mt;
            if (dadas) {
                mt = e.marcas->triangulos[static_cast<size_t>(fila)];
            } else {
                unsigned char& c = propias_t[static_cast<size_t>(fila)];
                if (!(c & kHecho)) c = static_cast<unsigned char>(kHecho | marcas_triangulo(nombre, e.textos, e.compara));
                mt = c;
            }
            const bool t1 = mt & kAprendizaje1, t2 = mt & kAprendizaje2, t3 = mt & kAprendizaje3;
            if (t1 || t2 || t3) {
                double x[4] = {0, relativa(pos[t[0]], e.cuspide_1), relativa(pos[t[1]], e.cuspide_1),
                               relativa(pos[t[2]], e.cuspide_1)};
                ordena_puntos(x, 3);
                // Unrolls a triangle that spans the cusp. Positions 10, 100, 350 become 370, 460,
                // 350 and sort to 350, 370, 460, so 370 is the middle point; the mean of the ends
                // is 405 and the middle falls short of it.
                if (x[3] - x[1] > 180) {
                    x[1] += 360;
                    if (x[3] - x[2] > 180) x[2] += 360;
                }
                ordena_puntos(x, 3);
                const bool mas_alla = x[2] > (x[1] + x[3]) / 2;
                // != acts as an exclusive or, with t2 reversing the outcome: in the example 350,
                // 370, 460 mas_alla is false, which gives (D) for t1 or t3 and (R) for t2.
                nombre += (mas_alla != t2) ? " (R)" : " (D)";
            } else if (mt & kDominante) {
                // The cases set A to the corner where the 90 and 150 sides meet and B to the other
                // end of the 90 side. In " 3 4 5" the side t[0]-t[1] is 90 and t[2]-t[0] is 150,
                // hence A = t[0] and B = t[1].
                const std::string c = codigo_de(m, {{t[0], t[1]}, {t[1], t[2]}, {t[2], t[0]}});
                int A = 0, B = 0;
                if (c == " 5 4 3") A = t[0], B = t[2];
                else if (c == " 3 4 5") A = t[0], B = t[1];
                else if (c == " 4 5 3") A = t[2], B = t[0];
                else if (c == " 3 5 4") A = t[1], B = t[0];
                else if (c == " 4 3 5") A = t[2], B = t[1];
                else if (c == " 5 3 4") A = t[1], B = t[2];
                // Point numbers start at 1, so 0 means that none of the six codes matched and the
                // name stays unmarked.
                if (A != 0) {
                    // dA is the place 90 degrees before A. With A at 85 from the cusp it is -5,
                    // then 355; B at 5 differs by 350, which the wrap at 360 makes a near hit,
                    // giving (D).
                    double dA = relativa(pos[A], e.cuspide_1) - 90;
                    if (dA < 0) dA += 360;
                    const double dB = relativa(pos[B], e.cuspide_1);
                    const double d = std::fabs(dB - dA);
                    nombre += (d < 20 || d > 340) ? " (D)" : " (R)";
                }
            }
            // The text takes the sorted points, not the rotation that matched; the break below
            // then keeps it to one entry per triangle.
            r.triangulos.push_back({texto_puntos('T', t.data(), 3), std::move(nombre)});
            break;
        }
    }
    // Callers that want closed figures alone get the linear, chain and unaspected lists empty.
    if (!e.con_lineales) return r;

    // Linear figures: aspected pairs of no closed figure.
    bool usado[kPuntos + 1][kPuntos + 1] = {};
    auto marca = [&](int a, int b) { usado[a][b] = usado[b][a] = true; };
    // All six pairs of each figure are marked, diagonals included, so an aspect across the figure
    // is not listed as linear.
    for (const auto& f : cuad)
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) marca(f.p[i], f.p[j]);
    for (const auto& t : retenidos) {
        marca(t[0], t[1]);
        marca(t[0], t[2]);
        marca(t[1], t[2]);
    }
    std::vector<Enlace> pares;
    for (int a = 1; a <= kPuntos; ++a)
        for (int b = a + 1; b <= kPuntos; ++b) {
            // Any non-zero cell counts as aspected here, even a kept angle such as 40 that no
            // closed figure of digit codes can use.
            if (m(a, b) == 0 || usado[a][b]) continue;
            pares.push_back({a, b});
            const int p[2] = {a, b};
            r.lineales.push_back(texto_puntos('L', p, 2));
        }
    r.cadenas_lineales = enlaza(pares);

    for (int a = 1; a <= kPuntos; ++a) {
        int ceros = 0;
        for (int b = 1; b <= kPuntos; ++b)
            if (m(a, b) == 0) ++ceros;
        // The diagonal cell is zero as well, so a point without aspects counts eleven zeros, its
        // own cell included.
        if (ceros == kPuntos) r.no_aspectados.push_back("I " + campo_punto(a));
    }
    return r;
}

} // namespace vt::figures
