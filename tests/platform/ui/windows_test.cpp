// The life of child windows in the main window, and their menus.
#include "platform/ui/child_window.hpp"
#include "platform/ui/surface_window.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QScreen>

using namespace vt::platform;
using namespace vt::platform::ui;

namespace {

// Opens, switches, hides and closes child windows inside a real main window, and checks the
// activation counts, menu captions, stacking and placement that follow. The window classes here
// count calls of their activation and unload hooks, can refuse to unload, and may bring menus of
// their own, so the bar tells which child is active. Window changes finish in the event loop, so
// the tests let it settle between an action and its checks. The last tests use menu entries
// without a main window.
class CountingWindow : public ChildWindow {
public:
    int activations = 0;
    int unloads = 0;
    bool allow_unload = true;
    int state = 0;  // stands for whatever the window keeps
    void Form_Activate() override { ++activations; }
    // Counts the attempt before answering, so a refused unload is counted too.
    bool Form_Unload() override {
        ++unloads;
        return allow_unload;
    }
};

class WithMenus : public CountingWindow {
public:
    // Members are built before this body runs, so op is ready to be filled although it is declared
    // further down.
    WithMenus() {
        QMenu* options = menus().add_menu("&Options");
        op.add(options, 1, "&Transpersonal Planets Aspects");
        op.add(options, 2, "&Moon's Node Aspects");
        add_separator(options);
        // A command sits directly on the bar beside the menus, so its caption shows up in
        // bar_captions.
        quit_action = menus().add_command("&Quit", [this] { quit(); });
    }
    std::vector<int> clicked;
    MenuArray op{[this](int i) { clicked.push_back(i); }};
    QAction* quit_action;
};

// processEvents alone leaves objects marked with deleteLater alive when no event loop runs around
// it, so those deletions are sent explicitly. Several rounds, because handling one event can post
// another.
void settle_windows() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QStringList bar_captions(MainWindow& m) {
    QStringList out;
    for (QAction* a : m.menuBar()->actions()) out << a->text();
    return out;
}

struct MainFixture : ::testing::Test {
    MainWindow main;
    void SetUp() override {
        // These two captions are the baseline: seeing them on the bar means that no child with
        // menus is active.
        main.menus().add_menu("&File");
        main.menus().add_command("&Calculation", [] {});
        main.resize(900, 700);
        main.show();
        settle_windows();
    }
};

} // namespace

TEST_F(MainFixture, ActivateOnEveryActivationAndMenusSwapWithTheActiveChild) {
    EXPECT_EQ(main_window(), &main);
    EXPECT_EQ(bar_captions(main), (QStringList{"&File", "&Calculation"}));

    auto* chart = new WithMenus;
    auto* other = new CountingWindow;
    chart->show_window();
    settle_windows();
    EXPECT_EQ(chart->activations, 1);
    EXPECT_EQ(bar_captions(main), (QStringList{"&Options", "&Quit"}));

    other->show_window();
    settle_windows();
    EXPECT_EQ(other->activations, 1);
    EXPECT_EQ(chart->activations, 1);
    EXPECT_EQ(bar_captions(main), (QStringList{"&File", "&Calculation"}))
        << "a child without menus shows the main window's";

    chart->show_window();
    settle_windows();
    EXPECT_EQ(chart->activations, 2) << "a return from another child activates again";
    EXPECT_EQ(bar_captions(main), (QStringList{"&Options", "&Quit"}));

    // Activation through the MDI area, without show_window, must count just the same.
    main.area()->setActiveSubWindow(other->frame());
    settle_windows();
    main.area()->setActiveSubWindow(chart->frame());
    settle_windows();
    EXPECT_EQ(chart->activations, 3);
    EXPECT_EQ(other->activations, 2);
}

