#pragma once
// Message boxes and input boxes on Qt, installed at start with
// vt::platform::set_dialogs. An empty title takes the application's name,
// as the old runtime did.
#include "platform/dialogs.hpp"

#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QWidget>

#include <string>

class QFileDialog;

namespace vt::platform::ui {

class QtDialogs : public Dialogs {
public:
    // parent: the window the boxes are modal to (nullptr: the active window).
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    Answer message(const std::string& text, Buttons buttons, Icon icon,
                   const std::string& title) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& proposed) override;
    std::string input_name(const std::string& prompt, const std::string& title,
                           const std::string& proposed) override;
    std::string open_file(const std::string& title, const std::string& folder,
                          const std::string& name) override;
    std::string save_file(const std::string& title, const std::string& folder, const std::string& name,
                          const std::string& extension) override;
    // A modal box with a bar, shown once the work has lasted half a second.
    void progress(const std::string& text, long long done, long long total) override;

private:
    QWidget* parent_;
    QPointer<QProgressDialog> progress_;
};

// A path's bytes as Qt shows and takes them, and back to the same bytes
// (the file system's own, as QFile names them).
QString qt_path(const std::string& path);
std::string path_of(const QString& path);

// Every file dialog of the program, before it shows: a size taken from the
// screen it opens on (Qt's own default is the same small box on any screen),
// the file list in columns, the name column wide enough for long names.
void fit_to_screen(QFileDialog& d);
// The same for a screen whose free area is `room`.
void fit_to_screen(QFileDialog& d, const QRect& room);

} // namespace vt::platform::ui
