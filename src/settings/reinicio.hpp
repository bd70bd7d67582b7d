#pragma once
// The state every test begins from, in a header of its own: resetting needs
// none of the settings' fields, so its callers need not see them.

namespace vt::settings {

// Every concern back to its state before the start routine ran, the
// folders emptied and the engine's chart (motor(), sujeto()) cleared: what
// each test begins from.
void reinicia_estado();

} // namespace vt::settings
