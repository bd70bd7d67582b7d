#pragma once
// Surfaces backed by an image, so drawing persists: the image keeps what is
// drawn, survives covering and repaint, and can be saved as a bitmap.
//   ImageSurface   the image and its surface (the preview canvas uses it bare)
//   SurfaceWidget  a window area or picture box showing its ImageSurface
// Positions, sizes and metrics are the surface's pixels, the widget's own; on
// a screen with a device pixel ratio above 1 the image holds that many device
// pixels for each of them, so lines and text are drawn sharp at the screen's
// resolution rather than drawn at 1x and scaled up.
#include "platform/ui/painter_surface.hpp"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace vt::platform::ui {

// Twips per pixel of the screen (15 on a 96 dpi screen).
double screen_twips_per_pixel();

class ImageSurface : public PainterSurface {
public:
    explicit ImageSurface(int pixel_width = 1, int pixel_height = 1);
    ~ImageSurface() override;

    int pixel_width() const override { return width_; }
    int pixel_height() const override { return height_; }
    double twips_per_pixel_x() const override { return tpp_; }
    double twips_per_pixel_y() const override { return tpp_; }

    // The image with every pending stroke in it, in device pixels (its
    // devicePixelRatio is the surface's). It may be larger than the drawing
    // area: it only grows, so a window made smaller and larger again keeps
    // its drawing.
    const QImage& image();
    // The drawing area as an image of its own size (in device pixels).
    QImage area_image();
    // New drawing area; what was drawn stays at its pixels, new area takes
    // the back colour.
    void resize(int pixel_width, int pixel_height);
    // Device pixels per surface pixel (1 unless the screen asks for more).
    // A new ratio keeps what was drawn, scaled, until it is drawn anew.
    double device_pixel_ratio() const { return ratio_; }
    void set_device_pixel_ratio(double ratio);

    // Called whenever something is drawn (a widget repaints itself).
    std::function<void()> on_change;

protected:
    QPainter* painter() override;
    QPaintDevice* metrics_device() const override { return const_cast<QImage*>(&image_); }
    void do_clear(Color back) override;
    bool do_save_picture(const std::string& file) override;

private:
    void end_painting();
    // Grows the image to the drawing area (resize only records the area).
    void grow();
    // The area in device pixels.
    int device_width() const;
    int device_height() const;
    QImage image_;
    int width_, height_;
    double ratio_ = 1;
    Color grow_back_ = 0xFFFFFF;  // the back colour when the area last grew
    std::unique_ptr<QPainter> painter_;
    double tpp_;
};

// A window's drawing area or a picture box: persistent drawing, pixels scale.
class SurfaceWidget : public QWidget {
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);
    // Follows the widget's size, also before the widget is first shown.
    ImageSurface& surface();
    // Paints the back colour as the widget's own background too.
    void set_back_color(Color c);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    // The surface takes the ratio of the screen the widget shows on.
    void follow_screen();
    ImageSurface surface_;
};

} // namespace vt::platform::ui
