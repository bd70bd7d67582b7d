/*
 * Decides whether a stored zone or coordinate text may be replaced by its normalised form. Each
 * function asks the engine for the form, then reads both texts the way the charts do and accepts
 * only equal values. Otherwise it returns nullopt, and the caller keeps the text it had.
 */
#include "data/formas_campo.hpp"

#include "data/zona_horaria.hpp"
#include "engine/fechas_universal.hpp"
#include "engine/fechas_validacion.hpp"

namespace vt::data {

std::optional<std::string> zona_guardada(const std::string& texto) {
    const std::optional<std::string> f = engine::forma_gmt(texto);
    // "+ 5: 0" and its checked form both read as 300 minutes, so the text is accepted and written
    // from those minutes as "+05:00".
    if (!f || minutos_zona(*f) != minutos_zona(texto)) return std::nullopt;
    return texto_zona(minutos_zona(*f));
}

namespace {

// Latitude and longitude as the charts read them (the latitude with its
// leading blank).
bool se_leen_igual(const std::string& a, const std::string& b, bool latitud) {
    double lat_a = 0, lon_a = 0, lat_b = 0, lon_b = 0;
    if (latitud) {
        // The conversion takes a latitude and a longitude together, so the one not being compared
        // is a fixed zero.
        engine::convierte_coordenadas(" " + a, "000.00.00 W", lat_a, lon_a);
        engine::convierte_coordenadas(" " + b, "000.00.00 W", lat_b, lon_b);
        return lat_a == lat_b;
    }
    engine::convierte_coordenadas(" 00.00.00 N", a, lat_a, lon_a);
    engine::convierte_coordenadas(" 00.00.00 N", b, lat_b, lon_b);
    return lon_a == lon_b;
}

} // namespace

std::optional<std::string> latitud_guardada(const std::string& texto) {
    std::optional<std::string> f = engine::forma_latitud(texto);
    if (!f || !se_leen_igual(texto, *f, true)) return std::nullopt;
    return f;
}

std::optional<std::string> longitud_guardada(const std::string& texto) {
    std::optional<std::string> f = engine::forma_longitud(texto);
    if (!f || !se_leen_igual(texto, *f, false)) return std::nullopt;
    return f;
}

} // namespace vt::data
