// The Printer and Preview commands, the page files and the preview window.
#include <string>
#include <unistd.h>
#include "platform/dialogs.hpp"
#include "platform/folders.hpp"
#include "platform/print_target.hpp"
#include "platform/textfile.hpp"
#include "platform/surface.hpp"
#include "platform/ui/preview_canvas.hpp"
#include "platform/ui/preview_window.hpp"
#include "platform/ui/print_protocol.hpp"
#include "platform/ui/printer_surface.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <filesystem>

using namespace vt::platform;
using namespace vt::platform::ui;
namespace fs = std::filesystem;

namespace {

// Handling one event can post others, hence several rounds. Deferred deletes are sent by hand
// because processEvents, called outside a running event loop, leaves them waiting.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A chart window with one page layout or with portrait and landscape.
class PageWindow : public ChildWindow, public PreviewClient {
public:
    // The index is noted before the command runs, so a print that the user cancels is still listed
    // here.
    std::vector<int> printed;
    std::vector<int> previewed;
    // Filled by draw, one entry in each list per page drawn; a cancelled command adds none.
    std::vector<int> pages_drawn;
    std::vector<Destino> destinos;
    int activations = 0;
    void Form_Activate() override { ++activations; }
    void print_Click(int i) override {
        printed.push_back(i);
        // The command is given the drawing as a callback and decides whether to run it, on which
        // surface and for which destination.
        print_command(*this, i, [this](Surface& s, Destino d) { draw(s, d); });
    }
    void preview_Click(int i) override {
        previewed.push_back(i);
        preview_command(*this, i, [this](Surface& s, Destino d) { draw(s, d); });
    }
    void draw(Surface& s, Destino d) {
        // Reads the shared page number at the moment of drawing, which is how a test sees that
        // Next Page moved it on before the redraw.
        pages_drawn.push_back(print_state().preview_page);
        destinos.push_back(d);
        // The line is placed by the surface's own scale, so it crosses the middle of the page at
        // any size or orientation; the page file test looks for a black pixel on it.
        s.line(0, s.scale_height() / 2, s.scale_width(), s.scale_height() / 2, 0);
    }
};

// Gives each test a main window, a chart window and an empty folder. The folders, the print state
// and the preview window are shared by the whole process, so what SetUp changes there must be
// undone or reset in TearDown, or it would leak into the next test. The process id in the folder's
// name keeps runs at the same time apart.
struct PreviewFixture : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("vt_preview_test_" + std::to_string(::getpid()));
    // A copy taken before SetUp points the folders at the test's own; TearDown puts it back.
    Folders saved = folders();
    MainWindow main;
    PageWindow* page = nullptr;
    ScriptedDialogs script;
    // Declared after script, which it refers to, so that it is destroyed first.
    DialogsGuard guard{script};

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        folders().temp_folder = dir.string() + "/";
        folders().program_folder = dir.string() + "/";
        // A fresh state starts the page file numbers again, so the first preview of a test writes
        // tmp_1.bmp.
        print_state() = PrintState{};
        install_print_targets();
        main.resize(1000, 750);
        main.show();
        page = new PageWindow;
        page->show_window();
        // The callback captures the fixture, so TearDown must clear it before the fixture is gone.
        preview_window().client = [this]() -> PreviewClient* { return page; };
        preview_window().screen_width = 14000;
        preview_window().window_height = 10000;
        settle();
    }
    void TearDown() override {
        preview_window().quit();
        preview_window().client = nullptr;
        print_state() = PrintState{};
        folders() = saved;
        fs::remove_all(dir);
    }
    bool page_file(int n) const { return fs::exists(dir / ("tmp_" + std::to_string(n) + ".bmp")); }
};

} // namespace

