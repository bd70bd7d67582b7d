/*
 * Prints through a QPrinter, either the system's default or a PDF writer where there is none. A
 * document is open exactly while painter_ exists: painter() opens it on the first request,
 * new_page() adds to it and end_doc() closes it. A start that fails is remembered in failed_ until
 * end_doc(), and strokes in between get no painter.
 */
#include "platform/ui/printer_surface.hpp"

#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/surface.hpp"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <algorithm>

namespace vt::platform::ui {

PrinterSurface::PrinterSurface(const std::string& pdf_folder) : folder_(pdf_folder) {
    setup();
}

PrinterSurface::~PrinterSurface() { end_doc(); }

void PrinterSurface::setup() {
    // The first call fetches the look-up, which can be replaced, and the second runs it.
    printer_ = default_printer_call()();
    pdf_ = !printer_;
    if (pdf_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setResolution(600);
        printer_->setOutputFormat(QPrinter::PdfFormat);
    }
    printer_->setPageOrientation(QPageLayout::Landscape);
    set_scale_mode(ScaleMode::Twips);
}

void PrinterSurface::follow_default_printer() {
    // The painter works on the printer that setup() replaces, so the document ends first. The
    // orientation is carried over because setup() goes back to landscape.
    end_doc();
    const int o = orientation();
    setup();
    set_orientation(o);
}

void PrinterSurface::show_setup(QWidget* parent) {
    if (pdf_) return;
    end_doc();
    QPrintDialog dialog(printer_.get(), parent);
    dialog.exec();
}

int PrinterSurface::pixel_width() const {
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
}
int PrinterSurface::pixel_height() const {
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
}
QTransform PrinterSurface::base_transform() const {
    constexpr double kBorde = 0.25;  // inch
    const int ppp = printer_->resolution();
    const QPageLayout disp = printer_->pageLayout();
    const QRectF pintura = disp.paintRectPixels(ppp);
    const double b = kBorde * ppp;
    const QRectF util = QRectF(disp.fullRectPixels(ppp)).adjusted(b, b, -b, -b) & pintura;
    // No scaling when the printer's own margins already reach a quarter inch, or when there is no
    // area to divide by.
    if (util == pintura || util.isEmpty() || pintura.isEmpty()) return {};
    // The smaller ratio keeps the proportions. At 600 dots per inch with a paint area of 5100 by
    // 6600 covering the whole paper, util is 4800 by 6300, k is about 0.941 and the origin lands
    // near (150, 194).
    const double k = std::min(util.width() / pintura.width(), util.height() / pintura.height());
    // Centred in what is left, in the paint area's own pixels.
    const QPointF origen = util.center() - pintura.topLeft() - QPointF(k * pintura.width(), k * pintura.height()) / 2;
    QTransform t;
    t.translate(origen.x(), origen.y());
    t.scale(k, k);
    return t;
}

// An inch has 1440 twips, so a pixel at 600 dots per inch is 2.4 twips.
double PrinterSurface::twips_per_pixel_x() const { return 1440.0 / printer_->resolution(); }
double PrinterSurface::twips_per_pixel_y() const { return 1440.0 / printer_->resolution(); }

// The folder is the one in force when the document begins: the surface may
// be made before the start has found the working folder.
std::string PrinterSurface::pdf_file() const {
    if (!pdf_) return {};
    std::string folder = folder_.empty() ? folders().temp_folder : folder_;
    if (folder.empty()) return {};
    if (folder.back() != '/') folder += '/';
    return folder + "vantorell.pdf";
}

std::string PrinterSurface::device_name() const {
    return pdf_ ? pdf_file() : printer_->printerName().toStdString();
}

void PrinterSurface::set_orientation(int orientation) {
    printer_->setPageOrientation(orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
}

int PrinterSurface::orientation() const {
    return printer_->pageLayout().orientation() == QPageLayout::Portrait ? 1 : 2;
}

QPainter* PrinterSurface::painter() {
    if (failed_) return nullptr;
    if (!painter_) {
        if (pdf_) {
            const std::string archivo = pdf_file();
            if (archivo.empty()) {
                failed_ = true;  // never a PDF in whatever folder the process runs in
                return nullptr;
            }
            // The name has to be set before begin(), which opens the output.
            printer_->setOutputFileName(QString::fromStdString(archivo));
        }
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(printer_.get())) {
            painter_.reset();
            failed_ = true;  // no retry on every stroke of this document
            return nullptr;
        }
        painter_->setWorldTransform(base_transform());
    }
    return painter_.get();
}

void PrinterSurface::new_page() {
    // Before the first stroke there is no document, so this adds no blank page in front.
    if (painter_) printer_->newPage();
}

bool PrinterSurface::end_doc() {
    // Cleared ahead of the early return, so that a document that never began does not block the
    // next one.
    failed_ = false;
    if (!painter_) return false;
    const bool ok = painter_->end();
    painter_.reset();
    move_to(0, 0);
    return ok;
}

std::unique_ptr<QPrinter> system_default_printer() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

DefaultPrinterCall& default_printer_call() {
    static DefaultPrinterCall call = system_default_printer;
    return call;
}

PrinterSurface& printer_surface() {
    static PrinterSurface printer;
    return printer;
}

} // namespace vt::platform::ui
