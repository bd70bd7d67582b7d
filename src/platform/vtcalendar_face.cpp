// VTCalendar: the face. Layout on resize, painting through OffScreenDC, the
// cell arithmetic of the shown month and hit testing.
#include <cmath>

#include "platform/vtcalendar.hpp"

namespace vt::platform {
namespace {

constexpr Color kGrey = rgb(128, 128, 128);
// Font of the month list and the year box, also used to paint them when
// they are read-only.
const CalFont kChildFont{"MS Sans Serif", 8.25, true, false, false, false, 700, 0};

// Gives the day font back its bold and italic when painting ends.
class RestoreFont {
public:
    explicit RestoreFont(CalFont& font) : font_(font), bold_(font.bold), italic_(font.italic) {}
    // Runs on early returns and exceptions too. Without it the font would keep the style of the
    // last day drawn, and the next painting would take that as its base style.
    ~RestoreFont() {
        font_.bold = bold_;
        font_.italic = italic_;
    }
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }

private:
    CalFont& font_;
    bool bold_, italic_;
};

} // namespace

// ---- layout -----------------------------------------------------------------

void VTCalendar::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    Layout();
    notify_children();
}

// Works in a fixed order: cell sizes and band edges first, then the focus mark, which needs them,
// then the child controls, which hang on the header's right edge.
void VTCalendar::Layout() {
    CalChildren& c = children_;
    c.Label1.width = static_cast<int>(std::lround(0.98 * width_));
    // Integer division drops the remainder, so the bands are set to seven whole cells: a width of
    // 261 with a left margin of 4 gives 253 / 7 = 36 and bands 252 wide.
    mcxCell = (width_ - 2 * mrcGrid.left) / 7;
    mrcHeader.right = mrcHeader.left + 7 * mcxCell;
    mrcDayNames.right = mrcDayNames.left + 7 * mcxCell;
    mrcGrid.right = mrcGrid.left + 7 * mcxCell;
    mrcGrid.bottom = height_;
    mcyCell = (height_ - mrcGrid.top) / 6;
    // Keep the focus mark on the selected day's cell as the cells change size.
    const CalRect cell = cell_rect(day_);
    mrcFocus = {cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};

    c.btnNext.left = mrcHeader.right - c.btnNext.width;
    // Too narrow for both buttons and the year box: month list and year box are hidden and the
    // placing below is skipped. With widths 25, 25 and 49 this happens up to a header width of
    // 109.
    if (show_buttons_ &&
        c.btnPrev.width + c.btnNext.width + c.txtYear.width + 10 >= mrcHeader.width()) {
        c.cbxMonth.visible = false;
        c.txtYear.visible = false;
        return;
    }
    // A read-only month or year hides its control, because Paint draws the text in the same place.
    c.cbxMonth.visible = !month_read_only_;
    c.txtYear.visible = !year_read_only_;
    if (show_buttons_) {
        c.cbxMonth.left = c.btnPrev.width + mrcHeader.left + 2;
        c.txtYear.left = c.btnNext.left - c.updown1.width - c.txtYear.width - 2;
    } else {
        c.cbxMonth.left = mrcHeader.left + 2;
        c.txtYear.left = mrcHeader.right - c.txtYear.width - 2;
    }
    // The month list fills what is left up to the year box, so both left edges must be set before
    // this.
    c.cbxMonth.width = c.txtYear.left - c.cbxMonth.left;
    c.updown1.top = c.txtYear.top;
    c.updown1.height = c.txtYear.height;
    c.updown1.left = c.txtYear.left + c.txtYear.width;
    c.updown_min = -2000;
    c.updown_max = 4000;
}

// ---- cells of the shown month -------------------------------------------------

int VTCalendar::DayCellLeft(int d) const {
    return mcxCell * (week_position({year_, month_, d}, first_day()) - 1) + mrcGrid.left;
}

