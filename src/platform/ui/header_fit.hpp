#pragma once
// A window's header box (a label naming its chart, its kind or its date in
// lines of their own) fitted to the room it has: each line breaks at blanks
// within the box's width (platform/line_break, the rule of the pages); the
// box widens only for a word that cannot break, and a word wider than all
// the room is cut inside it with "…"; the box grows down only as far as its
// room. Where the rows still do not fit, the first ones stay (a header
// leads with the chart's name), the last of them cut after a word with
// "…", and the whole text is the box's tip. Never a letter clipped, never
// past the room.
#include <QRect>

#include <vector>

class QLabel;
class QWidget;
class QString;

namespace vt::platform::ui {

// The room a header box may take, in its parent's pixels: `right` and
// `bottom` are the first pixels it may not reach; a negative one is the
// default: the parent's right edge, and one line below the box as placed.
// Visible siblings inside that room (a frame below, a label beside) end it
// before them.
struct HeaderRoom {
    int right = -1;
    int bottom = -1;
    // Siblings the window moves below the box once it is fitted: no end of its room.
    std::vector<const QWidget*> follows;
};

// Fits `text` (lines split by '\n') into the label as the window placed
// it; called again with the box unmoved, it fits the text it fitted last.
// True when a line had to be cut.
bool fit_header(QLabel* label, const QString& text, HeaderRoom room = {});
// The same for the label's present text (or the whole text it was cut from).
bool fit_header(QLabel* label, HeaderRoom room = {});
// The whole text the label shows (its text when it was not cut).
QString header_text(const QLabel* label);

} // namespace vt::platform::ui
