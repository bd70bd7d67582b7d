/*
 * Pins down the drawing model of RecordingSurface and the choice of where printing goes. The
 * surface tests make drawing calls and then read the log, where primitives keep their coordinates
 * and the pen they were drawn with, or the current position and scale. The PrintTarget tests set
 * up print_state(), which the whole process shares, and look at the surface, page files or print
 * click that follow from it.
 */
#include <string>
#include <unistd.h>
#include "platform/print_target.hpp"
#include "platform/recording_surface.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace vt::platform;
using K = Primitive::Kind;

TEST(RecordingSurface, CurrentPositionFollowsLinesCirclesAndPoints) {
    RecordingSurface s;
    s.line(10, 20, 30, 40);
    EXPECT_EQ(s.current_x(), 30);
    EXPECT_EQ(s.current_y(), 40);
    s.line_to(50, 60, rgb(255, 0, 0));
    s.circle(100, 110, 25);
    // A circle leaves the current position at its centre, not on its rim.
    EXPECT_EQ(s.current_x(), 100);
    EXPECT_EQ(s.current_y(), 110);
    s.pset(5, 6);
    EXPECT_EQ(s.current_x(), 5);

    // An ASSERT, since indexing a shorter log below would read past its end; on failure the whole
    // log is printed.
    ASSERT_EQ(s.log.size(), 4u) << s.describe_all();
    const auto& cont = s.log[1];
    EXPECT_EQ(cont.x1, 30);  // continued from the end of the first line
    EXPECT_EQ(cont.y1, 40);
    EXPECT_EQ(cont.pen.color, rgb(255, 0, 0));
    EXPECT_EQ(s.log[0].pen.color, 0) << "no colour given: the fore colour";
}

TEST(RecordingSurface, PenStateTravelsWithEachPrimitive) {
    RecordingSurface s;
    s.set_draw_width(2);
    s.set_draw_style(DrawStyle::DashDot);
    s.circle(320, 240, 100, rgb(0, 0, 255));
    // The pen changes after the first circle is drawn. That circle must still show width 2 and
    // DashDot, so a primitive has to hold its own copy of the pen and not refer to the surface's.
    s.set_draw_style(DrawStyle::Solid);
    s.set_draw_width(1);
    s.set_fill_style(FillStyle::Solid);
    s.set_fill_color(rgb(255, 255, 255));
    s.circle(320, 240, 20, 0);
    s.set_fill_style(FillStyle::Transparent);
    s.arc(320, 240, 50, 0, M_PI / 2);

    // Circles and arcs are logged under one kind, so three entries are expected; the full flag
    // tells an arc from a whole circle.
    auto e = s.of_kind(K::Ellipse);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].pen.width, 2);
    EXPECT_EQ(e[0].pen.style, DrawStyle::DashDot);
    EXPECT_EQ(e[0].pen.fill_style, FillStyle::Transparent);
    EXPECT_EQ(e[1].pen.fill_style, FillStyle::Solid);
    EXPECT_EQ(e[1].pen.fill_color, rgb(255, 255, 255));
    EXPECT_FALSE(e[2].full);
    EXPECT_DOUBLE_EQ(e[2].end, M_PI / 2);
    EXPECT_EQ(s.draw_width(), 1);
}

TEST(RecordingSurface, NegativeArcAnglesDrawRadiusEdges) {
    RecordingSurface s;
    // The minus sign is a request to join that end to the centre, not part of the angle: -0.5 is
    // stored as 0.5 with pie_start set, while 1.0 gets no edge.
    s.arc(0, 0, 10, -0.5, 1.0);
    const auto& a = s.log.at(0);
    EXPECT_TRUE(a.pie_start);
    EXPECT_FALSE(a.pie_end);
    EXPECT_DOUBLE_EQ(a.start, 0.5);
}

