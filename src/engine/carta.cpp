/*
 * Turns a date, an hour and a place into a chart: entrada_carta parses the texts, calcula_cuspides
 * builds the time frame and the houses, and calcula_carta adds the bodies. The result is returned
 * by value, and the shared engine state changes here only when publica_carta is called with it.
 */
#include "engine/carta.hpp"

#include "engine/angulos.hpp"
#include "engine/casas.hpp"
#include "engine/cuerpos.hpp"
#include "engine/estado.hpp"
#include "engine/fechas_calendario.hpp"
#include "engine/fechas_universal.hpp"

#include <algorithm>

namespace vt::engine {

// The date is taken by non-const reference and handed on to prepara_fecha_carta, so pass a
// variable whose text may change.
EntradaCarta entrada_carta(std::string& fecha, const std::string& hora, const std::string& lat,
                           const std::string& lon) {
    EntradaCarta e;
    convierte_coordenadas(lat, lon, e.latitud, e.longitud);
    const FechaNumeros f = prepara_fecha_carta(fecha);
    e.dia = f.dia;
    e.mes = f.mes;
    e.anio = f.anio;
    e.hora = hora_decimal(hora);
    return e;
}

Carta calcula_cuspides(const EntradaCarta& e, SistemaCasas sistema_casas,
                       Zodiaco zodiaco) {
    Carta c;
    c.marco = marco_tiempo(e.dia, e.mes, e.anio, e.hora, e.longitud);
    const MarcoTiempo& f = c.marco;
    c.latitud = e.latitud;
    c.ramc = f.ramc;
    c.oblicuidad = f.oblicuidad;
    c.nodo_medio = f.nodo_medio;
    // A value in ramc_casas replaces the sidereal angle for the houses alone; c.ramc still holds
    // the one of the moment.
    cuspides_carta(sistema_casas, zodiaco, f.nodo_medio, e.dia, e.mes, e.anio, e.hora,
                   e.longitud, e.latitud, e.ramc_casas.value_or(f.ramc), f.oblicuidad_positiva,
                   f.tiempo_sideral_horas, f.desplazamiento_sideral, c.cuspides);
    // Brings cusps lying up to one turn outside back to the circle: -15 becomes 345 and 372
    // becomes 12.
    for (int i = 1; i <= 12; ++i) c.cuspides[i] = cuspide_en_circulo(c.cuspides[i]);
    return c;
}

Carta calcula_carta(const EntradaCarta& e, SistemaCasas sistema_casas,
                    Zodiaco zodiaco, Evaluador ev) {
    Carta c = calcula_cuspides(e, sistema_casas, zodiaco);
    const MarcoTiempo& f = c.marco;
    // Hands the bodies the cusps already computed, so calcula_cuspides has to run first. It also
    // holds the address of the zodiaco parameter and must not outlive this call.
    const FilasCarta filas{c.posiciones, c.ascension_recta, c.declinacion, c.cuspides,
                           c.latitud,    c.ramc,            &zodiaco};
    for (int codigo = 0; codigo < n_codigos_cuerpo; ++codigo)
        calcula_cuerpo(filas, e.dia, e.mes, e.anio, e.hora, f.juliano_0h, f.fraccion_efemerides,
                       codigo, f.nodo_medio, f.oblicuidad_positiva, f.desplazamiento_sideral, ev);
    return c;
}

Carta calcula_carta(const EntradaCarta& e) {
    // House system and zodiac come from the shared state at the time of the call; the overload
    // above takes them as arguments.
    const EstadoMotor& m = motor();
    return calcula_carta(e, m.sistema_casas, m.zodiaco);
}

namespace {

// Columns 1-4 of each row that its code writes (bit k for column k); the
// others keep what the shared row held, as they did under the call sequence
// (the MC's daily motion, for one, is the calculation window's own).
constexpr unsigned columnas_escritas[n_codigos_cuerpo + 1] = {
    0,                                               // row 0 unused
    0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E,  // codes 0-9
    0x06, 0x02,                                      // true node north, south
    0x0E, 0x0E,                                      // mean nodes
    0x06, 0x06,                                      // MC, Ascendant
    0x0A, 0x0A,                                      // Fortune, Spirit
    0x02,                                            // Vertex
};

} // namespace

void publica_carta(const Carta& c, int filas) {
    EstadoMotor& m = motor();
    m.latitud = c.latitud;
    m.ramc = c.ramc;
    m.oblicuidad = c.oblicuidad;
    m.nodo_medio = c.nodo_medio;
    // Copies cusps 1 to 12; the end pointer at 13 is exclusive and element 0 is left alone.
    std::copy(c.cuspides + 1, c.cuspides + 13, m.cuspides_calculadas + 1);
    // Zero or a negative count still publishes the frame values and cusps above but no rows; a
    // count that is too large stops at the last row.
    filas = std::clamp(filas, 0, n_codigos_cuerpo);
    for (int r = 1; r <= filas; ++r) {
        // A mask of 0x0A has bits 1 and 3 set, so columns 1 and 3 are copied while 2 and 4 keep
        // their shared values.
        for (int k = 1; k <= 4; ++k)
            if (columnas_escritas[r] & (1u << k)) m.posiciones[r][k] = c.posiciones[r][k];
        // Row r belongs to code r - 1, and right ascension and declination are indexed by the
        // code.
        m.ascension_recta[r - 1] = c.ascension_recta[r - 1];
        m.declinacion[r - 1] = c.declinacion[r - 1];
    }
}

} // namespace vt::engine
