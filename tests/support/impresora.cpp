#include "support/impresora.hpp"

#include <QPrintEngine>
#include <QPrinter>

#include <memory>

namespace vt::test {
namespace {

std::string& archivo_sustituta() {
    static std::string archivo;
    return archivo;
}

std::unique_ptr<QPrinter> ninguna() { return nullptr; }

// A printer as the system's look-up makes one, but printing into a file of
// the test's own; Qt's PDF engine never talks to a print queue.
std::unique_ptr<QPrinter> sustituta() {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(QString::fromStdString(archivo_sustituta()));
    p->printEngine()->setProperty(QPrintEngine::PPK_PrinterName, QString(ImpresoraSustituta::nombre));
    return p;
}

} // namespace

void sin_impresora() { platform::ui::default_printer_call() = ninguna; }

ImpresoraSustituta::ImpresoraSustituta(const std::string& archivo) : antes_(platform::ui::default_printer_call()) {
    archivo_sustituta() = archivo;
    platform::ui::default_printer_call() = sustituta;
    platform::ui::printer_surface().follow_default_printer();
}

ImpresoraSustituta::~ImpresoraSustituta() {
    platform::ui::default_printer_call() = antes_;
    platform::ui::printer_surface().follow_default_printer();
}

} // namespace vt::test
