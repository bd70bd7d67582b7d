// The date picker widget on the offscreen platform: mouse, keys and child
// controls reach the model and the host; the painted face shows the month.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <cstdlib>

#include "platform/ui/vtcalendar_widget.hpp"

namespace vt::platform::ui {
namespace {

// Feeds synthetic mouse and key events, and operations on the child controls, into the calendar
// widget, then reads the outcome from the model, the controls, the signals or the pixels of a
// grab. The environment pins today to 10 February 2009 and starts the week on Sunday, so expected
// dates can be worked out by hand from that day. The fixture shows the control inside a window and
// turns four of its signals into text lines in one shared log, which the tests check for order and
// count.
CalEnvironment fixed_environment() {
    CalEnvironment e = default_environment();
    e.today = [] { return CalDate{2009, 2, 10}; };
    e.first_day_of_week = 1;
    e.own_font = CalFont{"DejaVu Sans", 8};
    return e;
}

class CalendarWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 230);
        // The window is the parent and deletes the control, so the fixture keeps only a plain
        // pointer.
        cal = new VTCalendarWidget(&window, fixed_environment());
        cal->setGeometry(10, 10, 261, 185);
        cal->model().InitProperties();
        // Connected after InitProperties, so nothing raised while the starting values are set can
        // enter the log.
        QObject::connect(cal, &VTCalendarWidget::clicked, [this] { log.push_back("Click"); });
        QObject::connect(cal, &VTCalendarWidget::doubleClicked, [this] { log.push_back("DblClick"); });
        QObject::connect(cal, &VTCalendarWidget::lostFocus, [this] { log.push_back("LostFocus"); });
        QObject::connect(cal, &VTCalendarWidget::dateChanged, [this](QDate o, QDate n) {
            log.push_back("DateChange " + o.toString("dd/MM/yyyy").toStdString() + " " +
                          n.toString("dd/MM/yyyy").toStdString());
        });
        window.show();
        QApplication::processEvents();
    }
    // Taken from the live layout; the half-cell offset keeps the point off the edges that
    // neighbouring cells share.
    QPoint centre_of_day(int d) const {
        const VTCalendar& m = cal->model();
        return {m.DayCellLeft(d) + m.cell_width() / 2, m.DayCellTop(d) + m.cell_height() / 2};
    }
    // Qt's buttons argument holds the state after the event, hence NoButton on a release.
    // sendEvent delivers at once, so a test may check the model on its next line.
    void mouse(QEvent::Type type, QPoint at) {
        QMouseEvent e(type, at, cal->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(cal, &e);
    }
    // A line edit inserts the event's text, not its key code, so digits typed into the year box
    // must pass both.
    void key(QWidget* to, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = {}) {
        QKeyEvent e(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(to, &e);
    }
    CalDate date() const { return cal->model().Value(); }

    QWidget window;
    VTCalendarWidget* cal = nullptr;
    std::vector<std::string> log;
};

TEST_F(CalendarWidgetTest, ClickOnADaySelectsItAndDoubleClickFollowsTheClick) {
    const QPoint p = centre_of_day(20);
    mouse(QEvent::MouseButtonPress, p);
    mouse(QEvent::MouseButtonRelease, p);
    EXPECT_EQ(date(), (CalDate{2009, 2, 20}));
    // Each number gets one leading space and no zero padding.
    EXPECT_EQ(cal->caption()->text(), " 20/ 2/ 2009");
    EXPECT_TRUE(cal->hasFocus() || !window.isActiveWindow());

    log.clear();
    const QPoint q = centre_of_day(3);
    mouse(QEvent::MouseButtonPress, q);
    mouse(QEvent::MouseButtonRelease, q);
    // The order Qt uses for a double click: press, release, double click, release. The log must
    // hold a single Click, so the last release adds none.
    mouse(QEvent::MouseButtonDblClick, q);
    mouse(QEvent::MouseButtonRelease, q);
    const std::vector<std::string> expected{"DateChange 20/02/2009 03/02/2009", "Click", "DblClick"};
    EXPECT_EQ(log, expected);
}

TEST_F(CalendarWidgetTest, KeysStepTheDateAndMoveTheChildControls) {
    key(cal, Qt::Key_Right);
    EXPECT_EQ(date(), (CalDate{2009, 2, 11}));
    key(cal, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(date(), (CalDate{2009, 12, 31}));
    // The list counts from 0 while the model's months count from 1: December is index 11.
    EXPECT_EQ(cal->month_list()->currentIndex(), 11);
    EXPECT_EQ(cal->year_box()->text(), "2009");
    // Shift with Right steps a whole month, here over the year's end.
    key(cal, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(date(), (CalDate{2010, 1, 31}));
    EXPECT_EQ(cal->year_box()->text(), "2010");
    EXPECT_EQ(std::count(log.begin(), log.end(), "Click"), 0);  // keys raise no Click
}

TEST_F(CalendarWidgetTest, MonthListButtonsAndYearBoxReachTheModel) {
    emit cal->month_list()->activated(4);  // the user picks May
    EXPECT_EQ(date(), (CalDate{2009, 5, 10}));
    cal->next_button()->click();
    EXPECT_EQ(date(), (CalDate{2009, 6, 10}));
    cal->previous_button()->click();
    cal->previous_button()->click();
    EXPECT_EQ(date(), (CalDate{2009, 4, 10}));
    // One Click from the list and three from the buttons.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Click"), 4);

    cal->year_box()->setFocus();
    // With the old year selected, the typed digits replace it instead of joining it.
    cal->year_box()->selectAll();
    key(cal->year_box(), Qt::Key_5, Qt::NoModifier, "5");
    key(cal->year_box(), Qt::Key_0, Qt::NoModifier, "0");
    key(cal->year_box(), Qt::Key_Return);
    // The typed 50 lies below the smallest year and is raised to 100 on Return.
    EXPECT_EQ(date().year, 100);
    EXPECT_EQ(cal->year_box()->text(), "100");

    // Stepping the bar down raises the year, from 100 to 101, and the bar then returns to 0 for
    // the next step.
    cal->spinner()->triggerAction(QAbstractSlider::SliderSingleStepSub);  // upper arrow
    EXPECT_EQ(date().year, 101);
    EXPECT_EQ(cal->spinner()->value(), 0);

    cal->model().Locked(true);
    EXPECT_FALSE(cal->next_button()->isEnabled());
    EXPECT_TRUE(cal->year_box()->isReadOnly());
}

TEST_F(CalendarWidgetTest, HostMayCancelOrRefuseAChange) {
    QMetaObject::Connection c = QObject::connect(
        cal, &VTCalendarWidget::willChangeDate, [](QDate, bool* cancel) { *cancel = true; });
    key(cal, Qt::Key_Down);
    EXPECT_EQ(date(), (CalDate{2009, 2, 10}));
    // Must go before the next part: a cancelled change ends quietly, so Day(12) would raise no
    // error.
    QObject::disconnect(c);

    struct Refusing : VTCalendarHost {
        bool CanPropertyChange(const std::string&) override { return false; }
    } refusing;
    cal->set_host(&refusing);
    try {
        cal->model().Day(12);
        ADD_FAILURE() << "no error";
    } catch (const CalendarError& e) {
        EXPECT_EQ(e.number(), kErrRefused);
    }
    mouse(QEvent::MouseButtonPress, centre_of_day(12));  // quietly refused
    EXPECT_EQ(date(), (CalDate{2009, 2, 10}));
    // The host is a local object and the control outlives it, so it is detached before it goes out
    // of scope.
    cal->set_host(nullptr);
}

TEST_F(CalendarWidgetTest, LeavingTheControlRaisesLostFocus) {
    QLineEdit other(&window);
    other.move(10, 200);
    other.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    cal->setFocus();
    QApplication::processEvents();
    if (!cal->hasFocus()) GTEST_SKIP() << "the platform gives no focus";
    cal->year_box()->setFocus();  // inside the control: no LostFocus
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(std::count(log.begin(), log.end(), "LostFocus"), 1);
}

TEST_F(CalendarWidgetTest, GrabShowsTheMonthWithTheSelectedDayMarked) {
    const QImage img = window.grab().toImage();
    if (const char* dir = std::getenv("VT_CAPTURAS")) img.save(QString(dir) + "/vtcalendar.png");
    const VTCalendar& m = cal->model();
    // The image covers the whole window, so the control's own position is added to its
    // coordinates.
    auto at = [&](int x, int y) { return img.pixelColor(cal->x() + x, cal->y() + y); };
    // The selected cell has a black inner edge at the top, the others a light one.
    EXPECT_EQ(at(m.DayCellLeft(10) + 5, m.DayCellTop(10)), QColor(Qt::black));
    EXPECT_EQ(at(m.DayCellLeft(11) + 5, m.DayCellTop(11)), cal->palette().color(QPalette::Light));
    // Each day cell of the month carries its number: dark pixels on the face.
    for (int d : {1, 10, 28}) {
        const QColor face = cal->palette().color(QPalette::Button);
        int ink = 0;
        // Leaves out two pixels on each side, so that the cell's edges don't count as ink.
        for (int x = 2; x < m.cell_width() - 2; ++x)
            for (int y = 2; y < m.cell_height() - 2; ++y)
                if (at(m.DayCellLeft(d) + x, m.DayCellTop(d) + y).lightness() < face.lightness() - 60)
                    ++ink;
        EXPECT_GT(ink, 5) << d;
    }
    EXPECT_EQ(cal->month_list()->currentText(), "February");
    EXPECT_EQ(cal->year_box()->text(), "2009");
}

} // namespace
} // namespace vt::platform::ui
