#include "platform/ui/preview_canvas.hpp"

#include "platform/folders.hpp"
#include "platform/print_target.hpp"

#include <cmath>

namespace vt::platform::ui {

void PreviewCanvas::prepare(const std::string& tipo_pagina) {
    const bool portrait = tipo_pagina == "V";
    const double w = portrait ? 12000 : 18000;
    const double h = portrait ? 18000 : 12000;
    resize(static_cast<int>(std::lround(w / twips_per_pixel_x())),
           static_cast<int>(std::lround(h / twips_per_pixel_y())));
    set_back_color(rgb(255, 255, 255));
    clear();
    set_scale(0, 0, w, h);
    move_to(0, 0);
    if (tipo_pagina == "U") set_draw_width(1);
}

std::string PreviewCanvas::save_page(const std::string& ruta_temp) {
    auto& e = impresion();
    e.nro_imagen += 1;
    const std::string folder = ruta_temp.empty() ? folders().ruta_temp : ruta_temp;
    const std::string file = archivo_pagina(folder, e.nro_imagen);
    return save_picture(file) ? file : std::string();
}

PreviewCanvas& lienzo_previa() {
    static PreviewCanvas canvas;
    return canvas;
}

} // namespace vt::platform::ui
