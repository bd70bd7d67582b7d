#pragma once
// Local documents opened in the desktop's own viewer.
#include <functional>
#include <string>

namespace vt::platform::ui {

// Opens `path` with the desktop's opener (xdg-open on the PATH). False when
// there is no opener to start. An opener that starts and then fails (no
// browser or viewer for the file) runs `failed` once it has ended.
bool open_document(const std::string& path, std::function<void()> failed);

} // namespace vt::platform::ui
