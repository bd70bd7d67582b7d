// The date picker's model: change protocol, ranges and errors, saved
// properties, layout, painting, hit testing and input, without a window.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/dialogs.hpp"
#include "platform/vtcalendar.hpp"

namespace vt::platform {
namespace {

// Runs the calendar model against recording partners: a host that gets the events and may cancel
// or refuse a change, a view that gets the areas to repaint and the child control changes, and a
// drawing backend that keeps its fills in a list. A date change passes the host's WillChangeDate
// and then CanPropertyChange, and DateChange follows only if both let it through. The fixture
// joins one model to host and view with today at 15 June 2005, and its select() sets a starting
// date and empties the logs, so a test sees its own steps.
struct Event {
    std::string kind;
    CalDate a{}, b{};
    bool operator==(const Event&) const = default;
};

class RecordingHost : public VTCalendarHost {
public:
    std::vector<Event> events;
    // cancel and refuse hold for every later change until a test resets them. Cancelling drops a
    // change silently; refusing makes a property call fail with an error.
    bool cancel = false;
    bool refuse = false;
    CalFont font{"Arial", 10, false, false, false, false, 400, 0};

    void DateChange(const CalDate& o, const CalDate& n) override { events.push_back({"DateChange", o, n}); }
    void WillChangeDate(const CalDate& n, bool& c) override {
        // The second date stays at its zero value, so expected events must leave it empty too.
        events.push_back({"WillChangeDate", n, {}});
        c = cancel;
    }
    void Click() override { events.push_back({"Click"}); }
    void DblClick() override { events.push_back({"DblClick"}); }
    // Refuses whatever the property name is.
    bool CanPropertyChange(const std::string&) override { return !refuse; }
    CalFont Font() override { return font; }
    int count(const std::string& kind) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const Event& e) { return e.kind == kind; }));
    }
};

class RecordingView : public VTCalendarView {
public:
    std::vector<CalRect> marked;
    int updates = 0;
    bool focus = false;
    VTCalendar* cal = nullptr;
    std::vector<bool> updating_seen;  // mfUpdating at each child change

    void Invalidate(const CalRect& r) override { marked.push_back(r); }
    void UpdateNow() override { ++updates; }
    // Plays a month list that answers a programmatic change with a click. The flag is recorded
    // before that echo, so it shows the state in which the model sent the change.
    void ChildrenChanged() override {
        updating_seen.push_back(cal->updating());
        // A list that reports every change of its selection, as the real one does.
        if (cal->children().month_item != shown_month) {
            // Stored before the click is sent: the click can lead back into this method, and the
            // month must then already match or the echo would repeat.
            shown_month = cal->children().month_item;
            cal->cbxMonth_Click(shown_month);
        }
    }
    int shown_month = 0;
    bool FocusOnCtl() override { return focus; }
    void SetFocusToCtl() override { focus = true; }
};

// Text sizes of 6 x 13 pixels a character.
class RecordingBackend : public SurfaceBackend {
public:
    struct Text {
        CalRect box;
        Color back, fore;
        std::string text;
        bool bold;
    };
    // Kept in drawing order; where boxes overlap, a later fill covers an earlier one.
    std::vector<Text> fills;
    int copies = 0;

    void create(int, int) override {}
    TextSize text_extent(const std::string& t, const CalFont&) override {
        return {6 * static_cast<int>(t.size()), 13};
    }
    void opaque_text(const CalRect& box, Color back, int x, int y, const std::string& t, Color fore,
                     const CalFont* font) override {
        // Fills without a caption are recorded too, with empty text, and a missing font counts as
        // not bold.
        fills.push_back({box, back, fore, t, font && font->bold});
        last_x = x;
        last_y = y;
    }
    Color system_color(int index) override {
        // Index 15 serves as the face colour and 16 as the shadow; every other index gives white,
        // which the edge test expects as the highlight.
        return index == 15 ? rgb(192, 192, 192) : index == 16 ? rgb(128, 128, 128) : rgb(255, 255, 255);
    }
    void copy_to_screen(int left, int top, int width, int height) override {
        ++copies;
        // Stored as edges rather than sizes, so it can be compared with the model's rectangles.
        copied = {left, top, left + width, top + height};
    }
    int last_x = 0, last_y = 0;
    CalRect copied;
};

CalEnvironment test_environment() {
    CalEnvironment e = default_environment();
    e.today = [] { return CalDate{2005, 6, 15}; };
    e.first_day_of_week = 2;  // regional weeks start on Monday
    return e;
}

