/*
 * Turns each drawing call into a Primitive appended to one log, so the log's order is the drawing
 * order. The Surface base class resolves colour, pen and current position first, then calls the
 * do_ methods here, which store what they are given without converting it to pixels. The measure_
 * methods feed the base class's text layout with fixed metrics, and describe turns a record into
 * readable text.
 */
#include "platform/recording_surface.hpp"

#include <sstream>

namespace vt::platform {

RecordingSurface::RecordingSurface(int pixel_width, int pixel_height, double twips_per_pixel)
    : width_(pixel_width), height_(pixel_height), tpp_(twips_per_pixel) {}

// Leaves the log alone. A user scale keeps its values, so only its ratio to pixels changes; in the
// other modes the scale's width and height follow the new size.
void RecordingSurface::resize(int pixel_width, int pixel_height) {
    width_ = pixel_width;
    height_ = pixel_height;
}

std::vector<Primitive> RecordingSurface::of_kind(Primitive::Kind k) const {
    std::vector<Primitive> out;
    for (const auto& p : log)
        if (p.kind == k) out.push_back(p);
    return out;
}

std::string RecordingSurface::describe_all() const {
    std::string out;
    for (const auto& p : log) out += describe(p) + "\n";
    return out;
}

std::string describe(const Primitive& p) {
    // Indexed by the numeric value of Kind, so the order here must stay that of the enum.
    static const char* names[] = {"line", "box", "point", "ellipse", "text",
                                  "text_px", "clear", "picture", "save"};
    std::ostringstream o;
    o << names[static_cast<int>(p.kind)] << " (" << p.x1 << "," << p.y1 << ")";
    switch (p.kind) {
    case Primitive::Kind::Line:
    case Primitive::Kind::Box:
        o << "-(" << p.x2 << "," << p.y2 << ")" << (p.filled ? " BF" : "");
        break;
    case Primitive::Kind::Ellipse:
        o << " r=" << p.r << " aspect=" << p.aspect;
        // Only the angles are printed; the pie edges have to be read from the primitive itself.
        if (!p.full) o << " arc " << p.start << ".." << p.end;
        break;
    case Primitive::Kind::Text:
        o << " \"" << p.text << "\" " << p.font.name << " " << p.font.size
          << (p.font.bold ? " bold" : "") << (p.font.italic ? " italic" : "");
        break;
    case Primitive::Kind::TextPixels:
        o << " \"" << p.text << "\" " << p.device_font.face << " h=" << p.device_font.height
          << " esc=" << p.device_font.escapement;
        break;
    default:
        // Pictures and saves show their file name here; points and clears have no text and add
        // nothing.
        if (!p.text.empty()) o << " " << p.text;
    }
    // Printed for every kind. Pictures and saves never set a pen, so they show the default one:
    // color=0 width=1 style=0 fill=1/0.
    o << " color=" << p.pen.color << " width=" << p.pen.width
      << " style=" << static_cast<int>(p.pen.style)
      << " fill=" << static_cast<int>(p.pen.fill_style) << "/" << p.pen.fill_color;
    return o.str();
}

void RecordingSurface::do_line(double x1, double y1, double x2, double y2, const Pen& pen) {
    Primitive p;
    p.kind = Primitive::Kind::Line;
    p.x1 = x1; p.y1 = y1; p.x2 = x2; p.y2 = y2;
    p.pen = pen;
    log.push_back(p);
}

void RecordingSurface::do_box(double x1, double y1, double x2, double y2, const Pen& pen,
                              bool filled) {
    Primitive p;
    p.kind = Primitive::Kind::Box;
    p.x1 = x1; p.y1 = y1; p.x2 = x2; p.y2 = y2;
    p.filled = filled;
    p.pen = pen;
    log.push_back(p);
}

void RecordingSurface::do_point(double x, double y, const Pen& pen) {
    Primitive p;
    p.kind = Primitive::Kind::Point;
    p.x1 = x; p.y1 = y;
    p.pen = pen;
    log.push_back(p);
}

// Surface::arc has already taken the signs off the angles: a start of -1 arrives as start 1 with
// pie_start true.
void RecordingSurface::do_ellipse(const ArcShape& a, const Pen& pen) {
    Primitive p;
    p.kind = Primitive::Kind::Ellipse;
    p.x1 = a.cx; p.y1 = a.cy;
    p.r = a.r; p.aspect = a.aspect;
    p.full = a.full;
    p.start = a.start; p.end = a.end;
    p.pie_start = a.pie_start; p.pie_end = a.pie_end;
    p.pen = pen;
    log.push_back(p);
}

void RecordingSurface::do_text(double x, double y, std::string_view text, const Font& f, Color c) {
    Primitive p;
    p.kind = Primitive::Kind::Text;
    p.x1 = x; p.y1 = y;
    // Copied, since the view may end with the call while the log lives on.
    p.text = std::string(text);
    p.font = f;
    p.pen = pen_for(c);
    log.push_back(p);
}

void RecordingSurface::do_text_pixels(int x, int y, std::string_view text, const DeviceFont& f,
                                      Color c) {
    Primitive p;
    p.kind = Primitive::Kind::TextPixels;
    // Device pixels, unlike the scale units of the other primitives, so the two cannot be compared
    // directly.
    p.x1 = x; p.y1 = y;
    p.text = std::string(text);
    p.device_font = f;
    p.pen = pen_for(c);
    log.push_back(p);
}

// In device pixels; text_width turns it into scale units. At 96 dpi a size of 8.25 gives an em of
// 11, so three characters measure 16.5.
double RecordingSurface::measure_width(std::string_view text, const Font& f) const {
    return 0.5 * em(f) * static_cast<double>(text.size());
}

double RecordingSurface::measure_height(const Font& f) const { return 1.15 * em(f); }

// Must equal the width of one character in measure_width, or tab columns would no longer line up
// with printed text.
double RecordingSurface::measure_average_width(const Font& f) const { return 0.5 * em(f); }

// Logged like any other primitive: what was recorded before stays in the log. The back colour
// travels as the pen's colour.
void RecordingSurface::do_clear(Color back) {
    Primitive p;
    p.kind = Primitive::Kind::Clear;
    p.pen = pen_for(back);
    log.push_back(p);
}

bool RecordingSurface::do_paint_picture(const std::string& file, double x, double y, double w,
                                        double h) {
    Primitive p;
    p.kind = Primitive::Kind::Picture;
    // x2 and y2 hold a width and height here, not a corner; a 0 is logged as given.
    p.x1 = x; p.y1 = y; p.x2 = w; p.y2 = h;
    p.text = file;
    log.push_back(p);
    return true;
}

// Writes no file and reports success, so callers take their success path.
bool RecordingSurface::do_save_picture(const std::string& file) {
    Primitive p;
    p.kind = Primitive::Kind::SavePicture;
    p.text = file;
    log.push_back(p);
    return true;
}

} // namespace vt::platform
