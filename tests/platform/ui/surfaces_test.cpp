// The same drawing on every target lands at the same place in each target's
// units; the image targets are checked at a few pixels against the recording.
#include <string>
#include <unistd.h>
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/preview_canvas.hpp"
#include "platform/ui/printer_surface.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace vt::platform;
using namespace vt::platform::ui;
namespace fs = std::filesystem;

namespace {

const Color kRed = rgb(255, 0, 0);
const Color kBlue = rgb(0, 0, 255);

// A wheel-like page in fractions of the surface, so each target draws it in
// its own units: a dash-dot ring of pen width 2, a filled centre disc, a
// quarter arc, a line and text continued on one line.
void sample_page(Surface& s) {
    const double w = s.scale_width(), h = s.scale_height();
    const double cx = s.scale_left() + w / 2, cy = s.scale_top() + h / 2;
    const double r = w / 6;
    s.set_draw_width(2);
    s.set_draw_style(DrawStyle::DashDot);
    s.circle(cx, cy, r, kBlue);
    s.set_draw_style(DrawStyle::Solid);
    s.set_draw_width(1);
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(kRed);
    s.circle(cx, cy, r / 4, 0);
    s.set_fill_style(FillStyle::Transparent);
    s.set_draw_width(3);
    s.arc(cx, cy, r / 2, 0, M_PI / 2, 0);
    s.line(s.scale_left() + w * 0.1, s.scale_top() + h * 0.9, s.scale_left() + w * 0.9,
           s.scale_top() + h * 0.9, 0);
    s.set_font_name("Arial");
    s.set_font_size(15);
    s.move_to(s.scale_left() + w * 0.05, s.scale_top() + h * 0.05);
    s.print_continue("Sun ");
    s.print("in Aries");
}

bool dark(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 200; }
bool white(QRgb p) { return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240; }

// Any dark pixel within n pixels of (x, y).
bool dark_near(const QImage& img, double x, double y, int n = 2) {
    for (int dy = -n; dy <= n; ++dy)
        for (int dx = -n; dx <= n; ++dx) {
            const int px = static_cast<int>(std::lround(x)) + dx, py = static_cast<int>(std::lround(y)) + dy;
            if (img.valid(px, py) && dark(img.pixel(px, py))) return true;
        }
    return false;
}

// Checks an image target against the recording of the same page.
void expect_matches_recording(ImageSurface& target) {
    RecordingSurface rec(target.pixel_width(), target.pixel_height(), target.twips_per_pixel_x());
    if (target.scale_mode() == ScaleMode::User)
        rec.set_scale(target.scale_left(), target.scale_top(), target.scale_width(), target.scale_height());
    sample_page(rec);
    sample_page(target);
    const QImage img = target.image();
    const auto e = rec.of_kind(Primitive::Kind::Ellipse);
    ASSERT_EQ(e.size(), 3u);

    // Centre disc: filled in the fill colour, outlined black.
    const double cx = target.to_pixels_x(e[1].x1), cy = target.to_pixels_y(e[1].y1);
    EXPECT_EQ(QColor(img.pixel(cx, cy)), QColor(255, 0, 0));
    const double rd = target.width_to_pixels(e[1].r);
    EXPECT_TRUE(dark_near(img, cx + rd, cy, 1));

    // A pen wider than one pixel draws the dash-dot ring solid: blue all round.
    const double rr = target.width_to_pixels(e[0].r);
    // (Its edges are antialiased: the bluest pixel within one of the ring.)
    for (double a : {0.3, 1.9, 3.5, 5.1}) {
        int rojo = 255, azul = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb p = img.pixel(std::lround(cx + rr * std::cos(a)) + dx, std::lround(cy - rr * std::sin(a)) + dy);
                if (qRed(p) < rojo) rojo = qRed(p), azul = qBlue(p);
            }
        EXPECT_GT(azul, 200) << a;
        EXPECT_LT(rojo, 60) << a;
    }

    // Arc from 0 to pi/2: drawn above the centre (counter-clockwise on a
    // y-down surface), not below it.
    const double ra = target.width_to_pixels(e[2].r);
    EXPECT_TRUE(dark_near(img, cx + ra * std::cos(M_PI / 4), cy - ra * std::sin(M_PI / 4)));
    EXPECT_FALSE(dark_near(img, cx + ra * std::cos(-M_PI / 4), cy - ra * std::sin(-M_PI / 4)));

    const auto l = rec.of_kind(Primitive::Kind::Line).at(0);
    EXPECT_TRUE(dark_near(img, target.to_pixels_x((l.x1 + l.x2) / 2), target.to_pixels_y(l.y1), 1));

