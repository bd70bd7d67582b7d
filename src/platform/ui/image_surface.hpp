#pragma once
// Surfaces backed by an image, so drawing persists: the image keeps what is
// drawn, survives covering and repaint, and can be saved as a bitmap.
//   ImageSurface   the image and its surface (the preview canvas uses it bare)
//   SurfaceWidget  a window area or picture box showing its ImageSurface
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

    // The image with every pending stroke in it. It may be larger than the
    // drawing area: it only grows, so a window made smaller and larger again
    // keeps its drawing.
    const QImage& image();
    // The drawing area as an image of its own size.
    QImage area_image();
    // New drawing area; what was drawn stays at its pixels, new area takes
    // the back colour.
    void resize(int pixel_width, int pixel_height);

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
    QImage image_;
    int width_, height_;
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
    ImageSurface surface_;
};

} // namespace vt::platform::ui