class CalendarTest : public ::testing::Test {
protected:
    CalendarTest() : cal(test_environment()) {
        // Set before the view is attached, because ChildrenChanged follows this pointer.
        view.cal = &cal;
        cal.set_host(&host);
        // June is the month of the fixed today, so the view takes the first child update as
        // nothing new and sends no echo.
        view.shown_month = 6;
        cal.set_view(&view);
        cal.InitProperties();
        // Sunday first, whatever the region says, so grid positions in the tests follow from the
        // date alone.
        cal.StartOfWeek(1);
    }
    // The date is set through the full protocol, so the events and marks it causes are wiped
    // afterwards. The host's answers and the view's focus stay as they were.
    void select(CalDate d) {
        cal.Value(d);
        host.events.clear();
        view.marked.clear();
        view.updating_seen.clear();
    }
    // Centre of the grid cell at (row, col).
    std::pair<int, int> cell_centre(int row, int col) const {
        // Row and column count from 0, so (0, 0) is the top left cell.
        return {cal.grid_rect().left + col * cal.cell_width() + cal.cell_width() / 2,
                cal.grid_rect().top + row * cal.cell_height() + cal.cell_height() / 2};
    }
    // The model is declared last and so destroyed first, while the host and view it points to
    // still exist.
    RecordingHost host;
    RecordingView view;
    VTCalendar cal;
};

