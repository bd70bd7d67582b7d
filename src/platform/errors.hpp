#pragma once
// Exceptions of the platform layer. Each carries a sentence that names what
// failed (the file, the table, the field) and why; the window layer shows it.
#include <stdexcept>

namespace vt::platform {

// A database could not be opened, read or written, or refused a value.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file could not be read or written, or a name could not be used as a
// file name inside its folder.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace vt::platform
