#pragma once

namespace vt::engine {

// How the position series are summed: by the generated straight-line code,
// or by walking the term tables (slower; kept to check the generated code).
enum class Evaluador { generado, tabla };

} // namespace vt::engine
