// VTCalendar: user input. Every change of the date goes through
// SetSelectedDate; an error there (a host refusing the change) ends the
// handling of that input quietly, since there is no caller to receive it.
#include <algorithm>
#include <cmath>

#include "platform/dialogs.hpp"
#include "platform/text.hpp"
#include "platform/vtcalendar.hpp"

namespace vt::platform {
namespace {

// The date `months` months from `d`, the day cut to the target month's
// length; empty outside the date range.
std::optional<CalDate> step_months(const CalDate& d, int months) {
    const int total = d.year * 12 + (d.month - 1) + months;
    const int y = total / 12, m = total % 12 + 1;
    const CalDate r{y, m, std::min(d.day, DaysInMonth(m, y))};
    if (r < kFirstCalDate || r > kLastCalDate) return std::nullopt;
    return r;
}

} // namespace

void VTCalendar::move_to(const std::optional<CalDate>& target) {
    if (!target) return;
    try {
        SetSelectedDate(target->day, target->month, target->year);
    } catch (const CalendarError&) {
        // The host refused the date: the picker still shows the one it had.
    }
}

// ---- the surface ------------------------------------------------------------

void VTCalendar::UserControl_MouseDown(int x, int y) {
    try {
        CalDate hit = Value();
        int area = kAreaNone;
        HitTest(x, y, area, hit);
        if (area == kAreaGrid && !locked_ && hit != Value())
            SetSelectedDate(hit.day, hit.month, hit.year);
        if (!view_->FocusOnCtl()) view_->SetFocusToCtl();
    } catch (const CalendarError&) {
        // The host refused the date: the picker still shows the one it had.
    }
}

void VTCalendar::UserControl_Click() { host_->Click(); }

void VTCalendar::UserControl_DblClick() { host_->DblClick(); }

void VTCalendar::Control_LostFocus() { host_->LostFocus(); }

// ---- keys on the focus receiver -------------------------------------------

void VTCalendar::ctlFocus_KeyDown(CalKey key, bool shift, bool ctrl) {
    // Locked means the user cannot change the date, by keys neither.
    if (locked_) return;
    const CalDate d = Value();
    std::optional<CalDate> target;
    switch (key) {
    case CalKey::Left:
        target = shift ? step_months(d, -1) : ctrl ? step_months(d, -12) : add_days(d, -1);
        break;
    case CalKey::Right:
        target = shift ? step_months(d, 1) : ctrl ? step_months(d, 12) : add_days(d, 1);
        break;
    case CalKey::Up: target = add_days(d, -7); break;
    case CalKey::Down: target = add_days(d, 7); break;
    case CalKey::Home: target = ctrl ? CalDate{d.year, 1, 1} : CalDate{d.year, d.month, 1}; break;
    case CalKey::End:
        target = ctrl ? CalDate{d.year, 12, 31}
                      : CalDate{d.year, d.month, DaysInMonth(d.month, d.year)};
        break;
    case CalKey::Other: return;
    }
    move_to(target);
}

void VTCalendar::ctlFocus_GotFocus() {
    view_->Invalidate(mrcFocus);
    view_->UpdateNow();
}

void VTCalendar::ctlFocus_LostFocus() {
    view_->Invalidate(mrcFocus);
    view_->UpdateNow();
}

// ---- month list ---------------------------------------------------------------

void VTCalendar::cbxMonth_Click(int item) {
    if (mfUpdating) return;  // the control's own change of the list
    children_.month_item = item;
    try {
        if (locked_) {
            mfUpdating = true;
            children_.month_item = month_;
            notify_children();
            mfUpdating = false;
        }
        if (children_.month_item < 1 || children_.month_item > 12) return;
        SetSelectedDate(day_, children_.month_item, year_);
        host_->Click();
    } catch (const CalendarError&) {
        mfUpdating = false;
    }
}

// ---- year box and spinner -----------------------------------------------------

void VTCalendar::txtYear_Change(const std::string& text) { children_.year_text = text; }

// The typed year brought into 100..9999; a year outside is written back.
int VTCalendar::typed_year_clamped() {
    const double typed = std::nearbyint(text::val(children_.year_text));
    if (typed >= 100 && typed <= 9999) return static_cast<int>(typed);
    const int year = typed < 100 ? 100 : 9999;
    children_.year_text = std::to_string(year);
    notify_children();
    return year;
}

void VTCalendar::apply_typed_year() {
    const int year = typed_year_clamped();
    if (year != year_) move_to(CalDate{year, month_, day_});
}

void VTCalendar::txtYear_Enter() {
    if (mfUpdating) return;
    move_to(CalDate{typed_year_clamped(), month_, day_});
}

void VTCalendar::txtYear_LostFocus() { apply_typed_year(); }

void VTCalendar::txtYear_Click() {
    const double typed = text::val(children_.year_text);
    if (typed >= 100 && typed <= 9999) host_->Click();
    else platform::dialogs().message("PASO", platform::Buttons::Ok, platform::Icon::None, "");
}

void VTCalendar::updown1_Change(int position) {
    if (position == 0) return;  // the spinner coming back to rest
    // The spinner moves the date like typing, so Locked stops it too.
    if (locked_) {
        children_.updown_value = 0;
        notify_children();
        return;
    }
    double year = std::nearbyint(text::val(children_.year_text) - position);
    if (year < 100) year = 100;
    if (year > 9999) year = 9999;
    children_.year_text = std::to_string(static_cast<int>(year));
    children_.updown_value = 0;
    notify_children();
    txtYear_LostFocus();
}

// ---- navigation buttons ---------------------------------------------------------

void VTCalendar::btnNext_Click() {
    if (!children_.btnNext.enabled) return;
    const CalDate d = Value();
    const std::optional<CalDate> target =
        d.year == 9999 && d.month == 12 ? std::optional<CalDate>(d) : step_months(d, 1);
    try {
        if (target) SetSelectedDate(target->day, target->month, target->year);
        view_->SetFocusToCtl();
        host_->Click();
    } catch (const CalendarError&) {
        // The host refused the date: the picker still shows the one it had.
    }
}

void VTCalendar::btnPrev_Click() {
    if (!children_.btnPrev.enabled) return;
    const CalDate d = Value();
    // January 100 cannot be painted, so the earliest month reached is February 100.
    const std::optional<CalDate> target =
        d.year == 100 && d.month <= 2 ? std::optional<CalDate>(CalDate{100, 2, 1})
                                      : step_months(d, -1);
    move_to(target);
    view_->SetFocusToCtl();
    host_->Click();
}

} // namespace vt::platform
