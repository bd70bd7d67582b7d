#pragma once
// The program as its entry starts it: the constant start state, every
// layer's windows and hooks installed on the one main window, and the cover
// window whose Start button runs the start routine and opens the main
// window. The entry and the tests that drive the whole program share it.
#include <memory>

namespace vt::app::ui { class MDIBASE; }
namespace vt::settings::ui { class Frmportada; }

namespace vt::program::ui {

// The main window MDIBASE (made on first use, never destroyed).
app::ui::MDIBASE& principal();

// Main(), then every window and hook of the layers, then the cover window,
// shown. The dialogs must be installed before (the start may ask). Null,
// after Main() said why, when the program must end at once (another one
// works on its folder).
std::unique_ptr<settings::ui::Frmportada> inicia_programa();

} // namespace vt::program::ui
