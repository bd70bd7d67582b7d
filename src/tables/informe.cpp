/*
 * Builds the figures and texts of the Radix, Local, Nodal and House reports. puntos_informe puts
 * bodies and cusps into the report's own space and sizes its houses; aspectos_informe measures
 * bodies against each other, first collecting raw pairs whatever their deviation and then keeping
 * those within orb. Deviations travel as whole hundredths of a degree and positions as
 * ten-thousandths, in memory as in the two working files. The kept list is what the grid cells and
 * their count are made from.
 */
#include "tables/informe.hpp"

#include "drawing/zonas_casas.hpp"
#include "engine/angulos.hpp"
#include "platform/text.hpp"

#include <cmath>
#include <cstdio>

namespace vt::tables {

namespace {

// Floors towards minus infinity, where a plain cast would cut towards zero: -0.5 becomes -1, so a
// small negative value keeps the sign that is compared later.
long long piso(double x) { return static_cast<long long>(std::floor(x)); }

// The column of tabla_orbes that holds an angle's orb; 0 for an angle the
// orb file does not list.
int codigo_aspecto(double angulo) {
    // The place in this list plus one is the orb column: 0 degrees is column 1, 120 is 10, 180 is
    // 15. Column 16 is for 999, which stands for declination.
    static const double angulos[15] = {0, 15, 30, 45, 60, 72, 75, 90, 105, 120, 135, 144, 150, 165, 180};
    if (angulo == 999) return 16;
    for (int i = 0; i < 15; ++i)
        if (angulo == angulos[i]) return i + 1;
    return 0;
}

// Signs are dropped because a minus only marks retrograde motion; 350 and 10 give 340, folded to
// 20.
double separacion(double a, double b) {
    double s = std::fabs(std::fabs(a) - std::fabs(b));
    if (s >= 180) s = std::fabs(s - 360);
    return s;
}

int signo(long long v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// A switch is on at any value but 0, as the orb file may hold it.
bool activo(const EntradaAspectos& e, int b) { return e.cuerpos[b][0] != 0; }

void numero(std::string& l, long long n) {
    l += n < 0 ? "-" : " ";
    l += std::to_string(n < 0 ? -n : n);
    l += ' ';
}

bool escribe(const std::string& ruta, const std::string& texto) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(texto.data(), 1, texto.size(), f) == texto.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace

const char* titulo_informe(TipoInforme t) {
    switch (t) {
    case TipoInforme::Radix: return "Radix Report";
    case TipoInforme::Local: return "Local Report";
    case TipoInforme::Nodal: return "Nodal Report";
    case TipoInforme::Casas: return "House Report";
    }
    return "";
}

// Arrays count from 1: bodies 1 to 11, cusps 1 to 12. casa matters only to the House report and
// may be null, which passes house 0 for each body.
PuntosInforme puntos_informe(TipoInforme t, const double* lon, const int* casa, const double* cuspides) {
    PuntosInforme p;
    if (t == TipoInforme::Nodal) {
        const charts::MarcoNodal n = charts::marco_nodal(lon, 11, cuspides[1]);
        for (int i = 1; i <= 11; ++i) p.pos_planetas[i] = n.pos_planetas[i];
        for (int h = 1; h <= 12; ++h) p.cuspides[h] = n.cuspides[h];
    } else if (t == TipoInforme::Casas) {
        const charts::EspacioCasas e = charts::espacio_casas(cuspides);
        for (int i = 1; i <= 11; ++i) p.pos_planetas[i] = e.posicion(lon[i], casa ? casa[i] : 0);
        for (int h = 1; h <= 12; ++h) {
            p.cuspides[h] = e.cuspides[h];
            p.signos_en_casas[h] = e.signos_en_casas[h];
        }
    } else {
        for (int i = 1; i <= 11; ++i) p.pos_planetas[i] = lon[i];
        for (int h = 1; h <= 12; ++h) p.cuspides[h] = cuspides[h];
    }
    // Has to follow the branches, since it works from the cusps they stored; the Nodal report
    // passes direction -1.
    valores_casas(p, t == TipoInforme::Nodal ? -1 : 1);
    return p;
}

void valores_casas(PuntosInforme& p, int direccion) {
    // A point on 360 itself reads as 0 here.
    const drawing::ZonasCasas z = drawing::zonas_de_casas(p.cuspides, direccion);
    for (int i = 1; i <= 12; ++i) {
        p.tamanio_casa[i] = z.tamanio[i];
        p.punto_inversion[i] = engine::reduce_circulo(z.inversion[i]);
        p.punto_bajo[i] = engine::reduce_circulo(z.bajo[i]);
    }
}

ListaInforme aspectos_informe(const EntradaAspectos& e) {
    ListaInforme r;
    const double* x = e.puntos;
    for (int i = 1; i <= 11; ++i) {
        if (!activo(e, i)) continue;
        for (int a = 1; a <= e.n_aspectos; ++a) {
            if (e.aspectos[a][0] == 0) continue;
            const double A = e.aspectos[a][1];
            for (int j = i + 1; j <= 11; ++j) {
                if (!activo(e, j)) continue;
                const double s = separacion(x[i], x[j]);
                const double s2 = separacion(std::fabs(x[i]) + e.lat_vel[i][2] / 100,
                                             std::fabs(x[j]) + e.lat_vel[j][2] / 100);
                // The deviation is cut to hundredths before it meets the orb: a separation of
                // 121.256 from 120 is stored as 125 and compared as 1.25, so an orb of 1.25 still
                // takes it.
                r.pares.push_back({i, A, j, piso(100 * std::fabs(s - A)), piso(10000 * x[i]),
                                   piso(10000 * x[j]), (s - A) <= (s2 - A) ? 1 : 0});
            }
        }
    }
    // Body 11 takes part in longitude aspects only. Two bodies give a single pair here, under the
    // code 999, as there is no list of angles to try.
    for (int i = 1; i <= 10; ++i) {
        if (!activo(e, i)) continue;
        for (int j = i + 1; j <= 10; ++j) {
            if (!activo(e, j)) continue;
            const double bi = e.lat_vel[i][1], bj = e.lat_vel[j][1];
            const double d = std::fabs(std::fabs(bj) - std::fabs(bi));
            const double d2 = std::fabs(std::fabs(std::fabs(bj) + e.lat_vel[j][3] / 100) -
                                        std::fabs(std::fabs(bi) + e.lat_vel[i][3] / 100));
            r.pares.push_back({i, 999, j, piso(100 * d), piso(10000 * bj), piso(10000 * bi), d <= d2 ? 1 : 0});
        }
    }
    for (const drawing::Contacto& p : r.pares) {
        const int code = codigo_aspecto(p.angulo);
        if (!code) continue;
        const double D = p.desviacion / 100.0;
        if (code == 16) {
            const double o = e.orbes[p.punto_1][16];
            r.orbe_actual = o;
            if (D <= o) {
                drawing::Contacto q = p;
                // The raw pair keeps 999; only the copy for the list is split, 888 for two values
                // of the same sign and 999 otherwise.
                q.angulo = signo(p.pos_1) == signo(p.pos_2) ? 888 : 999;
                r.lista.push_back({0, 0, q});
            }
            continue;
        }
        // With a deviation of 5, orbs 6 and 6 give class 1 type 1; 6 and 4 give type 2; 4 and 6
        // give type 2 with bodies and positions swapped, so the one whose orb admits it stands
        // first. With 4 and 4 and a factor of 1.5 the widened 6 gives class 3. The widened orb
        // must be tried last, or it would claim closer contacts.
        const double oi = e.orbes[p.punto_1][code], oj = e.orbes[p.punto_2][code];
        r.orbe_actual = oi;
        if (D <= oi && D <= oj) {
            r.lista.push_back({1, 1, p});
        } else if (D <= oi) {
            r.lista.push_back({1, 2, p});
        } else if (D <= oj) {
            r.lista.push_back({1, 2, {p.punto_2, p.angulo, p.punto_1, p.desviacion, p.pos_2, p.pos_1, p.movimiento}});
        } else if (D <= e.factor_orbe * oi) {
            r.lista.push_back({3, 1, p});
        }
    }
    return r;
}

std::string linea_par_informe(const drawing::Contacto& r) {
    std::string l;
    for (long long n : {static_cast<long long>(r.punto_1), static_cast<long long>(r.angulo),
                        static_cast<long long>(r.punto_2), r.desviacion, r.pos_1, r.pos_2,
                        static_cast<long long>(r.movimiento)})
        numero(l, n);
    return l + "\r\n";
}

std::string linea_lista_informe(const drawing::AspectoLista& r) {
    std::string l;
    numero(l, r.clase);
    numero(l, r.tipo);
    return l + linea_par_informe(r.par);
}

// Both files are written before the results are joined, so a failure of the first does not leave
// the second out. An empty list still empties its file, so no old lines survive.
bool escribe_aspectos_informe(const std::string& carpeta, const ListaInforme& l) {
    std::string pares, lista;
    for (const auto& p : l.pares) pares += linea_par_informe(p);
    for (const auto& r : l.lista) lista += linea_lista_informe(r);
    const bool a = escribe(carpeta + drawing::kArchivoPares, pares);
    const bool b = escribe(carpeta + drawing::kArchivoLista, lista);
    return a && b;
}

bool celda_informe(const charts::PuntosRejilla& p, const drawing::AspectoLista& r, charts::Celda& c) {
    const int a = r.par.punto_1, b = r.par.punto_2;
    if (a < 1 || a > 11 || b < 1 || b > 11) return false;
    // Declination contacts stay in the list but have no cell here; neither do angles without a
    // glyph.
    if (charts::es_declinacion(r.par.angulo) || !charts::glifo_de_angulo(r.par.angulo)) return false;
    if (!charts::celda_lista(p, r, c)) return false;
    ++c.fila;  // the heading row is the row of rank 1
    return true;
}

std::string texto_celda_informe(const drawing::AspectoLista& r) {
    return text::str_single(static_cast<double>(r.par.desviacion) / 100) +
           charts::marcas_lista(r, true);
}

charts::Recuento recuento_informe(const charts::PuntosRejilla& p, const std::vector<drawing::AspectoLista>& l) {
    charts::Recuento n;
    charts::Celda c;
    // Counting goes through the same test as the cells, so the totals cover just the aspects that
    // can stand in the grid.
    for (const auto& r : l)
        if (celda_informe(p, r, c)) n.cuenta(r.par.angulo);
    return n;
}

std::array<std::string, 7> leyenda_informe(TipoInforme t, bool papel) {
    if (papel)
        return {" ASPECTS      APPROX. ", "              HARMONIC", "              PROPORTION",
                " Yellow    = ", " Green     = ", " Red       = ", " Blue      = "};
    if (t == TipoInforme::Nodal || t == TipoInforme::Casas)
        return {"  ASPECTS           APPROX.", "                    HARMONIC",
                "  ----------        PROPORTION", "  Yellow    = ", "  Green     = ", "  Red       = ",
                "  Blue      = "};
    return {"  ASPECTS          APPROX. ", "                   HARMONIC", "  ----------       PROPORTION",
            "  Yellow    = ", "  Green     = ", "  Red       = ", "  Blue      = "};
}

std::string rotulo_fila(int fila, TipoInforme t) {
    std::string s = (fila < 10 ? " " : "") + std::to_string(fila);
    return s + (t == TipoInforme::Casas ? "   " : "  ");
}

TextoPosicion grados_informe(double v, char marca) {
    TextoPosicion t = grados_en_signo(v);
    if (t.signo) t.texto += marca;
    return t;
}

TextoPosicion grados_casa_informe(double p) {
    TextoPosicion t = grados_en_signo(p);
    if (t.signo) t.texto += ' ';
    // The house is taken from the same 30-degree division as the sign: 95 gives 4 for both.
    t.casa = t.signo;
    return t;
}

bool es_ascendente_nodal(TipoInforme t, int b) { return t == TipoInforme::Nodal && b == 11; }

energy::ResultadoConteo conteo_informe(const PuntosInforme& p, const int* peso) {
    return energy::calcula_conteo(p.pos_planetas, p.cuspides, peso, energy::presentacion_ventana(),
                                  energy::reglas_informe());
}

} // namespace vt::tables
