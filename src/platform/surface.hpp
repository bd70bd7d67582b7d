#pragma once
// The one drawing surface every chart, table and page draws on: windows,
// picture boxes, the printer, the preview canvas and the recording surface of
// the tests. It keeps the drawing semantics of the old forms runtime in one
// place (this class), and each target only supplies the device primitives.
//
// Coordinates: positions are in the surface's scale (pixels, twips or a user
// scale given by ScaleLeft/ScaleTop/ScaleWidth/ScaleHeight over the device
// area); y grows downwards. Pen widths are device pixels; font sizes are
// points. Circles and arcs: angles in radians, 0 towards growing x, growing
// counter-clockwise as seen on the surface; radii are horizontal units and a
// circle stays round on the device whatever the scale.
// Current position: after a line or box its end point, after a circle or arc
// its centre, after a point the point, after text as the text rules below say.
// Colours: RGB numbers r + 256 g + 65536 b. Text: Windows-1252 bytes.
#include "platform/color.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vt::platform {

// What kind of surface a drawing goes to. The caller knows it and passes it
// down with the surface; nothing below the windows looks it up.
//   ventana    a chart window's own area
//   imagen     a picture box inside a window
//   impresora  the printer
//   previa     the preview canvas (a page, drawn with screen pens)
enum class Destino { ventana, imagen, impresora, previa };

constexpr bool en_papel(Destino d) { return d == Destino::impresora || d == Destino::previa; }

// ScaleMode numbers of the old runtime.
enum class ScaleMode { User = 0, Twips = 1, Pixels = 3 };

// DrawStyle numbers of the old runtime. As there, the styles 1 to 4 draw
// solid with a pen wider than one pixel.
enum class DrawStyle {
    Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6
};

// FillStyle numbers of the old runtime.
enum class FillStyle {
    Solid = 0, Transparent = 1, HorizontalLine = 2, VerticalLine = 3,
    UpwardDiagonal = 4, DownwardDiagonal = 5, Cross = 6, DiagonalCross = 7
};

// A box outline whose interior follows the fill style ("B"), or a box filled
// with the line's own colour ("BF").
enum class BoxFill { Outline, Filled };

// The pen and fill in force when a primitive is drawn.
struct Pen {
    Color color = 0;
    int width = 1;              // device pixels
    DrawStyle style = DrawStyle::Solid;
    FillStyle fill_style = FillStyle::Transparent;
    Color fill_color = 0;
};

// Font as the surface holds it: size in points, as the target reports it.
struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
};

// Font of a text written at a device position (the graphics interface's
// logical font): height in pixels, negative for the character height without
// the internal leading; escapement in tenths of a degree, counter-clockwise.
struct DeviceFont {
    std::string face;
    int height = 0;
    int escapement = 0;
    bool bold = false;
    bool italic = false;
};

class Surface {
public:
    virtual ~Surface() = default;

    // --- device -------------------------------------------------------------
    virtual int pixel_width() const = 0;
    virtual int pixel_height() const = 0;
    virtual double twips_per_pixel_x() const = 0;
    virtual double twips_per_pixel_y() const = 0;
    // Resolution used to turn points into pixels (96 on screen).
    double dpi_y() const { return 1440.0 / twips_per_pixel_y(); }

    // --- scale --------------------------------------------------------------
    ScaleMode scale_mode() const { return mode_; }
    void set_scale_mode(ScaleMode mode);
    // A user scale over the whole device area.
    void set_scale(double left, double top, double width, double height);
    void set_scale_width(double w);
    void set_scale_height(double h);
    void set_scale_left(double l);
    void set_scale_top(double t);
    double scale_width() const;
    double scale_height() const;
    double scale_left() const;
    double scale_top() const;

    // Scale units <-> device pixels (positions, then lengths).
    double to_pixels_x(double x) const;
    double to_pixels_y(double y) const;
    double from_pixels_x(double px) const;
    double from_pixels_y(double py) const;
    double width_to_pixels(double w) const;
    double height_to_pixels(double h) const;

    // --- current position ---------------------------------------------------
    double current_x() const { return cx_; }
    double current_y() const { return cy_; }
    void set_current_x(double x) { cx_ = x; }
    void set_current_y(double y) { cy_ = y; }
    void move_to(double x, double y) { cx_ = x; cy_ = y; }

