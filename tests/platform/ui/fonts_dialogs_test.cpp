#include "platform/ui/fonts.hpp"
#include "platform/ui/qt_dialogs.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/temp_dir.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

using namespace vt::platform;
using namespace vt::platform::ui;

TEST(Fonts, EachFaceResolvesToItsDebianFont) {
    const std::pair<const char*, const char*> table[] = {
        {"Arial", "Liberation Sans"},          {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"}, {"MS Sans Serif", "DejaVu Sans"},
        {"Lucida Sans Typewriter", "DejaVu Sans Mono"}, {"Letter Gothic", "DejaVu Sans Mono"},
        {"zodgly", "DejaVu Sans"},
    };
    for (const auto& [face, debian] : table) {
        EXPECT_EQ(debian_face(face), debian) << face;
        EXPECT_EQ(resolved_face(face), debian) << face;
        EXPECT_TRUE(face_available(face)) << face;
    }
    EXPECT_FALSE(face_available("No Such Face Anywhere"));
}

TEST(Fonts, SymbolCodesGiveAstrologicalCharacters) {
    const std::pair<int, const char*> table[] = {
        {144, "\u2648"}, {155, "\u2653"}, {240, "\u2648"}, {251, "\u2653"},  // signs
        {180, "\u2648"}, {252, "\u264B"},                                    // outlined
        {192, "\u2609"}, {193, "\u263D"}, {201, "\u2647"}, {202, "\u260A"}, {203, "\u260B"},
    };
    for (const auto& [code, text] : table)
        EXPECT_EQ(symbol_text(static_cast<unsigned char>(code)), QString::fromUtf8(text)) << code;
    EXPECT_TRUE(symbol_text('A').isEmpty());
    EXPECT_EQ(display_text("\x90 \xC0", "Zodgly"), QString::fromUtf8("\u2648 \u2609"));
    EXPECT_EQ(display_text("P\xE9rez", "Arial"), QString::fromUtf8("Pérez"));
    // Each symbol is really in the font, not a substitute box.
    const QFontMetrics fm(make_font("Zodgly", 20, false, false));
    for (int code : {144, 150, 155, 192, 196, 201, 202})
        EXPECT_TRUE(fm.inFont(symbol_text(static_cast<unsigned char>(code)).at(0))) << code;
}

namespace {

// Answers the next modal box as soon as it shows.
template <class F>
void when_modal(F answer) {
    QTimer::singleShot(0, [answer] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        answer(w);
    });
}

} // namespace

TEST(QtDialogs, MessageBoxButtonsAndTexts) {
    QtDialogs d;
    QString seen, title;
    when_modal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        seen = box->text();
        title = box->windowTitle();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(d.message("Delete P\xE9rez?\r\nSure", Buttons::YesNo, Icon::Question, "Attention"), Answer::No);
    EXPECT_EQ(seen, QString::fromUtf8("Delete Pérez?\nSure"));
    EXPECT_EQ(title, "Attention");

    when_modal([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Cancel)->click(); });
    EXPECT_EQ(d.message("x", Buttons::OkCancel, Icon::Information, ""), Answer::Cancel);
}

TEST(QtDialogs, InputBoxProposesAndEmptyIsCancel) {
    QtDialogs d;
    QString proposed;
    when_modal([&](QWidget* w) {
        auto* in = qobject_cast<QInputDialog*>(w);
        proposed = in->textValue();
        in->setTextValue(QString::fromUtf8("Málaga"));
        in->accept();
    });
    EXPECT_EQ(d.input("Place", "Title", "Madrid"), "M\xE1laga");
    EXPECT_EQ(proposed, "Madrid");

    when_modal([](QWidget* w) { qobject_cast<QInputDialog*>(w)->reject(); });
    EXPECT_EQ(d.input("Place", "Title", "Madrid"), "");
}

