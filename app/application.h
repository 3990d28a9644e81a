// The program's start and end. start() loads the splash window, telling it to bring up the main
// window, and runs the event loop until the last window is unloaded. An error that no
// handler traps, whether raised during start-up or by any event handler or timer tick, reaches
// report(): it is shown in the message box with its number and description, and the program
// then ends with a non-zero exit status.
#pragma once

#include "platform/error.h"
#include "platform/keptsettings.h"

#include <QApplication>

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    int start();

    bool notify(QObject* receiver, QEvent* event) override;

    // Reports an untrapped error and ends the program with exit status 1.
    void report(const platform::Error& error);

    static constexpr int kErrorExitStatus = 1;

private:
    // A normal end leaves no window; an error may end the program with windows still open.
    void freeWindowsLeftByAnError();

    bool failed_ = false;
    // Nothing of a session is kept, not even what Qt's own dialogs would remember.
    platform::SettingsKeptAside settingsKeptAside_;
};
