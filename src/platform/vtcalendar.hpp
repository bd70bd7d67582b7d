#pragma once
// VTCalendar, the month-calendar date picker that the client editor, the
// events window, the dated-chart request and the research window place
// beside their date fields. This is the control's whole behaviour without a
// window: its properties and their ranges, the change protocol every new
// selected date passes through (SetSelectedDate), the saved properties, the
// layout of its face, the painting through OffScreenDC, hit testing and the
// handling of mouse, keys, month list, year box, spinner and buttons. The
// window library (platform/ui/vtcalendar_widget) gives it real child controls
// and forwards their input here.
//
// The face, top to bottom: the caption line Label1 with the selected date;
// the header band with btnPrev, the month list cbxMonth, the year box
// txtYear with its spinner updown1 and btnNext; the row of day names; a grid
// of 6 x 7 day cells, the leading and trailing days of the neighbouring
// months in grey. Days of the week count 1 = Sunday to 7 = Saturday; a first
// day of the week of 0 means the regional one. Texts are Windows-1252.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vtcalendar_date.hpp"
#include "platform/vtcalendar_error.hpp"
#include "platform/vtcalendar_offscreen.hpp"
#include "platform/vtcalendar_properties.hpp"

namespace vt::platform {

// Sizes of the child controls in pixels (their design sizes at 15 twips a
// pixel unless the window library measures others).
struct CalChildSizes {
    int label_width = 140;
    int label_height = 20;
    int combo_height = 21;
    int prev_width = 25;
    int next_width = 25;
    int year_width = 49;
    int updown_width = 16;
    int letter_height = 13;  // the text "A" in the control's own font
};

// The platform around the control: the clock, the regional names and first
// day of the week, the platform's default font.
struct CalEnvironment {
    std::function<CalDate()> today;
    std::array<std::string, 12> month_names;     // full names, January first
    std::array<std::string, 7> day_names_short;  // Sunday first
    std::array<std::string, 7> day_names_long;   // Sunday first
    int first_day_of_week = 1;                   // 1 = Sunday .. 7
    CalFont own_font;
    CalChildSizes sizes;
};

// English names, Sunday first, the system clock.
CalEnvironment default_environment();

// What the control needs of the window that places it. Every member has a
// harmless default: no host refuses a change.
class VTCalendarHost {
public:
    virtual ~VTCalendarHost() = default;
    virtual void DateChange(const CalDate& OldDate, const CalDate& NewDate) {}
    virtual void WillChangeDate(const CalDate& NewDate, bool& Cancel) {}
    virtual void DblClick() {}
    virtual void Click() {}
    virtual void LostFocus() {}
    virtual bool CanPropertyChange(const std::string& name) { return true; }
    virtual void PropertyChanged(const std::string& name) {}
    virtual Color BackColor() { return kSysBtnFace; }
    virtual CalFont Font() { return {}; }
};

// A child control as the control places it.
struct CalChild {
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
};

// The state of the child controls, which the window mirrors.
struct CalChildren {
    CalChild Label1, cbxMonth, txtYear, updown1, btnPrev, btnNext;
    std::string label_caption;
    std::vector<std::string> month_items;  // items of cbxMonth in month order
    int month_item = 0;                    // 1..12, the selected item
    std::string year_text;
    int updown_value = 0;
    int updown_min = -2000, updown_max = 4000;
    bool month_locked = false, year_locked = false;  // against change by the user
};

// What the control needs of its window: repaint and the focus receiver.
class VTCalendarView {
public:
    virtual ~VTCalendarView() = default;
    // Marks an area for repainting, without erasing.
    virtual void Invalidate(const CalRect& area) {}
    // Repaints the marked areas at once.
    virtual void UpdateNow() {}
    // The child state changed; the window applies it without echoing it back
    // as user input.
    virtual void ChildrenChanged() {}
    virtual bool FocusOnCtl() { return false; }
    virtual void SetFocusToCtl() {}
};

enum class CalKey { Left, Right, Up, Down, Home, End, Other };

// HitTest areas.
enum : int { kAreaHeader = 0, kAreaDayNames = 1, kAreaGrid = 2, kAreaNone = 3 };

class VTCalendar {
public:
    // Creation: month names, the fixed layout, today selected (no events).
    explicit VTCalendar(CalEnvironment env = default_environment());
    VTCalendar(const VTCalendar&) = delete;
    VTCalendar& operator=(const VTCalendar&) = delete;

    void set_host(VTCalendarHost* host) { host_ = host ? host : &no_host_; }
    void set_view(VTCalendarView* view) { view_ = view ? view : &no_view_; }

