/*
 * Draws a push button with a word-wrapped caption: the style paints the button without text, then
 * the caption goes into the contents area, using the same area and flags that caption_rect
 * measures with.
 */
#include "platform/ui/wrapping_button.hpp"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace vt::platform::ui {

namespace {

constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

QRect area(const QPushButton& b) {
    QStyleOptionButton o;
    o.initFrom(&b);
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &o, &b).adjusted(2, 0, -2, 0);
}

} // namespace

QRect WrappingButton::caption_rect() const { return fontMetrics().boundingRect(area(*this), kFlags, text()); }

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    const QString caption = o.text;
    // With the text left in, the style would draw the caption a second time, unwrapped.
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area(*this), kFlags, caption);
}

} // namespace vt::platform::ui
