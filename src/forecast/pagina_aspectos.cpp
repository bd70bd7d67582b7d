/*
 * Prints one page of an aspect listing under a client heading, with the footer last.
 * pagina_listado alone decides where pages break: the line selection and the page count both ask
 * it, so they agree on which pages exist.
 */
#include "forecast/pagina_aspectos.hpp"

#include "drawing/pagina.hpp"
#include "forecast/aspectos_tecnica.hpp"
#include "platform/surface.hpp"
#include "settings/estado_fuentes.hpp"

namespace vt::forecast {

std::vector<std::string> lineas_pagina_aspectos(const std::vector<std::string>& lineas, int p) {
    // Page 0 goes out just as pagina_listado gives it, and a negative p counts as page 0.
    if (p <= 0) return pagina_listado(lineas, 0);
    std::vector<std::string> r;
    const std::vector<std::string> pagina = pagina_listado(lineas, p);
    // Past the last page the result stays empty, without the headings.
    if (pagina.empty()) return r;
    for (std::size_t i = 0; i < 2 && i < lineas.size(); ++i) r.push_back(lineas[i]);
    r.insert(r.end(), pagina.begin(), pagina.end());
    return r;
}

int paginas_aspectos(const std::vector<std::string>& lineas) {
    // Page 0 is counted unseen, which gives 1 for an empty list; with pages 1 and 2 filled and
    // page 3 empty, n ends at 3.
    int n = 1;
    while (!pagina_listado(lineas, n).empty()) ++n;
    return n;
}

void pagina_aspectos(platform::Surface& s, const std::vector<std::string>& lineas, int p,
                     const std::string& cliente, const std::string& titulo) {
    const auto& f = settings::ajustes_fuentes();
    s.set_font_name(f.fuente_texto);
    s.set_font_italic(false);
    s.set_font_bold(false);
    s.set_font_size(15);
    s.move_to(600, 450);
    s.print("Aspects to Radix for " + cliente);
    const int paginas = paginas_aspectos(lineas);
    if (paginas > 1) {
        s.set_font_size(9);
        s.set_current_x(600);
        s.print("Page " + std::to_string(p + 1) + " of " + std::to_string(paginas));
    }
    s.set_font_name("Courier New");
    s.set_font_size(9);
    s.move_to(600, 1500);
    for (const std::string& l : lineas_pagina_aspectos(lineas, p)) {
        s.set_current_x(600);
        s.print(l);
    }
    drawing::pie_pagina_pr_informe(s, titulo);
}

} // namespace vt::forecast
