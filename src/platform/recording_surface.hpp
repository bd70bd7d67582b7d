#pragma once
// A surface that draws nothing and logs every primitive in the caller's own
// scale units, with the pen and font in force, so drawing routines are tested
// as lists of primitives. Its text metrics are fixed: every character is half
// an em wide and a line is 1.15 em high (em = font size in device pixels), so
// text layout is the same on every machine.
#include "platform/surface.hpp"

#include <string>
#include <vector>

namespace vt::platform {

struct Primitive {
    enum class Kind { Line, Box, Point, Ellipse, Text, TextPixels, Clear, Picture, SavePicture };
    Kind kind = Kind::Line;
    // Line and box: (x1, y1)-(x2, y2). Point, text, ellipse and picture: (x1, y1);
    // a picture's width and height in x2, y2. Device text: pixels in x1, y1.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Ellipse: radius (horizontal units), aspect, and the arc when not full.
    double r = 0, aspect = 1;
    bool full = true;
    double start = 0, end = 0;
    bool pie_start = false, pie_end = false;
    bool filled = false;   // box drawn filled in its line colour
    Pen pen;               // colour: the line, point, text or clear colour
    std::string text;      // text, or file name of a picture
    Font font;
    DeviceFont device_font;
};

// One line per primitive, for test failure messages.
std::string describe(const Primitive& p);

class RecordingSurface : public Surface {
public:
    // Defaults: a 640 x 480 pixel window on a 96 dpi screen.
    explicit RecordingSurface(int pixel_width = 640, int pixel_height = 480,
                              double twips_per_pixel = 15);

    int pixel_width() const override { return width_; }
    int pixel_height() const override { return height_; }
    double twips_per_pixel_x() const override { return tpp_; }
    double twips_per_pixel_y() const override { return tpp_; }
    void resize(int pixel_width, int pixel_height);

    std::vector<Primitive> log;
    std::vector<Primitive> of_kind(Primitive::Kind k) const;
    std::string describe_all() const;

protected:
    void do_line(double x1, double y1, double x2, double y2, const Pen& pen) override;
    void do_box(double x1, double y1, double x2, double y2, const Pen& pen, bool filled) override;
    void do_point(double x, double y, const Pen& pen) override;
    void do_ellipse(const ArcShape& a, const Pen& pen) override;
    void do_text(double x, double y, std::string_view text, const Font& f, Color c) override;
    void do_text_pixels(int x, int y, std::string_view text, const DeviceFont& f, Color c) override;
    double measure_width(std::string_view text, const Font& f) const override;
    double measure_height(const Font& f) const override;
    double measure_average_width(const Font& f) const override;
    void do_clear(Color back) override;
    bool do_paint_picture(const std::string& file, double x, double y, double w, double h) override;
    bool do_save_picture(const std::string& file) override;

private:
    double em(const Font& f) const { return f.size * dpi_y() / 72.0; }
    int width_, height_;
    double tpp_;
};

} // namespace vt::platform
