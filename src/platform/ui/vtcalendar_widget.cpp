/*
 * Puts a calendar model on the screen as a Qt widget. Mouse, key and focus events go into the
 * model, which answers through two interfaces: the widget itself is its view, and the nested Host
 * passes its events to an optional external host and emits signals. ChildrenChanged() copies the
 * model's state into the child controls, while Invalidate() gathers areas that UpdateNow()
 * repaints. Each paint lets the model compose the month off screen, and the last image copied to
 * the screen is kept in shown_. Text is Windows-1252 on the model's side and Unicode on Qt's.
 */
#include "platform/ui/vtcalendar_widget.hpp"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include "platform/text.hpp"

namespace vt::platform::ui {
namespace {

QString qs(const std::string& cp1252) { return QString::fromStdString(text::cp1252_to_utf8(cp1252)); }
std::string cp(const QString& s) { return text::utf8_to_cp1252(s.toStdString()); }

// Red sits in the lowest byte, then green, then blue: 0xFF8000 is red 0, green 128, blue 255.
QColor to_qcolor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Color to_rgb(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

QFont to_qfont(const CalFont& f) {
    QFont q(qs(f.name));
    // Qt refuses a point size of zero or less, so 8.25 takes its place.
    q.setPointSizeF(f.size > 0 ? f.size : 8.25);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethrough);
    return q;
}

CalFont to_calfont(const QFont& q) {
    CalFont f;
    f.name = cp(q.family());
    // pointSizeF() is -1 for a font whose size was set in pixels.
    f.size = q.pointSizeF() > 0 ? q.pointSizeF() : 8.25;
    f.bold = q.bold();
    f.italic = q.italic();
    f.underline = q.underline();
    f.strikethrough = q.strikeOut();
    f.weight = q.bold() ? 700 : 400;
    return f;
}

// Font of the month list, the year box and the caption line.
QFont child_font() { return to_qfont({"MS Sans Serif", 8.25, true, false, false, false, 700, 0}); }

// Qt numbers days from Monday = 1; the control from Sunday = 1.
int qt_day(int sunday_first) { return sunday_first == 1 ? 7 : sunday_first - 1; }

// A triangle on a raised square, pointing left or right.
QIcon arrow_icon(bool right) {
    QPixmap pm(32, 32);
    pm.fill(QColor(192, 192, 192));
    QPainter p(&pm);
    p.setPen(Qt::white);
    p.drawLine(0, 0, 31, 0);
    p.drawLine(0, 0, 0, 31);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(31, 1, 31, 31);
    p.drawLine(1, 31, 31, 31);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPolygonF tri = right ? QPolygonF({QPointF(11, 7), QPointF(23, 16), QPointF(11, 25)})
                                : QPolygonF({QPointF(21, 7), QPointF(9, 16), QPointF(21, 25)});
    p.drawPolygon(tri);
    // The painting has to be over before the icon takes the pixmap.
    p.end();
    QIcon icon;
    icon.addPixmap(pm, QIcon::Normal);
    icon.addPixmap(pm, QIcon::Disabled);  // the picture stays when disabled
    return icon;
}

// The off-screen surface: a QImage composed once, then drawn on the widget.
class ImageBackend : public SurfaceBackend {
public:
    // Keeps references only, so the widget, the screen painter and the kept image must outlive
    // this object; paintEvent() makes it as a local.
    ImageBackend(QWidget& widget, QPainter& screen, QImage& shown)
        : widget_(widget), screen_(screen), shown_(shown) {}

