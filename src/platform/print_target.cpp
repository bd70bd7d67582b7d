/*
 * Keeps the one print state of the process and hands page drawing the surface its destino calls
 * for. It also names the numbered page bitmaps and deletes them, singly or by scanning the folder.
 * The preview's print request runs back through the page kind to the client's print command.
 */
#include "platform/print_target.hpp"

#include "platform/recording_surface.hpp"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace vt::platform {

PrintState& print_state() {
    static PrintState state;
    return state;
}

bool prints_to_preview() { return print_state().destino == Destino::previa; }

Surface& print_surface() {
    auto& e = print_state();
    const auto& hook = e.destino == Destino::previa ? e.preview_canvas : e.printer;
    if (hook) return hook();
    // Shared by every call that finds no hook: the log is emptied each time so it cannot grow, but
    // scale, font and position carry over.
    static RecordingSurface nowhere;
    nowhere.log.clear();
    return nowhere;
}

std::string page_file_name(const std::string& temp_folder, int n) {
    std::string folder = temp_folder;
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder + "tmp_" + std::to_string(n) + ".bmp";
}

bool delete_page_file(const std::string& temp_folder, int n) {
    // With the error code, a failed removal gives false instead of throwing.
    std::error_code ec;
    return fs::remove(page_file_name(temp_folder, n), ec);
}

namespace {

bool is_page_file(const std::string& name) {
    // Nine is "tmp_", one digit and ".bmp": "tmp_.bmp" (8) is refused, "TMP_7.BMP" passes. It also
    // keeps the suffix offset below in range.
    if (name.size() < 9) return false;
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.compare(0, 4, "tmp_") != 0 || lower.compare(lower.size() - 4, 4, ".bmp") != 0)
        return false;
    for (std::size_t i = 4; i < lower.size() - 4; ++i)
        if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return false;
    return true;
}

} // namespace

int delete_page_files(const std::string& temp_folder) {
    std::error_code ec;
    int gone = 0;
    // A folder that cannot be opened yields an empty loop, hence 0.
    for (const auto& entry : fs::directory_iterator(temp_folder.empty() ? "." : temp_folder, ec)) {
        if (!entry.is_regular_file(ec) || !is_page_file(entry.path().filename().string())) continue;
        if (fs::remove(entry.path(), ec)) ++gone;
    }
    return gone;
}

std::string page_kind_of(int index) {
    switch (index) {
    case 1: return "V";
    case 2: return "H";
    default: return "U";
    }
}

bool print_from_preview(PreviewClient* client) {
    if (!client) return false;
    const auto& kind = print_state().page_kind;
    // The inverse of page_kind_of; an empty kind, as before any preview, calls nothing.
    int index;
    if (kind == "U") index = 0;
    else if (kind == "V") index = 1;
    else if (kind == "H") index = 2;
    else return false;
    client->print_Click(index);
    return true;
}

} // namespace vt::platform
