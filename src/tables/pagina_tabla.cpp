#include "tables/pagina_tabla.hpp"

#include "drawing/aspectos.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/pagina.hpp"
#include "engine/estado.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/text.hpp"
#include "settings/estado_fuentes.hpp"
#include "tables/escritura.hpp"
#include "tables/partes_arabes.hpp"

namespace vt::tables {

namespace {

constexpr double unidad = 25;

} // namespace

EstadoTablas& tablas() {
    static EstadoTablas e;
    return e;
}

std::string titulo_tabla(const std::string& codigo) {
    static const std::pair<const char*, const char*> titulos[] = {
        {"DAT", "Text Data"}, {"SPE", "Speculum"},     {"CAR", "Harmonics"},
        {"PME", "Midpoints"}, {"PAR", "Arabic Parts"}, {"SFP", "Fixed Stars Positions"},
        {"SFA", "Fixed Star to Radix Aspects"},         {"MLU", "Moon's Messages"},
        {"SAB", "Sabian Symbols"},                      {"LUN", "Lunation"}};
    for (const auto& [c, t] : titulos)
        if (codigo == c) return t;
    return "";
}

void pr_partes_arab(platform::Surface& s) {
    auto& e = tablas();
    e.x_impresion = 10 * unidad;
    s.set_current_x(e.x_impresion);
    s.print("");
    ParteArabe partes[23];
    partes_natales(partes);
    const double* cuspides = engine::motor().cuspides_natal;
    FormaEscritura forma;
    forma.tras_glifo = " ";
    forma.casa_coloreada = false;  // black on paper
    forma.avance_casa = 10;
    for (int i = 1; i <= 22; ++i) {
        s.set_current_x(e.x_impresion);
        s.print_continue(text::str_single(i) + " ");
        s.tab(15);
        s.print_continue(partes[i].nombre);
        s.tab(32);
        escribe_posicion(s, posicion_parte(partes[i].longitud, cuspides), forma);
        s.print("");
    }
}

void aprint(const std::string& codigo) {
    platform::Surface& s = platform::superficie_impresion();
    const auto& a = settings::ajustes_fuentes();
    s.set_font_name("Arial");
    s.print("  ");
    s.set_font_name(a.fuente_texto);

    auto& huber = drawing::aspectos().modo_huber;
    const std::string antes = huber;
    huber = "N";

    auto& e = tablas();
    e.x_impresion = 10 * unidad;
    e.y_impresion = 20 * unidad;
    s.set_font_size(10);
    s.set_current_y(e.y_impresion);
    std::string l[4];
    drawing::separa_encabezado(drawing::carta().encabezado_carta, l[0], l[1], l[2], l[3]);
    for (const auto& linea : l) {
        s.set_current_x(e.x_impresion);
        s.print(linea);
    }

    s.set_font_size(15);
    e.x_impresion = 200 * unidad;
    e.y_impresion = 20 * unidad;
    s.move_to(e.x_impresion, e.y_impresion);
    const std::string titulo = titulo_tabla(codigo);
    if (!titulo.empty()) {
        s.print(titulo);
        s.set_font_size(9);
        e.y_impresion = 60 * unidad;
        s.set_current_y(e.y_impresion);
        if (codigo == "PAR") pr_partes_arab(s);
    }
    drawing::pie_pagina_pr(s);
    huber = antes;
}

} // namespace vt::tables
