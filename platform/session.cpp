#include "session.h"

#include <QCoreApplication>
#include <QGuiApplication>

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
#else
void preferXWindows() {}

bool windowsMayBeResized()
{
    return false;
}
#endif

} // namespace platform
