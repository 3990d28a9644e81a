#include "platform/session.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace platform {

#ifdef Q_OS_LINUX
namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

// Runs once the application object has loaded its window system.
void forgetPreference()
{
    qunsetenv(kPlatformVariable);
}

} // namespace

void preferXWindows()
{
    if (qEnvironmentVariableIsSet(kPlatformVariable))
        return;
    qputenv(kPlatformVariable, "xcb;wayland");
    qAddPreRoutine(forgetPreference);
}

bool windowsMayBeResized()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int leaveSession(int exitStatus)
{
    if (!windowsMayBeResized())
        return exitStatus;
    // Qt 6.4 closing its Wayland connection at times waits for ever on its own event thread, which
    // waits for a read that another of its threads left pending. Every window is gone and nothing
    // is stored, so the process ends here and the compositor drops the connection itself.
    std::fflush(nullptr);
    std::_Exit(exitStatus);
}
#else
void preferXWindows() {}

bool windowsMayBeResized()
{
    return false;
}

int leaveSession(int exitStatus)
{
    return exitStatus;
}
#endif

} // namespace platform