    void create(int width, int height) override {
        // An image must not be replaced while a painter is active on it.
        if (painter_.isActive()) painter_.end();
        // At least one pixel each way, since an empty QImage is null and cannot be painted on.
        image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
        painter_.begin(&image_);
    }
    TextSize text_extent(const std::string& t, const CalFont& font) override {
        const QFontMetrics fm(to_qfont(font));
        return {fm.horizontalAdvance(qs(t)), fm.height()};
    }
    void opaque_text(const CalRect& box, Color back, int x, int y, const std::string& t, Color fore,
                     const CalFont* font) override {
        if (!painter_.isActive()) return;
        const QRect r(box.left, box.top, box.width(), box.height());
        // The box is filled even when there is no text, which wipes what stood there before.
        painter_.fillRect(r, to_qcolor(back));
        if (t.empty() || r.isEmpty()) return;
        const QFont f = font ? to_qfont(*font) : widget_.font();
        painter_.save();
        // Text longer than the box is cut at its edges and does not run into its neighbours.
        painter_.setClipRect(r);
        painter_.setFont(f);
        painter_.setPen(to_qcolor(fore));
        // `y` is the top of the text but drawText() wants the baseline: with y at 10 and an ascent
        // of 11 it draws at 21.
        painter_.drawText(QPoint(x, y + QFontMetrics(f).ascent()), qs(t));
        painter_.restore();
    }
    Color system_color(int index) override {
        const QPalette& pal = widget_.palette();
        switch (index) {
        case 16: return to_rgb(pal.color(QPalette::Dark));
        case 20: return to_rgb(pal.color(QPalette::Light));
        default: return to_rgb(pal.color(QPalette::Button));
        }
    }
    void copy_to_screen(int left, int top, int width, int height) override {
        // Painting on the image ends before the image is read. Source and target are the same
        // rectangle, so nothing is scaled or shifted.
        if (painter_.isActive()) painter_.end();
        const QRect r(left, top, width, height);
        screen_.drawImage(r, image_, r);
        // QImage shares its pixels, so keeping the face makes no copy of them.
        shown_ = image_;
    }

private:
    QWidget& widget_;
    QPainter& screen_;
    QImage& shown_;
    QImage image_;
    QPainter painter_;
};

CalKey to_calkey(int key) {
    switch (key) {
    case Qt::Key_Left: return CalKey::Left;
    case Qt::Key_Right: return CalKey::Right;
    case Qt::Key_Up: return CalKey::Up;
    case Qt::Key_Down: return CalKey::Down;
    case Qt::Key_Home: return CalKey::Home;
    case Qt::Key_End: return CalKey::End;
    // Tells keyPressEvent() to leave the key to QWidget.
    default: return CalKey::Other;
    }
}

} // namespace

CalEnvironment locale_environment() {
    const QLocale locale = QLocale::system();
    CalEnvironment e = default_environment();
    for (int m = 1; m <= 12; ++m) e.month_names[m - 1] = cp(locale.monthName(m, QLocale::LongFormat));
    for (int d = 1; d <= 7; ++d) {
        // The name lists start with Sunday at place 0: d = 1 asks Qt for day 7, Sunday, and d = 2
        // for day 1, Monday.
        e.day_names_short[d - 1] = cp(locale.dayName(qt_day(d), QLocale::ShortFormat));
        e.day_names_long[d - 1] = cp(locale.dayName(qt_day(d), QLocale::LongFormat));
    }
    const int first = locale.firstDayOfWeek();  // Monday = 1 .. Sunday = 7
    // Moves Qt's number to the count from Sunday: 7 becomes 1, Monday's 1 becomes 2 and Saturday's
    // 6 becomes 7.
    e.first_day_of_week = first == Qt::Sunday ? 1 : first + 1;
    // A call and not a stored date, so it stays right when the program runs past midnight.
    e.today = [] {
        const QDate t = QDate::currentDate();
        return CalDate{t.year(), t.month(), t.day()};
    };
    e.own_font = to_calfont(QApplication::font());
    e.sizes.letter_height = QFontMetrics(QApplication::font()).height();
    return e;
}

// A date that does not exist, such as 30 February, gives an invalid QDate.
QDate to_qdate(const CalDate& d) { return QDate(d.year, d.month, d.day); }

// Delivers the model's events to the installed host and as signals.
class VTCalendarWidget::Host : public VTCalendarHost {
public:
    // Only stores the reference, as the widget is still under construction when its Host is made.
    explicit Host(VTCalendarWidget& w) : w_(w) {}
    void DateChange(const CalDate& o, const CalDate& n) override {
        if (w_.external_host_) w_.external_host_->DateChange(o, n);
        emit w_.dateChanged(to_qdate(o), to_qdate(n));
    }
    // The external host and the signal's receivers share one `cancel`, so a later one sees and can
    // overwrite an earlier answer. The pointer is good only during the emission, so receivers need
    // a direct connection.
    void WillChangeDate(const CalDate& n, bool& cancel) override {
        if (w_.external_host_) w_.external_host_->WillChangeDate(n, cancel);
        emit w_.willChangeDate(to_qdate(n), &cancel);
    }
    void DblClick() override {
        if (w_.external_host_) w_.external_host_->DblClick();
        emit w_.doubleClicked();
    }
    void Click() override {
        if (w_.external_host_) w_.external_host_->Click();
        emit w_.clicked();
    }
    void LostFocus() override {
        if (w_.external_host_) w_.external_host_->LostFocus();
        emit w_.lostFocus();
    }
    bool CanPropertyChange(const std::string& name) override {
        // Without an external host every property change is allowed.
        return !w_.external_host_ || w_.external_host_->CanPropertyChange(name);
    }
    void PropertyChanged(const std::string& name) override {
        if (w_.external_host_) w_.external_host_->PropertyChanged(name);
    }
    Color BackColor() override {
        if (w_.external_host_) return w_.external_host_->BackColor();
        // The parent's colour lets the calendar blend into its form; a widget without a parent
        // uses its own.
        const QWidget* from = w_.parentWidget() ? w_.parentWidget() : &w_;
        return to_rgb(from->palette().color(QPalette::Window));
    }
    CalFont Font() override {
        if (w_.external_host_) return w_.external_host_->Font();
        return to_calfont(w_.parentWidget() ? w_.parentWidget()->font() : w_.font());
    }

private:
    VTCalendarWidget& w_;
};

VTCalendarWidget::VTCalendarWidget(QWidget* parent, CalEnvironment env)
    : QWidget(parent), model_(std::move(env)), host_(std::make_unique<Host>(*this)) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not erase the background before a paint, so paintEvent() has to cover the area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);

    Label1_ = new QLabel(this);
    Label1_->setAlignment(Qt::AlignCenter);
    Label1_->setFrameShape(QFrame::Box);
    Label1_->setFont(child_font());
    Label1_->setAutoFillBackground(true);
    QPalette lp = Label1_->palette();
    lp.setColor(QPalette::Window, Qt::white);
    lp.setColor(QPalette::WindowText, Qt::blue);
    Label1_->setPalette(lp);

    btnPrev_ = new QToolButton(this);
    btnPrev_->setIcon(arrow_icon(false));
    btnPrev_->setToolTip(qs("Desplaza al Mes Anterior"));
    btnNext_ = new QToolButton(this);
    btnNext_->setIcon(arrow_icon(true));
    btnNext_->setToolTip(qs("Desplaza al Mes Siguiente"));
    QPalette np = btnNext_->palette();
    np.setColor(QPalette::Button, QColor(255, 128, 128));
    btnNext_->setPalette(np);
    // A click on an arrow leaves the focus where it was.
    for (QToolButton* b : {btnPrev_, btnNext_}) b->setFocusPolicy(Qt::NoFocus);

    cbxMonth_ = new QComboBox(this);
    cbxMonth_->setEditable(false);
    cbxMonth_->setFont(child_font());
    cbxMonth_->setToolTip(qs("Mes "));

    txtYear_ = new QLineEdit(this);
    txtYear_->setMaxLength(4);
    txtYear_->setFont(child_font());
    txtYear_->setToolTip(qs("A\xF1o"));
    // Brings the year box's focus and mouse events to eventFilter(), which reports them to the
    // model.
    txtYear_->installEventFilter(this);

    updown1_ = new QScrollBar(Qt::Vertical, this);
    updown1_->setSingleStep(1);
    updown1_->setFocusPolicy(Qt::NoFocus);

    connect(btnPrev_, &QToolButton::clicked, this, [this] { model_.btnPrev_Click(); });
    connect(btnNext_, &QToolButton::clicked, this, [this] { model_.btnNext_Click(); });
    // activated comes only from the user's choice, not from setCurrentIndex(). Qt counts the items
    // from 0 and the model the months from 1, so January arrives as 1.
    connect(cbxMonth_, &QComboBox::activated, this,
            [this](int index) { model_.cbxMonth_Click(index + 1); });
    connect(txtYear_, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_.txtYear_Change(cp(t)); });
    connect(txtYear_, &QLineEdit::returnPressed, this, [this] { model_.txtYear_Enter(); });
    // Unlike textEdited, valueChanged also fires when the program sets the value, which is why
    // ChildrenChanged() blocks the signals.
    connect(updown1_, &QScrollBar::valueChanged, this,
            [this](int position) { model_.updown1_Change(position); });
    // The widget's own focus events cannot tell a move to one of its children from leaving the
    // calendar, so the whole application's focus changes are watched.
    connect(qApp, &QApplication::focusChanged, this, &VTCalendarWidget::on_focus_changed);

    // Attached after the children exist, because the view's methods reach straight into them.
    model_.set_host(host_.get());
    model_.set_view(this);
    resize(sizeHint());
    // A hidden widget gets its resize event only when it is shown, so the first layout is made by
    // this direct call.
    ChildrenChanged();
}