    // Text continued on its line: "in Aries" starts where "Sun " ended, and
    // the position ends on the left edge one line lower.
    const auto t = rec.of_kind(Primitive::Kind::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].y1, t[0].y1);
    EXPECT_NEAR(target.current_y(), t[0].y1 + target.text_height(), 1e-6);
    EXPECT_EQ(target.current_x(), target.scale_left());
    const double x0 = target.to_pixels_x(t[1].x1), y0 = target.to_pixels_y(t[1].y1);
    const double x1 = target.to_pixels_x(t[1].x1 + target.text_width("in Aries"));
    int ink = 0;
    for (int y = static_cast<int>(y0); y < y0 + target.height_to_pixels(target.text_height()); ++y)
        for (int x = static_cast<int>(x0); x < x1; ++x) ink += img.valid(x, y) && dark(img.pixel(x, y));
    EXPECT_GT(ink, 20);
    // Nothing dark left of the first text.
    const double left = target.to_pixels_x(t[0].x1);
    for (int y = static_cast<int>(y0); y < y0 + 10; ++y)
        for (int x = 0; x < left - 2; ++x) ASSERT_TRUE(white(img.pixel(x, y))) << x << "," << y;
}

} // namespace

TEST(Surfaces, WindowSurfaceMatchesTheRecording) {
    SurfaceWidget w;
    w.resize(640, 480);
    ASSERT_EQ(w.surface().pixel_width(), 640);
    EXPECT_EQ(w.surface().scale_mode(), ScaleMode::Pixels);
    w.surface().clear();
    expect_matches_recording(w.surface());
}

TEST(Surfaces, PreviewCanvasMatchesTheRecording) {
    PreviewCanvas canvas;
    canvas.prepare("U");
    EXPECT_EQ(canvas.scale_width(), 18000);
    EXPECT_EQ(canvas.scale_height(), 12000);
    EXPECT_NEAR(canvas.pixel_width() * canvas.twips_per_pixel_x(), 18000, canvas.twips_per_pixel_x());
    expect_matches_recording(canvas);

    canvas.prepare("V");
    EXPECT_EQ(canvas.scale_width(), 12000);
    EXPECT_EQ(canvas.scale_height(), 18000);
    EXPECT_GT(canvas.pixel_height(), canvas.pixel_width());
    expect_matches_recording(canvas);
}

TEST(Surfaces, FifteenPointTextOnTheCanvasIsAbout300UnitsHigh) {
    PreviewCanvas canvas;
    canvas.prepare("H");
    canvas.set_font_name("Arial");
    canvas.set_font_size(15);
    EXPECT_EQ(canvas.font_size(), 15);
    EXPECT_GT(canvas.text_height(), 280);
    EXPECT_LT(canvas.text_height(), 360);
    canvas.set_font_size(8);
    EXPECT_FLOAT_EQ(canvas.font_size(), 8.25f);
}

TEST(Surfaces, DrawingSurvivesResizeAndTheBitmapIsSaved) {
    SurfaceWidget w;
    w.resize(200, 100);
    w.surface().clear();
    w.surface().line(10, 50, 190, 50, 0);
    w.resize(100, 50);
    w.resize(200, 100);
    EXPECT_TRUE(dark(w.surface().image().pixel(150, 50)));
    const fs::path bmp = fs::temp_directory_path() / ("vt_surface_save_" + std::to_string(::getpid()) + ".bmp");
    ASSERT_TRUE(w.surface().save_picture(bmp.string()));
    QImage back(QString::fromStdString(bmp.string()));
    EXPECT_EQ(back.size(), QSize(200, 100));
    EXPECT_TRUE(dark(back.pixel(150, 50)));
    EXPECT_TRUE(w.surface().paint_picture(bmp.string(), 0, 0));
    EXPECT_FALSE(w.surface().paint_picture("/nonexistent/x.bmp", 0, 0));
    fs::remove(bmp);
}

