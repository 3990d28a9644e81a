/*
 * Judges from environment variables alone, plus the default Wayland socket on Linux, whether Qt
 * could reach a window system. desktopMayBeReached() walks the platform list in order, checks each
 * entry with isSet() or waylandDisplayMayExist(), and answers true at the first entry that might
 * work. On other systems it always answers true.
 */
#include "platform/desktop.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifdef Q_OS_LINUX
#include <filesystem>
#endif

namespace platform {
namespace {

#ifdef Q_OS_LINUX
bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so DISPLAY="" does not pass for a
    // display.
    return value && *value;
}

bool waylandDisplayMayExist()
{
    if (isSet("WAYLAND_DISPLAY") || isSet("WAYLAND_SOCKET"))
        return true;
    // With neither named, Wayland clients look for the compositor's default socket.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The error-code overload makes an unreadable runtime folder read as no socket rather than
    // throw.
    std::error_code ignored;
    return runtime && *runtime
        && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", ignored);
}
#endif

} // namespace

bool desktopMayBeReached()
{
#ifdef Q_OS_LINUX
    // QT_QPA_PLATFORM holds platforms to try in turn, "name:options;name:options".
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    // An empty QT_QPA_PLATFORM falls back to the same list as an unset one.
    std::string_view platforms = chosen && *chosen ? chosen : "xcb;wayland";
    while (!platforms.empty()) {
        const auto end = platforms.find(';');
        std::string_view platform = platforms.substr(0, end);
        platform = platform.substr(0, platform.find(':'));
        // For "wayland:opt;xcb" the first pass tests "wayland" and leaves "xcb"; the last entry
        // has no ';', so the rest becomes empty and the loop ends.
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
#else
    return true;
#endif
}

void reportNoDesktop()
{
    std::fputs("Quillmark needs a graphical desktop and found none: no X11 or Wayland display is "
               "set (DISPLAY, WAYLAND_DISPLAY).\n",
               stderr);
}

} // namespace platform
