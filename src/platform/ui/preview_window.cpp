/*
 * Shows the current page file in a scrollable viewport and passes printing and paging to the
 * client. Form_Activate loads the file and works out the viewport, and size_step then lays out the
 * page for the present zoom and scroll values. Paging changes the shared print state, deletes the
 * old file, lets the client react and activates the window again. The scroll bars count in twips,
 * and px turns them into pixels only when widgets are placed.
 */
#include "platform/ui/preview_window.hpp"

#include "platform/dialogs.hpp"
#include "platform/file_swap.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/text.hpp"
#include "platform/ui/image_surface.hpp"
#include "platform/ui/qt_dialogs.hpp"

#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace vt::platform::ui {

namespace {

double tpp() { return screen_twips_per_pixel(); }
int px(double twips) { return static_cast<int>(std::lround(twips / tpp())); }

// Rounded to a 16-bit integer, halves to even.
int to_int16(double v) {
    double r = std::nearbyint(v);
    // Values beyond the 16-bit range stop at its limits and do not wrap round.
    if (r > 32767) r = 32767;
    if (r < -32768) r = -32768;
    return static_cast<int>(r);
}

// The Save box of the page: the path chosen, in the file system's bytes,
// after a question when a file of that name exists ("" when the user gives
// up).
std::string choose_bmp(const std::string& folder) {
    const std::string chosen = dialogs().save_file("Name of the BMP File to Save", folder, "*.bmp", "bmp");
    // A bare "*.bmp" is the filter handed back with no name typed, so it counts as giving up.
    if (chosen.empty() || chosen == "*.bmp") return {};
    std::error_code ec;
    if (std::filesystem::exists(chosen, ec) &&
        dialogs().message(text::shown_path(chosen) + "\r\nalready exists. Replace it?", Buttons::YesNo, Icon::Question,
                          "Save Image as BMP") != Answer::Yes)
        return {};
    return chosen;
}

} // namespace