VTCalendarWidget::~VTCalendarWidget() {
    // The children outlive the model while QWidget deletes them: nothing of
    // theirs may reach it any more.
    disconnect(qApp, nullptr, this, nullptr);
    txtYear_->removeEventFilter(this);
    for (QObject* child : std::initializer_list<QObject*>{cbxMonth_, txtYear_, updown1_, btnPrev_, btnNext_})
        child->disconnect(this);
    // The model still exists after this body ends, and must not call a view or host that is being
    // taken down.
    model_.set_view(nullptr);
    model_.set_host(nullptr);
}

// ---- the model's view -------------------------------------------------------------

void VTCalendarWidget::Invalidate(const CalRect& area) {
    // Areas are united, and overlapping ones are painted once.
    marked_ += QRect(area.left, area.top, area.width(), area.height());
}

void VTCalendarWidget::UpdateNow() {
    if (marked_.isEmpty()) return;
    const QRegion region = marked_;
    // Emptied before repaint(), which paints at once: an area marked during that painting then
    // waits for the next call and is not lost.
    marked_ = QRegion();
    repaint(region);
}

void VTCalendarWidget::ChildrenChanged() {
    const CalChildren& c = model_.children();
    auto place = [](QWidget* w, const CalChild& child) {
        w->setGeometry(child.left, child.top, std::max(child.width, 0), std::max(child.height, 0));
        w->setVisible(child.visible);
        w->setEnabled(child.enabled);
    };
    // The model's own changes are not user input: nothing echoes back.
    const QSignalBlocker b1(cbxMonth_), b2(txtYear_), b3(updown1_);
    place(Label1_, c.Label1);
    place(cbxMonth_, c.cbxMonth);
    place(txtYear_, c.txtYear);
    place(updown1_, c.updown1);
    place(btnPrev_, c.btnPrev);
    place(btnNext_, c.btnNext);
    for (QToolButton* b : {btnPrev_, btnNext_})
        b->setIconSize(QSize(std::max(b->width() - 4, 1), std::max(b->height() - 4, 1)));
    Label1_->setText(qs(c.label_caption));
    // Compared by count, so the list is filled on the first call and not rebuilt on each change.
    if (cbxMonth_->count() != static_cast<int>(c.month_items.size())) {
        cbxMonth_->clear();
        for (const std::string& name : c.month_items) cbxMonth_->addItem(qs(name));
    }
    // Months count from 1 here; a month_item of 0 becomes -1, which shows no month.
    cbxMonth_->setCurrentIndex(c.month_item - 1);
    // setText() moves the cursor to the end, so equal text is left alone and the user can go on
    // typing in the middle.
    if (txtYear_->text() != qs(c.year_text)) txtYear_->setText(qs(c.year_text));
    txtYear_->setReadOnly(c.year_locked);
    // The range goes first, because setValue() forces the value into the range in force: 120
    // against an old maximum of 99 would end as 99.
    updown1_->setRange(c.updown_min, c.updown_max);
    updown1_->setValue(c.updown_value);
}