    // --- pen and fill -------------------------------------------------------
    Color fore_color() const { return fore_; }
    void set_fore_color(Color c) { fore_ = c; }
    Color back_color() const { return back_; }
    void set_back_color(Color c) { back_ = c; }
    int draw_width() const { return width_; }
    void set_draw_width(int w) { width_ = w < 1 ? 1 : w; }
    DrawStyle draw_style() const { return style_; }
    void set_draw_style(DrawStyle s) { style_ = s; }
    FillStyle fill_style() const { return fill_style_; }
    void set_fill_style(FillStyle s) { fill_style_ = s; }
    Color fill_color() const { return fill_color_; }
    void set_fill_color(Color c) { fill_color_ = c; }

    // --- drawing (no colour given: the fore colour) -------------------------
    void line(double x1, double y1, double x2, double y2, std::optional<Color> c = {});
    // From the current position.
    void line_to(double x2, double y2, std::optional<Color> c = {});
    void box(double x1, double y1, double x2, double y2, std::optional<Color> c = {},
             BoxFill fill = BoxFill::Outline);
    // A dot as wide as the pen; also the way to move the pen with a mark.
    void pset(double x, double y, std::optional<Color> c = {});
    // Interior in the fill colour unless the fill style is Transparent.
    void circle(double x, double y, double r, std::optional<Color> c = {});
    // Counter-clockwise from start to end. A negative angle also draws the
    // radius to that end (a pie edge), its absolute value being the angle.
    void arc(double x, double y, double r, double start, double end,
             std::optional<Color> c = {}, double aspect = 1.0);
    // aspect = height / width; r is the longer radius.
    void ellipse(double x, double y, double r, double aspect, std::optional<Color> c = {});

    // --- text ---------------------------------------------------------------
    // Writes the text with its top-left corner at the current position in the
    // current font and fore colour, then ends the line: x back to the left edge
    // (ScaleLeft), y one line of the current font lower.
    void print(std::string_view text);
    // The same, leaving the position just after the text.
    void print_continue(std::string_view text);
    // An empty print: only the line end.
    void new_line();
    // Tab(n): to text column n (column 1 at the left edge, columns as wide as
    // the font's average character); to column n of the next line when the
    // position has already passed it.
    void tab(int column);
    double text_width(std::string_view text) const;
    double text_height(std::string_view text = "") const;
    double average_char_width() const;  // scale units

    const Font& font() const { return font_; }
    std::string font_name() const { return font_.name; }
    void set_font_name(const std::string& name) { font_.name = name; }
    // The size read back is the one the target can render: whole pixels of
    // character height at the target's resolution, turned back into points
    // (8 reads 8.25 on a 96 dpi screen, 15 stays 15).
    double font_size() const { return font_.size; }
    void set_font_size(double points);
    bool font_bold() const { return font_.bold; }
    void set_font_bold(bool b) { font_.bold = b; }
    bool font_italic() const { return font_.italic; }
    void set_font_italic(bool i) { font_.italic = i; }

    // One text at a device pixel position with a font of its own (turned by
    // the escapement about the top-left corner of its cell), in the fore
    // colour. Neither the surface's font nor its position change.
    void text_out_pixels(int x_px, int y_px, std::string_view text, const DeviceFont& f);

    // --- whole surface ------------------------------------------------------
    // Fills with the back colour; the position goes to the top-left corner.
    void clear();
    // Draws a picture file (BMP, PNG...) at (x, y); a width or height of 0
    // keeps the picture's own size. False when the file cannot be read.
    bool paint_picture(const std::string& file, double x, double y, double w = 0, double h = 0);
    // Saves the persistent image as a Windows bitmap. False when the target
    // keeps no image (the printer) or the file cannot be written.
    bool save_picture(const std::string& file);

protected:
    // Target primitives. Geometry is in scale units, as the caller gave it
    // (implementations turn it into device pixels with to_pixels_x and the
    // like); the pen is the one in force for this primitive.
    virtual void do_line(double x1, double y1, double x2, double y2, const Pen& pen) = 0;
    virtual void do_box(double x1, double y1, double x2, double y2, const Pen& pen, bool filled) = 0;
    virtual void do_point(double x, double y, const Pen& pen) = 0;
    // Circle, ellipse or arc about (cx, cy): r in horizontal units, aspect =
    // height / width as given. full: a closed figure; else the arc from start
    // to end (radians, counter-clockwise, 0..2pi) with radius edges where
    // pie_start / pie_end say.
    struct ArcShape {
        double cx = 0, cy = 0, r = 0, aspect = 1;
        bool full = true;
        double start = 0, end = 0;
        bool pie_start = false, pie_end = false;
    };
    virtual void do_ellipse(const ArcShape& a, const Pen& pen) = 0;
    virtual void do_text(double x, double y, std::string_view text, const Font& f, Color c) = 0;
    virtual void do_text_pixels(int x, int y, std::string_view text, const DeviceFont& f, Color c) = 0;
    // Text extents in device pixels for the given font.
    virtual double measure_width(std::string_view text, const Font& f) const = 0;
    virtual double measure_height(const Font& f) const = 0;
    virtual double measure_average_width(const Font& f) const = 0;
    virtual void do_clear(Color back) = 0;
    virtual bool do_paint_picture(const std::string& file, double x, double y, double w, double h) = 0;
    virtual bool do_save_picture(const std::string& file) = 0;