// A file dialog takes a good part of whatever screen it opens on, stays on
// it, and lists names in a column wide enough for a long one; its side bar
// shows its places' names whole (a home folder named as the user's is).
TEST(QtDialogs, FileDialogSizesToTheScreen) {
    vt::testing::TempDir dir;
    // Qt's file dialog remembers its side bar and columns in the user's
    // settings: another run's must not size this one.
    const QString settings = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir / "config"));
    struct Restores {
        QString path;
        ~Restores() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path); }
    } restores{settings};
    const std::string largo = "Consultations of the spring course 2026 - second group.mdb";
    std::ofstream(dir / largo) << "x";
    const std::string casa = dir / "vantorell-counsellor-home";
    std::filesystem::create_directory(casa);
    for (const QRect room : {QRect(0, 0, 1024, 740), QRect(0, 0, 1280, 770), QRect(0, 0, 1920, 1050),
                             QRect(1920, 0, 1920, 1050), QRect(0, 0, 1280, 720)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2+%3").arg(room.width()).arg(room.height()).arg(room.x()).toStdString());
        // The side bar's width a dialog of an earlier run kept is not Qt's own.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog/sidebarWidth"));
        QFileDialog d(nullptr, "Open Database", QString::fromStdString(dir.path()));
        d.setOption(QFileDialog::DontUseNativeDialog, true);
        // As Qt lists them: the computer first (whose name sizes the bar), then the home folder.
        d.setSidebarUrls({QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(QString::fromStdString(casa))});
        fit_to_screen(d, room);
        d.show();
        QApplication::processEvents();
        auto* tree = d.findChild<QTreeView*>();
        ASSERT_NE(tree, nullptr);
        // The folder is listed by a thread of its own: the columns take the
        // widths of their contents once it is in.
        QElapsedTimer listado;
        listado.start();
        while (tree->model()->rowCount(tree->rootIndex()) == 0 && listado.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();
        auto* side = d.findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(side, nullptr);
        ASSERT_EQ(side->model()->rowCount(), 2);
        for (int r = 0; r < side->model()->rowCount(); ++r) {
            const QModelIndex i = side->model()->index(r, 0);
            EXPECT_LE(side->sizeHintForIndex(i).width(), side->viewport()->width()) << i.data().toString().toStdString();
        }
        EXPECT_TRUE(room.contains(d.geometry())) << d.geometry().x() << "," << d.geometry().y();
        EXPECT_GE(d.width(), room.width() / 2);
        EXPECT_GE(d.height(), room.height() / 2);
        EXPECT_EQ(d.viewMode(), QFileDialog::Detail);
        ASSERT_GT(tree->model()->rowCount(tree->rootIndex()), 0) << "the folder was not listed";
        const int nombre = tree->header()->sectionSize(0);
        EXPECT_GE(nombre, tree->fontMetrics().horizontalAdvance(QString::fromStdString(largo)) + 2 * tree->iconSize().width());
        // The other columns stay in sight beside it.
        EXPECT_LE(tree->header()->length(), tree->viewport()->width() + 1);
        if (const char* p = std::getenv("VT_CAPTURAS"))
            d.grab().save(QStringLiteral("%1/archivo-%2.png").arg(p).arg(room.width()));
        d.hide();
    }
    // No place of this test stays in the dialogs' side bar.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog/shortcuts"));
}

// Long work without a window of its own (a database brought to this
// version's form) shows a bar once it has lasted, and the bar goes with it.
TEST(QtDialogs, ProgressShowsOnceTheWorkLastsAndGoesWhenItEnds) {
    QtDialogs d;
    auto barra = []() -> QProgressDialog* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible()) return p;
        return nullptr;
    };
    const std::string texto = "Vantorell is bringing the database /x/Lugar_MS.mdb to the form of this version.";
    d.progress(texto, 0, 300);
    d.progress(texto, 1, 300);
    EXPECT_EQ(barra(), nullptr) << "work that ends at once shows nothing";
    QThread::msleep(600);
    d.progress(texto, 150, 300);
    QProgressDialog* p = barra();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->labelText().toStdString(), texto);
    EXPECT_EQ(p->value(), p->maximum() / 2);
    if (const char* dir = std::getenv("VT_CAPTURAS")) p->grab().save(QStringLiteral("%1/progreso.png").arg(dir));
    d.progress(texto, 300, 300);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(barra(), nullptr);
}

// The program's Open and Save boxes come up sized so.
TEST(QtDialogs, OpenFileBoxIsSizedToItsScreen) {
    QtDialogs d;
    QSize seen;
    QFileDialog::ViewMode mode = QFileDialog::List;
    when_modal([&](QWidget* w) {
        auto* f = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(f, nullptr);
        seen = f->size();
        mode = f->viewMode();
        f->reject();
    });
    EXPECT_EQ(d.open_file("Open Database", "/tmp", "*.mdb"), "");
    const QRect room = QApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(mode, QFileDialog::Detail);
    EXPECT_GE(seen.width(), std::min(room.width() / 2, 624));
    EXPECT_LE(seen.width(), room.width());
    EXPECT_LE(seen.height(), room.height());
}

// The boxes open in the folder given, whatever letters its path holds, and
// hand back the chosen path in the file system's bytes, open and save alike.
TEST(QtDialogs, FileBoxesOpenInTheirFolderAndGiveBackThePathsBytes) {
    vt::testing::TempDir dir;
    const std::string folder = dir / "j\xC3\xBCrgen/cl_bases/";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "M\xC3\xBCller.mdb") << "x";
    EXPECT_EQ(path_of(qt_path(folder)), folder);
    EXPECT_EQ(qt_path(folder), QString::fromUtf8(folder.c_str()));
    QtDialogs d;
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        QString shown;
        when_modal([&](QWidget* w) {
            auto* f = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(f, nullptr);
            shown = f->directory().absolutePath() + "/";
            f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromUtf8("Müller.mdb"));
            QMetaObject::invokeMethod(f, "accept", Qt::DirectConnection);
            if (f->isVisible()) f->reject();
        });
        const std::string chosen = save ? d.save_file("Save Database As...", folder, "*.mdb", "")
                                        : d.open_file("Name of File to Open", folder, "*.mdb");
        EXPECT_EQ(shown, QString::fromUtf8(folder.c_str()));
        EXPECT_EQ(chosen, folder + "M\xC3\xBCller.mdb");
    }
}
