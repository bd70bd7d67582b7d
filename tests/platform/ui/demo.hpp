#pragma once
// A main window holding one child window with its own menus and a drawing,
// for the window-layer test that checks a screenshot of it (a fixture of the
// tests, not part of the program).
#include <string>

namespace vt::platform::ui {

// Builds the windows, draws, and saves a PNG of the main window. False when
// the picture could not be written.
bool save_demo_screenshot(const std::string& png_file);

} // namespace vt::platform::ui
