#pragma once
// A command button whose caption wraps onto further lines when it is wider
// than the button, as the old platform's buttons did; text() stays the
// whole caption, mnemonic included.
#include <QPushButton>

namespace vt::platform::ui {

class WrappingButton : public QPushButton {
public:
    explicit WrappingButton(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}

    // The caption's lines as they are painted at the present width.
    QRect caption_rect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace vt::platform::ui
