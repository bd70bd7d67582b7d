#pragma once
// Watches every file this process opens or creates, whichever layer opens
// it (the program's own calls, SQLite, the standard library): this test
// binary defines the system's open calls itself and passes them on. While
// watching, a file or folder made or written outside the allowed folders is
// refused (EACCES) as well as noted, so a start that goes astray leaves
// nothing behind on the machine.
#include <string>
#include <vector>

namespace vt::settings::prueba {

// Starts noting every path opened (for reading or writing) or made; writes
// are allowed only under the folders of `permitidas`.
void vigila_aperturas(std::vector<std::string> permitidas);

// Stops watching; the paths noted since vigila_aperturas, each once, in
// the order first seen, those written or made marked with a leading "+".
std::vector<std::string> aperturas_vistas();

} // namespace vt::settings::prueba
