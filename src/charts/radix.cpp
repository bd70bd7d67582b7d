#include "charts/radix.hpp"

#include "app/estado.hpp"
#include "drawing/carta_estado.hpp"
#include "drawing/contexto.hpp"
#include "drawing/pagina.hpp"
#include "engine/estado.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"
#include "platform/textfile.hpp"
#include "settings/estado.hpp"

#include <exception>

namespace vt::charts {
namespace {

// Record 1 of a working file; empty when the file has none or cannot be read.
std::string primer_registro(const std::string& ruta_temp, const char* nombre) {
    try {
        const auto lineas = text::read_lines(platform::file_in_folder(ruta_temp, nombre));
        return lineas.empty() ? std::string() : lineas.front();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

bool registro_de_tecnica(const std::string& ruta_temp) {
    const std::string datos = primer_registro(ruta_temp, "datos.tmp");
    return !datos.empty() && datos != primer_registro(ruta_temp, "datosn.tmp");
}

std::string tipo_carta_radix(const std::string& tecnica, bool registro_tecnica) {
    return !tecnica.empty() && registro_tecnica ? tecnica : "RADIX";
}

std::string tipo_carta_local(const std::string& tipo_actual) {
    return tipo_actual.empty() ? "RADIX" : tipo_actual;
}

std::string titulo_radix(const std::string& tipo, const std::string& nombre,
                         const std::string& lugar) {
    std::string t = tipo + " Chart for " + nombre;
    if (tipo == "LOCAL") t += " - Relocated on " + lugar;
    return t;
}

drawing::GeometriaCarta marco_radix(double SW, double SH) {
    drawing::GeometriaCarta g;
    g.escala_x = float(SW / 640);
    g.escala_y = float(SH / 480);
    g.centro_x = SW / 1.57;
    g.centro_y = SH / 2.05;
    g.radio_carta = SW / 2 * 0.55;
    return g;
}

void copia_rueda() {
    auto& c = drawing::carta();
    for (int i = 1; i <= 12; ++i) c.cuspides[i] = c.carta_cuspides[i][5];
    const int n = settings::ajustes().n_cuerpos;
    for (int i = 1; i <= n && i <= 60; ++i) c.pos_planetas[i] = c.carta_cuerpos[i][6];
}

void pr_titulo_carta() {
    platform::Surface& s = platform::superficie_impresion();
    const auto& a = settings::ajustes();
    const std::string& tipo = engine::motor().tipo_carta;
    const double u = drawing::contexto().unidad_impresion;
    s.set_font_name(a.fuente_texto);
    s.set_font_italic(false);
    s.set_font_size(15);
    s.move_to(40 * u, 20 * u);
    s.print(tipo + " Chart");
    if (tipo == "LOCAL") {
        s.set_font_size(9);
        s.move_to(40 * u, 32 * u);
        s.print("Relocated on " + app::app().lugar_actual);
    }
    s.set_font_size(10);
    s.set_current_y(40 * u);
    std::string l[4];
    drawing::separa_encabezado(drawing::carta().encabezado_carta, l[0], l[1], l[2], l[3]);
    for (const auto& linea : l) {
        s.set_current_x(40 * u);
        s.print(linea);
    }
    s.set_font_size(9);
    if (a.factor_orbe == 1.1) {
        s.set_current_x(40 * u);
        s.print("Good Will Aspects");
    }
}

} // namespace vt::charts