// A window being laid out grows its area in several steps before it draws:
// what was drawn stays at its pixels, the new area takes the back colour,
// and what is drawn next reaches the whole new area.
TEST(Surfaces, AreaGrownInStepsKeepsTheDrawingAndTakesTheBackColour) {
    ImageSurface s(200, 100);
    s.set_back_color(rgb(255, 255, 255));
    s.clear();
    s.line(10, 50, 190, 50, 0);
    s.set_back_color(rgb(0, 0, 255));
    for (int w = 300; w <= 1200; w += 300) s.resize(w, w / 2);
    struct Caso {
        const char* donde;
        int x, y;
        QRgb color;
    } antes[] = {
        {"the line drawn first", 150, 50, qRgb(0, 0, 0)},
        {"the first area's back", 150, 80, qRgb(255, 255, 255)},
        {"the grown area", 900, 500, qRgb(0, 0, 255)},
    };
    for (const Caso& c : antes) {
        SCOPED_TRACE(c.donde);
        EXPECT_EQ(s.image().pixel(c.x, c.y) & 0xFFFFFF, c.color & 0xFFFFFF);
    }
    EXPECT_EQ(s.area_image().size(), QSize(1200, 600));
    s.line(1000, 550, 1190, 550, 0);
    EXPECT_TRUE(dark(s.image().pixel(1100, 550)));
    // A clear after growing backs every pixel of the area.
    s.resize(1500, 800);
    s.set_back_color(rgb(255, 0, 0));
    s.clear();
    for (const QPoint p : {QPoint(150, 50), QPoint(1499, 799), QPoint(1300, 100)})
        EXPECT_EQ(s.image().pixel(p) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
}

TEST(Surfaces, SymbolFontSignIsDrawnTurnedAtItsPixelPosition) {
    SurfaceWidget w;
    w.resize(200, 200);
    w.surface().clear();
    DeviceFont f;
    f.face = "Zodgly";
    f.height = -40;
    f.escapement = 900;  // a quarter turn counter-clockwise: the cell lies above
    w.surface().text_out_pixels(100, 100, "\x90", f);
    const QImage img = w.surface().image();
    int above = 0, below = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (dark(img.pixel(x, y))) (y < 100 ? above : below)++;
    EXPECT_GT(above, 30);
    EXPECT_EQ(below, 0);
}

// A surface made before the start has found the working folder writes its
// PDF in the folder in force when the document begins, and none at all
// while there is none: never in whatever folder the process runs in.
TEST(Surfaces, PdfPrinterWritesOnlyInTheWorkingFolderInForce) {
    const fs::path dir = fs::temp_directory_path() / ("vt_pdf_folder_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "run");
    fs::create_directories(dir / "temp");
    const fs::path antes = fs::current_path();
    fs::current_path(dir / "run");
    const std::string temp_antes = folders().temp_folder;
    folders().temp_folder.clear();
    {
        PrinterSurface printer;
        EXPECT_EQ(printer.pdf_file(), "");
        sample_page(printer);
        EXPECT_FALSE(printer.end_doc());
        EXPECT_TRUE(fs::is_empty(dir / "run"));

        folders().temp_folder = (dir / "temp").string() + "/";
        EXPECT_EQ(printer.device_name(), (dir / "temp" / "vantorell.pdf").string());
        sample_page(printer);
        EXPECT_TRUE(printer.end_doc());
        EXPECT_TRUE(fs::exists(dir / "temp" / "vantorell.pdf"));
        EXPECT_TRUE(fs::is_empty(dir / "run"));
    }
    folders().temp_folder = temp_antes;
    fs::current_path(antes);
    fs::remove_all(dir);
}

TEST(Surfaces, PdfPrinterTakesTheSamePageInTwips) {
    const fs::path dir = fs::temp_directory_path() / ("vt_pdf_printer_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    PrinterSurface printer(dir.string());
    EXPECT_EQ(printer.device_name(), (dir / "vantorell.pdf").string());
    EXPECT_EQ(printer.scale_mode(), ScaleMode::Twips);
    EXPECT_EQ(printer.orientation(), 2);
    EXPECT_GT(printer.scale_width(), printer.scale_height());
    // Landscape A4 or Letter less the margins: between 9 and 12 inches wide.
    EXPECT_GT(printer.scale_width(), 9 * 1440);
    EXPECT_LT(printer.scale_width(), 12 * 1440);

    RecordingSurface rec(printer.pixel_width(), printer.pixel_height(), printer.twips_per_pixel_x());
    rec.set_scale_mode(ScaleMode::Twips);
    sample_page(rec);
    sample_page(printer);
    EXPECT_EQ(printer.current_y(), rec.current_y() + printer.text_height() - rec.text_height());
    ASSERT_TRUE(printer.end_doc());
    EXPECT_FALSE(printer.end_doc()) << "nothing drawn since";

    std::ifstream in(printer.pdf_file(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string pdf = all.str();
    ASSERT_GT(pdf.size(), 500u);
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_NE(pdf.find("/Type /Page\n"), std::string::npos);
    fs::remove_all(dir);
}
