#include "platform/ui/qt_dialogs.hpp"

#include "platform/text.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace vt::platform::ui {

namespace {

QString utf(const std::string& cp1252) {
    QString s = QString::fromStdString(vt::text::cp1252_to_utf8(cp1252));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

QString title_of(const std::string& title) {
    return title.empty() ? QApplication::applicationDisplayName() : utf(title);
}

QWidget* parent_or_active(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}

} // namespace

void QtDialogs::progress(const std::string& text, long long done, long long total) {
    if (done >= total) {
        if (progress_) progress_->deleteLater();
        progress_ = nullptr;
        return;
    }
    // The bar counts in thousandths: a total past an int's range fits.
    const int of = 1000;
    const int at = total > 0 ? static_cast<int>(done * of / total) : 0;
    if (!progress_) {
        progress_ = new QProgressDialog(utf(text), QString(), 0, of, parent_or_active(parent_));
        progress_->setWindowTitle(title_of({}));
        progress_->setWindowModality(Qt::ApplicationModal);
        progress_->setMinimumDuration(500);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
    } else {
        progress_->setLabelText(utf(text));
    }
    progress_->setValue(at);
}

Answer QtDialogs::message(const std::string& text, Buttons buttons, Icon icon,
                          const std::string& title) {
    QMessageBox box(parent_or_active(parent_));
    box.setWindowTitle(title_of(title));
    box.setText(utf(text));
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
    case QMessageBox::Save: return Answer::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default:
        // Escape on a box without Cancel.
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

namespace {

// A box may open while the user is typing on (a re-prompt opens as the focus
// leaves a box). Keys typed before it showed were meant for the box the user
// went to and stay out of it: those the window system brings before the box
// was exposed, those already waiting when it opened, and the rest of that
// run of typing, which goes on faster than anyone reads a new box. The
// first key after a pause as long as that is the user's answer.
class KeysOnceShown : public QObject {
public:
    static constexpr qint64 pause_ms = 250;

    explicit KeysOnceShown(QWindow* w) : window_(w), exposed_(!w || w->isExposed()) {
        if (w) w->installEventFilter(this);
        if (exposed_) since_.start();
        QMetaObject::invokeMethod(this, [this] { waiting_done_ = true; }, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != window_) return false;
        if (e->type() == QEvent::Expose && window_->isExposed() && !exposed_) {
            exposed_ = true;
            since_.start();
        }
        const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
        if (!key || taking_) return false;
        if (exposed_ && waiting_done_ && since_.elapsed() >= pause_ms) {
            if (e->type() == QEvent::KeyRelease) return true;  // the release of a key pressed before
            taking_ = true;
            return false;
        }
        // Still the typing that began before the box showed: the pause
        // counts from this key.
        if (exposed_ && e->type() == QEvent::KeyPress) since_.start();
        return true;
    }

private:
    QPointer<QWindow> window_;
    bool exposed_;
    bool waiting_done_ = false;
    bool taking_ = false;
    QElapsedTimer since_;  // since the box showed, or since the last key typed before it did
};

// The input box as both inputs show it: the typed text, or nothing on Cancel.
std::optional<QString> typed_text(QWidget* parent, const std::string& prompt, const std::string& title,
                                  const std::string& proposed) {
    QInputDialog box(parent);
    box.setWindowTitle(title_of(title));
    box.setLabelText(utf(prompt));
    box.setTextValue(utf(proposed));
    // Wide enough for its whole title, so it is seen as the window the keys
    // now go to; raised and active for the same reason.
    const int title_width = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                .horizontalAdvance(box.windowTitle());
    box.setMinimumWidth(std::max(box.minimumSizeHint().width(), title_width + 160));
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.raise();
    box.activateWindow();
    KeysOnceShown keys(box.windowHandle());
    // Selected, so that what the user types replaces it.
    if (auto* edit = box.findChild<QLineEdit*>()) edit->selectAll();
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

} // namespace

std::string QtDialogs::input(const std::string& prompt, const std::string& title,
                             const std::string& proposed) {
    const std::optional<QString> t = typed_text(parent_or_active(parent_), prompt, title, proposed);
    return t ? vt::text::utf8_to_cp1252(t->toStdString()) : std::string();
}

std::string QtDialogs::input_name(const std::string& prompt, const std::string& title,
                                  const std::string& proposed) {
    const std::optional<QString> t = typed_text(parent_or_active(parent_), prompt, title, proposed);
    return t ? path_of(*t) : std::string();
}

QString qt_path(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string path_of(const QString& path) { return QFile::encodeName(path).toStdString(); }

void fit_to_screen(QFileDialog& d) {
    const QWidget* anchor = d.parentWidget() ? d.parentWidget()->window() : QApplication::activeWindow();
    const QScreen* screen = anchor && anchor->screen() ? anchor->screen() : QApplication::primaryScreen();
    if (screen) fit_to_screen(d, screen->availableGeometry());
}

void fit_to_screen(QFileDialog& d, const QRect& room) {
    // The side bar as wide as its longest place name: Qt sizes it for its
    // first place only ("Computer"), which cuts a longer home folder's name.
    auto* side = d.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* split = d.findChild<QSplitter*>(QStringLiteral("splitter"));
    int side_need = 0, side_more = 0;
    if (side && split && side->model() && split->count() == 2) {
        for (int r = 0; r < side->model()->rowCount(side->rootIndex()); ++r)
            side_need = std::max(side_need, side->sizeHintForIndex(side->model()->index(r, 0, side->rootIndex())).width());
        side_need += 2 * side->frameWidth() + 4;
        side_more = std::max(0, side_need - side->sizeHint().width());
    }
    // Two thirds of a large screen, and room for long names and their dates
    // on a small one (900 px where the screen has it: the size, type and date
    // columns and the places pane take about 500, and what the side bar takes
    // beyond Qt's own); never smaller than the box Qt chooses, never past the
    // screen.
    const int width = std::max(room.width() * 65 / 100, std::min(room.width() * 90 / 100, 900) + side_more);
    const QSize least = d.sizeHint().boundedTo(room.size());
    const QSize size = QSize(width, room.height() * 65 / 100).expandedTo(least).boundedTo(room.size());
    d.resize(size);
    d.move(room.center() - QPoint(size.width() / 2, size.height() / 2));
    d.setViewMode(QFileDialog::Detail);
    if (auto* tree = d.findChild<QTreeView*>()) {
        // The name takes what size, type and date leave.
        QHeaderView* h = tree->header();
        h->setStretchLastSection(false);
        h->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < h->count(); ++c) h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    if (side_need > 0) {
        // Never more than a third of the box: the file list keeps the rest.
        const int w = std::min(side_need, size.width() / 3);
        if (split->sizes().value(0) < w) split->setSizes({w, std::max(size.width(), split->width()) - w});
    }
}

namespace {

std::string file_dialog(QWidget* parent, bool save, const std::string& title, const std::string& folder,
                        const std::string& name, const std::string& extension) {
    // The folder and the answer are paths: their bytes as they are, not
    // Windows-1252 text.
    QFileDialog d(parent_or_active(parent), title_of(title), qt_path(folder));
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!extension.empty()) d.setDefaultSuffix(utf(extension));
    const std::string::size_type dot = name.rfind('.');
    if (name.rfind("*.", 0) == 0 && dot != std::string::npos)
        d.setNameFilters({utf(name), QStringLiteral("*")});
    else
        d.selectFile(utf(name));
    fit_to_screen(d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return path_of(d.selectedFiles().first());
}

} // namespace

std::string QtDialogs::open_file(const std::string& title, const std::string& folder, const std::string& name) {
    return file_dialog(parent_, false, title, folder, name, {});
}

std::string QtDialogs::save_file(const std::string& title, const std::string& folder, const std::string& name,
                                 const std::string& extension) {
    return file_dialog(parent_, true, title, folder, name, extension);
}

} // namespace vt::platform::ui
