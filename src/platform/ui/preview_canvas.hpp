#pragma once
// The preview canvas: an invisible picture box of 18000 x 12000 twips
// (landscape pages "U" and "H") or 12000 x 18000 (portrait "V"), scaled so
// that one unit is one twip, at screen resolution. Each previewed page is
// saved as tmp_<page_file_number>.bmp in the working folder.
#include "platform/ui/image_surface.hpp"

#include <string>

namespace vt::platform::ui {

class PreviewCanvas : public ImageSurface {
public:
    // Clears the canvas and sizes and scales it for the page kind; page kind
    // "U" also sets the pen width to 1.
    void prepare(const std::string& page_kind);
    // Raises page_file_number and saves the page file in the folder (empty: the
    // working folder). Returns the file name, empty when it could not be
    // written.
    std::string save_page(const std::string& temp_folder = {});
};

// The canvas of the preview window, loaded once.
PreviewCanvas& preview_canvas();

} // namespace vt::platform::ui