// File numbers count previews, not chart pages or layouts: indexes 0, 2 and 1 write tmp_1, tmp_2
// and tmp_3. Go Back deletes its own file but does not free the number.
TEST_F(PreviewFixture, PagesAreNumberedThroughTheRunAndCleanedUp) {
    page->preview_Click(0);
    settle();
    ASSERT_TRUE(page_file(1));
    EXPECT_EQ(print_state().destino, Destino::previa);
    EXPECT_EQ(page->destinos, std::vector<Destino>{Destino::previa});
    EXPECT_EQ(print_state().page_kind, "U");
    const QImage img(QString::fromStdString((dir / "tmp_1.bmp").string()));
    // Pixels times twips per pixel must give the page's 18000 units back; at 15 twips a pixel,
    // that would be 1200 pixels.
    EXPECT_EQ(img.width() * preview_canvas().twips_per_pixel_x(), 18000);
    EXPECT_EQ(QColor(img.pixel(img.width() / 3, img.height() / 2)), QColor(Qt::black))
        << "the page drew on the canvas it was given";
    EXPECT_TRUE(preview_window().shown());
    EXPECT_TRUE(preview_window().page_loaded());
    EXPECT_EQ(preview_window().caption(), "Preview");

    page->preview_Click(2);
    settle();
    EXPECT_TRUE(page_file(2));
    EXPECT_EQ(print_state().page_kind, "H");
    preview_window().back_Click();  // Go Back
    EXPECT_FALSE(page_file(2));
    EXPECT_FALSE(preview_window().shown());

    page->preview_Click(1);
    settle();
    EXPECT_TRUE(page_file(3)) << "numbers go on after Go Back";
    EXPECT_EQ(QImage(QString::fromStdString((dir / "tmp_3.bmp").string())).height() *
                  preview_canvas().twips_per_pixel_y(),
              18000);
    // The count is of files really removed: tmp_1 and tmp_3, as tmp_2 went with Go Back.
    EXPECT_EQ(delete_page_files(folders().temp_folder), 2);
    EXPECT_FALSE(page_file(1));
    EXPECT_FALSE(page_file(3));
}

