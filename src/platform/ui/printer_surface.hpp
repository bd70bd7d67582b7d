#pragma once
// The system printer as a surface, in its default scale (twips). With no
// printer installed the pages go to a PDF file in the working folder, and the
// device name is that file's path (the "Printing in " prompt shows it).
// The document starts with the first stroke and ends with end_doc().
// The page keeps the printer's paint area as its size, and is drawn scaled
// into the part of it at least a quarter inch inside the paper's edges, which
// every printer prints.
#include "platform/ui/painter_surface.hpp"

#include <QPrinter>

#include <memory>
#include <string>

namespace vt::platform::ui {

class PrinterSurface : public PainterSurface {
public:
    // pdf_folder: where the PDF goes when there is no printer (empty: the
    // working folder).
    explicit PrinterSurface(const std::string& pdf_folder = {});
    ~PrinterSurface() override;

    int pixel_width() const override;
    int pixel_height() const override;
    double twips_per_pixel_x() const override;
    double twips_per_pixel_y() const override;

    std::string device_name() const;
    bool to_pdf() const { return pdf_; }
    // The PDF a document begun now goes to; empty while there is no
    // working folder (nothing is then written anywhere).
    std::string pdf_file() const;

    // 1 portrait, 2 landscape (the old Orientation numbers).
    void set_orientation(int orientation);
    int orientation() const;
    void new_page();
    // Ends the document; false when nothing was drawn or it failed.
    bool end_doc();
    // Follows the system's default printer again.
    void follow_default_printer();
    // The printer set-up dialog; the printer chosen there prints from now
    // on. Nothing happens without an installed printer or on Cancel.
    void show_setup(QWidget* parent);

    QPrinter& printer() { return *printer_; }

protected:
    QPainter* painter() override;
    QPaintDevice* metrics_device() const override { return printer_.get(); }
    QTransform base_transform() const override;
    void do_clear(Color) override {}
    bool do_save_picture(const std::string&) override { return false; }

private:
    void setup();
    std::string folder_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    bool pdf_ = false;
    bool failed_ = false;
};

// The program's printer object.
PrinterSurface& printer_surface();

// The look-up the printer surface takes its printer from: the system's
// default printer, made ready to print on, or null where there is none
// (the pages then go to the PDF). The system's look-up unless a test put a
// double of it here; a printer object made before follows the new one at
// follow_default_printer().
using DefaultPrinterCall = std::unique_ptr<QPrinter> (*)();
DefaultPrinterCall& default_printer_call();
std::unique_ptr<QPrinter> system_default_printer();

} // namespace vt::platform::ui
