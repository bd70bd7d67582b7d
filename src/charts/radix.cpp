#include "charts/radix.hpp"

#include "app/estado.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/rueda.hpp"
#include "drawing/tipo_carta.hpp"
#include "platform/folders.hpp"
#include "platform/surface.hpp"
#include "platform/textfile.hpp"
#include "settings/estado_orbes.hpp"

#include <exception>

namespace vt::charts {
namespace {

// Record 1 of a working file; empty when the file has none or cannot be read.
std::string primer_registro(const std::string& temp_folder, const char* nombre) {
    try {
        const auto lineas = text::read_lines(platform::file_in_folder(temp_folder, nombre));
        return lineas.empty() ? std::string() : lineas.front();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

bool registro_de_tecnica(const std::string& temp_folder) {
    const std::string datos = primer_registro(temp_folder, "datos.tmp");
    return !datos.empty() && datos != primer_registro(temp_folder, "datosn.tmp");
}

std::string tipo_carta_radix(const std::string& tecnica, bool registro_tecnica) {
    return !tecnica.empty() && registro_tecnica ? tecnica : "RADIX";
}

std::string titulo_radix(const std::string& tipo, const std::string& nombre,
                         const std::string& lugar) {
    // A technique's name may be a chart's name already ("Daily Chart").
    const std::string carta = " Chart";
    const bool es_carta = tipo.size() >= carta.size() && tipo.compare(tipo.size() - carta.size(), carta.size(), carta) == 0;
    // A number keeps the blank of its sign in the kind ("HARMONIC  5"); a title shows one blank.
    std::string visto;
    for (char c : tipo)
        if (c != ' ' || visto.empty() || visto.back() != ' ') visto += c;
    std::string t = visto + (es_carta ? "" : carta) + " for " + nombre;
    if (tipo == "LOCAL") t += " - Relocated on " + lugar;
    return t;
}

drawing::GeometriaCarta marco_radix(double SW, double SH) {
    return drawing::marco_rueda(drawing::rueda_radix_ventana.marco, SW, SH);
}

void copia_rueda(drawing::EstadoCarta& c) { c.rueda_del_radix(settings::ajustes_orbes().n_cuerpos); }

void pr_titulo_carta(platform::Surface& s, const drawing::GeometriaCarta& g, const drawing::EstadoCarta& c,
                     bool nombre_entero) {
    drawing::TituloPagina t = drawing::rueda_radix_apaisada.titulo;
    t.rueda = &g;  // a technique's long name stays clear of the wheel
    t.nombre_entero = nombre_entero;
    drawing::titulo_pagina(s, t, g.unidad, c.tipo.texto, app::app().lugar_actual, c.encabezado_carta);
}

} // namespace vt::charts
