/*
 * Computes a birth chart and lays it out as fixed-width text and record fields.
 * cache_de_nacimiento converts the moment to universal time, computa gets the chart and leaves six
 * house sizes in clientes().casas_aux, and acomoda writes the text. guarda_cache cuts that text by
 * position but takes the sizes from the shared array, so it must follow the computa of the same
 * client, with no other in between.
 */
#include "data/cache_carta.hpp"

#include <cmath>
#include <cstdlib>

#include "data/clientes_estado.hpp"
#include "engine/angulos.hpp"
#include "engine/carta.hpp"
#include "engine/casas.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_texto.hpp"
#include "engine/fechas_universal.hpp"
#include "platform/database.hpp"

namespace vt::data {

namespace {

const char* const campos_cuerpos[] = {"SO", "LU", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL", "TN"};
const char* const campos_cuspides[] = {"C1", "C10", "C2", "C3", "C11", "C12"};
// acomoda writes the cusps in this order and guarda_cache reads them in that of campos_cuspides,
// so the two arrays must change together.
const int orden_cuspides[] = {1, 10, 2, 3, 11, 12};
const char* const campos_aux[] = {"Aux1", "Aux2", "Aux3", "Aux4", "Aux5", "Aux6"};

std::string grados_texto(double longitud) {
    double signo, grados, minutos, segundos;
    convi(longitud, signo, grados, minutos, segundos);
    return engine::dos_con_blanco(signo) + engine::dos_con_blanco(grados) + engine::dos_con_blanco(minutos) +
           engine::dos_con_blanco(segundos);
}

// A piece of the cache text; a short text (a failed computation) gives
// what is there.
std::string_view pieza(const std::string& texto, std::size_t desde, std::size_t largo) {
    return desde < texto.size() ? std::string_view(texto).substr(desde, largo) : std::string_view();
}

} // namespace

// For 95.5 the sign is 4, leaving 5.5 degrees: 5 degrees, 30 minutes and, with the one added,
// second 1.
void convi(double gg1, double& sgg1, double& ggg1, double& mgg1, double& segg1) {
    sgg1 = std::floor(gg1 / 30) + 1;
    double d = gg1 - 30 * (sgg1 - 1);
    ggg1 = std::floor(d);
    mgg1 = std::floor(60 * (d - ggg1));
    segg1 = std::floor(60 * (60 * (d - ggg1) - mgg1)) + 1;
}

engine::Carta computa(const std::string&, std::string& fecha30, const std::string& hora30,
                      const std::string& lat30, const std::string& lon30) {
    const engine::Carta carta = engine::calcula_carta(engine::entrada_carta(fecha30, hora30, lat30, lon30));
    const double* c = carta.cuspides;
    // Entry i is the span from cusp i to cusp i + 1, for houses 1 to 6; entry 0 is not set.
    for (int i = 1; i <= 6; ++i) engine::distancia_angular(c[i + 1], c[i], clientes().casas_aux[i]);
    return carta;
}

void acomoda(const engine::Carta& carta, std::string& parcial) {
    parcial.clear();
    for (int b = 1; b <= 11; ++b) {
        // The sign of the longitude only marks retrograde motion, so it is dropped before the sign
        // and house are worked out.
        double lambda = std::fabs(carta.posiciones[b][1]);
        parcial += grados_texto(lambda);
        parcial += engine::dos_con_blanco(engine::casa_de_posicion(lambda, carta.cuspides, engine::ReglaCasas::Radix));
        parcial += carta.posiciones[b][1] < 0 ? "R" : " ";
    }
    for (int i : orden_cuspides) parcial += grados_texto(carta.cuspides[i]);
}

std::string cache_de_nacimiento(const std::string& fecha_local, const std::string& hora_local,
                                const std::string& gmt, const std::string& lat_cli,
                                const std::string& lon_cli) {
    std::string fecha = fecha_local, hora = hora_local, zona = gmt;
    // Results are written over the arguments, hence the local copies.
    engine::hora_universal(fecha, hora, zona, fecha, hora);
    std::string cache;
    acomoda(computa(std::string(), fecha, hora, lat_cli, lon_cli), cache);
    return cache;
}

CamposCache campos_cache(const platform::Recordset& registro) {
    CamposCache c;
    for (int b = 0; b < 11; ++b) c.cuerpos[b] = registro.field_index(campos_cuerpos[b]);
    c.scasas = registro.field_index("SCasas");
    for (int i = 0; i < 6; ++i) c.cuspides[i] = registro.field_index(campos_cuspides[i]);
    for (int i = 0; i < 6; ++i) c.aux[i] = registro.field_index(campos_aux[i]);
    return c;
}

void guarda_cache(platform::Recordset& registro, const std::string& cache_carta) {
    guarda_cache(registro, campos_cache(registro), cache_carta);
}

void guarda_cache(platform::Recordset& registro, const CamposCache& campos, const std::string& cache_carta) {
    // The pieces go straight into the record's texts, without a copy of
    // their own.
    for (int b = 0; b < 11; ++b) registro.set_text(campos.cuerpos[b], pieza(cache_carta, 11 * b, 11));
    // Read at the time of storing, so the house system must not change between computing and
    // storing.
    registro.set_text(campos.scasas, engine::nombre_sistema_casas(engine::motor().sistema_casas));
    // The bodies fill 11 blocks of 11 characters, so cusps start at offset 121; cusp 10, with i =
    // 1, starts at 129.
    for (int i = 0; i < 6; ++i) registro.set_text(campos.cuspides[i], pieza(cache_carta, 121 + 8 * i, 8));
    const double* aux = clientes().casas_aux;
    for (int i = 0; i < 6; ++i) registro.set(campos.aux[i], platform::Value(aux[i + 1]));
}

} // namespace vt::data