// Runs f and returns the CalendarError it throws. If nothing is thrown, the test is marked failed
// and an error with number 0 comes back, so the caller's checks can still run. Other exception
// types pass through.
template <class F> CalendarError error_of(F&& f) {
    try {
        f();
    } catch (const CalendarError& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return CalendarError(0, "", "");
}

// ---- change protocol ----------------------------------------------------------

TEST_F(CalendarTest, MonthAndYearStepsCutTheDayToTheTargetMonth) {
    // Years divisible by 400 are leap years and other full centuries are not: 29 February 2000
    // survives the step to 2400 but becomes the 28th in 2100.
    struct Case {
        CalDate from;
        int month, year;  // 0 keeps
        CalDate to;
    } cases[] = {
        {{2001, 1, 31}, 2, 0, {2001, 2, 28}},
        {{2000, 1, 31}, 2, 0, {2000, 2, 29}},
        {{2000, 2, 29}, 0, 2001, {2001, 2, 28}},
        {{2000, 2, 29}, 0, 2400, {2400, 2, 29}},
        {{2000, 2, 29}, 0, 2100, {2100, 2, 28}},
    };
    for (const Case& c : cases) {
        select(c.from);
        if (c.month) cal.Month(c.month);
        if (c.year) cal.Year(c.year);
        EXPECT_EQ(cal.Value(), c.to) << c.to.year;
        // Exactly one pair, with the day already cut in the proposal: the host is never offered 31
        // February.
        const std::vector<Event> expected{{"WillChangeDate", c.to, {}}, {"DateChange", c.from, c.to}};
        EXPECT_EQ(host.events, expected) << c.to.year;
    }
}

TEST_F(CalendarTest, OutOfRangeValuesFailWithTheRangeErrorAndChangeNothing) {
    // April has 30 days, so 31 is out of range here, and the upper limit named in the message
    // comes from the current month.
    select({2001, 4, 10});
    struct Case {
        std::function<void()> set;
        std::string message;
    } cases[] = {
        {[&] { cal.Day(31); }, "The value of Day must lie between 1 and 30."},
        {[&] { cal.Day(0); }, "The value of Day must lie between 1 and 30."},
        {[&] { cal.Month(13); }, "The value of Month must lie between 1 and 12."},
        {[&] { cal.Year(99); }, "The value of Year must lie between 100 and 9999."},
        {[&] { cal.Year(10000); }, "The value of Year must lie between 100 and 9999."},
        {[&] { cal.StartOfWeek(8); }, "The value of StartOfWeek must lie between 0 and 7."},
        {[&] { cal.StartOfWeek(-1); }, "The value of StartOfWeek must lie between 0 and 7."},
        {[&] { cal.DayNameFormat(3); }, "The value of DayNameFormat must lie between 0 and 2."},
    };
    for (const Case& c : cases) {
        const CalendarError e = error_of(c.set);
        // The number and source are the same for every property; only the message tells which
        // value failed.
        EXPECT_EQ(e.number(), -2147221502);
        EXPECT_EQ(e.source(), kCalendarSource);
        EXPECT_EQ(e.description(), c.message);
    }
    EXPECT_EQ(cal.Value(), (CalDate{2001, 4, 10}));
    EXPECT_EQ(cal.StartOfWeek(), 1);
    EXPECT_EQ(cal.DayNameFormat(), 1);
    // The range is checked before the host is asked, so not even WillChangeDate is raised.
    EXPECT_TRUE(host.events.empty());

    // The limits themselves are valid.
    cal.Year(100);
    EXPECT_EQ(cal.Year(), 100);
    cal.StartOfWeek(0);
    EXPECT_EQ(cal.first_day(), 2);  // the regional first day
}

TEST_F(CalendarTest, RefusedChangeKeepsTheDateAndRaisesNoDateChange) {
    select({2001, 3, 5});
    const std::string caption = cal.children().label_caption;
    host.refuse = true;
    const CalendarError e = error_of([&] { cal.Day(6); });
    EXPECT_EQ(e.number(), -2147221501);
    EXPECT_EQ(e.source(), kCalendarSource);
    EXPECT_EQ(e.description(), "The property Value cannot be changed now.");
    EXPECT_EQ(cal.Value(), (CalDate{2001, 3, 5}));
    // The host hears of the change before it refuses it, so this event is raised although the date
    // stays.
    EXPECT_EQ(host.count("WillChangeDate"), 1);
    EXPECT_EQ(host.count("DateChange"), 0);
    EXPECT_EQ(cal.children().label_caption, caption);
}

TEST_F(CalendarTest, CancelledChangeIsQuietAndLeavesEverythingAsItWas) {
    select({2001, 3, 5});
    host.cancel = true;
    // Unlike a refusal, a cancelled change raises no error, so a caller has to read the value back
    // to notice it.
    EXPECT_NO_THROW(cal.Month(7));
    EXPECT_EQ(cal.Value(), (CalDate{2001, 3, 5}));
    EXPECT_EQ(host.count("DateChange"), 0);
    EXPECT_EQ(cal.children().month_item, 3);
    EXPECT_EQ(cal.children().label_caption, " 5/ 3/ 2001");
    EXPECT_TRUE(view.marked.empty());
}

TEST_F(CalendarTest, ValueFromTextsAndPlatformDateValues) {
    select({2001, 3, 5});
    cal.Value(std::string_view(""));
    EXPECT_EQ(cal.Value(), (CalDate{1899, 12, 30}));  // the empty value is the zero date

    cal.Value(std::string_view("05/03/2001"));
    EXPECT_EQ(cal.Value(), (CalDate{2001, 3, 5}));
    EXPECT_EQ(cal.children().label_caption, " 5/ 3/ 2001");

    cal.Value(36955.75);  // 5 March 2001 at 18:00: the time is dropped
    EXPECT_EQ(cal.Value(), (CalDate{2001, 3, 5}));
    // The whole part counts days from 30 December 1899 and the fraction is the time of day, also
    // below zero: -1 is the 29th and .5 is noon. Rounding down to -2 would give the 28th.
    cal.Value(-1.5);  // 29 December 1899 at 12:00
    EXPECT_EQ(cal.Value(), (CalDate{1899, 12, 29}));

    host.events.clear();
    // A day its month lacks, no date at all, a two-digit year and a trailing character: text is
    // taken in full or not at all.
    for (const char* bad : {"31/02/2001", "abc", "05/03/99", "05/03/2001x"}) {
        const CalendarError e = error_of([&] { cal.Value(std::string_view(bad)); });
        EXPECT_EQ(e.number(), kErrTypeMismatch) << bad;
    }
    // A whole date past year 9999 is a type mismatch, whereas Year(10000) gives the range error.
    EXPECT_EQ(error_of([&] { cal.Value(CalDate{10000, 1, 1}); }).number(), kErrTypeMismatch);
    EXPECT_EQ(cal.Value(), (CalDate{1899, 12, 29}));
    EXPECT_TRUE(host.events.empty());
}

TEST_F(CalendarTest, SameMonthMarksTwoCellsOtherMonthTheGridWithoutUserInput) {
    select({2001, 3, 5});
    cal.Day(20);
    // The cell losing the selection is marked first, then the one gaining it; the rest of the grid
    // stays as painted.
    ASSERT_EQ(view.marked.size(), 2u);
    EXPECT_EQ(view.marked[0].left, cal.DayCellLeft(5));
    EXPECT_EQ(view.marked[0].top, cal.DayCellTop(5));
    EXPECT_EQ(view.marked[1].left, cal.DayCellLeft(20));
    EXPECT_EQ(view.marked[1].width(), cal.cell_width());
    // The focus frame lies one pixel inside the cell on all four sides.
    EXPECT_EQ(cal.focus_rect(), (CalRect{cal.DayCellLeft(20) + 1, cal.DayCellTop(20) + 1,
                                         cal.DayCellLeft(20) + cal.cell_width() - 1,
                                         cal.DayCellTop(20) + cal.cell_height() - 1}));

    view.marked.clear();
    view.updating_seen.clear();
    host.events.clear();
    cal.Value(CalDate{2002, 7, 1});
    ASSERT_EQ(view.marked.size(), 1u);
    // A new month changes the whole grid, so a single mark covers it and no separate cells are
    // marked.
    EXPECT_EQ(view.marked[0], cal.grid_rect());
    EXPECT_EQ(cal.children().month_item, 7);
    EXPECT_EQ(cal.children().year_text, "2002");
    // The view answered July with cbxMonth_Click(7) while the model was still updating. Had the
    // model taken that as user input, the host would have seen a Click.
    ASSERT_FALSE(view.updating_seen.empty());
    EXPECT_TRUE(view.updating_seen.front());  // the list's echo was not taken as a click
    EXPECT_EQ(host.count("Click"), 0);
    EXPECT_EQ(host.count("DateChange"), 1);
}

TEST_F(CalendarTest, DayOverridesWinOverTheDayFontAndStayAcrossMonths) {
    cal.DayFont()->bold = false;
    cal.DayBold(5, true);
    EXPECT_TRUE(cal.DayBold(5));
    cal.DayFont()->bold = true;
    // An override of false is not the same as none: day 5 stays plain under a bold font, while day
    // 6 follows the font.
    cal.DayBold(5, false);
    EXPECT_FALSE(cal.DayBold(5));
    EXPECT_TRUE(cal.DayBold(6));  // follows the font
    cal.DayItalic(31, true);
    // June becomes July; the remainder would wrap December round to January. June has no 31st, yet
    // the override set there is kept by its day number.
    cal.Month(cal.Month() % 12 + 1);
    EXPECT_TRUE(cal.DayItalic(31));
    for (int bad : {0, 32}) {
        EXPECT_EQ(error_of([&] { cal.DayBold(bad, true); }).number(), kErrSubscript);
        // Reading is held to the range 1 to 31 just as writing is.
        EXPECT_EQ(error_of([&] { (void)cal.DayItalic(bad); }).number(), kErrSubscript);
    }
}

TEST(ResLoaderTest, FillsTheFirstOccurrenceOfEachPlaceholder) {
    EXPECT_EQ(ResLoader::fill_template("%1 and %3", {"a", "b", "c"}), "a and c");
    EXPECT_EQ(ResLoader::fill_template("%1 %1", {"x"}), "x %1");
}

// ---- saved properties -----------------------------------------------------------

TEST_F(CalendarTest, NewInstanceSavesOnlyWhatDiffersFromTheDefaults) {
    host.font = CalFont{};  // the host's font is the platform's default font
    // A second model, because the fixture's own has already had its StartOfWeek set.
    VTCalendar fresh(test_environment());
    fresh.set_host(&host);
    fresh.InitProperties();
    EXPECT_EQ(fresh.Value(), (CalDate{2005, 6, 15}));
    EXPECT_TRUE(host.events.empty());  // set directly, without events
    EXPECT_TRUE(fresh.DayNameFont()->bold);

    PropertyBag bag;
    fresh.WriteProperties(bag);
    EXPECT_EQ(bag.size(), 4u);  // the date and the bold day-name font
    // The odd spellings are meant: keys are found whatever their case.
    EXPECT_TRUE(bag.contains("day") && bag.contains("MONTH") && bag.contains("Year"));
    EXPECT_TRUE(bag.contains("DayNameFont"));
    EXPECT_FALSE(bag.contains("DayFont"));

    fresh.Locked(true);
    fresh.StartOfWeek(3);
    // Writing again into the same bag updates it: values that now differ from their defaults are
    // added.
    fresh.WriteProperties(bag);
    EXPECT_EQ(bag.ReadBool("locked", false), true);
    EXPECT_EQ(bag.ReadInt("startofweek", 0), 3);
    fresh.Locked(false);
    fresh.WriteProperties(bag);
    EXPECT_FALSE(bag.contains("Locked"));  // back at its default, the key goes
}

TEST_F(CalendarTest, LoadingMatchesKeysCaselesslyRaisesEventsAndSkipsBadKeys) {
    PropertyBag bag;
    bag.Write("day", PropertyValue{31});
    bag.Write("month", PropertyValue{4});
    bag.Write("year", PropertyValue{2001});
    bag.Write("StartOfWeek", PropertyValue{true});  // wrong kind: skipped
    bag.Write("dayfont", PropertyValue{CalFont{"Courier", 12}});
    bag.Write("MonthReadOnly", PropertyValue{true});
    host.events.clear();
    cal.ReadProperties(bag);
    // Day 31 doesn't exist in April, so it is cut to 30. The three parts arrive as one change,
    // with a single DateChange and no steps in between.
    EXPECT_EQ(cal.Value(), (CalDate{2001, 4, 30}));
    EXPECT_EQ(host.count("DateChange"), 1);
    EXPECT_EQ(cal.StartOfWeek(), 1);
    EXPECT_EQ(cal.DayFont()->name, "Courier");
    EXPECT_TRUE(cal.MonthReadOnly());
    // A read-only month hides its list; the name is painted into the face instead.
    EXPECT_FALSE(cal.children().cbxMonth.visible);
    EXPECT_TRUE(cal.ShowIterrationButtons());
}

// ---- layout, painting, hit testing -------------------------------------------------

TEST_F(CalendarTest, DesignSizeLayout) {
    // The inner width runs from 1 to 260, and 259 over 7 columns gives 37. The grid runs from 64
    // to 185, and 121 over 6 rows gives 20, with the odd pixel left over.
    cal.Resize(261, 185);
    EXPECT_EQ(cal.header_rect(), (CalRect{1, 22, 260, 45}));
    EXPECT_EQ(cal.day_names_rect(), (CalRect{1, 45, 260, 64}));
    EXPECT_EQ(cal.grid_rect(), (CalRect{1, 64, 260, 185}));
    EXPECT_EQ(cal.cell_width(), 37);
    EXPECT_EQ(cal.cell_height(), 20);
    const CalChildren& c = cal.children();
    EXPECT_EQ(c.btnNext.left, 235);
    EXPECT_EQ(c.cbxMonth.left, 28);
    // The year box begins where the month list ends, 28 + 140, and its spinner where the box ends,
    // 168 + 49.
    EXPECT_EQ(c.txtYear.left, 168);
    EXPECT_EQ(c.cbxMonth.width, 140);
    EXPECT_EQ(c.updown1.left, 217);
    EXPECT_TRUE(c.cbxMonth.visible && c.txtYear.visible);
}

TEST_F(CalendarTest, NarrowControlHidesMonthAndYearUntilTheButtonsGo) {
    cal.Resize(100, 185);  // 7 cells of 14: 98 < 25 + 25 + 49 + 10
    EXPECT_FALSE(cal.children().cbxMonth.visible);
    EXPECT_FALSE(cal.children().txtYear.visible);
    // Without the two buttons only 49 + 10 pixels are needed, and 98 are there.
    cal.ShowIterrationButtons(false);
    EXPECT_TRUE(cal.children().cbxMonth.visible);
    EXPECT_TRUE(cal.children().txtYear.visible);
    EXPECT_FALSE(cal.children().btnPrev.visible);
    EXPECT_EQ(cal.children().txtYear.left, cal.header_rect().right - 49 - 2);
}

// The day cells of one paint, in grid order.
std::vector<RecordingBackend::Text> grid_cells(const RecordingBackend& b, const VTCalendar& cal) {
    std::vector<RecordingBackend::Text> cells;
    // Cell captions lie inside their cells, so even those of the first row start below the grid's
    // top edge; the text test drops plain fills.
    for (const auto& f : b.fills)
        if (f.box.top > cal.grid_rect().top && !f.text.empty()) cells.push_back(f);
    return cells;
}

TEST_F(CalendarTest, February2009FromSundayFillsFourRowsThenGreyDaysOfMarch) {
    select({2009, 2, 10});
    RecordingBackend b;
    OffScreenDC dc(b);
    ASSERT_TRUE(cal.Paint(dc));
    EXPECT_EQ(b.copies, 1);
    EXPECT_EQ(b.copied, (CalRect{0, 0, cal.width(), cal.height()}));  // the whole face at once
    const auto cells = grid_cells(b, cal);
    // Always six rows of seven, even though this month fills only four.
    ASSERT_EQ(cells.size(), 42u);
    const Color grey = rgb(128, 128, 128);
    for (int i = 0; i < 42; ++i) {
        const bool february = i < 28;
        // Index 27 holds the 28th, index 28 the 1st of March and index 41 the 14th.
        EXPECT_EQ(cells[i].text, std::to_string(february ? i + 1 : i - 27)) << i;
        EXPECT_EQ(cells[i].fore == grey, !february) << i;
    }
    // The selected day is the one cell drawn with a black inner edge.
    int black_edges = 0;
    // A cell is drawn as three fills: the full box, then one pixel less in width and height for
    // the inner edge, then the face. The width test picks out the middle one.
    for (const auto& f : b.fills)
        if (f.back == 0 && f.box.width() == cal.cell_width() - 1) {
            ++black_edges;
            EXPECT_EQ(f.box.left, cal.DayCellLeft(10));
            EXPECT_EQ(f.box.top, cal.DayCellTop(10));
        }
    EXPECT_EQ(black_edges, 1);
    // GridCellDate counts rows and columns from 0 and must agree with the numbers just painted.
    EXPECT_EQ(cal.GridCellDate(4, 0), (CalDate{2009, 3, 1}));
    EXPECT_EQ(cal.GridCellDate(5, 6), (CalDate{2009, 3, 14}));
}

TEST_F(CalendarTest, LeadingGreyDaysAndBoldOverridesInThePaint) {
    select({2009, 3, 10});  // 1 March 2009 is a Sunday too; start the week on Monday
    cal.StartOfWeek(2);
    cal.DayBold(3, true);
    cal.MonthReadOnly(true);
    RecordingBackend b;
    OffScreenDC dc(b);
    ASSERT_TRUE(cal.Paint(dc));
    const auto cells = grid_cells(b, cal);
    ASSERT_EQ(cells.size(), 42u);
    // With Monday first, Sunday 1 March falls in the last column, so 23 to 28 February come before
    // it.
    EXPECT_EQ(cells[0].text, "23");  // six days of February lead
    EXPECT_EQ(cells[6].text, "1");
    EXPECT_TRUE(cells[8].bold);      // day 3
    EXPECT_FALSE(cells[9].bold);
    EXPECT_FALSE(cal.DayFont()->bold);  // the font is given back
    // A read-only month is painted as a sunken cell where the list was.
    const CalChild& list = cal.children().cbxMonth;
    // The hidden list still keeps its position, and the painted cell is found by it, one pixel
    // further in.
    EXPECT_TRUE(std::any_of(b.fills.begin(), b.fills.end(), [&](const auto& f) {
        return f.text == "March" && f.box.left == list.left + 1 && f.box.top == list.top + 1;
    }));
    // The day names follow the first day of the week.
    std::vector<std::string> names;
    // The offset of 2 picks the captions in the band of day names, leaving out the band's own
    // fills.
    for (const auto& f : b.fills)
        if (f.box.top == cal.day_names_rect().top + 2 && !f.text.empty()) names.push_back(f.text);
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(names.front(), "Mon");
    EXPECT_EQ(names.back(), "Sun");
}

TEST_F(CalendarTest, January100CannotBePainted) {
    // 1 January 100 is a Friday, so the leading cells would need days of the year 99, below the
    // smallest year. Paint reports false and copies nothing to the screen.
    select({100, 1, 15});
    RecordingBackend b;
    OffScreenDC dc(b);
    EXPECT_FALSE(cal.Paint(dc));
    EXPECT_EQ(b.copies, 0);
}

TEST_F(CalendarTest, HitTestAreasAndDates) {
    select({2009, 2, 10});
    // Fixes the bands the cases rely on: header 22 to 45, day names 45 to 64, grid 64 to 185, all
    // from x 1 to 260.
    cal.Resize(261, 185);
    const CalRect g = cal.grid_rect();
    struct Case {
        int x, y, area;
        std::optional<CalDate> date;
    } cases[] = {
        {261, 30, kAreaNone, {}},           // right of the header
        {100, 22, kAreaHeader, {}},
        {100, 45, kAreaHeader, {}},         // the shared line belongs to the upper band
        {100, 50, kAreaDayNames, {}},
        {100, 64, kAreaDayNames, {}},
        {g.left + 1, g.top + 1, kAreaGrid, CalDate{2009, 2, 1}},
        {g.left + 37, g.top + 20, kAreaGrid, CalDate{2009, 2, 1}},  // right and bottom edges included
        {g.left, g.top + 21, kAreaGrid, CalDate{2009, 2, 7}},       // left edge: column -1
        {100, 0, kAreaNone, {}},
        {100, 186, kAreaNone, {}},
    };
    for (const Case& c : cases) {
        // Start values that no hit produces: -1 shows that the area is always written, and the odd
        // date must come back untouched outside the grid.
        int area = -1;
        CalDate date{1, 1, 1};
        // A cell owns its right and bottom edges but not its left and top ones. On the grid's left
        // edge the column is thus -1: in the second row, 7 - 1 gives index 6, which is 7 February.
        cal.HitTest(c.x, c.y, area, date);
        EXPECT_EQ(area, c.area) << c.x << "," << c.y;
        EXPECT_EQ(date, c.date.value_or(CalDate{1, 1, 1})) << c.x << "," << c.y;
    }
}

// ---- input -------------------------------------------------------------------------

TEST_F(CalendarTest, KeysMoveTheDate) {
    // Alone, Left and Right move a day, Up and Down a week. Shift turns Left and Right into month
    // steps and Ctrl into year steps, with the day cut to fit. Home and End go to the ends of the
    // month with Shift and of the year with Ctrl. A step that would leave the valid years does
    // nothing.
    struct Case {
        CalDate from;
        CalKey key;
        bool shift, ctrl;
        CalDate to;
    } cases[] = {
        {{2001, 3, 2}, CalKey::Up, false, false, {2001, 2, 23}},
        {{2001, 3, 2}, CalKey::Down, false, true, {2001, 3, 9}},
        {{2001, 3, 2}, CalKey::End, false, true, {2001, 12, 31}},
        {{2001, 3, 2}, CalKey::End, true, false, {2001, 3, 31}},
        {{2001, 3, 20}, CalKey::Home, true, false, {2001, 3, 1}},
        {{2001, 3, 20}, CalKey::Home, false, true, {2001, 1, 1}},
        {{2001, 1, 31}, CalKey::Right, true, false, {2001, 2, 28}},
        {{2001, 3, 31}, CalKey::Left, true, true, {2001, 2, 28}},  // Shift wins
        {{2004, 2, 29}, CalKey::Left, false, true, {2003, 2, 28}},
        {{2001, 3, 1}, CalKey::Left, false, false, {2001, 2, 28}},
        {{100, 1, 1}, CalKey::Left, false, false, {100, 1, 1}},      // before the first date
        {{9999, 12, 31}, CalKey::Right, true, false, {9999, 12, 31}},
        {{2001, 3, 2}, CalKey::Other, false, false, {2001, 3, 2}},
    };
    for (const Case& c : cases) {
        select(c.from);
        cal.ctlFocus_KeyDown(c.key, c.shift, c.ctrl);
        EXPECT_EQ(cal.Value(), c.to) << c.from.year << "-" << c.from.month << "-" << c.from.day;
    }
    select({2001, 3, 2});
    host.refuse = true;
    // The same refusal that makes a property call throw is swallowed when it comes from a key.
    EXPECT_NO_THROW(cal.ctlFocus_KeyDown(CalKey::Right, false, false));
    // Reset, so that the last check rests on the lock alone.
    host.refuse = false;
    cal.Locked(true);
    cal.ctlFocus_KeyDown(CalKey::Right, false, false);
    EXPECT_EQ(cal.Value(), (CalDate{2001, 3, 2}));
}

TEST_F(CalendarTest, MouseOnAGreyDaySelectsThatDateAndGivesTheFocus) {
    select({2009, 2, 10});
    // Index 4 * 7 + 2 = 30. February fills 0 to 27, so this is the third grey day, 3 March.
    const auto [x, y] = cell_centre(4, 2);
    cal.UserControl_MouseDown(x, y);
    EXPECT_EQ(cal.Value(), (CalDate{2009, 3, 3}));
    EXPECT_EQ(cal.children().month_item, 3);
    EXPECT_TRUE(view.focus);

    cal.Locked(true);
    // Now in March, this cell is the 9th, a different date, so a change getting past the lock
    // would show.
    const auto [x2, y2] = cell_centre(1, 1);
    cal.UserControl_MouseDown(x2, y2);
    EXPECT_EQ(cal.Value(), (CalDate{2009, 3, 3}));
}

TEST_F(CalendarTest, DoubleClickAfterClickReachesTheHost) {
    cal.UserControl_Click();
    cal.UserControl_DblClick();
    const std::vector<Event> expected{{"Click"}, {"DblClick"}};
    EXPECT_EQ(host.events, expected);
}

TEST_F(CalendarTest, MonthListSelectsTheMonthAndClicksUnlessLockedBack) {
    select({2001, 1, 31});
    cal.cbxMonth_Click(4);
    // The day is cut here as in the property call: 31 January becomes 30 April.
    EXPECT_EQ(cal.Value(), (CalDate{2001, 4, 30}));
    EXPECT_EQ(host.count("Click"), 1);

    cal.Locked(true);
    host.events.clear();
    cal.cbxMonth_Click(8);
    EXPECT_EQ(cal.Value(), (CalDate{2001, 4, 30}));
    // The list may already show August on screen, so the model puts its item back to April.
    EXPECT_EQ(cal.children().month_item, 4);
}

TEST_F(CalendarTest, YearBoxClampsTypedYearsAndChecksClicks) {
    select({2001, 3, 5});
    cal.txtYear_Change("50");
    // Enter raises the typed 50 to the smallest year and writes it back into the box.
    cal.txtYear_Enter();
    EXPECT_EQ(cal.Year(), 100);
    EXPECT_EQ(cal.children().year_text, "100");

    cal.txtYear_Change("1999");
    // Leaving the box commits the typed year just as Enter does.
    cal.txtYear_LostFocus();
    EXPECT_EQ(cal.Year(), 1999);

    platform::ScriptedDialogs dialogs;
    // Routes message boxes to the recorder while the guard lives, so the test can count them
    // instead of waiting for an answer.
    platform::DialogsGuard guard(dialogs);
    host.events.clear();
    cal.txtYear_Change("50");
    // A click checks the text instead of raising it: 50 brings up a message and no Click reaches
    // the host, while 1999 passes.
    cal.txtYear_Click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, "PASO");
    EXPECT_EQ(host.count("Click"), 0);
    cal.txtYear_Change("1999");
    cal.txtYear_Click();
    EXPECT_EQ(host.count("Click"), 1);
}

