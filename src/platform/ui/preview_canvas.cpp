/*
 * Prepares one shared off-screen page and writes it out as numbered bitmap files. prepare must run
 * before a page is drawn, since it clears the canvas; save_page follows the drawing.
 */
#include "platform/ui/preview_canvas.hpp"

#include "platform/folders.hpp"
#include "platform/print_target.hpp"

#include <cmath>

namespace vt::platform::ui {

void PreviewCanvas::prepare(const std::string& page_kind) {
    const bool portrait = page_kind == "V";
    const double w = portrait ? 12000 : 18000;
    const double h = portrait ? 18000 : 12000;
    // At 15 twips per pixel, 18000 x 12000 twips make 1200 x 800 pixels.
    resize(static_cast<int>(std::lround(w / twips_per_pixel_x())),
           static_cast<int>(std::lround(h / twips_per_pixel_y())));
    set_back_color(rgb(255, 255, 255));
    clear();
    set_scale(0, 0, w, h);
    move_to(0, 0);
    if (page_kind == "U") set_draw_width(1);
}

std::string PreviewCanvas::save_page(const std::string& temp_folder) {
    auto& e = print_state();
    // Raised before the save, so the number moves on even when writing fails.
    e.page_file_number += 1;
    const std::string folder = temp_folder.empty() ? folders().temp_folder : temp_folder;
    const std::string file = page_file_name(folder, e.page_file_number);
    return save_picture(file) ? file : std::string();
}

PreviewCanvas& preview_canvas() {
    static PreviewCanvas canvas;
    return canvas;
}

} // namespace vt::platform::ui