// Index 1 must travel from the preview back to the window's print_Click, which then asks before
// printing. The test answers Cancel first and Ok afterwards.
TEST_F(PreviewFixture, PrintFromThePreviewGoesBackToTheWindowWithItsPageKind) {
    page->preview_Click(1);
    settle();
    script.answers = {Answer::Cancel};
    preview_window().print_page_Click();
    EXPECT_EQ(page->printed, std::vector<int>{1});
    EXPECT_FALSE(preview_window().shown());
    ASSERT_EQ(script.calls.size(), 1u);
    const std::string device = printer_surface().device_name();
    EXPECT_EQ(script.calls[0].text, "Printing Portrait in \r" + device);
    EXPECT_EQ(script.calls[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(script.calls[0].icon, Icon::Information);
    // The destination has already changed to the printer although the user cancelled.
    EXPECT_EQ(print_state().destino, Destino::impresora);
    EXPECT_EQ(page->destinos, std::vector<Destino>{Destino::previa}) << "Cancel draws no page";
    EXPECT_TRUE(page_file(1)) << "the page file stays";

    const fs::path pdf = printer_surface().pdf_file();
    EXPECT_FALSE(fs::exists(pdf)) << "Cancel prints nothing";
    EXPECT_EQ(pdf.parent_path(), dir) << "the PDF goes to the working folder";
    // The printer object was made before this test's folder: follow it.
    printer_surface().follow_default_printer();
    script.answers = {Answer::Ok};
    page->print_Click(0);
    // Index 0 names no orientation in the question, unlike Portrait for index 1, and prints with
    // orientation 2, which is landscape.
    EXPECT_EQ(script.calls.back().text, "Printing in \r" + printer_surface().device_name());
    EXPECT_EQ(printer_surface().orientation(), 2);
    EXPECT_EQ(page->destinos.back(), Destino::impresora);
    EXPECT_TRUE(fs::exists(pdf));
}

TEST_F(PreviewFixture, ActivationWhilePrintingHidesThePreview) {
    page->preview_Click(0);
    settle();
    comando_sin_pagina(Destino::impresora);  // a Printer command with nothing to print
    preview_window().Form_Activate();
    EXPECT_FALSE(preview_window().shown());
    settle();
    EXPECT_EQ(page->activations, 2) << "the window under the preview is active again";
}

// Five clicks each way run past both limits, so the extra ones must change nothing.
TEST_F(PreviewFixture, ZoomStaysBetweenOneAndTwo) {
    page->preview_Click(0);
    settle();
    PreviewWindow& v = preview_window();
    EXPECT_EQ(v.preview_zoom(), 1);
    EXPECT_FALSE(v.vscroll()->isVisible());
    for (int i = 0; i < 5; ++i) v.zoom_in_Click();
    EXPECT_EQ(v.preview_zoom(), 2);
    EXPECT_TRUE(v.vscroll()->isVisible());
    EXPECT_TRUE(v.hscroll()->isVisible());
    // The holder is the whole enlarged page and the viewport the part in sight, so zoom 2 makes
    // one twice as wide as the other, give or take 2 pixels of rounding.
    EXPECT_NEAR(v.page_holder()->width(), 2 * v.viewport()->width(), 2);
    EXPECT_GT(v.hscroll()->maximum(), 0);
    v.hscroll()->setValue(v.hscroll()->maximum());
    EXPECT_LT(v.page_holder()->x(), 0) << "the scroll bar moves the page";
    for (int i = 0; i < 5; ++i) v.zoom_out_Click();
    EXPECT_EQ(v.preview_zoom(), 1);
    EXPECT_FALSE(v.vscroll()->isVisible());
    // The page was scrolled to its right end before zooming out; with no range left, it must be
    // back at the origin.
    EXPECT_EQ(v.hscroll()->maximum(), 0);
    EXPECT_EQ(v.page_holder()->pos(), QPoint(0, 0));
}

TEST_F(PreviewFixture, PortraitPagesStandTallNearTheMiddle) {
    page->preview_Click(1);
    settle();
    const QRect vp = preview_window().viewport()->geometry();
    EXPECT_GT(vp.height(), vp.width());
    // The left edge is a share of the window's width: in a window 1000 pixels wide, a portrait
    // page starts near 350 and a landscape one near 20.
    EXPECT_NEAR(vp.left(), 0.35 * preview_window().width(), 2);
    page->show_window();  // the user goes back to the chart window
    page->preview_Click(2);
    settle();
    const QRect wide = preview_window().viewport()->geometry();
    EXPECT_GT(wide.width(), wide.height());
    EXPECT_NEAR(wide.left(), 0.02 * preview_window().width(), 2);
}

TEST_F(PreviewFixture, SaveCopiesThePageOnlyWhenANameWasChosen) {
    page->preview_Click(0);
    settle();
    const fs::path target = dir / "saved.bmp";
    // An empty name is a cancelled box and "*.bmp" is the proposal left as it was. Neither names a
    // file, so the folder still holds just the page file.
    script.files = {"", "*.bmp"};
    preview_window().save_image_Click();
    preview_window().save_image_Click();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    script.files = {target.string(), target.string()};
    preview_window().save_image_Click();
    preview_window().save_image_Click();  // an existing file is replaced
    // One box for each of the four saves, plus the question about the existing file in the last: 4
    // + 1 = 5. Call 3 is therefore the last save's file box, and call 4 its question.
    ASSERT_EQ(script.calls.size(), 5u);
    EXPECT_TRUE(script.calls[3].is_file);
    EXPECT_EQ(script.calls[3].title, "Name of the BMP File to Save");
    EXPECT_EQ(fs::file_size(target), fs::file_size(dir / "tmp_1.bmp"));
}

// The Save box of the page goes through the program's dialogs: it opens in
// the Vantorell folder, takes the path's own bytes, and asks before it
// replaces a file, naming it as typed; a No keeps the file.
TEST_F(PreviewFixture, SaveBoxOpensInItsFolderAndAsksBeforeReplacing) {
    const std::string folder = dir.string() + "/j\xC3\xBCrgen/";
    fs::create_directories(folder);
    // Only the program folder moves; the page file still goes to the temp folder, dir.
    folders().program_folder = folder;
    page->preview_Click(0);
    settle();
    const std::string target = folder + "M\xC3\xBCller.bmp";
    vt::text::write_file(target, "mine");
    // This name ends in .vt-part and must be gone after the saves. The next has .vt-part in the
    // middle, so it must be kept.
    vt::text::write_file(folder + "Seite 2.bmp.vt-part", "left by a save stopped midway");
    vt::text::write_file(folder + "notes.vt-part.txt", "the user's own");
    script.files = {target, target};
    script.answers = {Answer::No, Answer::Yes};
    preview_window().save_image_Click();
    EXPECT_EQ(vt::text::read_file(target), "mine");
    preview_window().save_image_Click();
    // Each save asks twice, first for the file and then about replacing it: boxes are calls 0 and
    // 2, questions 1 and 3.
    ASSERT_EQ(script.calls.size(), 4u);
    for (int i : {0, 2}) {
        EXPECT_TRUE(script.calls[i].is_file);
        EXPECT_EQ(script.calls[i].text, folder);  // the folder it opened in
        EXPECT_EQ(script.calls[i].proposed, "*.bmp");
    }
    for (int i : {1, 3}) {
        // Dialog texts hold one byte for each accented letter (\xFC), while the path on disk holds
        // its two UTF-8 bytes (\xC3\xBC).
        EXPECT_EQ(script.calls[i].text, dir.string() + "/j\xFCrgen/M\xFCller.bmp\r\nalready exists. Replace it?");
        EXPECT_EQ(script.calls[i].buttons, Buttons::YesNo);
        EXPECT_EQ(script.calls[i].title, "Save Image as BMP");
    }
    EXPECT_EQ(fs::file_size(target), fs::file_size(dir / "tmp_1.bmp"));
    EXPECT_FALSE(fs::exists(folder + "Seite 2.bmp.vt-part"));
    EXPECT_EQ(vt::text::read_file(folder + "notes.vt-part.txt"), "the user's own");
}

TEST_F(PreviewFixture, NextPageDrawsTheFollowingPageAndDropsTheLastFile) {
    print_state().preview_page = 1;
    page->preview_Click(0);
    settle();
    preview_window().next_page_Click();
    settle();
    // Moving to another page writes a new file and removes the one that was showing, so page files
    // do not pile up while the user leafs through.
    EXPECT_FALSE(page_file(1));
    EXPECT_TRUE(page_file(2));
    EXPECT_EQ(page->pages_drawn, (std::vector<int>{1, 2}));
    EXPECT_TRUE(preview_window().page_loaded());
    preview_window().previous_page_Click();
    settle();
    EXPECT_FALSE(page_file(2));
    EXPECT_EQ(page->pages_drawn.back(), 1);
}

TEST_F(PreviewFixture, ScrollStepsFollowTheRangeOnlyOnceBothBarsHaveMoved) {
    page->preview_Click(0);
    settle();
    PreviewWindow& v = preview_window();
    v.zoom_in_Click();
    // Steps as they stand after the first zoom, with both bars still at their start.
    const int small = v.hscroll()->singleStep(), large = v.hscroll()->pageStep();
    v.hscroll()->setValue(v.hscroll()->maximum());
    v.zoom_in_Click();
    EXPECT_EQ(v.hscroll()->singleStep(), small) << "one bar moved: the steps stay";
    EXPECT_EQ(v.hscroll()->pageStep(), large);
    // The horizontal bar has been moved already, so now both are off their start and the next zoom
    // sets the steps anew.
    v.vscroll()->setValue(v.vscroll()->maximum());
    v.zoom_in_Click();
    for (QScrollBar* s : {v.hscroll(), v.vscroll()}) {
        ASSERT_GT(s->maximum(), 0);
        // Both steps come from the new range in whole numbers: a maximum of 500 gives a page step
        // of 250 and a single step of 100.
        EXPECT_EQ(s->pageStep(), s->maximum() / 2);
        EXPECT_EQ(s->singleStep(), s->maximum() / 5);
    }
}