TEST_F(CalendarTest, SpinnerStepsTheYearWithinTheRange) {
    select({9999, 3, 5});
    // The sign runs against the year: -1 asks for a later year, and 9999 has none.
    cal.updown1_Change(-1);  // upper arrow
    EXPECT_EQ(cal.Year(), 9999);
    EXPECT_EQ(cal.children().year_text, "9999");
    cal.updown1_Change(1);  // lower arrow
    EXPECT_EQ(cal.Year(), 9998);
    // Back at 0 after each step, so that the next press is again a change of one.
    EXPECT_EQ(cal.children().updown_value, 0);
}

TEST_F(CalendarTest, NavigationButtonsAtTheEndsOfTheRange) {
    select({100, 2, 20});
    cal.btnPrev_Click();
    // In February 100 the button goes to the first of the month and not on to January, whose grid
    // cannot be painted. The Click is raised all the same.
    EXPECT_EQ(cal.Value(), (CalDate{100, 2, 1}));
    EXPECT_EQ(host.count("Click"), 1);
    EXPECT_TRUE(view.focus);

    select({9999, 12, 31});
    cal.btnNext_Click();
    EXPECT_EQ(cal.Value(), (CalDate{9999, 12, 31}));
    EXPECT_EQ(host.count("WillChangeDate"), 1);  // the protocol still runs
    EXPECT_EQ(host.count("Click"), 1);

    select({2001, 3, 31});
    cal.btnNext_Click();
    EXPECT_EQ(cal.Value(), (CalDate{2001, 4, 30}));

    // A refused change: the previous button goes on to its Click, the next one stops.
    host.refuse = true;
    host.events.clear();
    cal.btnPrev_Click();
    cal.btnNext_Click();
    EXPECT_EQ(host.count("Click"), 1);
    EXPECT_EQ(cal.Value(), (CalDate{2001, 4, 30}));
}

