/*
 * Casts a chart for a moment, reads single body longitudes, forms date and time texts and
 * publishes a finished chart. arranca_N and longitud_cuerpo hand their results back as values;
 * escribe_carta is the step that puts a chart into the engine's shared tables and the record file.
 * It also keeps the chart's name, which nombre_escrito returns until the next chart is written.
 */
#include "forecast/carta_tecnica.hpp"

#include "app/calculo.hpp"
#include "app/registro.hpp"
#include "drawing/tipo_carta.hpp"
#include "engine/cuerpos.hpp"
#include "engine/fechas_aritmetica.hpp"
#include "engine/fechas_texto.hpp"

#include <algorithm>
#include <cmath>

namespace vt::forecast {

namespace {

// A whole number's digits, a blank before a single digit (day, month, time).
std::string parte(double v) {
    // The cast cuts towards zero, so 5.9 gives " 5".
    const long long n = static_cast<long long>(v);
    const std::string s = std::to_string(n);
    return n >= 0 && n < 10 ? " " + s : s;
}

} // namespace

CartaTecnica arranca_N(const FormaCarta& forma, std::string& fecha30, const std::string& hora30,
                       const std::string& lat30, const std::string& lon30) {
    CartaTecnica c;
    // Only the engine part of the chart is assigned; nombre and rotulo stay empty for the caller
    // to fill.
    static_cast<engine::Carta&>(c) =
        app::carta_momento(fecha30, hora30, lat30, lon30, forma.sistema_casas, forma.zodiaco, forma.filas);
    // Copied after the casting, because carta_momento may have rewritten fecha30.
    c.fecha = fecha30;
    c.hora = hora30;
    c.lat = lat30;
    c.lon = lon30;
    return c;
}

double longitud_cuerpo(const engine::MarcoTiempo& f, double dia, double mes, double anio,
                       double hora, int codigo, engine::Zodiaco zodiaco) {
    // The body is computed into this local chart, which keeps the shared tables out of it. Code 0
    // lands in row 1, hence the codigo + 1 below.
    engine::Carta c;
    const engine::FilasCarta filas{c.posiciones, c.ascension_recta, c.declinacion, c.cuspides,
                                   c.latitud,    c.ramc,            &zodiaco};
    engine::calcula_cuerpo(filas, dia, mes, anio, hora, f.juliano_0h, f.fraccion_efemerides, codigo,
                           f.nodo_medio, f.oblicuidad_positiva, f.desplazamiento_sideral);
    return c.posiciones[codigo + 1][1];
}

std::string forma_fecha(double g1, double m1, double s1) {
    return parte(g1) + "/" + parte(m1) + "/" + std::to_string(static_cast<long long>(s1));
}

std::string forma_hora(double jkl) {
    const auto p = app::partes_sexagesimales(jkl);
    return parte(p.enteros) + ":" + parte(p.minutos) + ":" + parte(p.segundos);
}

void dia_mes(double yn) { engine::prepara_dias_mes_anio(yn); }

namespace {
std::string& ultimo_nombre() {
    static std::string n;
    return n;
}
} // namespace

void escribe_carta(const CartaTecnica& c) {
    app::publica_momento(c);
    // A technique's chart counts its houses forwards, whatever window was in front.
    app::grab_tempN("datos.tmp", c.nombre, c.fecha, c.hora, c.lat, c.lon, c.rotulo,
                    drawing::regla_casas(drawing::TipoCarta::Titulo));
    // Set last: if the record cannot be written, the shared tables already hold the new chart but
    // the name is still the previous one.
    ultimo_nombre() = c.nombre;
}

const std::string& nombre_escrito() { return ultimo_nombre(); }

std::string nombre_cuerpo(int fila, const std::string* textos) {
    static const char* const propios[13] = {"",        "Sun",     "Moon",   "Mercury", "Venus",
                                            "Mars",    "Jupiter", "Saturn", "Uranus",  "Neptune",
                                            "Pluto",   "North Node", "South Node"};
    // Text number for each row, 0 where the own name always serves: row 3 reads text 835, row 8
    // gives "Uranus". A `textos` array must therefore reach index 838.
    static const int numeros[13] = {0, 701, 702, 835, 836, 837, 838, 703, 0, 0, 0, 0, 0};
    if (fila < 1 || fila > 12) return "body " + std::to_string(fila);
    if (textos && numeros[fila] != 0 && !textos[numeros[fila]].empty()) return textos[numeros[fila]];
    return propios[fila];
}

} // namespace vt::forecast
