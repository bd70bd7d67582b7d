#pragma once
// The print preview window V_Previa: shows the last page file tmp_<n>.bmp in
// a viewport with zoom and scroll bars, and hands printing and paging back
// to the window that drew the page (the one registered in form_activo,
// reached through the `client` hook). It never draws a page itself and does
// not register itself as form_activo.
#include "platform/ui/child_window.hpp"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <string>

namespace vt::platform { class PreviewClient; }

namespace vt::platform::ui {

class PreviewWindow : public ChildWindow {
public:
    PreviewWindow();

    // The window registered in form_activo (nullptr: none that prints).
    std::function<PreviewClient*()> client;
    // Child-window placement (twips); 0 leaves the window where it is.
    double screen_width = 0;
    double window_height = 0;

    void Form_Activate() override;
    void zoom_in_Click();     // Zoom +
    void zoom_out_Click();    // Zoom -
    void horizontal_scroll_Change();
    void vertical_scroll_Change();
    void save_image_Click();  // Save Image as BMP
    void print_page_Click();  // Print
    void next_page_Click();   // Next Page
    void previous_page_Click();  // Previous Page
    void back_Click();        // Go Back

    double preview_zoom() const { return zoom_; }
    QWidget* viewport() const { return pic_ex1_; }
    QWidget* page_holder() const { return pic_in2_; }
    QScrollBar* vscroll() const { return vscroll_; }
    QScrollBar* hscroll() const { return hscroll_; }
    QPushButton* next_button() const { return next_; }
    QPushButton* previous_button() const { return previous_; }
    // Whether the last activation loaded a page file.
    bool page_loaded() const { return loaded_; }

private:
    std::string page_file() const;
    void size_step();
    void after_zoom();
    void place_twips_of(QWidget* w, double top, double left, double width, double height);

    QWidget* pic_ex1_;
    QWidget* pic_in2_;
    QLabel* pic_in3_;
    QScrollBar* vscroll_;
    QScrollBar* hscroll_;
    QPushButton* previous_;
    QPushButton* next_;
    double zoom_ = 1;
    bool loaded_ = false;
    double vp_top_ = 0, vp_left_ = 0, vp_w_ = 0, vp_h_ = 0;  // viewport, twips
};

// The preview window, loaded on first use.
PreviewWindow& preview_window();
// Runs on the preview window loaded now and on every one loaded later (its
// close box unloads it): what the program gives each of them.
void on_preview_loaded(std::function<void(PreviewWindow&)> setup);

} // namespace vt::platform::ui