// ---- drawing surface ---------------------------------------------------------------

TEST(OffScreenDCTest, RaisedCellEdgesAndCaptionPlacement) {
    RecordingBackend b;
    OffScreenDC dc(b);
    dc.Initialize(50, 50);
    dc.Draw3DRect(10, 20, 5, 4, {}, 0, 0);
    ASSERT_EQ(b.fills.size(), 3u);
    // Each fill covers all but a strip of the one before: the shadow stays visible at the right
    // and bottom, the highlight at the left and top, and the face fills the rest. The arguments
    // are left, top, width and height.
    EXPECT_EQ(b.fills[0].box, (CalRect{10, 20, 15, 24}));
    EXPECT_EQ(b.fills[0].back, rgb(128, 128, 128));  // shadow
    EXPECT_EQ(b.fills[1].box, (CalRect{10, 20, 14, 23}));
    EXPECT_EQ(b.fills[1].back, rgb(255, 255, 255));  // highlight
    EXPECT_EQ(b.fills[2].box, (CalRect{11, 21, 14, 23}));
    EXPECT_EQ(b.fills[2].back, rgb(192, 192, 192));  // face

    struct Case {
        int align, x, y;
    } cases[] = {{0, 9, 13}, {1, 3, 13}, {2, 15, 13}, {4, 3, 3}, {5, 15, 3}, {6, 9, 24}, {8, 15, 24}};
    for (const Case& c : cases) {
        // The text keeps 3 pixels from an edge it is aligned to: right gives 30 - 12 - 3 = 15,
        // bottom 40 - 13 - 3 = 24. Centred gives 18 / 2 = 9 across and 27 / 2 = 13 down, rounded
        // down.
        dc.FillRect(0, 0, 30, 40, 0, "ab", c.align);  // 12 x 13 text
        EXPECT_EQ(b.last_x, c.x) << c.align;
        EXPECT_EQ(b.last_y, c.y) << c.align;
    }
    dc.FillRect(0, 0, 10, 20, 0, "abcd", 0);  // wider than the box: starts left of it
    // The text is 24 wide in a box of 10, and half of -14 is -7.
    EXPECT_EQ(b.last_x, -7);
    dc.FillRect(0, 0, 10, 20, 0, "", 5);
    // Without text the alignment has no effect on the position, but the box is still filled.
    EXPECT_EQ(b.last_x, 0);
    EXPECT_TRUE(b.fills.back().text.empty());
}

} // namespace
} // namespace vt::platform