int VTCalendar::DayCellTop(int d) const {
    const int w = week_position({year_, month_, 1}, first_day());
    // w - 1 cells precede day 1, so day d has the zero-based cell index d + w - 2. With w = 4, day
    // 4 gives 6 / 7 = row 0 and day 5 gives 7 / 7 = row 1.
    return (d + w - 2) / 7 * mcyCell + mrcGrid.top;
}

CalRect VTCalendar::cell_rect(int d) const {
    const int left = DayCellLeft(d), top = DayCellTop(d);
    return {left, top, left + mcxCell, top + mcyCell};
}

// Gives the days of the month before that fill the first row ahead of day 1. For March 2024 with
// Sunday first, w is 6 and last is 29, so first is 25 and five days are shown.
void VTCalendar::PrevMonthTail(int m, int y, int& first, int& last) const {
    const int w = week_position({y, m, 1}, first_day());
    if (w == 1) {
        // An empty range, first above last, makes the loop in Paint start with the current month
        // at its first cell.
        first = 0;
        last = -1;
        return;
    }
    last = m == 1 ? DaysInMonth(12, y - 1) : DaysInMonth(m - 1, y);
    first = last + 2 - w;
}

std::optional<CalDate> VTCalendar::GridCellDate(int row, int col) const {
    const CalDate f{year_, month_, 1};
    // Cell (0, 0) lies week_position - 1 days before the 1st; for March 2024 with Sunday first
    // that is 25 February. The result is empty where the grid runs past the date range.
    return add_days(f, col + 7 * row - (week_position(f, first_day()) - 1));
}

// ---- hit testing ------------------------------------------------------------

void VTCalendar::HitTest(int X, int Y, int& Area, CalDate& HitDate) const {
    if (X > mrcHeader.right) {
        Area = kAreaNone;
        return;
    }
    // Both edges count as inside and the bands are tried from the top, so a row shared by two
    // bands belongs to the upper one.
    if (Y >= mrcHeader.top && Y <= mrcHeader.bottom) Area = kAreaHeader;
    else if (Y >= mrcDayNames.top && Y <= mrcDayNames.bottom) Area = kAreaDayNames;
    else if (Y >= mrcGrid.top && Y <= mrcGrid.bottom) Area = kAreaGrid;
    else Area = kAreaNone;
    // A control too small for a whole pixel per cell has cell size 0, which would divide by zero
    // below. HitDate keeps the caller's value here, which UserControl_MouseDown relies on by
    // passing in the selected date.
    if (Area != kAreaGrid || mcxCell <= 0 || mcyCell <= 0) return;

    // A cell's hit area runs from one pixel inside its left (top) edge to its
    // right (bottom) edge included.
    auto index = [](int offset, int size) {
        // With cells 36 wide, offset 36 is still column 0 and offset 37 is column 1.
        const int q = offset / size;
        return offset % size > 0 ? q : q - 1;
    };
    const int row = index(Y - mrcGrid.top, mcyCell);
    const int col = index(X - mrcGrid.left, mcxCell);
    if (const std::optional<CalDate> d = GridCellDate(row, col)) HitDate = *d;
}

// ---- painting ---------------------------------------------------------------

