// Vantorell: the application object and its dialogs, then the program
// (its windows and the cover window) until the user quits.
#include "platform/dialogs.hpp"
#include "platform/ui/qt_dialogs.hpp"
#include "program/ui/programa.hpp"
#include "settings/ui/portada.hpp"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Untitled message boxes name the program, never the binary. Its name is
    // not set as the display name, which Qt would append to every window's
    // own title.
    QApplication::setApplicationName(QStringLiteral("Vantorell"));
    // Qt takes the environment's locale; numbers in files always use ".".
    std::setlocale(LC_NUMERIC, "C");
    vt::platform::ui::QtDialogs dialogos;
    vt::platform::set_dialogs(&dialogos);

    auto portada = vt::program::ui::inicia_programa();
    const int r = portada ? app.exec() : 1;
    vt::platform::set_dialogs(nullptr);
    return r;
}