    // Device radii of a circle of radius r (horizontal units) and aspect.
    void device_radii(double r, double aspect, double& rx_px, double& ry_px) const;
    // The pen of a primitive drawn in colour c (none: the fore colour).
    Pen pen_for(std::optional<Color> c) const;

private:
    void write_text(std::string_view text, bool end_line);

    ScaleMode mode_ = ScaleMode::Pixels;
    double user_left_ = 0, user_top_ = 0, user_width_ = 0, user_height_ = 0;
    double cx_ = 0, cy_ = 0;
    Color fore_ = 0;
    Color back_ = rgb(255, 255, 255);
    int width_ = 1;
    DrawStyle style_ = DrawStyle::Solid;
    FillStyle fill_style_ = FillStyle::Transparent;
    Color fill_color_ = 0;
    Font font_;
};

// ---------------------------------------------------------------------------
// The shared semantics, written once for every target.

inline void Surface::set_scale_mode(ScaleMode mode) {
    // Turning to a user scale keeps the scale in force until one is given.
    if (mode == ScaleMode::User && mode_ != ScaleMode::User)
        set_scale(scale_left(), scale_top(), scale_width(), scale_height());
    mode_ = mode;
}

inline void Surface::set_scale(double left, double top, double width, double height) {
    mode_ = ScaleMode::User;
    user_left_ = left;
    user_top_ = top;
    user_width_ = width;
    user_height_ = height;
}

inline void Surface::set_scale_width(double w) {
    set_scale(scale_left(), scale_top(), w, scale_height());
}
inline void Surface::set_scale_height(double h) {
    set_scale(scale_left(), scale_top(), scale_width(), h);
}
inline void Surface::set_scale_left(double l) {
    set_scale(l, scale_top(), scale_width(), scale_height());
}
inline void Surface::set_scale_top(double t) {
    set_scale(scale_left(), t, scale_width(), scale_height());
}

inline double Surface::scale_width() const {
    switch (mode_) {
    case ScaleMode::User: return user_width_;
    case ScaleMode::Twips: return pixel_width() * twips_per_pixel_x();
    default: return pixel_width();
    }
}
inline double Surface::scale_height() const {
    switch (mode_) {
    case ScaleMode::User: return user_height_;
    case ScaleMode::Twips: return pixel_height() * twips_per_pixel_y();
    default: return pixel_height();
    }
}
inline double Surface::scale_left() const { return mode_ == ScaleMode::User ? user_left_ : 0; }
inline double Surface::scale_top() const { return mode_ == ScaleMode::User ? user_top_ : 0; }

inline double Surface::width_to_pixels(double w) const {
    const double sw = scale_width();
    return sw == 0 ? 0 : w * pixel_width() / sw;
}
inline double Surface::height_to_pixels(double h) const {
    const double sh = scale_height();
    return sh == 0 ? 0 : h * pixel_height() / sh;
}
inline double Surface::to_pixels_x(double x) const { return width_to_pixels(x - scale_left()); }
inline double Surface::to_pixels_y(double y) const { return height_to_pixels(y - scale_top()); }
inline double Surface::from_pixels_x(double px) const {
    return pixel_width() == 0 ? scale_left() : scale_left() + px * scale_width() / pixel_width();
}
inline double Surface::from_pixels_y(double py) const {
    return pixel_height() == 0 ? scale_top() : scale_top() + py * scale_height() / pixel_height();
}

inline Pen Surface::pen_for(std::optional<Color> c) const {
    return Pen{c.value_or(fore_), width_, style_, fill_style_, fill_color_};
}

