#include "platform/ui/header_fit.hpp"

#include "platform/line_break.hpp"

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace vt::platform::ui {
namespace {

// What a fitted label keeps so that a new fit of the same box starts from
// the window's placing and the whole text, not from the last fit.
constexpr const char* kWhole = "vt_header_whole";
constexpr const char* kShown = "vt_header_shown";
constexpr const char* kPlaced = "vt_header_placed";
constexpr const char* kFitted = "vt_header_fitted";
constexpr const char* kPassThrough = "vt_header_pass_through";

const QString& ellipsis() {
    static const QString e(QChar(0x2026));
    return e;
}

// The measure the line-breaking rule takes on a window: the label's font.
auto measure(const QFontMetrics& fm) {
    return [&fm](const QString& t) { return fm.horizontalAdvance(t); };
}

} // namespace

QString header_text(const QLabel* label) {
    const QVariant shown = label->property(kShown);
    if (shown.isValid() && shown.toString() == label->text()) return label->property(kWhole).toString();
    return label->text();
}

bool fit_header(QLabel* label, HeaderRoom room) { return fit_header(label, header_text(label), room); }

bool fit_header(QLabel* label, const QString& text, HeaderRoom room) {
    // The box as the window placed it: a box left as the last fit left it
    // is fitted again from the place it had before.
    QRect box = label->geometry();
    if (label->property(kFitted).toRect() == box && label->property(kPlaced).isValid())
        box = label->property(kPlaced).toRect();
    if (!label->property(kPassThrough).isValid())
        label->setProperty(kPassThrough, label->testAttribute(Qt::WA_TransparentForMouseEvents));

    label->setWordWrap(false);
    const QFontMetrics fm(label->font());
    const int line = fm.lineSpacing();
    label->setGeometry(box);
    const int borders_w = box.width() - label->contentsRect().width() + 2 * label->margin();
    const int borders_h = box.height() - label->contentsRect().height() + 2 * label->margin();

    const QWidget* parent = label->parentWidget();
    int right = room.right >= 0 ? room.right : (parent ? parent->width() - 2 : box.right() + 1);
    int bottom = room.bottom >= 0 ? room.bottom : box.bottom() + 1 + line;
    int left = 0;
    if (parent) {
        right = std::min(right, parent->width());
        bottom = std::min(bottom, parent->height());
        // Visible siblings end the room: one beside the box's rows on its
        // right (also one the window placed over the box's right half, which
        // then narrows it), one below it within its width.
        for (const QObject* o : parent->children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            if (!w || w == label || w->isWindow() || w->isHidden()) continue;
            if (std::find(room.follows.begin(), room.follows.end(), w) != room.follows.end()) continue;
            const QRect r = w->geometry();
            if (r.isEmpty() || r.contains(box.topLeft())) continue;  // the drawing area behind it
            if (r.bottom() < box.top()) continue;
            // One on the left beside its rows ends a centred box's widening there.
            if (r.left() < box.left() && r.top() <= box.bottom()) left = std::max(left, r.right() + 4);
            if (r.right() < box.left()) continue;
            if (r.left() > box.left() + box.width() / 2 && r.top() <= box.bottom()) right = std::min(right, r.left() - 4);
            else if (r.top() > box.top() && r.left() < right) bottom = std::min(bottom, r.top() - 2);
        }
    }
    right = std::max(right, box.left() + box.width() / 2);
    bottom = std::max(bottom, box.bottom() + 1);

    // The width: the box's, widened only for a word that cannot break.
    const QStringList lines = text.split(QChar('\n'));
    int word = 0;
    for (const QString& l : lines)
        for (const QString& p : l.split(QChar(' '), Qt::SkipEmptyParts)) word = std::max(word, fm.horizontalAdvance(p));
    const int width_box = std::clamp(word + borders_w + 1, std::min(box.width(), right - box.left()), right - box.left());
    int x = box.x();
    if ((label->alignment() & Qt::AlignHCenter) && width_box > box.width())
        x = std::clamp(box.center().x() + 1 - width_box / 2, std::min(left, box.x()), right - width_box);
    const int width = width_box - borders_w - 1;

    // Each line's rows by the rule the pages follow: broken at blanks, a
    // word wider than the box cut inside it with "…".
    QStringList shown;
    bool word_cut = false;
    for (const QString& l : lines)
        for (const QString& r : rows_in_width(l, width, measure(fm), ellipsis())) {
            word_cut = word_cut || r.count(ellipsis()) > l.count(ellipsis());
            shown << r;
        }
    const int room_rows = std::max(1, (bottom - box.top() - borders_h - (fm.height() - line)) / line);
    const int max_rows = std::max(room_rows, (box.height() - borders_h - (fm.height() - line)) / line);
    // Too many rows: the first ones stay (the chart's name leads its
    // header), the last of them ending in "…" after a word.
    const bool cut = word_cut || shown.size() > max_rows;
    const bool breaks = shown.size() > lines.size();
    if (shown.size() > max_rows) {
        shown = shown.mid(0, max_rows);
        if (!shown.last().endsWith(ellipsis())) shown.last() = cut_to_width(shown.last(), width, measure(fm), ellipsis());
    }
    // Whole, the label keeps its text and breaks it at its blanks itself;
    // cut, it shows the rows kept.
    const QString fitted = cut ? shown.join(QChar('\n')) : text;
    label->setWordWrap(!cut && breaks);
    label->setText(fitted);
    label->resize(width_box, box.height());
    const int needed = label->wordWrap() ? label->heightForWidth(width_box) : fm.size(0, fitted).height() + borders_h;
    const int height = std::max(box.height(), needed + 1);
    const QRect done(x, box.y(), width_box, std::min(height, std::max(box.height(), bottom - box.top())));
    label->setGeometry(done);
    label->setProperty(kPlaced, box);
    label->setProperty(kFitted, done);
    label->setProperty(kWhole, text);
    label->setProperty(kShown, fitted);
    // A cut box tells its whole text in its tip, which then reaches the mouse.
    label->setToolTip(cut ? text : QString());
    label->setAttribute(Qt::WA_TransparentForMouseEvents, !cut && label->property(kPassThrough).toBool());
    return cut;
}

} // namespace vt::platform::ui