TEST_F(MainFixture, QuitHidesWithStateAndTheCloseBoxUnloads) {
    // QPointer turns null when its window is deleted, so slot tells whether the window is loaded.
    // load_window returns the window already there and makes a new one when slot is empty.
    QPointer<WithMenus> slot;
    WithMenus& w = load_window(slot);
    // Marks this instance: 42 must outlive hiding, while a window loaded afresh starts at 0.
    w.state = 42;
    w.show_window();
    settle_windows();

    w.quit_action->trigger();  // the window's Quit
    settle_windows();
    EXPECT_FALSE(w.shown());
    EXPECT_EQ(bar_captions(main), (QStringList{"&File", "&Calculation"}));
    EXPECT_EQ(&load_window(slot), &w) << "still loaded";
    w.show_window();
    settle_windows();
    EXPECT_EQ(w.state, 42);
    EXPECT_EQ(w.activations, 2);

    w.allow_unload = false;
    w.frame()->close();
    settle_windows();
    // An ASSERT, because w refers to the same window and the lines below would use it after its
    // deletion.
    ASSERT_TRUE(slot) << "an unload that refuses keeps the window";
    EXPECT_EQ(w.unloads, 1);

    w.allow_unload = true;
    w.frame()->close();
    settle_windows();
    EXPECT_FALSE(slot) << "the close box unloads";
    EXPECT_EQ(bar_captions(main), (QStringList{"&File", "&Calculation"}));
    WithMenus& fresh = load_window(slot);
    EXPECT_EQ(fresh.state, 0);
    EXPECT_EQ(fresh.activations, 0);
}

TEST_F(MainFixture, LeavingAChildBringsBackTheOneTheUserCameFrom) {
    // Opened in this order: first, then second from it, then third from
    // second. Whether the third quits (hides) or is closed (unloads), the
    // second comes back, activated once and in front; the first, older one
    // is neither activated nor raised on the way.
    for (bool close_box : {false, true}) {
        SCOPED_TRACE(close_box ? "close box" : "quit");
        auto* first = new CountingWindow;
        auto* second = new WithMenus;
        // The close box deletes this window, so a plain pointer would dangle in that round.
        QPointer<CountingWindow> third = new CountingWindow;
        first->show_window();
        second->show_window();
        third->show_window();
        settle_windows();
        // Taken just before the third window leaves, so the later differences count only what its
        // leaving causes.
        const int first_before = first->activations, second_before = second->activations;
        if (close_box) third->frame()->close();
        else third->quit();
        settle_windows();
        EXPECT_EQ(main.active_child(), second);
        // StackingOrder runs from back to front, so the last entry is the window on top.
        EXPECT_EQ(main.area()->subWindowList(QMdiArea::StackingOrder).last(), second->frame());
        EXPECT_EQ(bar_captions(main), (QStringList{"&Options", "&Quit"}));
        EXPECT_EQ(second->activations, second_before + 1);
        EXPECT_EQ(first->activations, first_before);

        // The second quits in turn: the first comes back.
        second->quit_action->trigger();
        settle_windows();
        EXPECT_EQ(main.active_child(), first);
        EXPECT_EQ(first->activations, first_before + 1);

        // A close box whose unload refuses leaves the window in front, and
        // the next activation runs as ever.
        second->show_window();
        second->allow_unload = false;
        second->frame()->close();
        settle_windows();
        EXPECT_EQ(main.active_child(), second);
        EXPECT_TRUE(second->shown());
        first->show_window();
        settle_windows();
        // One activation came when the second window quit, the other from this showing.
        EXPECT_EQ(first->activations, first_before + 2);
        // Lets the second window close as well, so that the next round starts with an empty area.
        // The loop runs over a returned copy of the list, so closing windows doesn't disturb it.
        second->allow_unload = true;
        for (QMdiSubWindow* s : main.area()->subWindowList()) s->close();
        settle_windows();
    }
}