inline void Surface::line(double x1, double y1, double x2, double y2, std::optional<Color> c) {
    do_line(x1, y1, x2, y2, pen_for(c));
    move_to(x2, y2);
}
inline void Surface::line_to(double x2, double y2, std::optional<Color> c) {
    line(cx_, cy_, x2, y2, c);
}
inline void Surface::box(double x1, double y1, double x2, double y2, std::optional<Color> c,
                         BoxFill fill) {
    do_box(x1, y1, x2, y2, pen_for(c), fill == BoxFill::Filled);
    move_to(x2, y2);
}
inline void Surface::pset(double x, double y, std::optional<Color> c) {
    do_point(x, y, pen_for(c));
    move_to(x, y);
}
inline void Surface::circle(double x, double y, double r, std::optional<Color> c) {
    ArcShape a;
    a.cx = x; a.cy = y; a.r = r;
    do_ellipse(a, pen_for(c));
    move_to(x, y);
}
inline void Surface::ellipse(double x, double y, double r, double aspect, std::optional<Color> c) {
    ArcShape a;
    a.cx = x; a.cy = y; a.r = r; a.aspect = aspect;
    do_ellipse(a, pen_for(c));
    move_to(x, y);
}
inline void Surface::arc(double x, double y, double r, double start, double end,
                         std::optional<Color> c, double aspect) {
    ArcShape a;
    a.cx = x; a.cy = y; a.r = r; a.aspect = aspect;
    a.full = false;
    a.pie_start = start < 0;
    a.pie_end = end < 0;
    a.start = std::fabs(start);
    a.end = std::fabs(end);
    do_ellipse(a, pen_for(c));
    move_to(x, y);
}

inline void Surface::device_radii(double r, double aspect, double& rx_px, double& ry_px) const {
    const double base = std::fabs(width_to_pixels(r));
    if (aspect > 1) {
        ry_px = base;
        rx_px = base / aspect;
    } else {
        rx_px = base;
        ry_px = base * std::fabs(aspect);
    }
}

inline void Surface::set_font_size(double points) {
    const double dpi = dpi_y();
    double px = std::round(points * dpi / 72.0);
    if (px < 1) px = 1;
    font_.size = static_cast<float>(px * 72.0 / dpi);
}

inline double Surface::text_width(std::string_view text) const {
    const double pw = pixel_width();
    return pw == 0 ? 0 : measure_width(text, font_) * scale_width() / pw;
}
inline double Surface::text_height(std::string_view) const {
    const double ph = pixel_height();
    return ph == 0 ? 0 : measure_height(font_) * scale_height() / ph;
}
inline double Surface::average_char_width() const {
    const double pw = pixel_width();
    return pw == 0 ? 0 : measure_average_width(font_) * scale_width() / pw;
}

inline void Surface::write_text(std::string_view text, bool end_line) {
    // Embedded line breaks start a new line at the left edge.
    while (true) {
        const auto nl = text.find('\n');
        std::string_view part = text.substr(0, nl);
        if (!part.empty() && part.back() == '\r') part.remove_suffix(1);
        if (!part.empty()) {
            do_text(cx_, cy_, part, font_, fore_);
            cx_ += text_width(part);
        }
        if (nl == std::string_view::npos) break;
        new_line();
        text.remove_prefix(nl + 1);
    }
    if (end_line) new_line();
}

inline void Surface::print(std::string_view text) { write_text(text, true); }
inline void Surface::print_continue(std::string_view text) { write_text(text, false); }
inline void Surface::new_line() {
    cx_ = scale_left();
    cy_ += text_height();
}
inline void Surface::tab(int column) {
    if (column < 1) column = 1;
    const double target = scale_left() + (column - 1) * average_char_width();
    if (cx_ > target) new_line();
    cx_ = target;
}

inline void Surface::text_out_pixels(int x_px, int y_px, std::string_view text, const DeviceFont& f) {
    do_text_pixels(x_px, y_px, text, f, fore_);
}

inline void Surface::clear() {
    do_clear(back_);
    move_to(scale_left(), scale_top());
}
inline bool Surface::paint_picture(const std::string& file, double x, double y, double w, double h) {
    return do_paint_picture(file, x, y, w, h);
}
inline bool Surface::save_picture(const std::string& file) { return do_save_picture(file); }

} // namespace vt::platform