// The widgets nest: pic_ex1_ is the fixed viewport that clips, pic_in2_ the holder that grows and
// slides inside it, and pic_in3_ the label with the page.
PreviewWindow::PreviewWindow()
    : pic_ex1_(new QWidget(this)),
      pic_in2_(new QWidget(pic_ex1_)),
      pic_in3_(new QLabel(pic_in2_)),
      vscroll_(new QScrollBar(Qt::Vertical, this)),
      hscroll_(new QScrollBar(Qt::Horizontal, this)),
      previous_(new QPushButton(QStringLiteral("&Previous Page"), this)),
      next_(new QPushButton(QStringLiteral("&Next Page"), this)) {
    set_caption("Preview");
    set_follows_main_window(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
    setPalette(pal);
    for (QWidget* w : {pic_ex1_, pic_in2_}) {
        w->setAutoFillBackground(true);
        QPalette p = w->palette();
        p.setColor(QPalette::Window, Qt::white);
        w->setPalette(p);
    }
    // The label stretches the bitmap to its own size, so zooming only resizes widgets and does not
    // load the page again.
    pic_in3_->setScaledContents(true);
    for (QScrollBar* s : {vscroll_, hscroll_}) {
        s->setSingleStep(10);
        s->setPageStep(50);
        s->setRange(0, 0);
        s->hide();
    }
    previous_->setGeometry(0, 0, 110, 25);
    next_->setGeometry(112, 0, 110, 25);
    previous_->hide();
    next_->hide();

    connect(vscroll_, &QScrollBar::valueChanged, this, [this] { vertical_scroll_Change(); });
    connect(hscroll_, &QScrollBar::valueChanged, this, [this] { horizontal_scroll_Change(); });
    connect(next_, &QPushButton::clicked, this, [this] { next_page_Click(); });
    connect(previous_, &QPushButton::clicked, this, [this] { previous_page_Click(); });

    menus().add_command("Go &Back", [this] { back_Click(); });
    menus().add_command("&Save Image as BMP", [this] { save_image_Click(); });
    menus().add_command("Zoom &+", [this] { zoom_in_Click(); });
    menus().add_command("Zoom &-", [this] { zoom_out_Click(); });
    menus().add_command("&Print", [this] { print_page_Click(); });
}

std::string PreviewWindow::page_file() const {
    return page_file_name(folders().temp_folder, print_state().page_file_number);
}

void PreviewWindow::place_twips_of(QWidget* w, double top, double left, double width, double height) {
    // At least one pixel each way, so a tiny or zero size still leaves a widget with a valid
    // geometry.
    w->setGeometry(px(left), px(top), std::max(1, px(width)), std::max(1, px(height)));
}

void PreviewWindow::Form_Activate() {
    const auto& e = print_state();
    // Activated while the output is not the preview, the window closes before it touches any file.
    if (e.destino != Destino::previa) {
        quit();
        return;
    }
    if (frame()) frame()->showNormal();
    set_pointer(Pointer::Hourglass);
    pic_ex1_->hide();

    QPixmap page;
    loaded_ = page.load(QString::fromStdString(page_file()), "BMP");
    // When loading fails the label keeps its former picture; page_loaded() tells the two cases
    // apart.
    if (loaded_) pic_in3_->setPixmap(page);

    // Placed before the inner sizes are read, as the viewport is worked out from them.
    if (screen_width > 0 && window_height > 0) place_twips(0, 0, screen_width, window_height);
    zoom_ = 1;

    const double sw = inner_width_twips();
    const double sh = inner_height_twips();
    if (e.page_kind == "U" || e.page_kind == "H") {
        // A landscape page is sized from the window's width and a portrait one from its height;
        // the other side follows through 0.66, close to the page's 2:3. An inner width of 15000
        // gives 14100 x 9306.
        vp_top_ = 0.05 * sh; vp_left_ = 0.02 * sw;
        vp_w_ = 0.94 * sw; vp_h_ = 0.94 * 0.66 * sw;
    } else if (e.page_kind == "V") {
        vp_top_ = 0.01 * sh; vp_left_ = 0.35 * sw;
        vp_w_ = 0.96 * 0.66 * sh; vp_h_ = 0.96 * sh;
    }
    // The whole page and its scroll bars stay inside the window: a viewport
    // that would reach past it shrinks, keeping the page's proportions.
    const double bar = 255;
    // The largest factor that leaves room for both bars. With an inner size of 15000 x 9000 the
    // height allows (9000 - 450 - 255) / 9306 = 0.891, so 14100 x 9306 shrinks to about 12568 x
    // 8295.
    const double cabe = std::min({1.0, (sw - vp_left_ - bar) / vp_w_, (sh - vp_top_ - bar) / vp_h_});
    // A window too small for even the margins gives a factor of zero or less, and the viewport
    // then keeps its size.
    if (cabe > 0 && cabe < 1) {
        vp_w_ *= cabe;
        vp_h_ *= cabe;
    }
    place_twips_of(pic_ex1_, vp_top_, vp_left_, vp_w_, vp_h_);
    place_twips_of(vscroll_, vp_top_, vp_left_ + vp_w_, 255, vp_h_);
    place_twips_of(hscroll_, vp_top_ + vp_h_, vp_left_, vp_w_, 255);
    size_step();
    vscroll_->hide();
    hscroll_->hide();
    pic_ex1_->show();
    set_pointer(Pointer::Default);
}

void PreviewWindow::size_step() {
    const double w = zoom_ * vp_w_;
    const double h = zoom_ * vp_h_;
    place_twips_of(pic_in2_, -vscroll_->value(), -hscroll_->value(), w, h);
    pic_in3_->setGeometry(0, 0, pic_in2_->width(), pic_in2_->height());
    // The range is the part of the page that does not fit: at zoom 2 it equals the viewport's
    // height, at zoom 1 it is 0. A lower maximum also pulls the bar's value down.
    vscroll_->setMaximum(std::max(0, to_int16(h - vp_h_)));
    hscroll_->setMaximum(std::max(0, to_int16(w - vp_w_)));
    // Called directly because the bars signal only when their value changes; the holder must match
    // the final values in either case.
    horizontal_scroll_Change();
    vertical_scroll_Change();
}

void PreviewWindow::zoom_in_Click() {
    zoom_ *= 1.2;
    // Zooming in goes 1, 1.2, 1.44, 1.728, 2. The cut at 2 means zooming out takes other steps:
    // 1.67, 1.39, 1.16, 1.
    if (zoom_ > 2) zoom_ = 2;
    after_zoom();
}

void PreviewWindow::zoom_out_Click() {
    zoom_ /= 1.2;
    if (zoom_ < 1) zoom_ = 1;
    after_zoom();
}

void PreviewWindow::after_zoom() {
    vscroll_->setVisible(zoom_ > 1);
    hscroll_->setVisible(zoom_ > 1);
    size_step();
    // Steps follow the range only once both bars have been moved.
    if (vscroll_->value() != 0 && hscroll_->value() != 0) {
        for (QScrollBar* s : {vscroll_, hscroll_}) {
            // For a maximum of 1000 a page step is 500 and a single step 200.
            s->setPageStep(s->maximum() / 2);
            s->setSingleStep(s->maximum() / 5);
        }
    }
}

// Each handler moves one axis and keeps the other, so the bars work independently.
void PreviewWindow::horizontal_scroll_Change() { pic_in2_->move(-px(hscroll_->value()), pic_in2_->y()); }
void PreviewWindow::vertical_scroll_Change() { pic_in2_->move(pic_in2_->x(), -px(vscroll_->value())); }

void PreviewWindow::save_image_Click() {
    const std::string chosen = choose_bmp(folders().program_folder);
    if (chosen.empty()) return;
    set_pointer(Pointer::Hourglass);
    // Copied beside the chosen name and renamed in whole; what a save
    // stopped there before left is removed first.
    remove_side_files(std::filesystem::path(chosen).parent_path().string());
    const std::string partial = part_file(chosen);
    std::error_code ec;
    std::filesystem::copy_file(page_file(), partial, std::filesystem::copy_options::overwrite_existing, ec);
    // Renamed only after a complete copy, so a failed copy leaves an existing file of that name as
    // it was. ec keeps the first failure for the message.
    if (!ec) std::filesystem::rename(partial, chosen, ec);
    set_pointer(Pointer::Default);
    if (ec) {
        // The clean-up has its own error code, or it would overwrite the reason shown to the user.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        dialogs().message("The picture could not be saved as " + text::shown_path(chosen) + ": " + ec.message(), Buttons::Ok,
                          Icon::Exclamation, "");
    }
}

