#pragma once
// Every write a start makes, counted one by one, so that a test can stop
// the process at each (or make that one write fail): the file steps of the
// file swap (platform/file_swap.hpp) and each write, flush, truncation and
// deletion SQLite makes, through a file layer of SQLite's put in front of
// the system's.
#include <functional>

namespace vt::settings::prueba {

// What becomes of the write counted: it goes on, or it fails as an
// input/output error would.
enum class Escritura { Sigue, Falla };

// From now on, in this process, `en_cada` is called before each write with
// its number (1, 2, ...) and what it is: the file step ("copy", "copying",
// "place", ...) or SQLite's "write", "sync", "truncate", "delete". Only
// "copying" and SQLite's writes can be made to fail. Call it before the
// first database is opened.
void cuenta_escrituras(std::function<Escritura(int numero, const char* que)> en_cada);

} // namespace vt::settings::prueba
