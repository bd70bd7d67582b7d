/*
 * Starts the desktop's opener on a path as a separate process and reports trouble in two ways: the
 * return value covers the start, the callback covers how the process ended.
 */
#include "platform/ui/documents.hpp"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace vt::platform::ui {

bool open_document(const std::string& path, std::function<void()> failed) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return false;
    // No parent: a viewer still open when the program ends is not killed.
    auto* p = new QProcess;
    p->setProgram(opener);
    p->setArguments({QString::fromStdString(path)});
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    // This runs later, so whatever `failed` captures must still be valid then.
    QObject::connect(p, &QProcess::finished, p, [p, failed](int code, QProcess::ExitStatus status) {
        if ((status != QProcess::NormalExit || code != 0) && failed) failed();
        p->deleteLater();
    });
    p->start();
    if (!p->waitForStarted()) {
        // A process that failed to start emits no finished(), so the handler above cannot free it.
        delete p;
        return false;
    }
    return true;
}

} // namespace vt::platform::ui