void PreviewWindow::print_page_Click() {
    quit_back_as_left();
    next_->hide();
    previous_->hide();
    print_from_preview(client ? client() : nullptr);
}

void PreviewWindow::next_page_Click() {
    print_state().preview_page += 1;
    // Deleted while page_file_number still names the page on show. Form_Activate reads the number
    // afresh, so it follows any change made during the client's click.
    delete_page_file(folders().temp_folder, print_state().page_file_number);
    if (PreviewClient* c = client ? client() : nullptr) c->preview_Click(0);
    Form_Activate();
}

void PreviewWindow::previous_page_Click() {
    print_state().preview_page -= 1;
    delete_page_file(folders().temp_folder, print_state().page_file_number);
    if (PreviewClient* c = client ? client() : nullptr) c->preview_Click(0);
    Form_Activate();
}

void PreviewWindow::back_Click() {
    // Going back discards the page file, whereas printing leaves it in place here.
    delete_page_file(folders().temp_folder, print_state().page_file_number);
    next_->hide();
    previous_->hide();
    quit_back_as_left();
}

namespace {
// A QPointer turns null when the window is destroyed, so the next preview_window() call loads a
// new one and runs the setup on it.
QPointer<PreviewWindow> preview_slot;
std::function<void(PreviewWindow&)> preview_setup;
} // namespace

PreviewWindow& preview_window() {
    if (preview_slot) return *preview_slot;
    PreviewWindow& w = load_window(preview_slot);
    if (preview_setup) preview_setup(w);
    return w;
}

void on_preview_loaded(std::function<void(PreviewWindow&)> setup) {
    // Only one setup is held: a later call replaces it, and an empty function removes it.
    preview_setup = std::move(setup);
    if (preview_slot && preview_setup) preview_setup(*preview_slot);
}

} // namespace vt::platform::ui
