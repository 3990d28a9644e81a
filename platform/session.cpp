#include "platform/session.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifdef Q_OS_LINUX
#include <filesystem>
#endif

namespace platform {

#ifdef Q_OS_LINUX
namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
// X first, where XWayland offers it, then native Wayland.
constexpr char kPreferredPlatforms[] = "xcb;wayland";

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

bool waylandDisplayMayExist()
{
    if (isSet("WAYLAND_DISPLAY") || isSet("WAYLAND_SOCKET"))
        return true;
    // With neither named, Wayland clients look for the compositor's default socket.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && *runtime
        && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", ignored);
}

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
    qputenv(kPlatformVariable, kPreferredPlatforms);
    qAddPreRoutine(forgetPreference);
}

bool desktopMayBeReached()
{
    // QT_QPA_PLATFORM holds platforms to try in turn, "name:options;name:options".
    const char* chosen = std::getenv(kPlatformVariable);
    std::string_view platforms = chosen && *chosen ? chosen : kPreferredPlatforms;
    while (!platforms.empty()) {
        const auto end = platforms.find(';');
        std::string_view platform = platforms.substr(0, end);
        platform = platform.substr(0, platform.find(':'));
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
        if (platform == "xcb") {
            if (isSet("DISPLAY"))
                return true;
        } else if (platform.starts_with("wayland")) {
            if (waylandDisplayMayExist())
                return true;
        } else if (!platform.empty()) {
            return true;
        }
    }
    return false;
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

bool desktopMayBeReached()
{
    return true;
}

bool windowsMayBeResized()
{
    return false;
}

int leaveSession(int exitStatus)
{
    return exitStatus;
}
#endif

void reportNoDesktop()
{
    std::fputs("Quillmark needs a graphical desktop and found none: no X11 or Wayland display is "
               "set (DISPLAY, WAYLAND_DISPLAY).\n",
               stderr);
}

} // namespace platform