    // Lifecycle: a new instance, or one loaded from and saved to its window.
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Properties. Setters fail with CalendarError.
    std::string Version() const;
    int Day() const { return day_; }
    void Day(int nNewVal);
    int Month() const { return month_; }
    void Month(int nNewVal);
    int Year() const { return year_; }
    void Year(int nNewVal);
    CalDate Value() const { return {year_, month_, day_}; }
    void Value(const CalDate& dtNew);
    void Value(double dtNew);             // a platform date value; the time is dropped
    void Value(std::string_view dtText);  // "dd/mm/yyyy"; empty is the zero date
    CalFontRef DayFont() const { return day_font_; }
    void DayFont(CalFontRef fntNew);
    CalFontRef DayNameFont() const { return day_name_font_; }
    void DayNameFont(CalFontRef fntNew);
    bool DayBold(int DayNumber) const;
    void DayBold(int DayNumber, bool NewVal);
    bool DayItalic(int DayNumber) const;
    void DayItalic(int DayNumber, bool NewVal);
    int StartOfWeek() const { return start_of_week_; }
    void StartOfWeek(int nNewVal);
    int DayNameFormat() const { return day_name_format_; }
    void DayNameFormat(int nNewFormat);
    bool ShowIterrationButtons() const { return show_buttons_; }
    void ShowIterrationButtons(bool fNew);
    bool MonthReadOnly() const { return month_read_only_; }
    void MonthReadOnly(bool fNew);
    bool YearReadOnly() const { return year_read_only_; }
    void YearReadOnly(bool fNew);
    bool Locked() const { return locked_; }
    void Locked(bool fNew);
    Color DayColor() const { return day_color_; }
    void DayColor(Color NewVal);
    Color DayNameColor() const { return day_name_color_; }
    void DayNameColor(Color NewVal);
    // Area 0 header, 1 day names, 2 grid, 3 elsewhere; HitDate is set only
    // for area 2 and only when the cell's date lies inside the date range.
    void HitTest(int X, int Y, int& Area, CalDate& HitDate) const;
    void Refresh();
    // One-line description for property browsers; empty for other names.
    static std::string_view Description(std::string_view member);

    // Face.
    void Resize(int width, int height);
    // Composes the face and copies it to the screen; false when the month
    // cannot be painted and the screen keeps its previous picture.
    bool Paint(OffScreenDC& dc);

    // Input of the surface and of the child controls.
    void UserControl_MouseDown(int x, int y);
    void UserControl_Click();
    void UserControl_DblClick();
    void ctlFocus_KeyDown(CalKey key, bool shift, bool ctrl);
    void ctlFocus_GotFocus();
    void ctlFocus_LostFocus();
    void cbxMonth_Click(int item);
    void txtYear_Change(const std::string& text);  // the user edited the text
    void txtYear_Enter();
    void txtYear_LostFocus();
    void txtYear_Click();
    void updown1_Change(int position);
    void btnPrev_Click();
    void btnNext_Click();
    // Focus left the control and its children.
    void Control_LostFocus();

    // Calendar arithmetic on the shown month.
    int DayCellLeft(int d) const;
    int DayCellTop(int d) const;
    void PrevMonthTail(int m, int y, int& first, int& last) const;
    std::optional<CalDate> GridCellDate(int row, int col) const;

    // State the window and the tests read.
    const CalChildren& children() const { return children_; }
    const std::array<std::string, 13>& month_names() const { return masMonthNames; }
    const std::array<std::string, 8>& day_names() const { return masDayNames; }
    // The first day of the week in force (the regional one for 0).
    int first_day() const;
    int width() const { return width_; }
    int height() const { return height_; }
    int cell_width() const { return mcxCell; }
    int cell_height() const { return mcyCell; }
    const CalRect& header_rect() const { return mrcHeader; }
    const CalRect& day_names_rect() const { return mrcDayNames; }
    const CalRect& grid_rect() const { return mrcGrid; }
    const CalRect& focus_rect() const { return mrcFocus; }
    bool updating() const { return mfUpdating; }

private:
    void SetSelectedDate(int d, int m, int y);
    void LoadMonthNames();
    void LoadDayNames();
    void Layout();
    void PaintDayNames(OffScreenDC& dc);
    CalRect cell_rect(int d) const;
    void show_today_directly();
    void apply_typed_year();
    int typed_year_clamped();
    void notify_children() { view_->ChildrenChanged(); }
    void move_to(const std::optional<CalDate>& target);

    CalEnvironment env_;
    VTCalendarHost no_host_;
    VTCalendarView no_view_;
    VTCalendarHost* host_ = &no_host_;
    VTCalendarView* view_ = &no_view_;

    int day_ = 1;
    int year_ = 2000;
    int month_ = 1;
    int start_of_week_ = 0;
    int day_name_format_ = 1;
    CalFontRef day_name_font_;
    Color day_name_color_ = 0;
    bool show_buttons_ = true;
    bool month_read_only_ = false;
    bool year_read_only_ = false;
    bool locked_ = false;
    std::array<std::string, 13> masMonthNames;  // 1..12
    std::array<std::string, 8> masDayNames;     // 1 = Sunday .. 7
    CalFontRef day_font_;
    Color day_color_ = 0;
    std::array<int, 32> maDayBold{};    // 1..31: 0 follow the font, -1 bold, 1 not bold
    std::array<int, 32> maDayItalic{};  // the same for italic
    int mcxCell = 0, mcyCell = 0;
    CalRect mrcHeader, mrcDayNames, mrcGrid, mrcFocus;
    bool mfUpdating = false;

    int width_ = 261, height_ = 185;
    CalChildren children_;
};

} // namespace vt::platform
