#pragma once
// The date picker as a Qt widget: real child controls (caption label, month
// list, year box with its spinner, the two navigation buttons) around a face
// that the model paints into an off-screen image, composed once per paint
// and then shown. The widget itself is the focus receiver that takes the
// arrow keys. Input goes to the VTCalendar model; the model's events reach
// the host as signals and, when one is installed, through a VTCalendarHost.
//
// A hosting window creates the widget, then calls model().InitProperties()
// for a new instance or model().ReadProperties(bag) for a saved one.
#include <QDate>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include "platform/vtcalendar.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QToolButton;

namespace vt::platform::ui {

// Month and day names, first day of the week, today and the default font
// of the system locale, in Windows-1252.
CalEnvironment locale_environment();

QDate to_qdate(const CalDate& d);

class VTCalendarWidget : public QWidget, private VTCalendarView {
    Q_OBJECT
public:
    explicit VTCalendarWidget(QWidget* parent = nullptr, CalEnvironment env = locale_environment());
    ~VTCalendarWidget() override;

    VTCalendar& model() { return model_; }
    const VTCalendar& model() const { return model_; }
    // A host that may refuse changes and receives the events besides the signals.
    void set_host(VTCalendarHost* host) { external_host_ = host; }

    QSize sizeHint() const override { return {261, 185}; }

    QComboBox* month_list() const { return cbxMonth_; }
    QLineEdit* year_box() const { return txtYear_; }
    QScrollBar* spinner() const { return updown1_; }
    QToolButton* previous_button() const { return btnPrev_; }
    QToolButton* next_button() const { return btnNext_; }
    QLabel* caption() const { return Label1_; }

signals:
    void willChangeDate(QDate newDate, bool* cancel);
    void dateChanged(QDate oldDate, QDate newDate);
    void clicked();
    void doubleClicked();
    void lostFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Host;
    // VTCalendarView
    void Invalidate(const CalRect& area) override;
    void UpdateNow() override;
    void ChildrenChanged() override;
    bool FocusOnCtl() override { return hasFocus(); }
    void SetFocusToCtl() override { setFocus(Qt::OtherFocusReason); }

    void on_focus_changed(QWidget* old, QWidget* now);
    bool owns(const QWidget* w) const;

    VTCalendar model_;
    std::unique_ptr<Host> host_;
    VTCalendarHost* external_host_ = nullptr;
    QLabel* Label1_;
    QComboBox* cbxMonth_;
    QLineEdit* txtYear_;
    QScrollBar* updown1_;
    QToolButton* btnPrev_;
    QToolButton* btnNext_;
    QImage shown_;        // the face last copied to the screen
    QRegion marked_;
    bool after_double_click_ = false;
};

} // namespace vt::platform::ui