// ---- painting and layout ------------------------------------------------------------

void VTCalendarWidget::paintEvent(QPaintEvent*) {
    QPainter screen(this);
    ImageBackend backend(*this, screen, shown_);
    OffScreenDC dc(backend);
    if (!model_.Paint(dc)) {
        // The month could not be composed: the last face stays.
        if (!shown_.isNull()) screen.drawImage(0, 0, shown_);
        else screen.fillRect(rect(), palette().color(QPalette::Window));
    }
    // Drawn on the screen after the copy, so the face kept in shown_ never holds the focus frame.
    if (hasFocus()) {
        const CalRect f = model_.focus_rect();
        screen.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A one-pixel outline covers one pixel more than the size it is given, so a width of 20 is
        // passed as 19.
        screen.drawRect(f.left, f.top, f.width() - 1, f.height() - 1);
    }
}

void VTCalendarWidget::resizeEvent(QResizeEvent*) { model_.Resize(width(), height()); }

// ---- input ----------------------------------------------------------------------------

void VTCalendarWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The press carries the position; the click reported on release has none.
    model_.UserControl_MouseDown(p.x(), p.y());
}

void VTCalendarWidget::mouseReleaseEvent(QMouseEvent*) {
    // The release that ends a double click is no second click.
    if (after_double_click_) {
        after_double_click_ = false;
        return;
    }
    model_.UserControl_Click();
}

