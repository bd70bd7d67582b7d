#pragma once
// The printers the window tests print on. No test reaches a printer or a
// print queue of the machine: the window-test main puts a double in place
// of the system's default-printer look-up before any test runs, and the
// double answers that there is none. Every page then goes to the PDF of the
// working folder, as on a machine without a printer, whatever printers this
// one has, and no test has to remember it.
#include "platform/ui/printer_surface.hpp"

#include <string>

namespace vt::test {

// Puts the no-printer double in place.
void sin_impresora();

// A stand-in default printer while it lives, for the tests of the printer
// path: the program's printer object follows it, and its pages go to
// `archivo`, a PDF of the test's own. At the end the object follows the
// look-up in force before again.
class ImpresoraSustituta {
public:
    // The name it shows as its device name.
    static constexpr const char* nombre = "Vantorell Stand-in Printer";
    explicit ImpresoraSustituta(const std::string& archivo);
    ~ImpresoraSustituta();
    ImpresoraSustituta(const ImpresoraSustituta&) = delete;
    ImpresoraSustituta& operator=(const ImpresoraSustituta&) = delete;

private:
    platform::ui::DefaultPrinterCall antes_;
};

} // namespace vt::test
