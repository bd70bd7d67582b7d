// The whole chart against reference-positions.tsv: apparent geocentric
// positions of date from a high-precision ephemeris (about 1″), with house
// cusps, for 24 moments 1900-2100 given in universal time. The reference
// uses the observed ΔT, true sidereal time and full nutation, so the
// tolerances allow for the engine's ΔT polynomial and mean sidereal time.
#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/tiempo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vt::engine;

namespace {

struct Fila {
    std::string punto;
    double longitud = 0, latitud = 0;
    bool tiene_latitud = false;
};

struct Momento {
    std::string fecha, hora_texto;
    double dia = 0, mes = 0, anio = 0, hora = 0, lat = 0, lon_este = 0;
    std::map<std::string, Fila> filas;
};

std::vector<Momento> lee_referencia() {
    const char* base = std::getenv("VT_TEST_DATA");
    std::ifstream in(std::string(base ? base : "tests/data") +
                     "/ephemeris/reference-positions.tsv");
    std::vector<Momento> momentos;
    std::string linea;
    std::getline(in, linea);
    while (std::getline(in, linea)) {
        std::vector<std::string> c;
        std::stringstream ss(linea);
        std::string campo;
        while (std::getline(ss, campo, '\t')) c.push_back(campo);
        if (c.size() < 6) continue;
        // Rows of one moment and place follow each other.
        if (momentos.empty() || momentos.back().fecha != c[0] ||
            momentos.back().hora_texto != c[1] || momentos.back().lat != std::stod(c[2])) {
            Momento m;
            m.fecha = c[0];
            m.hora_texto = c[1];
            m.dia = std::stod(c[0].substr(0, 2));
            m.mes = std::stod(c[0].substr(3, 2));
            m.anio = std::stod(c[0].substr(6, 4));
            m.hora = std::stod(c[1].substr(0, 2)) + std::stod(c[1].substr(3, 2)) / 60;
            m.lat = std::stod(c[2]);
            m.lon_este = std::stod(c[3]);
            momentos.push_back(m);
        }
        Fila f;
        f.punto = c[4];
        f.longitud = std::stod(c[5]);
        f.tiene_latitud = c.size() > 6 && !c[6].empty();
        if (f.tiene_latitud) f.latitud = std::stod(c[6]);
        momentos.back().filas[f.punto] = f;
    }
    return momentos;
}

double minutos_arco(double a, double b) {
    double d = 0;
    distancia_angular(reduce_circulo(a), reduce_circulo(b), d);
    return d * 60;
}

struct CartaReferencia {
    double cuspides[4][13] = {};  // PLACIDUS, KOCH, TOPOCENTRIC, EQUAL
    double posiciones[20][5] = {};
    double ramc = 0;
};

const char* const sistemas[4] = {"PLACIDUS", "KOCH", "TOPOCENTRIC", "EQUAL"};
const char* const letras[4] = {"P", "K", "T", "E"};

CartaReferencia calcula(const Momento& mo) {
    EstadoMotor& m = motor();
    m.zodiaco = vt::engine::Zodiaco::tropical;
    double packed = decimal_a_sexa4(std::fabs(mo.lat));
    m.latitud = mo.lat < 0 ? -packed : packed;
    double lon = -mo.lon_este;
    double dia = mo.dia, mes = mo.mes, anio = mo.anio, hora = mo.hora;
    double j0 = 0, frac = 0, eps = 0, tsh = 0, desp = 0;
    CartaReferencia carta;
    for (int s = 0; s < 4; ++s) {
        tiempo_sideral(dia, mes, anio, hora, lon, m.latitud, m.oblicuidad, m.ramc, j0, frac,
                       m.nodo_medio, eps, tsh, desp);
        m.sistema_casas = *sistema_casas_de(sistemas[s]);
        calcula_casas(dia, mes, anio, hora, lon, m.latitud, m.ramc, m.oblicuidad, tsh, desp);
        for (int i = 1; i <= 12; ++i) carta.cuspides[s][i] = m.cuspides_calculadas[i];
        if (s == 1) {  // the chart itself in KOCH
            for (int c = 0; c < n_codigos_cuerpo; ++c)
                calcula_cuerpo(dia, mes, anio, hora, j0, frac, c, m.nodo_medio, m.ascension_recta,
                               m.declinacion, eps, desp);
            for (int r = 1; r <= 19; ++r)
                for (int k = 1; k <= 4; ++k) carta.posiciones[r][k] = m.posiciones[r][k];
            carta.ramc = m.ramc;
        }
    }
    return carta;
}

const char* const planetas[10] = {"Sun",    "Moon",   "Mercury", "Venus",   "Mars",
                                  "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};

} // namespace

TEST(Referencia, BodiesNodesCuspsAndVertex) {
    const std::vector<Momento> momentos = lee_referencia();
    ASSERT_EQ(momentos.size(), 24u);
    for (const Momento& mo : momentos) {
        SCOPED_TRACE(mo.fecha + " " + mo.hora_texto + " lat " + std::to_string(mo.lat));
        const CartaReferencia c = calcula(mo);
        const bool alta = std::fabs(mo.lat) > 50;

        for (int p = 0; p < 10; ++p) {
            // After 2080 the ΔT polynomial is some 15 minutes off the
            // reference's, which moves the Sun by about 0.6'.
            double tol = p == 0 ? (mo.anio > 2080 ? 0.6 : 0.5) : 2.5;
            if (p == 1) {
                if (mo.anio > 2030) continue;
                tol = 1;
            }
            // Pluto: the corrected orbit to 2000, the periodic theory after.
            if (p == 9) tol = 2;
            const Fila& f = mo.filas.at(planetas[p]);
            EXPECT_LE(minutos_arco(std::fabs(c.posiciones[p + 1][1]), f.longitud), tol)
                << planetas[p] << " longitude " << std::fabs(c.posiciones[p + 1][1]) << " vs "
                << f.longitud;
            EXPECT_LE(std::fabs(c.posiciones[p + 1][2] - f.latitud) * 60, tol)
                << planetas[p] << " latitude " << c.posiciones[p + 1][2] << " vs " << f.latitud;
        }

        // The reference's mean node of date carries the nutation in longitude
        // (up to 0.29') and a T² term the linear mean node lacks (0.2' by
        // 2030, 0.45' by 2090).
        const double nodo_medio = std::fabs(c.posiciones[13][1]);
        EXPECT_LE(minutos_arco(nodo_medio, mo.filas.at("mean_node").longitud),
                  mo.anio <= 2020 ? 0.5 : 0.8)
            << "mean node " << nodo_medio;
        // The true node's line, either end.
        const double nodo = std::fabs(c.posiciones[11][1]);
        const double ref_nodo = mo.filas.at("true_node").longitud;
        const double linea =
            std::min(minutos_arco(nodo, ref_nodo), minutos_arco(nodo + 180, ref_nodo));
        EXPECT_LE(linea, 0.1 * 60) << "true node " << nodo << " vs " << ref_nodo;

        EXPECT_LE(minutos_arco(c.ramc, mo.filas.at("ARMC").longitud), 0.5) << "RAMC " << c.ramc;
        const double tol_casas = alta ? 2 : 1;
        EXPECT_LE(minutos_arco(c.posiciones[19][1], mo.filas.at("Vertex").longitud), tol_casas)
            << "Vertex " << c.posiciones[19][1] << " vs " << mo.filas.at("Vertex").longitud;

        for (int s = 0; s < 4; ++s)
            for (int i = 1; i <= 12; ++i) {
                const std::string punto = std::string(letras[s]) + "_cusp" + std::to_string(i);
                const double ref = mo.filas.at(punto).longitud;
                EXPECT_LE(minutos_arco(c.cuspides[s][i], ref), tol_casas)
                    << punto << " " << c.cuspides[s][i] << " vs " << ref;
            }
    }
}

// Beyond 2030 the ΔT polynomial departs from the observed ΔT and the Moon
// with it; this only records how far, for the report.
TEST(Referencia, MoonAfter2030IsRecorded) {
    for (const Momento& mo : lee_referencia()) {
        if (mo.anio <= 2030) continue;
        const CartaReferencia c = calcula(mo);
        const double d = minutos_arco(std::fabs(c.posiciones[2][1]), mo.filas.at("Moon").longitud);
        RecordProperty("moon_" + mo.fecha.substr(6, 4) + "_" + mo.fecha.substr(3, 2),
                       std::to_string(d));
        EXPECT_LT(d, 30) << mo.fecha;
    }
}
