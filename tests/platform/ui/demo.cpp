/*
 * Shows a main window holding one child window, paints a zodiac wheel in the child and saves a
 * picture of the main window. save_demo_screenshot builds the menus, then places the DemoChart by
 * the main window's inner size. The chart paints through the Surface of its SurfaceWidget, and its
 * drawing is redone through Form_Activate once the placing is over. Events are processed between
 * the steps, so that each one works on settled windows.
 */
#include "platform/ui/demo.hpp"

#include "platform/ui/child_window.hpp"
#include "platform/ui/image_surface.hpp"

#include <QApplication>
#include <QVBoxLayout>

#include <cmath>

namespace vt::platform::ui {

namespace {

class DemoChart : public ChildWindow {
public:
    DemoChart() : canvas_(new SurfaceWidget(this)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(canvas_);
        QMenu* options = menus().add_menu("&Options");
        options_.add(options, 1, "&Transpersonal Planets Aspects");
        options_.add(options, 2, "&Moon's Node Aspects");
        options_.set_checked(1, true);
        options_.set_checked(2, true);
        menus().add_command("&Print", [] {});
        menus().add_command("&Quit", [this] { quit(); });
        set_caption("RADIX Chart for Demo");
    }

    void Form_Activate() override { draw(); }

private:
    void draw() {
        Surface& s = canvas_->surface();
        s.clear();
        const double cx = s.scale_width() / 2, cy = s.scale_height() / 2;
        const double r = std::min(cx, cy) * 0.85;
        s.set_draw_width(2);
        s.circle(cx, cy, r, 0);
        s.set_draw_width(1);
        s.circle(cx, cy, r * 0.82, 0);
        s.set_draw_style(DrawStyle::DashDot);
        s.circle(cx, cy, r * 0.6, rgb(0, 0, 255));
        s.set_draw_style(DrawStyle::Solid);
        const Color element[] = {rgb(255, 0, 0), rgb(0, 160, 0), rgb(230, 180, 0), rgb(0, 0, 255)};
        for (int k = 0; k < 12; ++k) {
            // Signs start at the left and go down by 30 degrees each. As y grows downwards, k = 0
            // (180 degrees) is the left point and k = 3 (90 degrees) the bottom, so the wheel runs
            // counter-clockwise.
            const double a = (180 - 30.0 * k) * M_PI / 180;
            s.line(cx + r * 0.82 * std::cos(a), cy + r * 0.82 * std::sin(a), cx + r * std::cos(a),
                   cy + r * std::sin(a), 0);
            const double m = a - 15 * M_PI / 180;
            s.set_fore_color(element[k % 4]);
            s.set_font_name("Zodgly");
            s.set_font_size(14);
            const std::string glyph(1, static_cast<char>(144 + k));
            // The text position is a top left corner, so half the width and height come off to
            // centre the sign in its ring: (0.82 + 1) / 2 = 0.91 of r.
            s.move_to(cx + r * 0.91 * std::cos(m) - s.text_width(glyph) / 2,
                      cy + r * 0.91 * std::sin(m) - s.text_height() / 2);
            s.print_continue(glyph);
        }
        s.set_fore_color(rgb(255, 0, 0));
        s.arc(cx, cy, r * 0.45, 0, M_PI / 2, rgb(255, 0, 0));
        s.line(cx - r * 0.6, cy, cx + r * 0.6, cy, rgb(0, 160, 0));
        s.line_to(cx, cy - r * 0.5, rgb(0, 160, 0));
        s.set_fill_style(FillStyle::Solid);
        s.set_fill_color(rgb(255, 255, 255));
        // Drawn after the lines, so the white disc covers the green one at the centre.
        s.circle(cx, cy, r * 0.1, 0);
        s.set_fill_style(FillStyle::Transparent);
        s.set_fore_color(0);
        s.set_font_name("Arial");
        s.set_font_size(10);
        s.move_to(8, 8);
        s.print("Vantorell");
        s.print_continue("Sun ");
        s.set_font_name("Zodgly");
        s.print_continue("\xC0");
        s.set_font_name("Arial");
        // print_continue kept the earlier pieces on this line across the font changes; print ends
        // it. The space after \xB0 also ends the hex escape, which would otherwise take in the A.
        s.print(" 12\xB0 Aries");
    }

    SurfaceWidget* canvas_;
    MenuArray options_{[this](int i) { options_.set_checked(i, !options_.checked(i)); }};
};

} // namespace

bool save_demo_screenshot(const std::string& png_file) {
    MainWindow main;
    QMenu* file = main.menus().add_menu("&File");
    add_entry(file, "&Quit", [&main] { main.close(); });
    main.menus().add_command("&Calculation", [] {});
    main.menus().add_command("&Ephemeris", [] {});
    main.menus().add_command("&Research", [] {});
    main.set_caption("Vantorell 6.97E");
    main.resize(1000, 720);
    main.show();
    QApplication::processEvents();

    auto* chart = new DemoChart;
    chart->show_window();
    // Sizes are in twips; the 5% left over keeps some of the workspace in sight.
    chart->place_twips(0, 0, 0.95 * main.inner_width_twips(), 0.95 * main.inner_height_twips());
    QApplication::processEvents();
    chart->Form_Activate();  // redraw at the placed size
    QApplication::processEvents();
    return main.grab().save(QString::fromStdString(png_file), "PNG");
}

} // namespace vt::platform::ui