TEST(RecordingSurface, UserScaleMapsOntoTheDevice) {
    RecordingSurface s(1200, 800);
    // 18000 units over 1200 pixels, and 12000 over 800, make 15 units a pixel both ways, so x 9000
    // falls on pixel 600.
    s.set_scale(0, 0, 18000, 12000);
    EXPECT_EQ(s.scale_mode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(s.to_pixels_x(9000), 600);
    EXPECT_DOUBLE_EQ(s.to_pixels_y(12000), 800);
    EXPECT_DOUBLE_EQ(s.from_pixels_x(1200), 18000);
    s.set_scale_mode(ScaleMode::Twips);
    // Twips follow from the pixel size, not from the user scale just left: 1200 pixels at 15 twips
    // each.
    EXPECT_DOUBLE_EQ(s.scale_width(), 18000);
    s.set_scale_mode(ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(s.scale_height(), 800);
    s.set_scale_mode(ScaleMode::User);  // keeps the pixel scale until one is given
    EXPECT_DOUBLE_EQ(s.scale_width(), 1200);
    // Only the vertical scale changes. -400 units over 800 pixels is -0.5 a pixel, so y -200 lies
    // at pixel 400.
    s.set_scale_height(-400);  // y upwards
    EXPECT_DOUBLE_EQ(s.scale_width(), 1200);
    EXPECT_DOUBLE_EQ(s.to_pixels_y(-200), 400);
}

TEST(RecordingSurface, FontSizeReadsBackInWholePixels) {
    // A size in points becomes pixels (20 twips a point), is rounded to a whole pixel, at least
    // one, and is turned back. 8 points at 15 twips a pixel are 160 / 15 = 10.67, so 11 pixels,
    // which read as 11 * 15 / 20 = 8.25. At 2.4 twips they make 67 pixels, or 8.04.
    struct Case { double set; double tpp; double reads; } cases[] = {
        {8, 15, 8.25}, {15, 15, 15}, {9, 15, 9}, {12, 15, 12}, {8.25, 15, 8.25},
        {8, 2.4, 8.04}, {0.1, 15, 0.75},  // 600 dpi printer; never below one pixel
    };
    for (const auto& c : cases) {
        RecordingSurface s(100, 100, c.tpp);
        s.set_font_size(c.set);
        EXPECT_NEAR(s.font_size(), c.reads, 1e-6) << c.set << " at " << c.tpp;
    }
}

TEST(RecordingSurface, TextAdvancesOrEndsTheLine) {
    RecordingSurface s(1200, 800);
    s.set_scale(0, 0, 18000, 12000);
    s.set_font_size(15);
    EXPECT_NEAR(s.text_height(), 345, 1e-9);  // 1.15 em of 20 px, 15 twips each
    s.move_to(1000, 2000);
    s.print_continue("ab");
    // A letter is half an em wide: 10 of 20 pixels, 150 units, so "ab" moves x by 300.
    EXPECT_NEAR(s.current_x(), 1000 + 2 * 150, 1e-9);
    EXPECT_EQ(s.current_y(), 2000);
    s.print("cd");
    // print ends the line: x returns to the left edge, not to the 1000 where the text began, and y
    // goes down by one text height.
    EXPECT_EQ(s.current_x(), 0);
    EXPECT_NEAR(s.current_y(), 2345, 1e-9);
    s.print("one\r\ntwo");
    auto t = s.of_kind(K::Text);
    // "ab", "cd", "one" and "two": a line break inside the text splits it into two primitives.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_NEAR(t[1].x1, 1300, 1e-9);
    EXPECT_NEAR(t[3].y1, 2345 + 345, 1e-9);
    EXPECT_EQ(t[3].x1, 0);
    EXPECT_EQ(t[0].font.size, 15);
}

TEST(RecordingSurface, TabGoesToAColumnOrToTheNextLine) {
    RecordingSurface s;  // pixels; 8.25 pt = 11 px em, columns 5.5 px
    // Columns count from 1, so column 3 starts at (3 - 1) * 5.5 = 11.
    s.tab(3);
    EXPECT_DOUBLE_EQ(s.current_x(), 11);
    EXPECT_EQ(s.current_y(), 0);
    s.print_continue("xxxxxx");  // to 44
    // The position, 44, is already past column 3, so the tab drops one line, 11 * 1.15 = 12.65
    // pixels, and goes to the column there.
    s.tab(3);
    EXPECT_DOUBLE_EQ(s.current_x(), 11);
    EXPECT_NEAR(s.current_y(), 12.65, 1e-9);
}

TEST(RecordingSurface, ClearReturnsToTheTopLeftCorner) {
    RecordingSurface s;
    s.set_scale(-100, -50, 200, 100);
    s.set_back_color(rgb(1, 2, 3));
    s.line(1, 1, 2, 2);
    s.clear();
    // The corner is that of the user scale, not the point 0, 0.
    EXPECT_EQ(s.current_x(), -100);
    EXPECT_EQ(s.current_y(), -50);
    EXPECT_EQ(s.log.back().kind, K::Clear);
    // The wipe is itself logged, with the back colour in the field where a line has its own.
    EXPECT_EQ(s.log.back().pen.color, rgb(1, 2, 3));
}

TEST(PrintTarget, SurfaceFollowsTheDestino) {
    RecordingSurface printer, canvas;
    auto& e = print_state();
    e.printer = [&]() -> Surface& { return printer; };
    e.preview_canvas = [&]() -> Surface& { return canvas; };
    const std::pair<Destino, Surface*> casos[] = {{Destino::previa, &canvas},
                                                  {Destino::impresora, &printer},
                                                  {Destino::ventana, &printer}};
    for (auto [d, expected] : casos) {
        e.destino = d;
        EXPECT_EQ(&print_surface(), expected) << static_cast<int>(d);
        EXPECT_EQ(prints_to_preview(), d == Destino::previa);
    }
    // Both functions refer to surfaces local to this test, while the state outlives it, so they
    // must be taken out before it ends.
    e.printer = nullptr;
    e.preview_canvas = nullptr;
    print_surface().line(0, 0, 1, 1);         // nowhere, but no crash
}

TEST(PrintTarget, PageFilesAreNumberedAndCleanedUp) {
    namespace fs = std::filesystem;
    // The process number keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("vt_print_target_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    EXPECT_EQ(page_file_name(dir.string(), 1), (dir / "tmp_1.bmp").string());
    EXPECT_EQ(page_file_name("w/", 12), "w/tmp_12.bmp");
    for (const char* n : {"tmp_1.bmp", "TMP_2.BMP", "tmp_x.bmp", "tmp_3.bmp.keep", "datos.tmp"})
        std::ofstream(dir / n) << "x";
    EXPECT_TRUE(delete_page_file(dir.string(), 1));
    EXPECT_FALSE(delete_page_file(dir.string(), 1));
    // Of the four files left only TMP_2.BMP has a number between "tmp_" and a final ".bmp", in any
    // case. tmp_x.bmp has no number and tmp_3.bmp.keep goes on after the extension.
    EXPECT_EQ(delete_page_files(dir.string()), 1);     // TMP_2.BMP
    EXPECT_TRUE(fs::exists(dir / "tmp_x.bmp"));
    EXPECT_TRUE(fs::exists(dir / "datos.tmp"));
    fs::remove_all(dir);
}

TEST(PrintTarget, PrintFromPreviewUsesThePageKind) {
    struct Client : PreviewClient {
        std::vector<int> printed;
        void print_Click(int i) override { printed.push_back(i); }
        void preview_Click(int) override {}
    } c;
    auto& e = print_state();
    for (const char* k : {"U", "V", "H", "X", ""}) {
        e.page_kind = k;
        print_from_preview(&c);
    }
    // "U", "V" and "H" click buttons 0, 1 and 2; an unknown or empty kind clicks none.
    EXPECT_EQ(c.printed, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(print_from_preview(nullptr));
    EXPECT_EQ(page_kind_of(0), "U");
    EXPECT_EQ(page_kind_of(1), "V");
    EXPECT_EQ(page_kind_of(2), "H");
}
