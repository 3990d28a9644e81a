#include "app/application.h"

#include "platform/messagebox.h"
#include "ui/main/frmmain.h"
#include "ui/splash/frmsplash.h"

#include <QPointer>
#include <QSessionManager>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // Lets the desktop match the windows to the installed launcher entry and its icon.
    setDesktopFileName(QStringLiteral(QUILLMARK_APP_ID));
    setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));
    // Nothing is stored, so a desktop session has nothing of ours to restore.
    QObject::connect(this, &QGuiApplication::saveStateRequest, this, [](QSessionManager& manager) {
        manager.setRestartHint(QSessionManager::RestartNever);
    });
}

int Application::start()
{
    failed_ = false;
    int status = kErrorExitStatus;
    try {
        auto* splash = new frmSplash([] { return new frmMain; });
        splash->Form_Load();
        splash->show();
        // An error reported while starting up ends the program before its event loop begins.
        if (!failed_)
            status = exec();
    } catch (...) {
        report(platform::currentError());
    }
    freeWindowsLeftByAnError();
    return status;
}

void Application::freeWindowsLeftByAnError()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : topLevelWidgets()) {
        if (!window->parentWidget())
            windows.append(window);
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        report(platform::currentError());
        return true;
    }
}

void Application::report(const platform::Error& error)
{
    platform::showMessage(activeWindow(),
                          QStringLiteral("Run-time error '%1':\n\n%2")
                              .arg(QString::number(error.number()),
                                   QString::fromStdString(error.description())));
    failed_ = true;
    exit(kErrorExitStatus);
}
