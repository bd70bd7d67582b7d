#pragma once
// Quit: the user's settings into the profile and config.txt, the working
// files deleted, every window closed (no database is held open between
// actions, so there is none to release). A
// profile or config.txt that cannot be written is reported, with the offer
// to try again, so the settings are never lost without the user knowing.
#include <string>

namespace vt::app {

// The Quit steps in order; the caller then ends the program.
void sk37_pasos();

} // namespace vt::app