bool VTCalendar::Paint(OffScreenDC& dc) {
    // Everything is composed off-screen and copied only at the end, so an exception or early
    // return leaves the old picture standing.
    try {
        CalFont& font = *day_font_;
        const RestoreFont restore(font);
        SurfaceBackend& b = dc.backend();
        const CalChildren& c = children_;
        const int W = width_, H = height_;

        dc.Initialize(W, H);
        dc.TextColor(translate_color(day_name_color_, b));
        dc.FillRect(0, 0, W, H, translate_color(host_->BackColor(), b), {}, 0);
        // Black behind the bands and cells leaves a one-pixel line between them.
        dc.FillRect(0, 0, mrcHeader.right + 1, mrcDayNames.bottom + 6 * mcyCell + 1, 0, {}, 0);

        const int band_left = show_buttons_ ? c.btnPrev.width + mrcHeader.left : mrcHeader.left;
        const int band_right = show_buttons_ ? c.btnNext.left : mrcHeader.right;
        dc.Draw3DRect(band_left, mrcHeader.top, band_right - band_left, mrcHeader.height(), {}, 0, 0);
        if (month_read_only_) {
            dc.Font(&kChildFont);
            // Falls back to the shown month when no valid item is selected, which keeps the index
            // within 1 to 12.
            const int item = c.month_item >= 1 && c.month_item <= 12 ? c.month_item : month_;
            dc.Draw3DRect(c.cbxMonth.left, c.cbxMonth.top, c.cbxMonth.width - 1, c.cbxMonth.height,
                          masMonthNames[item], 0, 2);
        }
        if (year_read_only_) {
            dc.Font(&kChildFont);
            dc.Draw3DRect(c.txtYear.left, c.txtYear.top, c.txtYear.width, c.txtYear.height,
                          c.year_text, 0, 2);
        }
        PaintDayNames(dc);

        dc.TextColor(kGrey);
        int n = 0, last = 0;
        PrevMonthTail(month_, year_, n, last);
        // The leading days of January 100 would lie before the first date.
        if (year_ == 100 && month_ == 1 && last != -1) return false;
        dc.Font(&font);
        enum class Shown { Preceding, Current, Following } state = Shown::Preceding;
        for (int r = 0; r <= 5; ++r) {
            for (int col = 0; col <= 6; ++col) {
                // Runs through three stretches of days. When n passes last, the next stretch
                // starts again at 1 with its own colour.
                if (n > last) {
                    if (state == Shown::Preceding) {
                        dc.TextColor(translate_color(day_color_, b));
                        n = 1;
                        last = DaysInMonth(month_, year_);
                        state = Shown::Current;
                    } else if (state == Shown::Current) {
                        dc.TextColor(kGrey);
                        n = 1;
                        // At most 14 cells can follow the shown month, so 100 is never passed and
                        // the last stretch runs to the end of the grid.
                        last = 100;
                        state = Shown::Following;
                    }
                }
                if (state == Shown::Current) {
                    // A day's own setting wins over the font's; the base style comes from restore,
                    // since font itself is changed during the loop.
                    const bool bold = maDayBold[n] != 0 ? maDayBold[n] == -1 : restore.bold();
                    if (bold != font.bold) {
                        font.bold = bold;
                        dc.Font(&font);
                    }
                    const bool italic =
                        maDayItalic[n] != 0 ? maDayItalic[n] == -1 : restore.italic();
                    if (italic != font.italic) {
                        font.italic = italic;
                        dc.Font(&font);
                    }
                }
                // The state is tested too, or a grey day with the same number would also be marked
                // as selected.
                const bool selected = state == Shown::Current && n == day_;
                dc.Draw3DRect(col * mcxCell + mrcGrid.left, r * mcyCell + mrcGrid.top, mcxCell,
                              mcyCell, std::to_string(n), 0, selected ? 3 : 0);
                ++n;
            }
        }
        dc.BlastToScreen(0, 0, -1, -1);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void VTCalendar::PaintDayNames(OffScreenDC& dc) {
    dc.Font(day_name_font_.get());
    // The boxes drawn next start one pixel lower and end one pixel higher than this black fill,
    // which leaves a line above and below the names.
    dc.FillRect(mrcDayNames.left, mrcDayNames.top, mrcDayNames.width(), mrcDayNames.height(), 0,
                {}, 0);
    int d = first_day();
    for (int i = 0; i <= 6; ++i) {
        dc.Draw3DRect(mrcDayNames.left + i * mcxCell, mrcDayNames.top + 1, mcxCell,
                      (mrcDayNames.bottom - 1) - (mrcDayNames.top + 1), masDayNames[d], 0, 0);
        // Wraps from 7 back to 1: a first day of 2 gives the order 2 to 7, then 1.
        d = d % 7 + 1;
    }
}

} // namespace vt::platform
