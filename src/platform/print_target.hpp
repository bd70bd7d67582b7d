#pragma once
// The print target of the preview protocol. A Printer or Preview command
// notes its destino, prepares its surface and hands the surface to the page
// drawing. The window layer installs the two surfaces (the system printer
// and the preview canvas); tests put their own in their place.
// The surfaces themselves: platform/surface.hpp.
#include "platform/surface.hpp"

#include <functional>
#include <string>

namespace vt::platform {

struct PrintState {
    // The last command's paper: printer or previa; ventana before any.
    Destino destino = Destino::ventana;
    std::string page_kind;          // last preview: "U" one layout, "V" portrait, "H" landscape
    int page_file_number = 0;       // running page-file number, never reset in a run
    int preview_page = 1;           // page of a multi-page output

    // Installed by the window layer; unset, a page draws on a surface that
    // keeps nothing.
    std::function<Surface&()> printer;
    std::function<Surface&()> preview_canvas;
};

PrintState& print_state();

// The surface of `destino`: the preview canvas for previa, else the printer.
Surface& print_surface();
// Whether that is the preview canvas.
bool prints_to_preview();

// Page-file names: temp_folder + "tmp_" + n + ".bmp" (a separator is put
// between when the folder does not end with one).
std::string page_file_name(const std::string& temp_folder, int n);
// Deletes one page file; false when it was not there or could not go.
bool delete_page_file(const std::string& temp_folder, int n);
// Working-file clean-up: deletes every tmp_<digits>.bmp of the folder (any
// letter case); returns how many went.
int delete_page_files(const std::string& temp_folder);

// The page kind of a Printer / Preview command index: 0 (no index) "U",
// 1 portrait "V", 2 landscape "H".
std::string page_kind_of(int index);

// What the preview window asks of the window that drew its page (the one
// registered in form_activo). Chart and table windows implement it.
class PreviewClient {
public:
    virtual ~PreviewClient() = default;
    // The window's Printer command: index 0 for a window with one page
    // layout ("U"), 1 portrait ("V"), 2 landscape ("H").
    virtual void print_Click(int index) = 0;
    // The window's Preview command; the preview window's page buttons call
    // it without index (0) after stepping `preview_page`.
    virtual void preview_Click(int index) = 0;
};

// The preview window's Print: calls the client's Printer command with the
// index of `page_kind` ("U" 0, "V" 1, "H" 2); any other kind, or no
// client, calls nothing. Returns whether it called.
bool print_from_preview(PreviewClient* client);

} // namespace vt::platform