void VTCalendarWidget::mouseDoubleClickEvent(QMouseEvent*) {
    // Qt sends this in place of the second press. Press, release, double click, release thus gives
    // the model one MouseDown, one Click and one DblClick.
    after_double_click_ = true;
    model_.UserControl_DblClick();
}

void VTCalendarWidget::keyPressEvent(QKeyEvent* event) {
    const CalKey key = to_calkey(event->key());
    if (key == CalKey::Other) {
        // QWidget ignores such keys, so they travel on to the parent, as Enter or Escape in a
        // dialog should.
        QWidget::keyPressEvent(event);
        return;
    }
    model_.ctlFocus_KeyDown(key, event->modifiers() & Qt::ShiftModifier,
                            event->modifiers() & Qt::ControlModifier);
}

// The QWidget handlers, which would repaint the whole widget, are not called here or on focus out;
// the model marks what needs painting.
void VTCalendarWidget::focusInEvent(QFocusEvent*) { model_.ctlFocus_GotFocus(); }

void VTCalendarWidget::focusOutEvent(QFocusEvent*) { model_.ctlFocus_LostFocus(); }

bool VTCalendarWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtYear_) {
        switch (event->type()) {
        case QEvent::FocusIn: {
            QLineEdit* edit = txtYear_;
            // Queued, because the mouse press that brings the focus is handled after this event
            // and would undo the selection. With the box as context, the call is dropped if the
            // box is deleted first.
            QMetaObject::invokeMethod(edit, [edit] { edit->selectAll(); }, Qt::QueuedConnection);
            break;
        }
        case QEvent::FocusOut: model_.txtYear_LostFocus(); break;
        case QEvent::MouseButtonRelease: model_.txtYear_Click(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool VTCalendarWidget::owns(const QWidget* w) const { return w && (w == this || isAncestorOf(w)); }

void VTCalendarWidget::on_focus_changed(QWidget* old, QWidget* now) {
    // Moving between the month list and the year box does not count as leaving, nor does a null
    // `now`, as when another application becomes active.
    if (owns(old) && now && !owns(now)) model_.Control_LostFocus();
}

} // namespace vt::platform::ui
