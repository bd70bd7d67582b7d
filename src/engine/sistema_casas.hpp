#pragma once
// The house systems, by the names the profile, the chart files and the
// tables carry. Both spellings of the equal houses are kept apart so that a
// name read is written back with the same bytes. The names themselves and
// the cusps are in engine/casas.hpp. A header that only passes a system on
// declares `enum class SistemaCasas;` and leaves this one to the files that
// name a system; KOCH stays first, the value the engine's state starts with.

namespace vt::engine {

enum class SistemaCasas { koch, koch1, topocentric, placidus, ecuatorial, equal, equal_houses };

} // namespace vt::engine
