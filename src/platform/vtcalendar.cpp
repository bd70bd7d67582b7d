// VTCalendar: properties, the change protocol, names and the saved
// properties. Layout and painting are in vtcalendar_face.cpp, the input
// handlers in vtcalendar_input.cpp.
#include "platform/vtcalendar.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/text.hpp"

namespace vt::platform {
namespace {

// The version of the application the control belongs to.
constexpr int kVersionMajor = 6;
constexpr int kVersionMinor = 97;
constexpr int kVersionRevision = 0;

// tm_year counts from 1900 and tm_mon from 0, so 5 March 2024 arrives as 124, 2, 5 and leaves as
// 2024, 3, 5.
CalDate system_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The old runtime's number-to-text form of a whole number.
std::string str_int(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// Bounds the index into the per-day override tables, which are addressed from 1 to 31. The length
// of the current month plays no part, so day 31 is accepted in April too.
void check_day_number(int DayNumber) {
    if (DayNumber < 1 || DayNumber > 31) raise_subscript_error();
}

// Sets mfUpdating for the lifetime of the guard.
class Updating {
public:
    explicit Updating(bool& flag) : flag_(flag) { flag_ = true; }
    ~Updating() { flag_ = false; }

private:
    bool& flag_;
};

} // namespace

CalEnvironment default_environment() {
    CalEnvironment e;
    e.today = system_today;
    e.month_names = {"January", "February", "March",     "April",   "May",      "June",
                     "July",    "August",   "September", "October", "November", "December"};
    e.day_names_short = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    e.day_names_long = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return e;
}

VTCalendar::VTCalendar(CalEnvironment env) : env_(std::move(env)) {
    // An environment without a clock gets the system one. This has to come before
    // show_today_directly, which calls env_.today without testing it.
    if (!env_.today) env_.today = system_today;
    day_font_ = std::make_shared<CalFont>(env_.own_font);
    day_name_font_ = std::make_shared<CalFont>(env_.own_font);
    LoadMonthNames();
    LoadDayNames();

    // Fixed layout.
    const CalChildSizes& s = env_.sizes;
    CalChildren& c = children_;
    // Only what follows from the fixed child sizes is set here, each band starting at the bottom
    // of the one above. With a label height of 20 and a combo height of 21 the header runs from 22
    // to 45. Right edges still equal the left ones, and some positions and widths are 0, until
    // Layout runs below.
    c.Label1 = {1, 1, s.label_width, s.label_height};
    mrcHeader = {1, s.label_height + 2, 1, s.combo_height + s.label_height + 4};
    mrcDayNames = {1, mrcHeader.bottom, 1, mrcHeader.bottom + s.letter_height + 6};
    mrcGrid = {1, mrcDayNames.bottom, 1, mrcDayNames.bottom};
    c.btnPrev = {mrcHeader.left, mrcHeader.top, s.prev_width, mrcHeader.height()};
    c.btnNext = {0, mrcHeader.top, s.next_width, mrcHeader.height()};
    c.cbxMonth = {s.prev_width + mrcHeader.left + 2, mrcHeader.top + 2, 0, s.combo_height};
    c.txtYear = {0, c.cbxMonth.top, s.year_width, s.combo_height};
    c.updown1 = {0, c.txtYear.top, s.updown_width, s.combo_height};

    // A defined date before the instance is initialised or loaded.
    show_today_directly();
    Layout();
}

// Sets today's date without going through SetSelectedDate, so the host is neither asked nor told.
// The constructor depends on this, and InitProperties uses it to start a new instance. The
// children are changed under mfUpdating, and mrcFocus is the day's cell drawn in by one unit on
// each side.
void VTCalendar::show_today_directly() {
    const CalDate today = env_.today();
    day_ = today.day;
    month_ = today.month;
    year_ = today.year;
    Updating updating(mfUpdating);
    children_.month_item = month_;
    children_.year_text = std::to_string(year_);
    mrcFocus = cell_rect(day_);
    mrcFocus = {mrcFocus.left + 1, mrcFocus.top + 1, mrcFocus.right - 1, mrcFocus.bottom - 1};
    notify_children();
}

// ---- lifecycle ------------------------------------------------------------

void VTCalendar::InitProperties() {
    show_today_directly();
    // Two separate copies of the host's font, because the day names are made bold right after;
    // with one shared object the day numbers would turn bold as well.
    day_font_ = std::make_shared<CalFont>(host_->Font());
    day_name_font_ = std::make_shared<CalFont>(host_->Font());
    day_name_font_->bold = true;
    day_name_font_->weight = 700;
    day_color_ = 0;
    day_name_color_ = 0;
    day_name_format_ = 1;
    LoadDayNames();
    show_buttons_ = true;
    month_read_only_ = false;
    year_read_only_ = false;
    locked_ = false;
    children_.btnPrev.visible = children_.btnNext.visible = true;
    children_.btnPrev.enabled = children_.btnNext.enabled = true;
    children_.month_locked = children_.year_locked = false;
    Layout();
    notify_children();
}

void VTCalendar::ReadProperties(const PropertyBag& bag) {
    // Each key on its own: a failed read or a value out of range is skipped.
    auto attempt = [](auto&& step) {
        // Catches CalendarError only; any other exception leaves ReadProperties. Each call wraps
        // one property, so an error skips just the rest of that step.
        try {
            step();
        } catch (const CalendarError&) {
            // That property keeps its default; the others are still read.
        }
    };
    attempt([&] {
        const int s = bag.ReadInt("StartOfWeek", 0);
        if (s >= 0 && s <= 7) start_of_week_ = s;
    });
    const CalDate today = env_.today();
    // Day, month and year are collected first and applied together, since a part set alone could
    // be shortened against the wrong month. A missing part falls back to today's. A day too large
    // for its month is cut by SetSelectedDate (31, 2, 2023 becomes 28 February), while a month of
    // 13 or a year of 99 drops the whole date and keeps the present one.
    int d = today.day, m = today.month, y = today.year;
    attempt([&] { d = bag.ReadInt("Day", d); });
    attempt([&] { m = bag.ReadInt("Month", m); });
    attempt([&] { y = bag.ReadInt("Year", y); });
    attempt([&] {
        if (d >= 1 && m >= 1 && m <= 12 && y >= 100 && y <= 9999) SetSelectedDate(d, m, y);
    });
    attempt([&] { day_name_font_ = std::make_shared<CalFont>(bag.ReadFont("DayNameFont", env_.own_font)); });
    attempt([&] { day_font_ = std::make_shared<CalFont>(bag.ReadFont("DayFont", env_.own_font)); });
    attempt([&] { day_color_ = static_cast<Color>(bag.ReadInt("DayColor", 0)); });
    attempt([&] { day_name_color_ = static_cast<Color>(bag.ReadInt("DayNameColor", 0)); });
    attempt([&] {
        const int f = bag.ReadInt("DayNameFormat", 1);
        // An out-of-range format leaves the former one in force, and the names are rebuilt from
        // whichever format holds.
        if (f >= 0 && f <= 2) day_name_format_ = f;
        LoadDayNames();
    });
    attempt([&] { ShowIterrationButtons(bag.ReadBool("ShowIterrationButtons", true)); });
    attempt([&] { MonthReadOnly(bag.ReadBool("MonthReadOnly", false)); });
    attempt([&] { YearReadOnly(bag.ReadBool("YearReadOnly", false)); });
    attempt([&] { Locked(bag.ReadBool("Locked", false)); });
    Layout();
    notify_children();
}

// The last argument of each call is the property's default and has to match the fallback in
// ReadProperties, or a value equal to the default could come back changed. The date has no fixed
// default, as its fallback there is the current day, so it is written without one.
void VTCalendar::WriteProperties(PropertyBag& bag) const {
    using V = PropertyValue;
    bag.Write("Day", V{day_});
    bag.Write("Month", V{month_});
    bag.Write("Year", V{year_});
    bag.Write("StartOfWeek", V{start_of_week_}, V{0});
    bag.Write("DayNameFont", V{*day_name_font_}, V{env_.own_font});
    bag.Write("DayFont", V{*day_font_}, V{env_.own_font});
    bag.Write("DayNameFormat", V{day_name_format_}, V{1});
    bag.Write("DayColor", V{static_cast<std::int32_t>(day_color_)}, V{0});
    bag.Write("DayNameColor", V{static_cast<std::int32_t>(day_name_color_)}, V{0});
    bag.Write("ShowIterrationButtons", V{show_buttons_}, V{true});
    bag.Write("MonthReadOnly", V{month_read_only_}, V{false});
    bag.Write("YearReadOnly", V{year_read_only_}, V{false});
    bag.Write("Locked", V{locked_}, V{false});
}

// ---- names ----------------------------------------------------------------

void VTCalendar::LoadMonthNames() {
    children_.month_items.clear();
    // masMonthNames counts from 1 and the environment's names from 0. The child list also starts
    // at 0 while month_item holds the month number, so January is month_item 1 but month_items[0].
    for (int m = 1; m <= 12; ++m) {
        masMonthNames[m] = env_.month_names[m - 1];
        children_.month_items.push_back(masMonthNames[m]);
    }
}

// Index 1 is Sunday whatever the first day of the week is. Format 2 takes the long names, 1 the
// short ones, and 0 the first character of the short ones, so "Mon" becomes "M". Has to run again
// after each change of day_name_format_.
void VTCalendar::LoadDayNames() {
    for (int i = 1; i <= 7; ++i) {
        std::string name = day_name_format_ == 2 ? env_.day_names_long[i - 1]
                                                 : env_.day_names_short[i - 1];
        if (day_name_format_ == 0) name = name.substr(0, 1);
        masDayNames[i] = name;
    }
}

// 0 stands for the environment's own first day; 1 to 7 override it.
int VTCalendar::first_day() const {
    return start_of_week_ == 0 ? env_.first_day_of_week : start_of_week_;
}

// ---- properties -----------------------------------------------------------

std::string VTCalendar::Version() const {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

// A day beyond the end of the current month is an error here, unlike a change of month or year,
// which shortens the day: in February 2023, Day(29) raises with the limit 28, but Month(2) on 31
// January 2023 selects the 28th.
void VTCalendar::Day(int nNewVal) {
    const int length = DaysInMonth(month_, year_);
    if (nNewVal < 1 || nNewVal > length)
        ResLoader::RaiseUserError(kErrOutOfRange, {"Day", "1", std::to_string(length)});
    SetSelectedDate(nNewVal, month_, year_);
}

void VTCalendar::Month(int nNewVal) {
    if (nNewVal < 1 || nNewVal > 12)
        ResLoader::RaiseUserError(kErrOutOfRange, {"Month", "1", "12"});
    SetSelectedDate(day_, nNewVal, year_);
}

void VTCalendar::Year(int nNewVal) {
    if (nNewVal < 100 || nNewVal > 9999)
        ResLoader::RaiseUserError(kErrOutOfRange, {"Year", "100", "9999"});
    SetSelectedDate(day_, month_, nNewVal);
}

void VTCalendar::Value(const CalDate& dtNew) {
    if (!is_valid_date(dtNew)) raise_type_mismatch();
    SetSelectedDate(dtNew.day, dtNew.month, dtNew.year);
}

// The number and text forms only convert; both end in the CalDate form, which checks the date
// before SetSelectedDate gets it.
void VTCalendar::Value(double dtNew) {
    const std::optional<CalDate> d = date_from_value(dtNew);
    if (!d) raise_type_mismatch();
    Value(*d);
}

void VTCalendar::Value(std::string_view dtText) {
    const std::optional<CalDate> d = date_from_text(dtText);
    if (!d) raise_type_mismatch();
    Value(*d);
}

// The control shares the font object with the caller and does not copy it. A null reference is
// refused because the day_font_ pointer is followed without a test, as in DayBold.
void VTCalendar::DayFont(CalFontRef fntNew) {
    if (!fntNew) raise_type_mismatch();
    day_font_ = std::move(fntNew);
    Refresh();
}

void VTCalendar::DayNameFont(CalFontRef fntNew) {
    if (!fntNew) raise_type_mismatch();
    day_name_font_ = std::move(fntNew);
    Refresh();
}

// An override has three states: 0 follows the day font, -1 is on and 1 is off. After DayBold(5,
// false) the table holds 1, so day 5 stays plain even when the day font is bold. DayItalic works
// the same way.
bool VTCalendar::DayBold(int DayNumber) const {
    check_day_number(DayNumber);
    const int o = maDayBold[DayNumber];
    return o != 0 ? o == -1 : day_font_->bold;
}

void VTCalendar::DayBold(int DayNumber, bool NewVal) {
    check_day_number(DayNumber);
    maDayBold[DayNumber] = NewVal ? -1 : 1;
}

bool VTCalendar::DayItalic(int DayNumber) const {
    check_day_number(DayNumber);
    const int o = maDayItalic[DayNumber];
    return o != 0 ? o == -1 : day_font_->italic;
}

void VTCalendar::DayItalic(int DayNumber, bool NewVal) {
    check_day_number(DayNumber);
    maDayItalic[DayNumber] = NewVal ? -1 : 1;
}

void VTCalendar::StartOfWeek(int nNewVal) {
    if (nNewVal < 0 || nNewVal > 7)
        ResLoader::RaiseUserError(kErrOutOfRange, {"StartOfWeek", "0", "7"});
    start_of_week_ = nNewVal;
    Refresh();
}

void VTCalendar::DayNameFormat(int nNewFormat) {
    if (nNewFormat < 0 || nNewFormat > 2)
        ResLoader::RaiseUserError(kErrOutOfRange, {"DayNameFormat", "0", "2"});
    day_name_format_ = nNewFormat;
    LoadDayNames();
    Refresh();
}

void VTCalendar::ShowIterrationButtons(bool fNew) {
    if (fNew == show_buttons_) return;
    show_buttons_ = fNew;
    children_.btnPrev.visible = children_.btnNext.visible = fNew;
    // Layout runs before the children are announced, so that they are passed on with positions
    // that fit the new visibility.
    Layout();
    notify_children();
    Refresh();
}

void VTCalendar::MonthReadOnly(bool fNew) {
    if (fNew == month_read_only_) return;
    month_read_only_ = fNew;
    children_.cbxMonth.visible = !fNew;
    notify_children();
    Refresh();
}

void VTCalendar::YearReadOnly(bool fNew) {
    if (fNew == year_read_only_) return;
    year_read_only_ = fNew;
    children_.txtYear.visible = !fNew;
    notify_children();
    Refresh();
}

// Locks the child controls only. SetSelectedDate does not look at locked_, so the date properties
// can still be set from code.
void VTCalendar::Locked(bool fNew) {
    locked_ = fNew;
    children_.month_locked = children_.year_locked = fNew;
    children_.btnNext.enabled = children_.btnPrev.enabled = !fNew;
    notify_children();
}

void VTCalendar::DayColor(Color NewVal) {
    day_color_ = NewVal;
    Refresh();
}

void VTCalendar::DayNameColor(Color NewVal) {
    day_name_color_ = NewVal;
    Refresh();
}

void VTCalendar::Refresh() {
    view_->Invalidate({0, 0, width_, height_});
    view_->UpdateNow();
}

// Looks the name up by exact, case-sensitive match and gives an empty view for an unknown one. The
// texts are string literals, so the returned view stays valid for the life of the program.
std::string_view VTCalendar::Description(std::string_view member) {
    struct Entry {
        std::string_view member, text;
    };
    static constexpr Entry kTable[] = {
        {"Version", "Returns the version number of this control."},
        {"Day", "Returns/Sets the Day number of the selected date."},
        {"Month", "Returns/Sets the month number of the currently selected date."},
        {"Year", "Returns/Sets the year number of the currently selected date."},
        {"Value", "Returns/Sets the currently selected date in the control."},
        {"DayFont", "Returns/Sets the font used for the day numbers."},
        {"DayNameFont", "Returns/Sets the font used for the day names."},
        {"DayBold", "Returns/Sets the Bold state for a day in the current month."},
        {"DayItalic", "Returns/Sets the Italic state for a day in the current month."},
        {"StartOfWeek", "Returns/Sets the first day of the week which will be displayed in the "
                        "left-most column."},
        {"DayNameFormat", "Returns/Sets the format to use for the day names (Short = \"M\", "
                          "Medium = \"Mon\", Long = \"Monday\")."},
        {"ShowIterrationButtons", "Returns/Sets the visible state of the previous and next month "
                                  "navigation buttons."},
        {"MonthReadOnly", "Returns/Sets the read-only state of the month navigation combo box."},
        {"YearReadOnly", "Returns/Sets the read-only state of the year navigation text box."},
        {"Locked", "Returns/Sets the locked state of the control.  When locked, the user cannot "
                   "change the selected date."},
        {"DayColor", "Returns/Sets the color used for the day numbers."},
        {"DayNameColor", "Returns/Sets the color used for the day names (i.e. days of the week)."},
        {"HitTest", "Returns the area and day number (if any) that corresponds to a given X,Y "
                    "position."},
        {"Refresh", "Refreshes the control by causing a complete repaint."},
    };
    for (const Entry& e : kTable)
        if (e.member == member) return e.text;
    return {};
}

// ---- the change protocol --------------------------------------------------

void VTCalendar::SetSelectedDate(int d, int m, int y) {
    const int day = std::min(d, DaysInMonth(m, y));
    bool cancel = false;
    host_->WillChangeDate({y, m, day}, cancel);
    if (cancel) return;
    // Read before the fields change, since DateChange reports it at the end.
    const CalDate old = Value();
    if (!host_->CanPropertyChange("Value")) ResLoader::RaiseUserError(kErrRefused, {"Value"});

    if (y == year_ && m == month_) {
        // Within the same month only two cells need repainting. Going from the 5th to the 12th
        // marks cell 5 while day_ still holds 5, then cell 12.
        view_->Invalidate(cell_rect(day_));
        view_->Invalidate(cell_rect(day));
        day_ = day;
    } else {
        {
            Updating updating(mfUpdating);
            if (children_.month_item != m) children_.month_item = m;
            // The year text is compared as a number, so text that already reads as y is left as it
            // stands. While the children are told, mfUpdating is set and Value() still gives the
            // old date; the fields follow once the guard has ended.
            if (text::val(children_.year_text) != y) children_.year_text = std::to_string(y);
            notify_children();
        }
        day_ = day;
        month_ = m;
        year_ = y;
        view_->Invalidate(mrcGrid);
    }
    const CalRect cell = cell_rect(day_);
    mrcFocus = {cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
    // The new date is painted before the host hears of it, so a slow handler does not hold back
    // the display.
    view_->UpdateNow();
    host_->PropertyChanged("Value");
    host_->DateChange(old, Value());
    // str_int puts a space before each number, so 5 March 2024 reads " 5/ 3/ 2024". This runs
    // after DateChange, so during that event the caption still shows its former text.
    children_.label_caption = str_int(day_) + "/" + str_int(month_) + "/" + str_int(year_);
    notify_children();
}

} // namespace vt::platform