TEST_F(MainFixture, PlacementCaptionAndPointer) {
    auto* w = new CountingWindow;
    w->show_window();
    // Twips per pixel: an inch has 1440 twips, which at 96 dots per inch gives 15. The call below
    // names top before left: 150 and 300 become y 10 and x 20, and the size becomes 400 by 300.
    const double tpp = 1440.0 / QApplication::primaryScreen()->logicalDotsPerInchY();
    w->place_twips(150, 300, 6000, 4500);
    EXPECT_EQ(w->frame()->geometry(), QRect(std::lround(300 / tpp), std::lround(150 / tpp),
                                            std::lround(6000 / tpp), std::lround(4500 / tpp)));
    // The caption comes in as single bytes, where E9 is an accented e. The frame's title is
    // converted to Unicode, while caption() gives back the bytes as they came.
    w->set_caption("RADIX Chart for P\xE9rez");
    EXPECT_EQ(w->frame()->windowTitle(), QString::fromUtf8("RADIX Chart for Pérez"));
    EXPECT_EQ(w->caption(), "RADIX Chart for P\xE9rez");
    w->set_pointer(Pointer::Hourglass);
    EXPECT_EQ(w->frame()->cursor().shape(), Qt::WaitCursor);
    // The icon file doesn't exist, so the pointer falls back to the busy shape.
    w->set_pointer(Pointer::Icon, "/nonexistent/print.ico");
    EXPECT_EQ(w->frame()->cursor().shape(), Qt::BusyCursor);
    w->set_pointer(Pointer::Default);
    EXPECT_EQ(w->frame()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_GT(main.inner_height_twips(), 0);

    auto* later = new CountingWindow;
    later->place_twips(0, 0, 6000, 4500);  // before its first showing
    later->show_window();
    EXPECT_EQ(later->frame()->geometry(), QRect(0, 0, std::lround(6000 / tpp), std::lround(4500 / tpp)));
}

TEST_F(MainFixture, AChartWindowIsItsOwnPersistentSurface) {
    auto* w = new SurfaceWindow;
    auto* label = new QWidget(w);  // a control on the window
    w->show_window();
    w->place_twips(0, 0, 9000, 6000);
    settle_windows();
    Surface& s = w->surface();
    EXPECT_EQ(s.scale_mode(), ScaleMode::Pixels);
    EXPECT_EQ(s.scale_width(), w->width());
    EXPECT_EQ(s.scale_height(), w->height());
    s.line(0, 10, s.scale_width(), 10, 0);
    w->quit();
    w->show_window();
    settle_windows();
    const QImage shot = w->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(w->width() / 2, 10)), QColor(Qt::black)) << "drawing survives hiding";
    // Later children are painted over earlier ones, so the canvas must come first or it would
    // cover the control.
    EXPECT_GT(w->children().indexOf(label), w->children().indexOf(w->canvas()));
}

TEST(Menus, ArrayEntriesShareAHandlerAndKeepTheirStateAtRunTime) {
    WithMenus w;
    w.op.at(2)->trigger();
    w.op.at(1)->trigger();
    EXPECT_EQ(w.clicked, (std::vector<int>{2, 1}));
    // An index that was never added gives null, not an error.
    EXPECT_EQ(w.op.at(3), nullptr);

    w.op.set_checked(1, true);
    w.op.at(1)->trigger();
    // If the action toggled itself on a click, this trigger would have cleared the mark.
    EXPECT_TRUE(w.op.checked(1)) << "a click leaves the mark to the handler";
    w.op.set_checked(1, false);
    EXPECT_FALSE(w.op.checked(1));

    w.op.set_enabled(2, false);
    EXPECT_FALSE(w.op.at(2)->isEnabled());
    w.op.set_visible(2, false);
    EXPECT_FALSE(w.op.at(2)->isVisible());
    w.op.set_caption(2, "&Nodo");
    EXPECT_EQ(w.op.at(2)->text(), "&Nodo");
    w.op.set_checked(7, true);  // no such entry: nothing happens
}

TEST(Menus, ShortcutKeysReachTheHandler) {
    QWidget owner;
    MenuBar bar(&owner);
    QMenu* help = bar.add_menu("&Help");
    int runs = 0;
    // Adds the index plus one, so that a call with index 0 still shows in the sum.
    MenuArray ay([&](int i) { runs += i + 1; });
    QAction* topics = ay.add(help, 0, "Topics &Help of Vantorell");
    topics->setShortcut(QKeySequence(Qt::Key_F1));
    EXPECT_EQ(topics->shortcut(), QKeySequence(Qt::Key_F1));
    topics->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(bar.actions().size(), 1);
    EXPECT_EQ(help->actions().size(), 1);
}
